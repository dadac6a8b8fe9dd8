#!/usr/bin/env bash
# One short computer match at cell size 10 (window, textures, frames, the results screen) under valgrind's memory
# checker; any invalid access or use of an undefined value fails the check.
# Usage: scripts/ci/50-valgrind.sh [build folder]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build_dir=$(cd "${1:-build}" && pwd)
cmake --build "$build_dir" --target durnavel_soak >/dev/null
cd "$build_dir"
start=$(date +%s)
xvfb-run -a -s "-screen 0 1280x1024x24" valgrind --error-exitcode=1 --leak-check=no \
  --suppressions="$here/valgrind.supp" tests/soak/durnavel_soak --one-match 10 2> >(grep -v '^ALSA' >&2)
echo "valgrind: $(($(date +%s) - start)) s"
