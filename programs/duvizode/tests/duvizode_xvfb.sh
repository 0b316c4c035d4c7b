#!/bin/sh
# duvizode in a real window under Xvfb: the pupil ZOE, with ten times the same story in
# TEST.chp, draws its journey with the mouse (press, drags, release for each of its three
# lines), checks it with Enter, and quits with the confirmation. ZOE.sco must then hold (TEST,
# DUVIZODE, 1 try, 10 points), and the program must sleep while it waits for the pupil.
# usage: duvizode_xvfb.sh DUVIZODE
set -u
root=$(cd "$(dirname "$0")/../../.." && pwd)
. "$root/tests/xvfb/lib.sh"
duvizode=$1
xvfb_require convert import
xvfb_start

xvfb_pupil ZOE Martin Zoe CM2
for i in 1 2 3 4 5 6 7 8 9 10; do
  printf '#(0,0;6,4;12,4;18,0;)\r\nMarie marche 1 heure, se repose, puis revient.\r\n'
done >"$work/TEST.chp"

# Waits until the pixel (x, y) of the window has that colour.
await_pixel() {
  i=0
  until shot && [ "$(pixel "$1" "$2")" = "$3" ]; do
    i=$((i + 1)); [ $i -gt 100 ] && fail "no $3 at $1,$2 (it is $(pixel "$1" "$2"))"
    sleep 0.1
  done
}

xvfb_launch "$duvizode" ./TEST ZOE
xvfb_window 100
# The graph's white, between its grid lines.
await_pixel 60 200 'srgb(255,255,255)'
sleep 0.5
before=$(cpu)
sleep 2
after=$(cpu)
[ $((after - before)) -le 4 ] || fail "the waiting exercise used $((after - before)) ticks in 2 s"

# Plane (x, y) is the pixel (55 + 10 x, 292 - 10 y).
line() {
  xdotool mousemove --window "$wid" "$1" "$2" mousedown 1
  sleep 0.1
  xdotool mousemove --window "$wid" $((($1 + $3) / 2)) $((($2 + $4) / 2))
  sleep 0.1
  xdotool mousemove --window "$wid" "$3" "$4"
  sleep 0.1
  xdotool mouseup 1
  sleep 0.3
}
line 55 292 115 252
line 115 252 175 252
line 175 252 235 292
# The pupil's line in blue on white, halfway along the pause.
await_pixel 148 251 'srgb(0,0,170)'
xdotool key Return   # Vérifier
# Over the pupil's line the true journey shows in brown or yellow.
await_pixel 148 251 'srgb(170,85,0)'
sleep 0.3
xdotool key Return   # "C'est la bonne réponse"
sleep 0.5
xdotool key alt+q
sleep 0.5
xdotool key Return   # OUI, quit
sleep 0.5
xdotool key Return   # the mastery message
xvfb_finish

xvfb_expect_result ZOE TEST DUVIZODE 1 10
echo "duvizode in a window passed"
