#!/usr/bin/env bash
# Two real games over loopback, each seat a computer opponent, play a whole first-to-1 match at high detail: both must
# reach the results screen with the same step, checksum and winner. Minutes of real time, so it runs here on its own
# instead of in the suite.
# Usage: scripts/ci/25-network-match.sh [build folder]
set -euo pipefail
build_dir=$(cd "${1:-build}" && pwd)
start=$(date +%s)
(cd "$build_dir" && tests/test_e2e --gtest_also_run_disabled_tests \
  --gtest_filter='NetworkMatchTest.DISABLED_TwoComputerSeatsPlayAWholeMatchToTheSameEnd')
echo "network match: $(($(date +%s) - start)) s"
