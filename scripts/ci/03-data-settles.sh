#!/usr/bin/env bash
# Fails when a finished build would make the game's data again: every later build would then rewrite the pictures
# and sounds while tests read them.
set -euo pipefail
build_dir=$1
again=$(cmake --build "$build_dir" --target durnavel_data -- -d explain 2>&1)
if grep -q "Generating the game's pictures" <<<"$again"; then
  echo "the data generator ran again on a finished build; what made it run:"
  grep "ninja explain: output" <<<"$again" | grep -v VerifyGlobs || true
  exit 1
fi
echo "data: a finished build leaves it as it is"
