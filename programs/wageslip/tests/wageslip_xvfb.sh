#!/bin/sh
# wageslip in a real window under Xvfb: the pupil ZOE types the salary 1500 and the job
# Caissier in the salary dialog, fills in the slip, the C.S.G. (1383 x 0.024 = 33.192) with the
# calculator's buttons and GO, the rest by typing, and clicks "Verification". ZOE.sco must then
# hold ("", WAGESLIP, 1 try, 100 points), the program end with exit code 0, and it must sleep
# while it waits for the pupil.
# usage: wageslip_xvfb.sh WAGESLIP READ_SCREEN_TEXT
set -u
root=$(cd "$(dirname "$0")/../../.." && pwd)
. "$root/tests/xvfb/lib.sh"
wageslip=$1
reader=$2
xvfb_require import
xvfb_start

xvfb_pupil ZOE Martin Zoe CM2

# The text at (x, y) in a colour, read off a fresh screenshot; awaited until it reads so.
read_at() { shot; "$reader" "$work/shot.png" "$1" "$2" "$3" "$4"; }
await_text() {
  i=0
  until [ "$(read_at "$1" "$2" "$3" 20)" = "$4" ]; do
    i=$((i + 1)); [ $i -gt 100 ] && fail "no \"$4\" at $1 $2 (read \"$(read_at "$1" "$2" "$3" 20)\")"
    sleep 0.1
  done
}
# A key of the calculator at (460, 8), by its place inside it.
key_at() { xdotool mousemove --window "$wid" $((460 + $1 + 12)) $((8 + $2 + 8)) click 1; sleep 0.35; }

xvfb_launch "$wageslip" ZOE
xvfb_window 100
await_text 112 105 FFFFFF "Votre Salaire!"
xdotool type --delay 80 1500
xdotool key Tab
xdotool type --delay 80 Caissier
xdotool key Return

await_text 168 12 0000AA "BULLETIN DE PAIE"
sleep 0.3
before=$(cpu)
sleep 2
after=$(cpu)
[ $((after - before)) -le 4 ] || fail "the waiting slip used $((after - before)) ticks in 2 s"

xdotool type --delay 80 117
xdotool key Tab
xdotool type --delay 80 90,75
xdotool key Tab
xdotool type --delay 80 37,8
xdotool key Tab
sleep 0.3
key_at 6 113    # 1
key_at 85 113   # 3
key_at 45 67    # 8
key_at 85 113   # 3
key_at 124 67   # *
key_at 6 136    # 0
key_at 85 136   # .
key_at 6 136    # 0
key_at 45 113   # 2
key_at 6 90     # 4
key_at 85 159   # =
key_at 120 159  # GO: into field 4, the focus on field 5
# Field 4 at (341, 229) shows the pasted value in dark grey, the focus having moved on.
await_text 345 233 555555 "33.192"

xdotool mousemove --window "$wid" 380 253 click 1   # field 5
sleep 0.3
xdotool type --delay 80 6,92
xdotool key Tab
xdotool type --delay 80 285,66
xdotool key Tab
xdotool type --delay 80 1292,25
xdotool key Tab
xdotool type --delay 80 1214,34
sleep 0.6
xdotool mousemove --window "$wid" 399 359 click 1   # Verification
sleep 0.6
xdotool key Return   # the mastery message
xvfb_finish

xvfb_expect_result ZOE "" WAGESLIP 1 100
echo "wageslip in a window passed"
