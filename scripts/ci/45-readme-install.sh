#!/usr/bin/env bash
# The README's quick start and install, exactly as the README writes them and in its order, in a fresh copy of the
# tree: `bash scripts/run.sh` must build and start the game (answered and ended with F5 once its window shows), and
# `cmake --install build --prefix ~/.local` must then find everything it installs, the manual page and the
# changelog included.
set -euo pipefail
cd "$(dirname "$0")/../.."
started=$SECONDS
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree" "$work/home"
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$work/tree"

# The README's own lines: the first of its quick start and the one of its install.
readme_command() { sed -n "/^## $1/,/^## /{s|^    \\($2[^#]*\\).*|\\1|p}" README.md | head -1 | sed 's/ *$//'; }
run_command=$(readme_command "Quick start" "bash scripts/run.sh")
install_command=$(readme_command "Install" "cmake --install build")
[ -n "$run_command" ] && [ -n "$install_command" ] || { echo "the README no longer has its run and install lines" >&2; exit 1; }
echo "== $run_command"
# shellcheck disable=SC2016  # expanded by the inner shell
play='
  (eval "$1") > "$2/run.log" 2>&1 & runner=$!
  # The X id of the window titled exactly $1 (xdotool does not find the message box by its name).
  named() { xwininfo -root -tree 2>/dev/null | awk -v name=" \"$1\": " '"'"'index($0, name) {print $1; exit}'"'"'; }
  # The build comes first; then the start-up question, then the window.
  for _ in $(seq 1200); do
    kill -0 "$runner" 2>/dev/null || break
    box=$(named "Start FullScreen?")
    [ -z "$box" ] || xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
    window=$(named Durnavel)
    [ -n "$window" ] && break
    sleep 0.5
  done
  [ -n "$window" ] || { echo "run.sh showed no game window" >&2; tail -20 "$2/run.log" >&2; kill "$runner" 2>/dev/null; exit 1; }
  sleep 2
  for _ in $(seq 10); do
    kill -0 "$runner" 2>/dev/null || break
    xdotool mousemove --window "$window" 10 10 windowfocus --sync "$window" keydown F5 sleep 0.3 keyup F5 2>/dev/null || true
    sleep 1
  done
  wait "$runner" || { echo "run.sh ended with exit status $?" >&2; exit 1; }'
(cd "$work/tree" && HOME="$work/home" SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
  bash -c "$play" play "$run_command" "$work")
echo "== $install_command"
(cd "$work/tree" && HOME="$work/home" bash -c "$install_command" > "$work/install.log")
prefix=$work/home/.local
for file in bin/durnavel share/durnavel/Image share/durnavel/Sound share/durnavel/profiles.dat \
  share/applications/durnavel.desktop share/metainfo/local.durnavel.durnavel.metainfo.xml \
  share/icons/hicolor/16x16/apps/durnavel.png share/man/man6/durnavel.6.gz share/man/sk/man6/durnavel.6.gz share/doc/durnavel/copyright \
  share/doc/durnavel/changelog.gz share/doc/durnavel/README.md.gz; do
  [ -e "$prefix/$file" ] || { echo "the install left out $file" >&2; exit 1; }
done
"$prefix/bin/durnavel" --version > /dev/null
echo "README install check passed in $((SECONDS - started)) s"
