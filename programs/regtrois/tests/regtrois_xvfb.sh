#!/bin/sh
# regtrois in a real window under Xvfb: the pupil ZOE double-clicks prop1 in the file picker,
# holds each "?" of the table and reads its hint off the screen (releasing the mouse beside the
# button, so that the hints cost nothing), types the three known values, clicks "Vérification"
# and quits with the confirmation. ZOE.sco must then hold (PROP1, REGTROIS, 1 try, 10 points),
# the program must end with exit code 0, and it must sleep while it waits for the pupil.
# usage: regtrois_xvfb.sh REGTROIS BUBBLE_READER
set -u
root=$(cd "$(dirname "$0")/../../.." && pwd)
. "$root/tests/xvfb/lib.sh"
regtrois=$1
reader=$2
xvfb_require convert import
xvfb_start

# ZOE's score file: the pupil record (three length-prefixed fields of 20, 20, 10), no result.
xvfb_pupil ZOE Martin Zoe CM2


# Cell k's field and its "?" button, on the screen: the table lies at (330, 110).
field_x() { case $1 in 1|3) echo 400 ;; *) echo 550 ;; esac; }
field_y() { case $1 in 1|2) echo 152 ;; *) echo 262 ;; esac; }
button_x() { case $1 in 1|3) echo 353 ;; *) echo 503 ;; esac; }
button_y() { case $1 in 1|2) echo 188 ;; *) echo 298 ;; esac; }

xvfb_launch "$regtrois" ZOE
xvfb_window 100

# The picker's title bar (light grey) at the middle of the screen, then prop1 on its 2nd row.
await_colour 336x12+152+170 '#AAAAAA'
xdotool mousemove --window "$wid" 200 203 click --repeat 2 --delay 60 1

# The table's red frame at (330, 110).
await_colour 305x4+330+110 '#AA0000'
sleep 0.5
before=$(cpu)
sleep 2
after=$(cpu)
[ $((after - before)) -le 4 ] || fail "the waiting exercise used $((after - before)) ticks in 2 s"

for k in 1 2 3 4; do
  xdotool mousemove --window "$wid" "$(button_x $k)" "$(button_y $k)" mousedown 1
  sleep 0.4
  shot
  hint=$("$reader" "$work/shot.png" $k) || fail "no hint for cell $k"
  eval "hint$k=\$hint"
  # Released beside the button: the bubble goes, and no hint is charged.
  xdotool mousemove --window "$wid" 20 460 mouseup 1
  sleep 0.3
done
echo "hints: $hint1 | $hint2 | $hint3 | $hint4"

for k in 1 2 3 4; do
  eval "value=\$hint$k"
  [ "$value" = "?" ] && continue
  xdotool mousemove --window "$wid" "$(field_x $k)" "$(field_y $k)" click 1
  sleep 0.3
  xdotool type --delay 80 "$value"
  sleep 0.2
done
sleep 0.3
xdotool mousemove --window "$wid" 500 433 click 1   # Vérification
sleep 0.8
xdotool key Return   # "Ton résultat est bon, tu marques 10 points."
sleep 0.8
xdotool key alt+x
sleep 0.5
xdotool key Return   # OUI, quit
sleep 0.5
xdotool key Return   # the mastery message
xvfb_finish

# One result after the pupil record: PROP1, REGTROIS, tries 1, score 10.
xvfb_expect_result ZOE PROP1 REGTROIS 1 10
echo "regtrois in a window passed"
