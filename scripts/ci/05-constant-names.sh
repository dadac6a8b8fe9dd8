#!/usr/bin/env bash
# Fails when a compile-time constant is not named in upper snake case (CONTRIBUTING.md, "Names").
set -euo pipefail
cd "$(dirname "$0")/../.."
# A constexpr variable, or a const one at namespace scope, whose name has a lower-case letter.
pattern='^\s*(static )?(inline )?constexpr [A-Za-z_:0-9<>, ]+[*&]? ?(const )?[A-Za-z_][A-Za-z0-9_]*[a-z][A-Za-z0-9_]*\s*(\[[^]]*\])*\s*(=|\{|;)'
pattern_const='^(static )?const [A-Za-z_:0-9<>, ]+[*&]? ?(const )?[A-Za-z_][A-Za-z0-9_]*[a-z][A-Za-z0-9_]*\s*(\[[^]]*\])*\s*(=|\{|;)'
files=$(git ls-files 'src/*' 'tools/*' 'tests/*' 'bench/*' | grep -E '\.(cpp|h)$')
found=$( (grep -HnE "$pattern" $files || true; grep -HnE "$pattern_const" $files || true) | grep -vE '\)\s*(const\s*)?\{?\s*$' || true)
if [ -n "$found" ]; then
  echo "Constants are named in UPPER_SNAKE_CASE; these are not:"
  echo "$found"
  exit 1
fi
echo "constant names: all upper snake case"
