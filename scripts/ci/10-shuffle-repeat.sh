#!/usr/bin/env bash
# Runs every test executable whole in one process, shuffled with seeds 1 to 4 and repeated twice, so a test that
# depends on what ran before it in the process fails here even though ctest gives each test a process of its own.
# Each executable gets an X server of its own: its real-input tests then take turns with nothing but its other tests.
# Usage: scripts/ci/10-shuffle-repeat.sh [build folder]; JOBS sets how many executables run at once.
set -euo pipefail
source "$(dirname "$0")/lib/virtual-display.sh"
build_dir=$(cd "${1:-build}" && pwd)
jobs=${JOBS:-$(( $(nproc) < 6 ? $(nproc) : 6 ))}
logs="$build_dir/shuffle-repeat"
rm -rf "$logs"
mkdir -p "$logs"

runs=("--gtest_shuffle --gtest_random_seed=1" "--gtest_shuffle --gtest_random_seed=2"
      "--gtest_shuffle --gtest_random_seed=3" "--gtest_shuffle --gtest_random_seed=4" "--gtest_repeat=2")

# Every run of one executable on an X server that picks its own free display number.
run_executable() {
  local test=$1 name
  name=$(basename "$test")
  local number_file="$logs/$name.display"
  Xvfb -displayfd 3 "${XVFB_SERVER_ARGS[@]}" -nolisten tcp 3>"$number_file" 2>"$logs/$name.xvfb.log" &
  local server=$!
  for _ in $(seq 100); do
    [ -s "$number_file" ] && break
    sleep 0.1
  done
  if [ ! -s "$number_file" ]; then
    echo "FAILED $name: no X server started (see $logs/$name.xvfb.log)"
    kill "$server" 2>/dev/null || true
    return 1
  fi
  local display=":$(head -n1 "$number_file")" failed=0 index=0
  for run in "${runs[@]}"; do
    index=$((index + 1))
    local log="$logs/$name.$index.log"
    # shellcheck disable=SC2086 # the run's options are separate words
    if (cd "$build_dir" && DISPLAY=$display timeout 900 "$test" $run) >"$log" 2>&1; then
      echo "ok     $name $run"
    else
      echo "FAILED $name $run (log: $log)"
      grep -E '^\[  FAILED  \]|Failure$|ERROR: AddressSanitizer|runtime error' "$log" | sort -u | head -n 20 || tail -n 20 "$log"
      failed=1
    fi
  done
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  return "$failed"
}

status=0
running=0
for test in "$build_dir"/tests/test_*; do
  [ -f "$test" ] && [ -x "$test" ] || continue
  # Each end-to-end test plays the game in a process of its own, so their order in the executable changes nothing,
  # and one pass takes minutes.
  [ "$(basename "$test")" != test_e2e ] || continue
  run_executable "$test" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
[ "$status" -eq 0 ] && echo "every test executable passes shuffled and repeated"
exit "$status"
