#!/usr/bin/env bash
# Installs what is missing, builds everything, runs the whole test suite under a virtual X display, then every
# further check in scripts/ci/ in the order of their names.
set -euo pipefail
cd "$(dirname "$0")/.."
groups=()
for list in scripts/deps/*.txt; do groups+=("$(basename "$list" .txt)"); done
bash scripts/install-deps.sh "${groups[@]}"
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_ARGS:-}
cmake --build "$build_dir" -j"$(nproc)"
(cd "$build_dir" && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j"$(nproc)")
for check in scripts/ci/*.sh; do
  [ -e "$check" ] || continue
  echo "== $check"
  bash "$check" "$build_dir"
done
