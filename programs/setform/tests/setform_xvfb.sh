#!/bin/sh
# setform in a real window under Xvfb, on a set of its own named by its full path (every x is
# 5): the pupil ZOE writes a line without brackets (refused, 1 point), an accepted line that
# stays written while the input moves down, then x=5 ("Bonne réponse", 9 points), and quits
# with the confirmation. Screenshots over one second show the caret drawn and gone and nothing
# else changing; the program must sleep while it waits. ZOE.sco must then hold (CINQ, SETFORM,
# 1 try, 9 points), and the program must end with exit code 0.
# usage: setform_xvfb.sh SETFORM READ_SCREEN_TEXT
set -u
root=$(cd "$(dirname "$0")/../../.." && pwd)
. "$root/tests/xvfb/lib.sh"
setform=$1
reader=$2
xvfb_require convert import compare
xvfb_start

xvfb_pupil ZOE Martin Zoe 4B
for k in 1 2 3 4 5 6 7 8 9 10; do
  printf '#\nx = 5\nLe double de x vaut 10.\nTrouve x (probleme %s).\n' $k
done >"$work/cinq.mis"
echo '#' >>"$work/cinq.mis"

# The text at (x, y) in a colour, read off a fresh screenshot.
read_at() { shot; "$reader" "$work/shot.png" "$1" "$2" "$3" "$4"; }
await_text() {
  i=0
  until [ "$(read_at "$1" "$2" "$3" 40)" = "$4" ]; do
    i=$((i + 1)); [ $i -gt 100 ] && fail "no \"$4\" at $1,$2"
    sleep 0.1
  done
}

xvfb_launch "$setform" "$work/cinq.mis" ZOE
xvfb_window 100
# The editor's first instruction, in blue on white; the line below waits for the pupil.
await_text 364 89 0000AA "Il faut bien lire l'énoncé,"

xdotool type --delay 60 "x+-3=2"; xdotool key Return
await_text 215 223 000000 "Il manque des parenthèses."
xdotool key Return
sleep 0.3
xdotool key End; for k in 1 2 3 4 5 6; do xdotool key BackSpace; done
xdotool type --delay 60 "x+x=10"; xdotool key Return
sleep 0.5
# The accepted line stays written; the input waits one line lower.
[ "$(read_at 368 213 000000 27)" = "x+x=10" ] || fail "the accepted line is not on the screen"

# Waiting: over one second the caret of the new line (x 367, y 224 to 233) comes and goes,
# and nothing else changes.
sleep 1
before=$(cpu)
caret=
for k in 0 1 2 3 4 5 6 7 8 9; do
  import -window "$wid" "$work/blink$k.png" 2>/dev/null
  caret="$caret$(convert "$work/blink$k.png" -format '%[pixel:p{367,228}]' info: 2>/dev/null)|"
  sleep 0.1
done
after=$(cpu)
case $caret in *'srgb(255,255,255)'*) ;; *) fail "the caret never went: $caret" ;; esac
case $(echo "$caret" | tr '|' '\n' | grep -vx 'srgb(255,255,255)' | head -n 1) in
  '') fail "the caret never showed: $caret" ;;
esac
# The caret's cell blacked out, every screenshot is the first one.
convert "$work/blink0.png" -fill black -draw 'rectangle 364,221 380,236' "$work/m0.png"
for k in 1 2 3 4 5 6 7 8 9; do
  convert "$work/blink$k.png" -fill black -draw 'rectangle 364,221 380,236' "$work/m$k.png"
  d=$(compare -metric AE "$work/m0.png" "$work/m$k.png" null: 2>&1)
  [ "$d" = "0" ] || fail "screenshot $k differs beyond the caret ($d pixels)"
done
ticks=$((after - before))
echo "processor while waiting: $ticks ticks in about 1.5 s (with 10 screenshots)"
[ $ticks -le 4 ] || fail "the waiting exercise used $ticks ticks"

xdotool key End; for k in 1 2 3 4 5 6; do xdotool key BackSpace; done
xdotool type --delay 60 "x=5"; xdotool key Return
await_text 239 215 000000 "Bonne réponse."
[ "$(read_at 239 231 000000 30)" = "Tu marques 9 points." ] || fail "not 9 points"
xdotool key Return
sleep 0.5
xdotool key alt+x
sleep 0.5
xdotool key Return   # OUI, quit
sleep 0.5
xdotool key Return   # the mastery message
xvfb_finish

# One result after the pupil record: CINQ, SETFORM, tries 1, score 9.
xvfb_expect_result ZOE CINQ SETFORM 1 9
echo "setform in a window passed"
