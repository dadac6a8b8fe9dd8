#!/usr/bin/env bash
# Builds the Debian package of the game in <build folder>/package (default build/package) and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
package_dir=${1:-build}/package
# Debian's own build flags (fortify, stack protector, relro, bind-now), as a package built by debhelper gets them.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
cmake -S . -B "$package_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDURNAVEL_TESTS=OFF \
  -DDURNAVEL_INSTALL_BINDIR=games \
  -DCMAKE_C_FLAGS="$CFLAGS $CPPFLAGS" -DCMAKE_CXX_FLAGS="$CXXFLAGS $CPPFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" >&2
cmake --build "$package_dir" -j"$(nproc)" >&2
(cd "$package_dir" && cpack -G DEB >&2)
ls "$(realpath "$package_dir")"/durnavel_*.deb
