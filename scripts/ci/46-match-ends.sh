#!/usr/bin/env bash
# A slice of the computer-match end check: the two computer opponents play first to 3 wins from MATCH_ENDS_STARTS (250)
# start ticks per cell size, forts destructible and not, headless in two processes; every match must be decided within
# 30 game minutes and none may stand still for a minute. The whole check is 1000 starts on 8 processes.
# Usage: scripts/ci/45-match-ends.sh [build folder]
set -euo pipefail
build_dir=$(cd "${1:-build}" && pwd)
cmake --build "$build_dir" --target durnavel_match_ends >/dev/null
start=$(date +%s)
"$build_dir/tests/soak/durnavel_match_ends" "${MATCH_ENDS_STARTS:-250}" 2 2> >(grep -v '^ALSA' >&2)
echo "match ends: $(($(date +%s) - start)) s"
