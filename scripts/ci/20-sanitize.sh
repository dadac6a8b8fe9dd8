#!/usr/bin/env bash
# A second build with AddressSanitizer and UndefinedBehaviorSanitizer, where any finding ends the test that made it,
# runs the whole suite with leak detection on.
# Usage: scripts/ci/20-sanitize.sh [build folder]; JOBS sets the parallel build and test jobs.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/ci/lib/virtual-display.sh
build_dir=$(mkdir -p "${1:-build}" && cd "${1:-build}" && pwd)
jobs=${JOBS:-$(nproc)}
sanitize_dir="$build_dir/sanitize"
start=$(date +%s)
cmake -S . -B "$sanitize_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDURNAVEL_SANITIZE=ON >/dev/null
cmake --build "$sanitize_dir" -j"$jobs"
built=$(date +%s)
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/ci/lsan.supp:print_suppressions=0"
(cd "$sanitize_dir" && on_virtual_display ctest --output-on-failure -j"$jobs")
echo "sanitizer build: $((built - start)) s, suite: $(($(date +%s) - built)) s"
