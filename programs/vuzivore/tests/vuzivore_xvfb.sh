#!/bin/sh
# vuzivore in a real window under Xvfb: ZOE has passed levels 1 to 5, so "Choix du niveau"
# offers six; she chooses level 6 with the mouse, opens the course box with F1 (Mirolette
# beside the examples) and closes it with Enter (the window under it comes back), clicks the
# letter C and presses Down (the Mirobal goes to D), clicks in the exercise window (Enter
# reaches only the window in the focus chain) and ends the row with four computed answers: the
# row then shows its solution over the input. Quitting then asks nothing and records nothing:
# ZOE.sco is unchanged.
# usage: vuzivore_xvfb.sh VUZIVORE READ_SCREEN_TEXT
set -u
root=$(cd "$(dirname "$0")/../../.." && pwd)
. "$root/tests/xvfb/lib.sh"
vuzivore=$1
reader=$2
xvfb_require
xvfb_start

field() { printf "\\$(printf '%03o' ${#1})%s" "$1"; head -c $(($2 - ${#1})) /dev/zero; }
record() { field "$1" 8; field VUZIVORE 8; printf '\001\000'"$2"'\000'; }
{
  field Martin 20; field Zoe 20; field CM2 10
  record Lettre '\120'; record Valeur '\120'; record "$(printf 'Egalit\202')" '\120'
  record "$(printf 'R\202sum\202')" '\120'; record "Test 1" '\120'
} >"$work/ZOE.sco"
cp "$work/ZOE.sco" "$work/before.sco"

# The Mirobal's green side (dark or light) at (98, 145) shows only while it hangs at D.
green_at_d() { shot; case $(pixel 98 145) in *"(0,170,0)"*|*"(85,255,85)"*) return 0 ;; esac; return 1; }

xvfb_launch "$vuzivore" ZOE
xvfb_window 100
sleep 1
# Level 6 in the dialog of six levels (centred: its top at 151), then OK.
xdotool mousemove --window "$wid" 174 263 click 1
sleep 0.3
xdotool key Return
# The row's input, white about (490, 62), comes with the window.
await_colour 30x30+480+45 '#FFFFFF'
xdotool key F1   # the course box: Mirolette's pink body at (240, 330)
await_colour 60x60+220+310 '#FF55FF'
xdotool key Return
sleep 0.5
shot
case $(pixel 240 330) in *"(170,170,170)"*) ;; *) fail "the course box left $(pixel 240 330)" ;; esac
xdotool mousemove --window "$wid" 65 122 click 1   # the letter C
sleep 0.5
green_at_d && fail "the Mirobal is at D before Down"
xdotool key Down
sleep 0.5
green_at_d || fail "Down did not bring the Mirobal to D ($(pixel 98 145))"
xdotool mousemove --window "$wid" 300 110 click 1   # the exercise window takes the focus
sleep 0.3
for i in 1 2 3 4; do
  xdotool key BackSpace
  xdotool type 8
  xdotool key Return   # a computed answer
  sleep 0.5
  xdotool key Return   # its message
  sleep 0.5
done
# The verdict of the fourth: its first line at y 215, the box as wide as the row's summary.
shot
said=
for x in $(seq 187 -4 163); do
  said=$("$reader" "$work/shot.png" $x 215 000000 33)
  [ "$said" = "trop d'erreurs passons au suivant" ] && break
done
[ "$said" = "trop d'erreurs passons au suivant" ] || fail "the fourth check said \"$said\""
# The solved row covers the input: grey where it was white.
case $(pixel 490 62) in *"(170,170,170)"*) ;; *) fail "the row's input stays ($(pixel 490 62))" ;; esac
xdotool key Return
sleep 0.5
xdotool key alt+x
xvfb_finish

cmp -s "$work/ZOE.sco" "$work/before.sco" || fail "ZOE.sco changed"
echo "vuzivore in a window passed"
