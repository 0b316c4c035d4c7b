#!/bin/sh
# chiffrex in a real window under Xvfb, as a pupil meets it: Zoé's code on the command line,
# five cards read off the screen and answered with real clicks and keys, the mastery message
# closed with Enter; her score file then holds the run. Then chiffrex without a code, waiting
# at the "CODE" dialog, must sleep, and its close button ends it.
# usage: chiffrex_xvfb.sh CHIFFREX CARD_READER X_CLOSE_WINDOW ZOE.sco
set -u
root=$(cd "$(dirname "$0")/../../.." && pwd)
. "$root/tests/xvfb/lib.sh"
prog=$1
reader=$2
xvfb_closer=$3
zoe=$4
xvfb_require import
xvfb_start

start() {
  xvfb_launch "$prog" "$@"
  xvfb_window 200
}
finish() { xvfb_finish 200; }
# A click in the window, then a pause longer than a double click (5 ticks of 55 ms).
click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; sleep 0.35; }

mkdir "$work/pupil"
xvfb_dir=$work/pupil
cp "$zoe" "$work/pupil/ZOE.sco"
start ZOE
fields="77 125 173 205 253"
for n in 1 2 3 4 5; do
  o=$((3 * (n - 1) + 12))
  # The pointer rests on the status bar while the pupil reads the card.
  xdotool mousemove --window "$wid" 630 470
  i=0
  while :; do
    i=$((i + 1)); [ $i -gt 100 ] && fail "card $n never readable: $(cat "$work/reader")"
    sleep 0.1
    shot && "$reader" "$work/shot.png" $n >"$work/answers" 2>"$work/reader" && break
  done
  k=1
  for y in $fields; do
    click $((o + 448 - 115 + 40)) $((o + y + 8))
    xdotool key ctrl+y
    xdotool type "$(sed -n ${k}p "$work/answers")"
    k=$((k + 1))
  done
  click $((o + 448 - 110 + 40)) $((o + 320 - 21 + 9))
done
# The mastery message: its OK button takes Enter.
sleep 0.5
xdotool key Return
finish

# 53 bytes of Zoé, then one result: no exercise name, CHIFFREX, 1 try, 100 points.
size=$(wc -c <"$work/pupil/ZOE.sco")
[ "$size" -eq 75 ] || fail "ZOE.sco holds $size bytes, not 75"
# (the bytes behind the empty name's length are not significant).
bytes() { od -An -tx1 -j$1 -N$2 "$work/pupil/ZOE.sco" | tr -s ' \n' ' '; }
[ "$(bytes 53 1)" = " 00 " ] || fail "exercise name of length$(bytes 53 1)"
record=$(bytes 62 13)
want=" 08 43 48 49 46 46 52 45 58 01 00 64 00 "
[ "$record" = "$want" ] || fail "the result ends with$record, not$want"

# Without a code: the "CODE" dialog waits, and the waiting program sleeps.
start
sleep 1
before=$(cpu)
sleep 3
after=$(cpu)
# 3 s are 300 ticks of 10 ms: under 1 % of a core is under 3 of them.
[ $((after - before)) -lt 3 ] || fail "the CODE dialog used $((after - before)) ticks in 3 s"
xvfb_close
finish
[ -z "$(ls "$work/pupil" | grep -v '^ZOE.sco$')" ] || fail "files left: $(ls "$work/pupil")"
echo "window test passed"
