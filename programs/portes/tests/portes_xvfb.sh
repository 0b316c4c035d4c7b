#!/bin/sh
# portes in a real window under Xvfb: the pupil ZOE closes the introduction with its OK button,
# clicks the right door of level 1 (its message and explanation closed with Enter), reads the
# introduction again with "Texte", clicks the right door of level 2, then a wrong door at level
# 3: the game ends at once, without a question. ZOE.sco must then hold (LOGIQUE, PORTES, 1 try,
# 20 points), the program must end with exit code 0, and it must sleep while it waits at a level.
# usage: portes_xvfb.sh PORTES
set -u
root=$(cd "$(dirname "$0")/../../.." && pwd)
. "$root/tests/xvfb/lib.sh"
portes=$1
xvfb_require convert import
xvfb_start

# ZOE's score file: the pupil record (three length-prefixed fields of 20, 20, 10), no result.
field() { printf "\\$(printf '%03o' ${#1})%s" "$1"; head -c $(($2 - ${#1})) /dev/zero; }
{ field Martin 20; field Zoe 20; field CM2 10; } >"$work/ZOE.sco"

# Waits until some pixel of that colour is in the rectangle "WxH+X+Y" of the window.
await_colour() {
  i=0
  while :; do
    shot
    b=$(convert "$work/shot.png" -crop "$1" +repage -fill black +opaque "$2" -trim \
      -format '%wx%h' info: 2>/dev/null)
    case $b in ''|1x1) ;; *) return 0 ;; esac
    i=$((i + 1)); [ $i -gt 100 ] && fail "nothing in $2 at $1"
    sleep 0.1
  done
}
# Waits until the rectangle holds no pixel of that colour.
await_gone() {
  i=0
  while :; do
    shot
    b=$(convert "$work/shot.png" -crop "$1" +repage -fill black +opaque "$2" -trim \
      -format '%wx%h' info: 2>/dev/null)
    case $b in ''|1x1) return 0 ;; esac
    i=$((i + 1)); [ $i -gt 100 ] && fail "still $2 at $1"
    sleep 0.1
  done
}
click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; sleep 0.4; }

xvfb_launch "$portes" logique ZOE
xvfb_window 100

# The introduction panel (magenta) over the top of the screen; its OK button closes it.
await_colour 600x20+20+2 '#AA00AA'
click 58 12
# Level 1: three brown doors; the panel is gone.
await_gone 600x20+20+2 '#AA00AA'
await_colour 200x40+430+250 '#AA5500'
sleep 0.5
before=$(cpu)
sleep 2
after=$(cpu)
[ $((after - before)) -le 4 ] || fail "the waiting level used $((after - before)) ticks in 2 s"

click 531 250        # door 3, the right one
xdotool key Return   # "felicitation tu as reussi l'etape n 1"
sleep 0.5
xdotool key Return   # the guardian's explanation
sleep 0.5

# "Texte" shows the introduction again; its OK button gives level 2 back.
click 340 470
await_colour 600x20+20+2 '#AA00AA'
click 58 12
await_gone 600x20+20+2 '#AA00AA'
await_colour 200x40+430+250 '#AA5500'
click 107 250        # door 1, the right one
xdotool key Return   # level 2 passed
sleep 0.5

await_colour 200x40+430+250 '#AA5500'
click 319 250        # door 2 at level 3: wrong
sleep 0.5
xdotool key Return   # the failure box: the game ends, no question
xvfb_finish

# One result after the pupil record: LOGIQUE, PORTES, tries 1, score 20.
want=$(printf '\007LOGIQUE\000\006PORTES\000\000\001\000\024\000' | od -An -tx1)
got=$(tail -c +54 "$work/ZOE.sco" | od -An -tx1)
[ "$got" = "$want" ] || fail "ZOE.sco holds $got"
echo "portes in a window passed"
