#!/usr/bin/env bash
# The boundary check against a small tree with one planted line at a time: each forbidden include or call outside
# src/platform must fail it, and what the game may write (GL 1.1 headers, SDL named in a comment or a string, SDL in
# the platform layer) must pass.
set -euo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/ci/02-platform-boundary.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/src/app "$tree"/src/platform/sdl "$tree"/tools "$tree"/bench "$tree"/tests/platform
printf '#include <SDL.h>\nUint32 Now() { return SDL_GetTicks(); }\n' >"$tree/src/platform/sdl/ticks.cpp"
printf '#include <SDL.h>\n' >"$tree/tests/platform/ticks_test.cpp"

status=0
expect() {  # expect fail|pass <file under the tree> <line>
  printf '%s\n' "$3" >"$tree/$2"
  local result=pass
  bash "$check" build "$tree" >"$tree/out" 2>&1 || result=fail
  if [ "$result" != "$1" ]; then
    echo "expected the check to $1 on $2: $3"
    cat "$tree/out"
    status=1
  elif [ "$1" = fail ] && ! grep -q "^$2:1:" "$tree/out"; then
    echo "the check failed without naming $2"
    cat "$tree/out"
    status=1
  fi
  rm "$tree/$2"
}

expect fail src/app/planted.cpp '#include <SDL2/SDL.h>'
expect fail src/app/planted.cpp '#include <SDL.h>'
expect fail src/app/planted.h '#include "SDL_mixer.h"'
expect fail src/app/planted.cpp '  #  include <X11/Xlib.h>'
expect fail src/app/planted.cpp '#include <GL/glx.h>'
expect fail src/app/planted.cpp '#include <GL/glew.h>'
expect fail src/app/planted.cpp '#include <glad/glad.h>'
expect fail src/app/planted.cpp '#include <EGL/egl.h>'
expect fail src/app/planted.cpp 'uint32_t now = SDL_GetTicks();'
expect fail src/app/planted.cpp 'if (x) SDL_Delay (1);  // waits'
expect fail tools/planted.cpp 'SDL_Init(0);'
expect fail bench/planted.cpp '#include <SDL.h>'
expect fail tests/planted.cpp '#include <SDL.h>'
expect pass src/app/planted.cpp '#include <GL/gl.h>'
expect pass src/app/planted.cpp '#include <GL/glu.h>'
expect pass src/app/planted.cpp '// SDL_GetTicks() wraps here'
expect pass src/app/planted.cpp 'setenv("SDL_AUDIODRIVER", "dummy", 0);'
exit $status
