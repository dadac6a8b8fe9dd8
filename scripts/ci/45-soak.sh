#!/usr/bin/env bash
# Computer against computer for an hour of game time per cell size, forts destructible and not, with the match rules
# checked after every frame and the game's own heap, counted exactly, compared across the matches of each run.
# Usage: scripts/ci/45-soak.sh [build folder]; SOAK_MINUTES sets the game time per run (60).
set -euo pipefail
build_dir=$(cd "${1:-build}" && pwd)
cmake --build "$build_dir" --target durnavel_soak >/dev/null
cd "$build_dir"
start=$(date +%s)
xvfb-run -a -s "-screen 0 1280x1024x24" tests/soak/durnavel_soak "${SOAK_MINUTES:-60}" 2> >(grep -v '^ALSA' >&2)
echo "soak: $(($(date +%s) - start)) s"
