#!/bin/sh
# voreduvizo in a real window under Xvfb, mode "/1": the pupil ZOE reads the expression in the
# field off the screen (the 8 x 8 font at double size), finds the brackets and types them with
# Home, Right and the bracket keys, checks with Enter; on the second exercise she puts a useless
# pair around one digit first (2 points lost), then the right brackets; she skips the third
# with a click on "Suivant ", and quits with the confirmation. ZOE.sco must then hold
# (Positive, VOREDUVI, 1 try, 18 points).
# usage: voreduvizo_xvfb.sh VOREDUVIZO READ_SCREEN_TEXT SOLVER
set -u
root=$(cd "$(dirname "$0")/../../.." && pwd)
. "$root/tests/xvfb/lib.sh"
voreduvizo=$1
reader=$2
solver=$3
xvfb_require
xvfb_start

xvfb_pupil ZOE Martin Zoe CM2

# The field's text (black on white at (22, 384), double size), with the caret out of the way.
read_field() {
  xdotool key End
  sleep 0.2
  shot
  "$reader" "$work/shot.png" 22 384 000000 20 2
}
await_field() {
  i=0
  while :; do
    t=$(read_field)
    case $t in *=*) [ "$t" != "$1" ] && { echo "$t"; return 0; } ;; esac
    i=$((i + 1)); [ $i -gt 60 ] && fail "no expression in the field (\"$t\")"
    sleep 0.1
  done
}
# Types the brackets of an answer from the start of the field.
type_answer() {
  xdotool key Home
  echo "$1" | fold -w1 | while read -r c; do
    case $c in
      '(') xdotool type '(' ;;
      ')') xdotool type ')' ;;
      *) xdotool key Right ;;
    esac
  done
}

xvfb_launch "$voreduvizo" /1 ZOE
xvfb_window 100
first=$(await_field "")
answer=$("$solver" "$first") || fail "no bracketing found for $first"
type_answer "$answer"
xdotool key Return
sleep 0.5
xdotool key Return   # "Très bien, tu marques 10 points."

second=$(await_field "$first")
answer=$("$solver" "$second") || fail "no bracketing found for $second"
# A pair around the first digit alone, useless: 2 points.
xdotool key Home; xdotool type '('; xdotool key Right; xdotool type ')'; xdotool key Return
sleep 0.5
xdotool key Return
# The field keeps what was typed: the useless pair goes, then the right brackets.
xdotool key Home Delete Right Delete
type_answer "$answer"
xdotool key Return
sleep 0.5
xdotool key Return   # "Très bien, tu marques 8 points."

await_field "$second" >/dev/null
xdotool mousemove --window "$wid" 291 431 click 1   # "Suivant "
sleep 0.5
xdotool key Return   # the solution
sleep 0.5
xdotool key alt+x
sleep 0.5
xdotool key Return   # OUI, quit
sleep 0.5
xdotool key Return   # the mastery message
xvfb_finish

xvfb_expect_result ZOE Positive VOREDUVI 1 18
echo "voreduvizo in a window passed ($first, $second)"
