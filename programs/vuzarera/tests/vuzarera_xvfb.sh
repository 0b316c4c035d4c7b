#!/bin/sh
# vuzarera in a real window under Xvfb: the pupil ZOE plays the first drawing of maisons (a
# cube whose front face is given): the visible edges by press, drags and release with the
# solid tool, the hidden ones with the dotted tool chosen by its button, Enter, the message
# closed; then Alt-Q and OUI. ZOE.sco must hold (MAISONS, VUZARERA, 1 try, 20 points).
# usage: vuzarera_xvfb.sh VUZARERA
set -u
root=$(cd "$(dirname "$0")/../../.." && pwd)
. "$root/tests/xvfb/lib.sh"
vuzarera=$1
xvfb_require convert import
xvfb_start
xvfb_pupil ZOE Martin Zoe CM2

xvfb_launch "$vuzarera" maisons ZOE
xvfb_window 100
# The exercise window's red between the board and the picture.
await_colour 30x8+305+200 '#AA0000'
sleep 0.3

# A line from board point (x1, y1) to (x2, y2): 10 pixels a unit from the board's corner.
line() {
  ax=$((15 + 10 * $1)); ay=$((405 - 10 * $2)); bx=$((15 + 10 * $3)); by=$((405 - 10 * $4))
  xdotool mousemove --window "$wid" $ax $ay mousedown 1
  sleep 0.05
  xdotool mousemove --window "$wid" $(((ax + bx) / 2)) $(((ay + by) / 2))
  sleep 0.05
  xdotool mousemove --window "$wid" $bx $by
  sleep 0.05
  xdotool mouseup 1
  sleep 0.1
}

line 7 17 17 17
line 17 7 17 17
line 2 12 7 17
line 12 12 17 17
line 12 2 17 7
xdotool mousemove --window "$wid" 404 423 click 1   # the dotted tool
sleep 0.2
line 7 7 17 7
line 7 7 7 17
line 2 2 7 7

xdotool key Return   # Verification
sleep 0.5
xdotool key Return   # "Félicitation, ton dessin est exact!"
sleep 0.5
xdotool key alt+q
sleep 0.5
xdotool key Return   # OUI, quit
sleep 0.5
xdotool key Return   # the mastery message
xvfb_finish

xvfb_expect_result ZOE MAISONS VUZARERA 1 20
echo "vuzarera in a window passed"
