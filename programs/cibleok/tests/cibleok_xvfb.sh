#!/bin/sh
# cibleok in a real window under Xvfb, mode "/1": the pupil ZOE reads the five digits off their
# tiles (the 8 x 8 font at size 3) and the target (size 1), types an exact formula and checks it
# with Enter; on the next exercise she writes a line in the scratchpad and evaluates it with
# Enter, which checks nothing; then Alt-X and the confirmation. ZOE.sco must then hold
# (Priorité, CIBLEOK, 1 try, 10 points).
# usage: cibleok_xvfb.sh CIBLEOK READ_SCREEN_TEXT SOLVER
set -u
root=$(cd "$(dirname "$0")/../../.." && pwd)
. "$root/tests/xvfb/lib.sh"
cibleok=$1
reader=$2
solver=$3
xvfb_require
xvfb_start

xvfb_pupil ZOE Martin Zoe CM2

# The exercise window lies at (10, 300): tiles at x 40 + 50 i, y 320, and the target after the
# 27 characters of its sentence at (20, 360), all in light red.
read_puzzle() {
  shot
  d=
  for i in 0 1 2 3 4; do
    d=$d$("$reader" "$work/shot.png" $((40 + 50 * i)) 320 FF5555 1 3)
  done
  t=$("$reader" "$work/shot.png" 236 360 FF5555 4)
  echo "$d $t"
}
await_puzzle() {
  i=0
  while :; do
    p=$(read_puzzle)
    case $p in [1-9][1-9][1-9][1-9][1-9]\ [1-9]*) [ "$p" != "$1" ] && { echo "$p"; return 0; } ;; esac
    i=$((i + 1)); [ $i -gt 60 ] && fail "no puzzle on the screen (\"$p\")"
    sleep 0.1
  done
}

xvfb_launch "$cibleok" /1 ZOE
xvfb_window 100
first=$(await_puzzle "")
# shellcheck disable=SC2086
formula=$("$solver" $first) || fail "no formula found for $first"
xdotool type "$formula"
xdotool key Return
sleep 0.5
xdotool key Return   # "cibleok, tu marques 10 points."

await_puzzle "$first" >/dev/null
# The scratchpad: a click in its first row, a line, Enter.
xdotool mousemove --window "$wid" 180 170 click 1
xdotool type "2+3"
sleep 0.3
shot
before=$(convert "$work/shot.png" -crop 140x120+300+180 rgb:- | md5sum)
xdotool key Return
sleep 0.5
shot
# No message box came up over the middle of the screen: nothing was checked.
after=$(convert "$work/shot.png" -crop 140x120+300+180 rgb:- | md5sum)
[ "$before" = "$after" ] || fail "Enter in the scratchpad opened a window"
got=$("$reader" "$work/shot.png" 106 161 000000 8)
[ "$got" = "2+3= 5" ] || fail "the scratchpad shows \"$got\", not \"2+3= 5\""
xdotool key alt+x
sleep 0.5
xdotool key Return   # OUI, quit
sleep 0.5
xdotool key Return   # the mastery message
xvfb_finish

# "Priorité" as the score file stores it, in code page 437.
xvfb_expect_result ZOE "$(printf 'Priorit\202')" CIBLEOK 1 10
echo "cibleok in a window passed ($first: $formula)"
