#!/bin/sh
# aire in a real window under Xvfb: the pupil ZOE double-clicks niveau1 in the file picker,
# reads the rectangle of the first exercise off the screen, types its area, and quits with
# the confirmation. ZOE.sco must then hold (NIVEAU1, AIRE, 1 try, 10 points), the program must
# end with exit code 0, and it must sleep while it waits for the pupil.
# usage: aire_xvfb.sh AIRE
set -u
root=$(cd "$(dirname "$0")/../../.." && pwd)
. "$root/tests/xvfb/lib.sh"
aire=$1
xvfb_require convert import
xvfb_start

# ZOE's score file: the pupil record (three length-prefixed fields of 20, 20, 10), no result.
xvfb_pupil ZOE Martin Zoe CM2

# The bounding box "WxH+X+Y" of the pixels of one colour inside a rectangle of the window.
box() {
  shot
  convert "$work/shot.png" -crop "$1" +repage -fill black +opaque "$2" -trim \
    -format '%wx%h' info: 2>/dev/null
}

xvfb_launch "$aire" ZOE
xvfb_window 100

# The picker's title bar (light grey) at the middle of the screen, then niveau1 on its 2nd row.
await_colour 336x12+152+170 '#AAAAAA'
xdotool mousemove --window "$wid" 200 203 click --repeat 2 --delay 60 1

# The figure's outline (light blue) in the 256 x 256 figure at (22, 42).
await_colour 256x256+22+42 '#5555FF'
sleep 0.5
before=$(cpu)
sleep 2
after=$(cpu)
[ $((after - before)) -le 4 ] || fail "the waiting exercise used $((after - before)) ticks in 2 s"

# niveau1 holds rectangles: the area is the outline's size in grid units (20 pixels, 3-pixel pen).
b=$(box 256x256+22+42 '#5555FF')
w=${b%x*}; h=${b#*x}
area=$(( (w + 10) / 20 * ((h + 10) / 20) ))
[ $area -gt 0 ] || fail "no rectangle read ($b)"
xdotool type --delay 80 "$area"
sleep 0.3
xdotool key Return   # Verification
sleep 0.5
xdotool key Return   # "C'est la bonne réponse"
sleep 0.5
xdotool key alt+q
sleep 0.5
xdotool key Return   # OUI, quit
sleep 0.5
xdotool key Return   # the mastery message
xvfb_finish

# One result after the pupil record: NIVEAU1, AIRE, tries 1, score 10.
xvfb_expect_result ZOE NIVEAU1 AIRE 1 10
echo "aire in a window passed (area $area)"
