#!/bin/sh
# keymaze in a real window under Xvfb: the pupil ZOE is known, the 640 x 350 EGA picture opens
# at 4:3 and shows level 1 (the corridor to the golden key); waiting there it must sleep. Then
# level 1 is walked with the keys 8, 4, 6 and Enter, one at a time, a wall bumped on the way
# (crack, siren and shake, then the box); Alt-Q and OUI after it record 34 - 1 = 33.
# usage: keymaze_xvfb.sh KEYMAZE
set -u
root=$(cd "$(dirname "$0")/../../.." && pwd)
. "$root/tests/xvfb/lib.sh"
keymaze=$1
xvfb_require convert import
xvfb_start
xvfb_pupil ZOE Martin Zoe CM2

xvfb_launch "$keymaze" ZOE
xvfb_window 100

# 350 rows shown as 480: the window is 4:3.
geometry=$(xdotool getwindowgeometry "$wid" | awk '/Geometry/ { print $2 }')
[ "$geometry" = "640x480" ] || fail "the window is $geometry"

# Level 1 from the entrance: the corridor's red walls at the left, its green floor below, the
# light green walls around the key at the far end (rows scaled by 480 / 350).
await_colour 60x60+5+200 '#AA0000'
await_colour 300x20+30+380 '#00AA00'
await_colour 100x40+150+180 '#55FF55'
sleep 0.5
before=$(cpu)
sleep 2
after=$(cpu)
[ $((after - before)) -le 4 ] || fail "the waiting level used $((after - before)) ticks in 2 s"

# One key at a time, as the help says: a pressed button takes no other key meanwhile.
press() {
  for k in "$@"; do
    xdotool key --window "$wid" "$k"
    sleep 0.4
  done
}
# Facing west from the entrance: a wall. The box comes after the crack, the siren and the shake.
press 4 8
sleep 1.5
press Return 6
# North to the key, take it, then east, south, west and north to the exit, and open it.
press 8 8 8 8 Return 6 8 8 8 8 6 8 8 8 8 6 8 8 6 8 8 Return
sleep 1
press Return
# Level 2 is on screen: leaving now records level 1 alone.
sleep 0.5
press alt+q Return
sleep 0.5
press Return
xvfb_finish
xvfb_expect_result ZOE "" KEYMAZE 1 33
echo "keymaze in a window passed"
