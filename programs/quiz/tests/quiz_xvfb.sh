#!/bin/sh
# quiz in a real window under Xvfb: the pupil ZOE closes the announcement, answers the first
# question with the digit 2, sleeps over the second (the program must sleep too), answers it
# with the mouse on the third answer, then quits at the third with the confirmation. ZOE.sco
# must then hold (CALCUL6O, QUIZ, 1 try, 40 points).
# usage: quiz_xvfb.sh QUIZ FIXTURES
set -u
root=$(cd "$(dirname "$0")/../../.." && pwd)
. "$root/tests/xvfb/lib.sh"
quiz=$1
fixtures=$2
xvfb_require convert iconv
xvfb_start

xvfb_pupil ZOE Martin Zoe CM2
iconv -f UTF-8 -t CP437 "$fixtures/calcul6o.txt" >"$work/calcul6o.txt"


xvfb_launch "$quiz" "$work/calcul6o.txt" ZOE
xvfb_window 100
await_colour 400x60+120+140 '#AAAAAA'   # the announcement's grey box
xdotool key Return
# The answer buttons' yellow, then the digit of the second answer.
await_colour 592x20+24+170 '#FFFF55'
xdotool type 2
sleep 1.5
xdotool key Return   # "Réponse JUSTE !"
# The picture's light green frame of the second question.
await_colour 10x300+348+130 '#55FF55'
sleep 0.5
before=$(cpu)
sleep 2
after=$(cpu)
[ $((after - before)) -le 4 ] || fail "the waiting question used $((after - before)) ticks in 2 s"
xdotool mousemove --window "$wid" 100 270
sleep 0.2
xdotool mousemove --window "$wid" 110 274 click 1
sleep 0.5
xdotool key Return   # "Réponse JUSTE !"
sleep 0.5
xdotool key alt+x
sleep 0.5
xdotool key Return   # OUI, quit
sleep 0.5
xdotool key Return   # the mastery message
xvfb_finish

xvfb_expect_result ZOE CALCUL6O QUIZ 1 40
echo "quiz in a window passed"
