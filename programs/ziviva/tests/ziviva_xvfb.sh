#!/bin/sh
# ziviva in a real window under Xvfb: the pupil ZOE walks the first maze of calcul1 with the
# keys 3 and 1, the second with clicks on the rooms, then quits with the confirmation. ZOE.sco
# must then hold (CALCUL1, ZIVIVA, 1 try, 68 points), the program must end with exit code 0, and
# it must sleep while it waits in a maze.
# usage: ziviva_xvfb.sh ZIVIVA
set -u
root=$(cd "$(dirname "$0")/../../.." && pwd)
. "$root/tests/xvfb/lib.sh"
ziviva=$1
xvfb_require convert import
xvfb_start

# ZOE's score file: the pupil record (three length-prefixed fields of 20, 20, 10), no result.
xvfb_pupil ZOE Martin Zoe CM2


xvfb_launch "$ziviva" calcul1 ZOE
xvfb_window 100

# Room a in yellow (the pupil's room) and the gauge's light red band: the maze is up.
await_colour 60x30+102+42 '#FFFF55'
await_colour 400x20+10+426 '#FF5555'
sleep 0.5
before=$(cpu)
sleep 2
after=$(cpu)
[ $((after - before)) -le 4 ] || fail "the waiting maze used $((after - before)) ticks in 2 s"

# Maze 1 (tables), the way a e i m q t x z: 3 goes down to the right, 1 down to the left.
xdotool type --delay 150 3333131
sleep 0.5
xdotool key Return   # "Encore 2 exercices a faire !"
await_colour 60x30+102+42 '#FFFF55'

# Maze 2 (priorities), the same way by clicks on the rooms' middles, apart (not double clicks).
for p in 190,81 260,118 340,162 430,212 390,268 490,331 440,400; do
  xdotool mousemove --window "$wid" "${p%,*}" "${p#*,}" click 1
  sleep 0.4
done
sleep 0.5
xdotool key Return   # "Tu arrives au dernier exercice !"
sleep 0.5
xdotool key alt+q
sleep 0.5
xdotool key Return   # OUI, quit
sleep 0.5
xdotool key Return   # the mastery message
xvfb_finish

# One result after the pupil record: CALCUL1, ZIVIVA, tries 1, score 68.
xvfb_expect_result ZOE CALCUL1 ZIVIVA 1 68
echo "ziviva in a window passed"
