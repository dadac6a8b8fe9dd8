#!/usr/bin/env bash
# One short computer match at cell size 10 (window, textures, frames, the results screen) under valgrind's memory
# checker; any invalid access or use of an undefined value fails the check. The button face is a 3 x 200 picture of 24
# bits there, whose rows of 9 bytes are no multiple of four, so its upload is checked too.
# Usage: scripts/ci/50-valgrind.sh [build folder]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build_dir=$(cd "${1:-build}" && pwd)
cmake --build "$build_dir" --target durnavel_soak >/dev/null
play=$(mktemp -d)
trap 'rm -rf "$play"' EXIT
cp -rL "$build_dir/Data" "$play/Data"
bash "$here/lib/odd-rows-picture.sh" >"$play/Data/Image/Button256x60ARLE.tga"
cd "$play"
start=$(date +%s)
xvfb-run -a -s "-screen 0 1280x1024x24" valgrind --error-exitcode=1 --leak-check=no \
  --suppressions="$here/valgrind.supp" "$build_dir/tests/soak/durnavel_soak" --one-match 10 2> >(grep -v '^ALSA' >&2)
echo "valgrind: $(($(date +%s) - start)) s"
