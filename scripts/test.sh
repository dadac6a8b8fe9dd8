#!/usr/bin/env bash
# Installs what is missing, builds everything, runs the whole test suite under a virtual X display, then every
# further check in scripts/ci/ in the order of their names. Each step's wall and CPU time is printed as it ends and
# all of them again at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
summary=()
exec 3>&1 4>&2
# Runs a step and notes its times; a failing step ends the run.
step() {
  local name=$1 took
  shift
  local TIMEFORMAT="%0R s wall, %0U s user + %0S s system CPU"
  if ! took=$({ time "$@" >&3 2>&4; } 2>&1); then
    echo "== $name failed after $took" >&2
    exit 1
  fi
  echo "== $name: $took"
  summary+=("$name: $took")
}
groups=()
for list in scripts/deps/*.txt; do groups+=("$(basename "$list" .txt)"); done
step install bash scripts/install-deps.sh "${groups[@]}"
build_dir=${BUILD_DIR:-build}
step build bash -c 'cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_ARGS:-} &&
  cmake --build "$1" -j"$(nproc)"' _ "$build_dir"
step suite bash -c 'cd "$1" && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j"$(nproc)"' _ \
  "$build_dir"
for check in scripts/ci/*.sh; do
  [ -e "$check" ] || continue
  echo "== $check"
  step "$(basename "$check" .sh)" bash "$check" "$build_dir"
done
echo "== times"
printf '%s\n' "${summary[@]}"
