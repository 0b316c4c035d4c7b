#!/bin/sh
# fraction in a real window under Xvfb: the pupil ZOE reads the first band's fractions and the
# common denominator off the screen (white 8 x 8 digits outlined in blue), types both
# numerators with an arrow between the cells and Enter, then the irreducible sum, reading each
# answer's message; the second band must open 45 pixels lower while the first stays drawn.
# Alt-X with the confirmation: ZOE.sco must then hold (FracComp, FRACTION, 1 try, 10 points),
# the program must end with exit code 0, and it must sleep while it waits for the pupil.
# usage: fraction_xvfb.sh FRACTION READ_SCREEN_TEXT
set -u
root=$(cd "$(dirname "$0")/../../.." && pwd)
. "$root/tests/xvfb/lib.sh"
fraction=$1
reader=$2
xvfb_require convert import
xvfb_start

# ZOE's score file: the pupil record (three length-prefixed fields of 20, 20, 10), no result.
xvfb_pupil ZOE Martin Zoe CM2


# The white number of the last screenshot at (X, Y), or at X - 4 when it has two digits.
number_at() {
  two=$("$reader" "$work/shot.png" $(($1 - 4)) "$2" FFFFFF 2)
  case $two in [0-9][0-9]) echo "$two"; return ;; esac
  one=$("$reader" "$work/shot.png" "$1" "$2" FFFFFF 1)
  case $one in [0-9]) echo "$one" ;; *) fail "no number at ($1, $2)" ;; esac
}

# Line LINE (from 1) of an INFO box of LINES lines whose longest line has LONGEST characters,
# as the pupil reads it (black on grey).
box_line() {
  bx=$(((639 - (8 * $1 + 10)) / 2))
  by=$(((479 - 16 * ($2 + 5)) / 2))
  "$reader" "$work/shot.png" $((bx + 5)) $((by + 32 + 16 * ($3 - 1))) 000000 "$1"
}

gcd() { g1=$1; g2=$2; while [ "$g2" -ne 0 ]; do g3=$((g1 % g2)); g1=$g2; g2=$g3; done; echo "$g1"; }

xvfb_launch "$fraction" ZOE
xvfb_window 100
xdotool mousemove --window "$wid" 20 300

# The first band's "ok" (white face) at the right end of the band.
await_colour 26x18+611+1 '#FFFFFF'
sleep 0.5
before=$(cpu)
sleep 2
after=$(cpu)
[ $((after - before)) -le 4 ] || fail "the waiting exercise used $((after - before)) ticks in 2 s"

shot
n1=$(number_at 10 10); d1=$(number_at 10 29)
n2=$(number_at 42 10); d2=$(number_at 42 29)
common=$(number_at 80 29)
echo "band 1: $n1/$d1 + $n2/$d2 over $common"
top1=$((n1 * common / d1)); top2=$((n2 * common / d2))

xdotool type --delay 80 "$top1"
xdotool key Right
xdotool type --delay 80 "$top2"
xdotool key Return
await_colour 100x8+203+223 '#AAAAAA'
said=$(box_line 29 1 1)
[ "$said" = "Très bien, maintenant termine" ] || fail "after the numerators: \"$said\""
xdotool key Return
sleep 0.5

g=$(gcd $((top1 + top2)) "$common")
xdotool type --delay 80 "$(((top1 + top2) / g))"
xdotool key Right
xdotool type --delay 80 "$((common / g))"
xdotool key Return
await_colour 100x8+211+215 '#AAAAAA'
said="$(box_line 27 2 1)|$(box_line 27 2 2)"
[ "$said" = "Excellent travail on passe|au suivant." ] || fail "after the sum: \"$said\""
xdotool key Return

# The second band's "ok", 45 pixels lower; the first band keeps its fractions and the pupil's
# digits (light green), and its "ok" is gone.
await_colour 26x18+611+46 '#FFFFFF'
sleep 0.3
shot
[ "$(number_at 10 10)" = "$n1" ] || fail "the first band lost its first numerator"
number_at 10 55 >/dev/null
green=$(convert "$work/shot.png" -crop 250x44+0+0 +repage -fill black +opaque '#55FF55' \
  -fill white -opaque '#55FF55' -format '%[fx:int(mean*w*h)]' info:)
[ "$green" -gt 0 ] || fail "the first band lost the pupil's digits"
[ "$(pixel 620 8)" != "srgb(255,255,255)" ] || fail "the first band kept its ok"

xdotool key alt+x
sleep 0.5
xdotool key Return   # OUI, quit
sleep 0.5
xdotool key Return   # the mastery message
xvfb_finish

# One result after the pupil record: FracComp, FRACTION, tries 1, score 10.
xvfb_expect_result ZOE FracComp FRACTION 1 10
echo "fraction in a window passed"
