#!/bin/sh
# dodovur in a real window under Xvfb: the pupil ZOE picks deux.dat in the file picker (the
# working folder's), answers its two questions with the second one wrong, mends the seconds
# after the message, and closes the last messages. ZOE.sco must then hold (DEUX, DODOVUR,
# 1 try, 96 points); the program must sleep while it waits, and end by itself after the memory
# report, its standard input being at end of file.
# usage: dodovur_xvfb.sh DODOVUR
set -u
root=$(cd "$(dirname "$0")/../../.." && pwd)
. "$root/tests/xvfb/lib.sh"
dodovur=$1
xvfb_require convert import
xvfb_start

xvfb_pupil ZOE Martin Zoe CM2
printf '#\r\nR=01:30:00\r\nUn film commence à 14 h et finit à 15 h 30.\r\nCombien dure-t-il ?\r\nR=16:05:00\r\nLe goûter est servi 35 min après la fin.\r\nQuelle heure est-il ?\r\n' |
  iconv -f UTF-8 -t CP437 >"$work/deux.dat" || fail "problem fixture"

# A message box covers (300, 212), which is the blue of the screen otherwise.
box_up() { shot; [ "$(pixel 300 212)" = "$1" ]; }
await_box() {
  i=0
  until box_up "$grey"; do
    i=$((i + 1)); [ $i -gt 100 ] && fail "no message box"
    sleep 0.1
  done
}
await_no_box() {
  i=0
  while box_up "$grey"; do
    i=$((i + 1)); [ $i -gt 100 ] && fail "the message box stays"
    sleep 0.1
  done
}

xvfb_launch "$dodovur" ZOE
xvfb_window 100
# The picker: its title bar (light grey) at the middle of the screen; the folder up, then deux.dat.
i=0
until shot && [ "$(pixel 320 175)" = "$(convert xc:'#AAAAAA' -format '%[pixel:p{0,0}]' info:)" ]; do
  i=$((i + 1)); [ $i -gt 100 ] && fail "no file picker"
  sleep 0.1
done
grey=$(pixel 320 175)
xdotool key Down Return

# The problem: its red window at the top right.
i=0
until shot && [ "$(pixel 300 10)" = "$(convert xc:'#AA0000' -format '%[pixel:p{0,0}]' info:)" ]; do
  i=$((i + 1)); [ $i -gt 100 ] && fail "no problem window"
  sleep 0.1
done
sleep 0.5
before=$(cpu)
sleep 2
after=$(cpu)
[ $((after - before)) -le 4 ] || fail "the waiting problem used $((after - before)) ticks in 2 s"

xdotool type --delay 60 013000
xdotool key Return           # to question 2
xdotool type --delay 60 160501
xdotool key Return           # the check: question 2 is wrong
await_box
xdotool key Return
await_no_box
xdotool key Left BackSpace BackSpace
xdotool type --delay 60 00
xdotool key Return           # the check again: "Très bien!"
await_box
sleep 0.3
# The painted-over window keeps no caret (light grey XOR on blue) once the boxes are gone.
xdotool key Return           # the mastery message follows at once
sleep 0.5
box_up "$grey" || fail "no mastery message"
[ "$(pixel 495 135)" = "$(pixel 300 100)" ] || fail "a caret on the painted-over window"
xdotool key Return
xvfb_finish

grep -qx 'Mémoire dispo à la fin : [0-9]*' "$work/out" || fail "no memory report"
# One result after the pupil record: DEUX, DODOVUR, tries 1, score 96.
xvfb_expect_result ZOE DEUX DODOVUR 1 96
echo "dodovur in a window passed"
