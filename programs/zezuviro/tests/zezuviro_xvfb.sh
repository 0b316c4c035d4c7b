#!/bin/sh
# zezuviro in a real window under Xvfb: the pupil ZOE closes the opening message, reads the
# living room's measures off the plan, answers the first step in its three fields (Enter from
# field to field, Enter in the last one checks), sees the second step, and quits with the
# confirmation. ZOE.sco must then hold ("", ZEZUVIRO, 1 try, the step's points).
# usage: zezuviro_xvfb.sh ZEZUVIRO READ_SCREEN_TEXT
set -u
root=$(cd "$(dirname "$0")/../../.." && pwd)
. "$root/tests/xvfb/lib.sh"
zezuviro=$1
reader=$2
xvfb_require
xvfb_start

xvfb_pupil ZOE Martin Zoe CM2

# The text at (x, y) in a colour, read off a fresh screenshot.
read_at() { shot; "$reader" "$work/shot.png" "$1" "$2" "$3" "$4"; }
await_text() {
  i=0
  until [ "$(read_at "$1" "$2" "$3" 20)" = "$4" ]; do
    i=$((i + 1)); [ $i -gt 100 ] && fail "no \"$4\" at $1,$2"
    sleep 0.1
  done
}

xvfb_launch "$zezuviro" ZOE
xvfb_window 100
# The opening message's first line, in black on the box's grey.
await_text 159 183 000000 "Il faut que tu aides"
xdotool key Return
sleep 0.3

# The living room: its length left of the plan, its width along the top of the first column.
length=$(read_at 484 200 0000AA 2)
width=$(read_at 505 120 0000AA 2)
case "$length$width" in ''|*[!0-9]*) fail "measures unreadable: \"$length\" \"$width\"" ;; esac
surface=$((length * width))
tiles=$((surface * 16))
packs=$(((tiles - 1) / 25 + 1))
# The rooms the plan shows: the measures written right of the third column come with 5 and 6.
rooms=3
[ -n "$(read_at 570 210 0000AA 2)" ] && rooms=4
[ -n "$(read_at 621 160 0000AA 2)" ] && rooms=5
[ -n "$(read_at 621 210 0000AA 2)" ] && rooms=6

xdotool mousemove --window "$wid" 360 113 click 1
sleep 0.3
xdotool type --delay 60 "$surface"; xdotool key Return
xdotool type --delay 60 "$tiles"; xdotool key Return
xdotool type --delay 60 "$packs"; xdotool key Return
await_text 13 19 FFFF55 "Exercice n° 2"

xdotool key alt+q
sleep 0.5
xdotool key Return   # OUI, quit
sleep 0.5
xdotool key Return   # the mastery message
xvfb_finish

points=$((1 + 100 / (rooms + 2)))
xvfb_expect_result ZOE "" ZEZUVIRO 1 $points
echo "zezuviro in a window passed ($length x $width, $rooms rooms)"
