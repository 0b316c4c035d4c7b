#!/bin/sh
# demo in a real window under Xvfb: the pupil ZOE closes the introduction, drags the two
# sentences of a one-problem file from "Solution désordonnée" into "Solution" with the mouse
# (press, moves, release), sleeps over the problem (the program must sleep too), validates with
# Enter and closes the score and the mastery message. ZOE.sco must then hold (DEUX, DEMO, 1 try,
# 100 points).
# usage: demo_xvfb.sh DEMO FIXTURES
set -u
root=$(cd "$(dirname "$0")/../../.." && pwd)
. "$root/tests/xvfb/lib.sh"
demo=$1
fixtures=$2
xvfb_require convert iconv
xvfb_start

xvfb_pupil ZOE Martin Zoe CM2
iconv -f UTF-8 -t CP437 "$fixtures/deux.txt" >"$work/deux.txt"

# Some pixel near a colour in a rectangle of the last shot: demo's palette keeps 6 bits a
# channel, so its colours are not exactly those of the PNGs.
has_colour() {
  [ -n "$(convert "$work/shot.png" -crop "$1" +repage -fuzz 6% -fill black +opaque "$2" \
      -trim -format '%w' info: 2>/dev/null | grep -v '^1$')" ]
}
await_near() {
  i=0
  until shot && has_colour "$1" "$2"; do
    i=$((i + 1)); [ $i -gt 100 ] && fail "nothing in $2 at $1"
    sleep 0.1
  done
}

# A press on the sentence at (x, y), the pointer moved in steps to (tx, ty), the release.
drag() {
  xdotool mousemove --window "$wid" "$1" "$2"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.3
  for step in 1 2 3 4; do
    xdotool mousemove --window "$wid" $(($1 + ($3 - $1) * step / 4)) $(($2 + ($4 - $2) * step / 4))
    sleep 0.1
  done
  sleep 0.2
  xdotool mouseup 1
  sleep 0.4
}

xvfb_dir=$work
xvfb_launch "$demo" deux.txt ZOE
xvfb_window 100
await_near 100x40+100+120 '#C7D3EA'   # the statement panel's background
sleep 0.5
xdotool key Return   # the introduction
# The sentences' yellow in the column "Solution désordonnée".
await_near 300x60+330+211 '#FFF176'
sleep 0.3
shot
# The long first sentence reaches far to the right: which slot holds it?
if has_colour 44x24+590+211 '#FFF176'; then first=223 second=253; else first=253 second=223; fi
drag 480 $first 60 219
drag 480 $second 60 249
shot
has_colour 300x54+6+211 '#FFFFFF' || fail "no sentence in the column Solution"
before=$(cpu)
sleep 2
after=$(cpu)
[ $((after - before)) -le 4 ] || fail "the waiting problem used $((after - before)) ticks in 2 s"
xdotool key Return   # Valider
sleep 0.5
xdotool key Return   # "Ton score : 100 / 100"
sleep 0.5
xdotool key Return   # the mastery message
xvfb_finish

xvfb_expect_result ZOE DEUX DEMO 1 100
echo "demo in a window passed"
