#!/bin/sh
# ortolin in a real window under Xvfb, as a pupil meets it: Zoé's code on the command line, the
# instructions closed with Enter; the foot of the perpendicular on board 1 found in a
# screenshot (the yellow line and cross on the blue board) and clicked; on board 2 a click far
# from the line brings the see-through message, and once it is closed the screen behind is back
# exactly; then Alt-Q and OUI: her score file holds ("", ORTOLIN, 1 try, 10 points). The board
# waiting for a click must sleep.
# usage: ortolin_xvfb.sh ORTOLIN BOARD_READER
set -u
root=$(cd "$(dirname "$0")/../../.." && pwd)
. "$root/tests/xvfb/lib.sh"
prog=$1
reader=$2
xvfb_require convert import
xvfb_start

# Zoé's score file: the pupil record (three length-prefixed fields of 20, 20, 10), no result.
xvfb_pupil ZOE Martin Zoe CM2

# Waits until pixel X Y of the window is COLOUR ("srgb(170,170,170)").
await_pixel() {
  i=0
  while :; do
    shot
    [ "$(pixel "$1" "$2")" = "$3" ] && return 0
    i=$((i + 1)); [ $i -gt 100 ] && fail "pixel $1,$2 is $(pixel "$1" "$2"), not $3"
    sleep 0.1
  done
}
# Reads board N in a fresh screenshot until it is clear: "X Y" to click for WHAT (foot|off).
# The pointer rests on the status bar meanwhile.
read_board() {
  xdotool mousemove --window "$wid" 630 470
  i=0
  while :; do
    shot
    at=$("$reader" "$work/shot.png" "$1" "$2" 2>"$work/reader") && return 0
    i=$((i + 1)); [ $i -gt 100 ] && fail "board $1 never readable: $(cat "$work/reader")"
    sleep 0.1
  done
}
click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; sleep 0.35; }

xvfb_launch "$prog" ZOE
xvfb_window 200
# The instructions over board 1: their OK button.
await_pixel 330 270 'srgb(170,170,170)'
xdotool key Return

read_board 1 foot
sleep 0.5
before=$(cpu)
sleep 2
after=$(cpu)
[ $((after - before)) -le 4 ] || fail "the waiting board used $((after - before)) ticks in 2 s"
# shellcheck disable=SC2086
click $at
# "Exercice 1 réussi!" in the see-through box (its OK button), the answer drawn behind it.
await_pixel 330 270 'srgb(170,170,170)'
xdotool key Return

read_board 2 off
cp "$work/shot.png" "$work/before.png"
# shellcheck disable=SC2086
click $at
await_pixel 330 270 'srgb(170,170,170)'
xdotool key Return
xdotool mousemove --window "$wid" 630 470
sleep 0.5
shot
changed=$(compare -metric AE "$work/before.png" "$work/shot.png" null: 2>&1)
[ "$changed" = "0" ] || fail "$changed pixels differ after the message closed"

xdotool key alt+q
sleep 0.5
xdotool key Return   # OUI, quit
sleep 0.5
xdotool key Return   # the mastery message
xvfb_finish 200

# One result after the pupil record: no exercise name, ORTOLIN, 1 try, 10 points (the bytes
# behind the empty name and behind ORTOLIN are not significant).
[ "$(wc -c <"$work/ZOE.sco")" -eq 75 ] || fail "ZOE.sco holds $(wc -c <"$work/ZOE.sco") bytes"
bytes() { od -An -tx1 -j$1 -N$2 "$work/ZOE.sco" | tr -s ' \n' ' '; }
[ "$(bytes 53 1)" = " 00 " ] || fail "exercise name of length$(bytes 53 1)"
[ "$(bytes 62 8)" = " 07 4f 52 54 4f 4c 49 4e " ] || fail "program$(bytes 62 8)"
[ "$(bytes 71 4)" = " 01 00 0a 00 " ] || fail "tries and score$(bytes 71 4)"
echo "ortolin in a window passed"
