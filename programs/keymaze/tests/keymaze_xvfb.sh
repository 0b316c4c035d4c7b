#!/bin/sh
# keymaze in a real window under Xvfb: the pupil ZOE is known, the 640 x 350 EGA picture opens
# at 4:3 and shows level 1 (the corridor to the golden key); waiting there it must sleep. Alt-Q
# then ends the run at once (no points yet): exit code 0, ZOE.sco untouched.
# usage: keymaze_xvfb.sh KEYMAZE
set -u
root=$(cd "$(dirname "$0")/../../.." && pwd)
. "$root/tests/xvfb/lib.sh"
keymaze=$1
xvfb_require convert import
xvfb_start

# ZOE's score file: the pupil record (three length-prefixed fields of 20, 20, 10), no result.
field() { printf "\\$(printf '%03o' ${#1})%s" "$1"; head -c $(($2 - ${#1})) /dev/zero; }
{ field Martin 20; field Zoe 20; field CM2 10; } >"$work/ZOE.sco"
cp "$work/ZOE.sco" "$work/ZOE.before"

# Waits until some pixel of that colour is in the rectangle "WxH+X+Y" of the window.
await_colour() {
  i=0
  while :; do
    shot
    b=$(convert "$work/shot.png" -crop "$1" +repage -alpha off -fill white -opaque "$2" \
      -fill black +opaque white -format '%[fx:mean>0]' info: 2>/dev/null)
    [ "$b" = 1 ] && return 0
    i=$((i + 1)); [ $i -gt 100 ] && fail "nothing in $2 at $1"
    sleep 0.1
  done
}

xvfb_launch "$keymaze" ZOE
xvfb_window 100

# 350 rows shown as 480: the window is 4:3.
geometry=$(xdotool getwindowgeometry "$wid" | awk '/Geometry/ { print $2 }')
[ "$geometry" = "640x480" ] || fail "the window is $geometry"

# Level 1 from the entrance: the corridor's red walls at the left, its green floor below, the
# light green walls around the key at the far end (rows scaled by 480 / 350).
await_colour 30x60+35+200 '#AA0000'
await_colour 60x20+160+380 '#00AA00'
await_colour 20x40+190+180 '#55FF55'
sleep 0.5
before=$(cpu)
sleep 2
after=$(cpu)
[ $((after - before)) -le 4 ] || fail "the waiting level used $((after - before)) ticks in 2 s"

xdotool key alt+q
xvfb_finish
cmp -s "$work/ZOE.sco" "$work/ZOE.before" || fail "ZOE.sco changed"
echo "keymaze in a window passed"
