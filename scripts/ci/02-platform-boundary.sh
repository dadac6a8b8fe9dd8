#!/usr/bin/env bash
# Fails when code outside the platform layer includes an SDL, X11 or GL loader header or calls SDL: the game, its
# generator, the benchmarks and the tests reach the system only through src/platform (CONTRIBUTING.md, "The tree").
# The platform layer's own tests (tests/platform) drive SDL on purpose.
# Usage: scripts/ci/02-platform-boundary.sh [build folder] [source tree, this one by default]
set -euo pipefail
tree=${2:-$(dirname "$0")/../..}
cd "$tree"
files=$(find src tools bench tests -type f \( -name '*.cpp' -o -name '*.h' \) \
  -not -path 'src/platform/*' -not -path 'tests/platform/*' 2>/dev/null | sort)
include='^\s*#\s*include\s*[<"](SDL2?/|SDL[_.A-Za-z0-9]*\.h|X11/|GL/glx|GL/glew|GL/wglew|glad/|EGL/|GLFW/|epoxy/)'
# A call is an SDL_ name followed by an opening parenthesis, outside a // comment.
call='^([^/"]|/[^/]|"[^"]*")*\bSDL_[A-Za-z0-9_]+\s*\('
found=$( (grep -HnE "$include" $files || true; grep -HnE "$call" $files || true) | sort -u)
if [ -n "$found" ]; then
  echo "Only src/platform may include SDL, X11 or GL loader headers or call SDL; these do:"
  echo "$found"
  exit 1
fi
echo "platform boundary: nothing outside src/platform reaches SDL, X11 or a GL loader"
