#!/bin/sh
# zuzedorud in a real window under Xvfb: the pupil ZOE works two problems of a small set, the
# first with the calculator's buttons and GO (7 x 1.5 = 10.5), the second by typing 12 and
# Enter. ZOE.sco must then hold (TEST, ZUZEDORU, 1 try, 100 points) and the program end with
# exit code 0.
# usage: zuzedorud_xvfb.sh ZUZEDORUD
set -u
root=$(cd "$(dirname "$0")/../../.." && pwd)
. "$root/tests/xvfb/lib.sh"
zuzedorud=$1
xvfb_require convert
xvfb_start

xvfb_pupil ZOE Martin Zoe CM2
# Two problems always change places: the second of the file comes first.
printf '#\r\n12\r\nDouze ?\r\n#\r\n10,5\r\nSept fois un et demi ?\r\n' >"$work/TEST.dat"

key_at() { xdotool mousemove --window "$wid" $((470 + $1 + 12)) $((2 + $2 + 8)) click 1; sleep 0.25; }

xvfb_launch "$zuzedorud" TEST.dat ZOE
xvfb_window 100
# The problem's text in white on its blue window.
await_colour 440x120+2+2 '#FFFFFF'
sleep 0.3
key_at 6 67     # 7
key_at 124 67   # *
key_at 6 113    # 1
key_at 85 136   # .
key_at 45 90    # 5
key_at 85 159   # =
key_at 120 159  # GO: pasted and checked
sleep 0.5
xdotool key Return   # "c'est bon"
sleep 0.5
xdotool mousemove --window "$wid" 400 140 click 1   # the answer line of the next problem
sleep 0.3
xdotool type --delay 80 12
xdotool key Return   # Verification
sleep 0.5
xdotool key Return   # "c'est bon"
sleep 0.5
xdotool key Return   # the mastery message
xvfb_finish

xvfb_expect_result ZOE TEST ZUZEDORU 1 100
echo "zuzedorud in a window passed"
