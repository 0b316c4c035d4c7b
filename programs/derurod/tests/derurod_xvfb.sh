#!/bin/sh
# derurod in a real window under Xvfb: the pupil ZOE, with ten times the same triangle in
# TEST.tfo, picks the vertical symmetry in the " Choix " dialog with the mouse, draws the image
# (press, drags, release for each of its three sides), clicks "Verification" and quits with the
# confirmation. ZOE.sco must then hold (Vertical, Symétrie, 1 try, 10 points), and the program
# must sleep while it waits for the pupil.
# usage: derurod_xvfb.sh DERUROD
set -u
root=$(cd "$(dirname "$0")/../../.." && pwd)
. "$root/tests/xvfb/lib.sh"
derurod=$1
xvfb_require convert import
xvfb_start

xvfb_pupil ZOE Martin Zoe CM2
for i in 1 2 3 4 5 6 7 8 9 10; do printf '(1,1)(6,1)(1,5)\r\n'; done >"$work/TEST.tfo"

# Waits until the pixel (x, y) of the window has that colour.
await_pixel() {
  i=0
  until shot && [ "$(pixel "$1" "$2")" = "$3" ]; do
    i=$((i + 1)); [ $i -gt 100 ] && fail "no $3 at $1,$2 (it is $(pixel "$1" "$2"))"
    sleep 0.1
  done
}
click() {
  xdotool mousemove --window "$wid" "$1" "$2" click 1
  sleep 0.3
}

xvfb_launch "$derurod" TEST.tfo ZOE
xvfb_window 100
# The dialog's grey body, in the middle of the screen at (214, 151).
await_pixel 330 280 'gray(170)'  # the screen has no other colour yet
click 226 203   # Symétrie verticale
click 319 304   # OK
# The board's white between its dots.
await_pixel 52 52 'srgb(255,255,255)'
sleep 0.5
before=$(cpu)
sleep 2
after=$(cpu)
[ $((after - before)) -le 4 ] || fail "the waiting exercise used $((after - before)) ticks in 2 s"

# Plane (x, y) is the pixel (42 + 20 x, 403 - 20 y); the image is (17,1)(12,1)(17,5).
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
line 382 383 282 383
line 282 383 382 303
line 382 303 382 383
# The pupil's line in brown on white, halfway along the bottom side.
await_pixel 331 383 'srgb(170,85,0)'
click 73 437    # Verification
# Over the pupil's line the true image shows in blue.
await_pixel 331 383 'srgb(0,0,170)'
sleep 0.3
xdotool key Return   # "C'est la bonne réponse"
sleep 0.5
xdotool key alt+q
sleep 0.5
xdotool key Return   # OUI, quit
sleep 0.5
xdotool key Return   # the mastery message
xvfb_finish

# "Symétrie" in code page 437.
xvfb_expect_result ZOE Vertical "$(printf 'Sym\202trie')" 1 10
echo "derurod in a window passed"
