# Sourced by smoke.sh: a player's road through the Windows game, by mouse and keyboard in the window named Durnavel
# while it shows its main menu: the wins needed set to 1, a profile "jano" made in the editor with its five keys
# (after the two people the profile file already holds), a match of jano against "UI Robocop" played until jano's
# energy runs out, the results screen and the ranking, back to the main menu. Uses smoke.sh's window_id,
# geometry_of, click_in, fail and $HANG_S, $shots, $work.

PRESS_S=0.15
SLIDE_S=1.2

# The game's picture now, cut from the screen at the window's place.
shoot() {
  local geometry x y
  geometry=$(geometry_of Durnavel)
  x=${geometry#*+}; y=${x#*+}; x=${x%+*}
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "640x480+$x+$y" +repage "$shots/$1.png"
}

# Whether picture $1 has, at each "x,y=r,g,b" argument after it, that colour within 12 per channel (within T for
# "x,y=r,g,b/T").
shows() {
  local picture=$shots/$1.png probe at colour near r g b R G B
  shift
  for probe in "$@"; do
    at=${probe%=*}
    colour=${probe#*=}
    near=12
    [[ $colour == */* ]] && near=${colour#*/} colour=${colour%/*}
    IFS=, read -r R G B <<< "$colour"
    IFS=, read -r r g b <<< "$(convert "$picture" -format "%[fx:int(255*p{$at}.r)],%[fx:int(255*p{$at}.g)],%[fx:int(255*p{$at}.b)]" info:)"
    (( r - R < near && R - r < near && g - G < near && G - g < near && b - B < near && B - b < near )) || return 1
  done
}

MAIN_MENU=("60,100=232,158,68" "560,285=40,42,36")
VERSUS=("160,8=27,18,11" "300,230=35,24,14" "530,420=26,30,22")
MATCH=("320,10=50,51,38" "100,350=65,71,43")
# The results map's rim is rock, whose shade each map's noise moves by a few steps; the "OK" button's face is fixed.
RESULTS=("10,10=24,18,12" "30,30=84,84,84/16" "25,200=84,84,84/16" "530,410=26,30,22")
RANKING=("10,10=24,18,12" "130,30=120,124,97" "300,112=18,20,16")

# Waits for the screen a click set sliding to come to rest: the slide takes SLIDE_S on a machine that keeps up, and
# rest is two shots in a row alike where every screen's buttons slide in (the lower right; the versus screen's rings
# turn above it). A screen that never rests is let be after STILL_BOUND_S, as the probes and clicks that follow
# still check what it shows.
STILL_BOUND_S=20
STILL_AREA=240x230+400+250
STILL_PIXELS=200  # the pointer's hover and a blinking lamp, not a slide
settle() {
  local started=$SECONDS changed
  sleep "$SLIDE_S"
  shoot settle-before
  while (( SECONDS - started < STILL_BOUND_S )); do
    sleep 0.3
    shoot settle-after
    # compare's status says the two differ, which is no failure here
    changed=$(compare -metric AE -fuzz 5% -extract "$STILL_AREA" "$shots/settle-before.png" "$shots/settle-after.png" null: 2>&1 | cut -d' ' -f1 || true)
    (( ${changed%.*} < STILL_PIXELS )) && return 0
    mv "$shots/settle-after.png" "$shots/settle-before.png"
  done
  echo "windows smoke: the screen still moved after $STILL_BOUND_S s; going on" >&2
}

# Shoots as $1 until it shows the screen whose probes follow.
await() {
  local name=$1 started=$SECONDS
  shift
  while (( SECONDS - started < HANG_S )); do
    shoot "$name"
    shows "$name" "$@" && return 0
    sleep 0.5
  done
  fail "not the expected screen after $HANG_S s: $shots/$name.png"
}

hold() {  # keys (space-separated) and seconds
  local id
  id=$(window_id Durnavel) || fail "no game window for keys"
  xdotool windowfocus --sync "$id" 2>/dev/null || true
  xdotool keydown $1 sleep "$2" keyup $1 sleep "$PRESS_S" 2>/dev/null
}

# Clicks an option's value until what is drawn beside it changes (a busy machine can miss a frame's click).
click_until_changed() {
  local started=$SECONDS
  shoot option-before
  while (( SECONDS - started < HANG_S )); do
    click_in Durnavel "$1" "$2"
    xdotool mousemove --window "$(window_id Durnavel)" 330 300 sleep 0.3 2>/dev/null
    shoot option-after
    [ "$(compare -metric AE -fuzz 10% -extract "220x20+140+$(($2 - 14))" "$shots/option-before.png" "$shots/option-after.png" null: 2>&1 | cut -d' ' -f1)" -gt 20 ] && return 0
  done
  fail "the option at $1, $2 does not change"
}

play_journey() {
  settle
  click_in Durnavel 520 315 && settle    # "Nastavenie"
  click_in Durnavel 500 130 && settle    # "Hra a grafika"
  for _ in $(seq 8); do click_until_changed 265 125; done  # wins needed 3 -> ... -> 10 -> 1
  click_in Durnavel 500 90 && settle     # "Profily"
  click_in Durnavel 120 336 && settle    # "Novy"
  click_in Durnavel 265 134
  for key in j a n o Return; do hold "$key" "$PRESS_S"; done
  local slot=0
  for key in w s a d space; do
    click_in Durnavel 265 $((166 + 32 * slot))
    hold "$key" "$PRESS_S"
    slot=$((slot + 1))
  done
  click_in Durnavel 520 370 && settle    # "Uloz profil"
  click_in Durnavel 520 420                        # "OK"
  await journey-menu "${MAIN_MENU[@]}"
  settle
  click_in Durnavel 520 265                        # "Nova Hra"
  await journey-versus "${VERSUS[@]}"
  settle
  for _ in 1 2 3 4; do click_in Durnavel 240 160; done  # red: past the computers and the two people to jano
  click_in Durnavel 560 160                        # blue: UI Robocop
  sleep 0.3
  click_in Durnavel 520 365                        # "Play !!"
  await journey-match "${MATCH[@]}"
  hold w 1.5                                       # out through the fort's gate
  hold d 1.5
  # Far more shots than the energy pays for: jano fires until the results show, whatever covers the match's probes
  # for a moment (a shot's flash, the round's banner) and however long the round's pause takes.
  local fired=0 started=$SECONDS clicked
  shoot journey-results
  until shows journey-results "${RESULTS[@]}"; do
    (( SECONDS - started < HANG_S )) || fail "the match did not end: $shots/journey-results.png"
    hold "$([ $((fired % 2)) = 0 ] && echo w || echo d) space" 0.1
    fired=$((fired + 1))
    if [ $((fired % 10)) = 0 ]; then shoot journey-results; fi
  done
  # "OK" turns the results to the ranking; a click that a slow machine's sliding screen missed is given again.
  settle
  click_in Durnavel 520 420
  started=$SECONDS clicked=$SECONDS
  until shoot journey-ranking && shows journey-ranking "${RANKING[@]}"; do
    (( SECONDS - started < HANG_S )) || fail "not the expected screen after $HANG_S s: $shots/journey-ranking.png"
    if (( SECONDS - clicked >= 5 )) && shows journey-ranking "${RESULTS[@]}"; then
      click_in Durnavel 520 420
      clicked=$SECONDS
    fi
    sleep 0.5
  done
  hold Escape "$PRESS_S"
  await journey-back "${MAIN_MENU[@]}"
  settle
}
