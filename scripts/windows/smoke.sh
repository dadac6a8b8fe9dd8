#!/usr/bin/env bash
# Plays the released Windows game under wine on the X display in DISPLAY, as a person would start it, and checks what
# a person would see: the main menu, F5 quitting with exit code 0, full screen on a wine desktop without the fallback
# box, profile files that move between the Windows and the Linux build unchanged, a start from another working folder
# that plays a profile made in the editor to the ranking and quits through "Koniec" (two saves in one run), and a start
# with Data\ read-only that keeps the profiles in the application data, and a whole network match that the Windows
# game joins against a Linux host. First it checks the released executable itself: only system DLLs imported,
# stripped, its icon and manifest inside, and the zip's licences.
# Arguments: the Windows build folder (with the release zip) and the Linux build folder (with its game and Data/).
set -euo pipefail
windows_build=$1
linux_build=$2
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
export WINEPREFIX=$work/prefix HOME=$work/home WINEDEBUG=-all
mkdir -p "$HOME"
# No sound card on a build machine: every sound goes to ALSA's null device.
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' > "$HOME/.asoundrc"
wineboot -i > /dev/null 2>&1
(cd "$work" && unzip -q "$windows_build/durnavel-windows-x86_64.zip")
game=$work/durnavel
shots=$windows_build/smoke
mkdir -p "$shots"

fail() { echo "windows smoke: $*" >&2; exit 1; }
# Every wait here and in the files it sources follows what the screen or the process shows; this bound only stops a
# game that hangs, as a machine of two busy cores can take many seconds for a window or a key.
HANG_S=180
# shellcheck source=journey.sh
source "$(dirname "$0")/journey.sh"
# shellcheck source=network_match.sh
source "$(dirname "$0")/network_match.sh"

# The id of the first top-level or desktop-child window whose name is exactly $1, once there is one.
window_id() {
  local id started=$SECONDS
  while (( SECONDS - started < HANG_S )); do
    id=$(xwininfo -root -tree 2>/dev/null | awk -v name=" \"$1\": " 'index($0, name) {print $1; exit}')
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.2
  done
  return 1
}

# Presses a key in the window named $1, given the focus first as a window manager would.
press_in() {
  local id
  id=$(window_id "$1") || fail "no window \"$1\" to press $2 in"
  xdotool windowfocus --sync "$id" 2>/dev/null || true
  xdotool key "$2" 2>/dev/null  # without a window manager it warns about the focus it has just set
}

# Answers the box named $1 with key $2, again while it stays up (a key may come before the box takes keys).
answer_box() {
  window_id "$1" > /dev/null || fail "no box \"$1\" came up"
  local started=$SECONDS
  while (( SECONDS - started < HANG_S )); do
    window_shown "$1" || return 0
    press_in "$1" "$2"
    sleep 1
  done
  fail "the box \"$1\" did not take $2"
}

# The geometry (WxH+X+Y) of the window named $1.
geometry_of() { xwininfo -root -tree | awk -v name=" \"$1\": " 'index($0, name) {print $(NF-1); exit}'; }

# Clicks at ($2, $3) of the 640 x 480 picture of the window named $1.
click_in() {
  local id
  id=$(window_id "$1") || fail "no window \"$1\" to click in"
  xdotool mousemove --window "$id" "$2" "$3" sleep 0.3 mousedown 1 sleep 0.2 mouseup 1 2>/dev/null
}

# Whether a window named $1 is on the display now.
window_shown() { xwininfo -root -tree | grep -qF " \"$1\": "; }

# Presses F5 in the window named $2 until the background process $1 ends (a busy machine may not have given the new
# window the keyboard yet, or the game may not read keys yet), and fails unless it ends with exit code 0.
quit_with_f5() {
  local pid=$1 name=$2 what=$3 attempt
  for ((attempt = 1; attempt <= HANG_S * 5; attempt++)); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" || fail "$what ended with exit code $?"
      return 0
    fi
    if ((attempt % 15 == 1)) && window_shown "$name"; then press_in "$name" F5; fi
    sleep 0.2
  done
  kill "$pid"
  fail "$what still runs $HANG_S s after the first F5"
}

# The menu panel of a 640 x 480 game picture whose top-left corner is at $2 on the screen, cut from a screenshot once
# the game shows more than its dark loading frame there and the panel has come to rest.
menu_panel() {
  local x=${2%,*} y=${2#*,} panel=$shots/$1-menu.png started=$SECONDS
  rm -f "$panel" "$work/previous-panel.png"
  while (( SECONDS - started < HANG_S )); do
    [ -e "$panel" ] && mv "$panel" "$work/previous-panel.png"
    import -window root "$shots/$1-screen.png"
    convert "$shots/$1-screen.png" -crop "200x200+$((x + 420))+$((y + 250))" +repage "$panel"
    if [ "$(convert "$panel" -format '%[fx:mean > 0.1]' info:)" = 1 ] && [ -e "$work/previous-panel.png" ] &&
      [ "$(compare -metric AE "$panel" "$work/previous-panel.png" null: 2>&1)" = 0 ]; then
      return 0
    fi
    sleep 1
  done
  fail "no main menu at rest in $shots/$1-screen.png"
}

# A profile file of two people, with texts in code page 1250 and marked padding bytes, which must all survive.
write_profiles() {
  perl -e '
    sub record { my ($nick, $played, $won, $avatar) = @_;
      pack("l5 Z20 Z20 Z20 Z20 Z20 Z256 l3 C C3",
           38, 40, 37, 39, 32, "Up", "Down", "Left", "Right", "Space", $nick, $played, $won, $avatar, 0, 0xAB, 0xCD, 0xEF) }
    print record("Jano", 7, 4, 2), record("Zuzka \x8E\xE1\xE8", 3, 1, 9);' > "$1"
  [ "$(stat -c %s "$1")" -eq 784 ] || fail "the profile fixture is not two 392-byte records"
}

# The Windows game started in its folder, as Explorer and shortcuts start it. "Yes": in a window.
run_windows_windowed() {
  (cd "$game" && exec wine durnavel.exe) > "$work/windows.log" 2>&1 &
  local pid=$!
  answer_box "Start FullScreen?" Return
  window_id Durnavel > /dev/null || fail "the Windows game opened no window"
  "$@"
  quit_with_f5 "$pid" Durnavel "the Windows game"
}

# The Linux game with the build's pictures and sounds, in a window, on a copy of the profile file $1; the file it
# leaves is $work/linux-written.dat.
run_linux_windowed() {
  cp "$1" "$work/linux-written.dat"
  SDL_AUDIODRIVER=dummy "$linux_build/durnavel" --window --profiles "$work/linux-written.dat" > "$work/linux.log" 2>&1 &
  local pid=$!
  window_id Durnavel > /dev/null || fail "the Linux game opened no window"
  shift
  "$@"
  quit_with_f5 "$pid" Durnavel "the Linux game"
}

windows_menu() {
  local geometry
  geometry=$(geometry_of Durnavel)
  [[ $geometry == 640x480+* ]] || fail "the Windows game's window is $geometry, not 640 x 480"
  geometry=${geometry#640x480+}
  menu_panel windows "${geometry%+*},${geometry#*+}"
}

linux_menu() {
  local geometry
  geometry=$(geometry_of Durnavel)
  geometry=${geometry#*+}
  menu_panel linux "${geometry%+*},${geometry#*+}"
}

echo "windows smoke: the executable imports only system DLLs, is stripped and carries its icon and manifest"
exe=$game/durnavel.exe
imports=$(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ {print tolower($3)}' | sort | tr '\n' ' ')
for dll in $imports; do
  case $dll in
    kernel32.dll | user32.dll | gdi32.dll | opengl32.dll | glu32.dll | winmm.dll | msvcrt.dll | ws2_32.dll | iphlpapi.dll) ;;
    *) fail "durnavel.exe imports $dll, which not every Windows has (imports: $imports)" ;;
  esac
done
! x86_64-w64-mingw32-objdump -h "$exe" | grep -q '\.debug' || fail "durnavel.exe still has debug sections"
grep -q 'PerMonitorV2' "$exe" && grep -q 'Microsoft.Windows.Common-Controls' "$exe" || fail "durnavel.exe has no manifest"
# Each entry of the generated icon file is stored whole as one of the executable's icon resources.
python3 - "$exe" "$windows_build/icons/durnavel.ico" <<'PYTHON' || fail "durnavel.exe does not carry the generated icon"
import struct, sys
exe, ico = (open(path, "rb").read() for path in sys.argv[1:])
count = struct.unpack_from("<H", ico, 4)[0]
for index in range(count):
    size, offset = struct.unpack_from("<II", ico, 6 + 16 * index + 8)
    assert ico[offset:offset + size] in exe, index
PYTHON
cmp "$game/licences/enet.txt" "$(dirname "$0")/../../third_party/enet/LICENSE" || fail "the zip does not carry ENet's licence"

echo "windows smoke: a profile file through the Linux build"
write_profiles "$work/fixture.dat"
run_linux_windowed "$work/fixture.dat" linux_menu
cmp "$work/fixture.dat" "$work/linux-written.dat" || fail "the Linux build changed the profile file"
cp "$work/linux-written.dat" "$game/Data/profiles.dat"

echo "windows smoke: main menu, F5 ends with exit code 0, the Linux build's profile file kept byte for byte"
run_windows_windowed windows_menu
cmp "$work/linux-written.dat" "$game/Data/profiles.dat" || fail "the Windows build changed the Linux build's profile file"
# The panel is still (no pointer over it), and both builds draw with the same Mesa: the pictures match.
difference=$(compare -metric AE -fuzz 6% "$shots/windows-menu.png" "$shots/linux-menu.png" null: 2>&1 || true)
[ "${difference%% *}" -lt 400 ] 2>/dev/null || fail "the Windows main menu differs from the Linux one in $difference pixels"

echo "windows smoke: the Windows build's profile file kept byte for byte by the Linux build"
run_linux_windowed "$game/Data/profiles.dat" true
cmp "$game/Data/profiles.dat" "$work/linux-written.dat" || fail "the Linux build changed the Windows build's profile file"

echo "windows smoke: started from another working folder, it finds Data\\ beside itself; a new profile plays the"
echo "  computer to the results and the ranking, and \"Koniec\" saves beside the executable twice"
elsewhere=$work/elsewhere
mkdir -p "$elsewhere"
cp "$game/Data/profiles.dat" "$work/before-elsewhere.dat"
inode_before=$(stat -c %i "$game/Data/profiles.dat")
(cd "$elsewhere" && exec wine "$game/durnavel.exe") > "$work/elsewhere.log" 2>&1 &
elsewhere_pid=$!
answer_box "Start FullScreen?" Return
window_id Durnavel > /dev/null || fail "started from another folder, the game opened no window"
windows_menu
play_journey
click_in Durnavel 520 415  # "Koniec"
for ((waited = 0; waited < HANG_S * 5; waited++)); do kill -0 "$elsewhere_pid" 2>/dev/null || break; sleep 0.2; done
! kill -0 "$elsewhere_pid" 2>/dev/null || fail "\"Koniec\" did not end the game"
wait "$elsewhere_pid" || fail "started from another folder, the game ended with exit code $?"
! window_shown Chyba || fail "a save failed"
! grep -a "cannot be played" "$work/elsewhere.log" || fail "the Windows game could not play a sound"
[ "$(stat -c %i "$game/Data/profiles.dat")" != "$inode_before" ] || fail "the profile file beside the executable was not saved"
# The two people of the fixture kept byte for byte, then jano with the match played and lost.
head -c 784 "$game/Data/profiles.dat" | cmp - "$work/before-elsewhere.dat" || fail "the saves changed the earlier profiles"
jano=$(perl -e 'local $/; my $r = substr(<STDIN>, 784); print length($r), " ", join(" ", (unpack("l5 Z20 Z20 Z20 Z20 Z20 Z256 l3", $r))[10, 11, 12]);' \
  < "$game/Data/profiles.dat")
[ "$jano" = "392 jano 1 0" ] || fail "the new profile was saved as: $jano (length, nickname, played, won)"
[ -z "$(ls -A "$elsewhere")" ] || fail "the game wrote into its working folder: $(ls -A "$elsewhere")"

echo "windows smoke: with Data\\ read-only, the profiles go to %APPDATA%\\Durnavel and Data\\ stays as it was"
# A read-only bind mount in a mount namespace of its own, which stops root too; the wine server starts inside it.
wineserver -w
data_before=$(cd "$game/Data" && find . -type f -printf '%p %s %T@\n' | sort | md5sum)
unshare -m sh -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && cd / && exec wine "$2"' _ \
  "$game/Data" "$game/durnavel.exe" > "$work/read-only.log" 2>&1 &
read_only_pid=$!
answer_box "Start FullScreen?" Return
window_id Durnavel > /dev/null || fail "with a read-only Data, the game opened no window"
! window_shown Chyba || fail "with a read-only Data, a new player's start showed a profile box"
quit_with_f5 "$read_only_pid" Durnavel "the game with a read-only Data"
moved=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Roaming/Durnavel/profiles.dat' | head -1)
[ -n "$moved" ] || fail "no profiles.dat in the application data"
[ "$(cd "$game/Data" && find . -type f -printf '%p %s %T@\n' | sort | md5sum)" = "$data_before" ] ||
  fail "the game changed the read-only Data folder"

echo "windows smoke: the Linux game hosts a network match that the Windows game joins; both end it alike"
play_network_match

# The wine desktop below starts slowly while the last game's wine processes are still going away.
wineserver -w
echo "windows smoke: \"No\" on a wine desktop gives full screen without the fallback box"
(cd "$game" && exec wine explorer /desktop=durnavel,1024x768 durnavel.exe) > "$work/desktop.log" 2>&1 &
desktop_pid=$!
answer_box "Start FullScreen?" n
window_id Durnavel > /dev/null || fail "the game opened no window on the wine desktop"
for ((waited = 0; waited < HANG_S * 5; waited++)); do
  [ "$(geometry_of "durnavel - Wine desktop")" = "640x480+0+0" ] && break
  sleep 0.2
done
[ "$(geometry_of "durnavel - Wine desktop")" = "640x480+0+0" ] || fail "the wine desktop did not change to 640 x 480"
[ "$(geometry_of Durnavel)" = "640x480+0+0" ] || fail "the game's window does not cover the 640 x 480 desktop"
! window_shown Error || fail "the mode change failed and the fallback box came up"
import -window root "$shots/full-screen.png"
quit_with_f5 "$desktop_pid" Durnavel "the wine desktop"
echo "windows smoke: passed"
