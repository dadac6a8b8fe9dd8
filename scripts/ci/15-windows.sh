#!/usr/bin/env bash
# The Windows build: cross-builds the game, its release zip and its tests with MinGW-w64 next to the main build (whose
# generated Data/ it takes), runs the tests under wine, then smoke-tests the released game under wine.
set -euo pipefail
cd "$(dirname "$0")/../.."
linux_build=$(realpath "${1:-build}")
windows_build=$linux_build/windows
started=$SECONDS

cmake -S . -B "$windows_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DDURNAVEL_HOST_BUILD_DIR="$linux_build"
cmake --build "$windows_build" -j"$(nproc)"
echo "windows: built in $((SECONDS - started)) s"

# Each run gets a wine prefix and home of its own, so nothing from the machine's own wine set-up comes in, and ALSA's
# null device for a sound card, so the Windows layer's own sound device opens and plays.
export WINEDEBUG=-all
under_wine() {
  local home
  home=$(mktemp -d)
  printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' > "$home/.asoundrc"
  local status=0
  HOME=$home WINEPREFIX=$home/prefix xvfb-run -a -s "-screen 0 1280x1024x24" "$@" || status=$?
  rm -rf "$home"
  return $status
}
# One at a time: on a shared display another test's window takes the focus, and a match that loses the focus pauses,
# as a player's does, and so never ends.
run_tests='wineboot -i >/dev/null 2>&1; ctest --test-dir "$1" --output-on-failure -j1; status=$?; wineserver -k; exit $status'
under_wine bash -c "$run_tests" _ "$windows_build"
echo "windows: unit tests done at $((SECONDS - started)) s"
under_wine bash scripts/windows/smoke.sh "$windows_build" "$linux_build"
echo "windows: smoke test done at $((SECONDS - started)) s"
