#!/usr/bin/env bash
# Installs what is missing and builds everything; then runs the whole test suite under a virtual X display and every
# further check in scripts/ci/, started in that order (the suite first, then by name), several at a time: most of them
# leave a core idle much of the time (a test waiting for a window, a fuzzer or a memory checker on one core), so two
# side by side on two cores take far less than one after the other. CI_LANES sets how many run at once (2, or one per
# two cores beyond four). Each one's output goes to <build>/ci-logs/<name>.log and is printed whole when it ends, with
# its wall and CPU time; a summary of all of them closes the run. Any failure fails the run, once all have ended.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cores=$(nproc)
lanes=${CI_LANES:-$((cores > 4 ? cores / 2 : 2))}
started=$SECONDS
summary=()
failed=()
export TIMEFORMAT="%0R s wall, %0U s user + %0S s system CPU"

# The install and the build come first, one after the other, each timed.
step() {
  local name=$1 took
  shift
  exec 3>&1 4>&2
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
step build bash -c 'cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_ARGS:-} &&
  cmake --build "$1" -j"$(nproc)"' _ "$build_dir"

logs=$(realpath "$build_dir")/ci-logs
rm -rf "$logs"
mkdir -p "$logs"
declare -A running=()
start() {
  local name=$1
  shift
  echo "== $name started at $((SECONDS - started)) s"
  ( { time "$@"; } >"$logs/$name.log" 2>&1 ) &
  running[$!]=$name
}
# Waits for one to end and prints its log.
finish_one() {
  local pid status=0
  wait -n -p pid || status=$?
  local name=${running[$pid]}
  unset "running[$pid]"
  # Its last line is its time.
  head -n -1 "$logs/$name.log"
  local took
  took=$(tail -n 1 "$logs/$name.log")
  if [ "$status" -eq 0 ]; then
    echo "== $name: $took"
    summary+=("$name: $took")
  else
    echo "== $name FAILED (exit status $status): $took"
    summary+=("$name: FAILED, $took")
    failed+=("$name")
  fi
}
jobs=(suite)
for check in scripts/ci/*.sh; do [ -e "$check" ] && jobs+=("$check"); done
for job in "${jobs[@]}"; do
  while [ "${#running[@]}" -ge "$lanes" ]; do finish_one; done
  if [ "$job" = suite ]; then
    start suite bash -c 'source scripts/ci/lib/virtual-display.sh && cd "$1" &&
      on_virtual_display ctest --output-on-failure -j"$(nproc)"' _ "$build_dir"
  else
    start "$(basename "$job" .sh)" bash "$job" "$build_dir"
  fi
done
while [ "${#running[@]}" -gt 0 ]; do finish_one; done

echo "== times ($lanes at once on $cores cores, $((SECONDS - started)) s in all)"
printf '%s\n' "${summary[@]}"
if [ "${#failed[@]}" -gt 0 ]; then
  echo "== failed: ${failed[*]}" >&2
  exit 1
fi
