#!/usr/bin/env bash
# The package round trip: builds the .deb, lints it, installs it with apt-get, validates the installed desktop entry and
# metadata, starts the installed game from / under a virtual display until its main menu shows, and removes it again.
set -euo pipefail
build_dir=$(realpath "${1:-build}")
cd "$(dirname "$0")/../.."
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y)

deb=$(bash scripts/package.sh "$build_dir")
echo "== lintian $deb"
lintian --fail-on error --tag-display-limit 0 "$deb"

echo "== install"
# One round trip at a time on a machine: another one's removal would pull the game away mid-check.
exec 9>/tmp/durnavel-package-round-trip.lock
flock 9
"${apt_get[@]}" install "$deb"
trap '"${apt_get[@]}" remove durnavel >/dev/null' EXIT
desktop-file-validate /usr/share/applications/durnavel.desktop
appstreamcli validate --no-net /usr/share/metainfo/local.durnavel.durnavel.metainfo.xml

shots="$build_dir/screenshots/package"
mkdir -p "$shots"
# The main menu shows the orange title and the dark menu panel.
menu_check='
  shot=$2/$3.png
  $1 & game=$!
  window=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name "^Durnavel$" 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.1
  done
  sleep 3
  import -window "$window" "$shot"
  pixel() { convert "$shot" -format "%[fx:int(255*p{$1}.r)],%[fx:int(255*p{$1}.g)],%[fx:int(255*p{$1}.b)]" info:; }
  within() { local d=$(( $1 - $2 )); (( d < 12 && d > -12 )); }
  near() {
    IFS=, read -r r g b <<< "$(pixel "$1")"; IFS=, read -r R G B <<< "$2"
    within "$r" "$R" && within "$g" "$G" && within "$b" "$B"
  }
  ok=0
  near 60,100 232,158,68 && near 150,100 232,158,68 && near 560,285 40,42,36 || { echo "not the main menu" >&2; ok=1; }
  # Held as a person holds it: the game looks at its keys once a frame, and a slow frame would miss a quick tap.
  xdotool mousemove --window "$window" 320 240 windowfocus --sync "$window" keydown F5 sleep 0.3 keyup F5
  for _ in $(seq 300); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  kill "$game" 2>/dev/null && { echo "F5 did not end the game" >&2; ok=1; }
  wait "$game" || { echo "the game ended with exit status $?" >&2; ok=1; }
  exit $ok'
# Starts `command` from / for a new player and checks the main menu and the player's empty profile file at the end.
start_to_menu() {
  local command=$1 name=$2 player_home
  player_home=$(mktemp -d)
  (cd / && PATH="/usr/games:$PATH" HOME="$player_home" XDG_DATA_HOME="" SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$menu_check" menu-check "$command" "$shots" "$name") ||
    { echo "$command did not reach the main menu (see $shots/$name.png)" >&2; return 1; }
  local profiles="$player_home/.local/share/durnavel/profiles.dat"
  [ -f "$profiles" ] && [ ! -s "$profiles" ] || { echo "no empty profile file at $profiles" >&2; return 1; }
  rm -rf "$player_home"
}

echo "== start the installed game as the desktop entry's window action does"
# At one screen pixel per game pixel, so the probes' positions hold on any display.
start_to_menu "$(sed -n '/^\[Desktop Action window\]/,/^\[/s/^Exec=//p' /usr/share/applications/durnavel.desktop) --scale 1" \
  installed

echo "== the end-to-end journey through the menus and the failed starts, played on the installed game"
DURNAVEL_GAME=/usr/games/durnavel "$build_dir/tests/test_e2e" \
  --gtest_filter='JourneyTest.TheQuestion*:BadStartTest.*:CommandLineRefusalTest.*'

echo "== start a relocated install"
relocated=$(mktemp -d)
cmake --install "$build_dir/package" --prefix "$relocated/somewhere" >/dev/null
start_to_menu "$relocated/somewhere/games/durnavel --window --scale 1" relocated

echo "== the relocated install with no folder for the profiles (no HOME, no XDG_DATA_HOME)"
# It reads the shipped profiles, says once on standard error that it will not save them, and writes nothing into its
# own tree, not even as root.
seed=$relocated/somewhere/share/durnavel/profiles.dat
tree_before=$(find "$relocated" -printf '%p %s %T@\n' | sort)
errors=$(mktemp)
printf '#!/bin/sh\nexec env -u HOME -u XDG_DATA_HOME -u XDG_CONFIG_HOME %q --window --scale 1 2>%q\n' \
  "$relocated/somewhere/games/durnavel" "$errors" >"$errors.sh"
(cd / && SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
  bash -c "$menu_check" menu-check "sh $errors.sh" "$shots" no-profile-folder) ||
  { echo "without HOME the relocated install did not reach the main menu" >&2; exit 1; }
[ "$(find "$relocated" -printf '%p %s %T@\n' | sort)" = "$tree_before" ] ||
  { echo "the game wrote into its installed tree" >&2; exit 1; }
[ "$(wc -l <"$errors")" -eq 1 ] && grep -qF "neither XDG_DATA_HOME nor HOME names a folder for the profiles: they are read from $seed and not saved" "$errors" ||
  { echo "not the one line about the profiles on standard error:" >&2; cat "$errors" >&2; exit 1; }
rm -rf "$relocated" "$errors" "$errors.sh"

echo "== remove"
trap - EXIT
"${apt_get[@]}" remove durnavel
[ ! -e /usr/games/durnavel ] || { echo "the executable is still installed" >&2; exit 1; }
echo "package round trip passed"
