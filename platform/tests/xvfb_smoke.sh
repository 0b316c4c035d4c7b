#!/bin/sh
# The smoke program in a real window under Xvfb: clicks and keys sent with xdotool arrive as
# logical pixels and BIOS key codes, and the window's close button ends it through Alt-X.
# usage: xvfb_smoke.sh SMOKE X_CLOSE_WINDOW
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tests/xvfb/lib.sh"
smoke=$1
xvfb_closer=$2
xvfb_require
xvfb_start

xvfb_scale=2
xvfb_launch "$smoke"
expect ready
xvfb_window 100
size=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')
[ "$size" = "1280x960" ] || fail "window of $size, not 1280x960 at scale 2"

# Window pixels at scale 2 become logical pixels.
xdotool mousemove --window "$wid" 201 401 click 1
expect "click 100 200"
# What the window shows: the red mark the click drew around (100, 200), each logical pixel
# 2 x 2, the pointer on top at its hot spot, the title bar blue.
if command -v import >/dev/null 2>&1; then
  sleep 0.1
  shot
  [ "$(pixel 196 396)" = "srgb(170,0,0)" ] || fail "mark at (196, 396): $(pixel 196 396)"
  [ "$(pixel 197 397)" = "srgb(170,0,0)" ] || fail "mark at (197, 397): $(pixel 197 397)"
  [ "$(pixel 200 400)" = "black" ] || [ "$(pixel 200 400)" = "srgb(0,0,0)" ] || fail "pointer tip at (200, 400): $(pixel 200 400)"
  [ "$(pixel 20 10)" = "srgb(0,0,170)" ] || fail "title bar at (20, 10): $(pixel 20 10)"
  # The pointer moved on: where it was, the page shows again.
  xdotool mousemove --window "$wid" 601 401
  sleep 0.1
  shot
  [ "$(pixel 200 400)" = "srgb(170,0,0)" ] || fail "mark under the pointer's last place (200, 400): $(pixel 200 400)"
  [ "$(pixel 600 400)" = "black" ] || [ "$(pixel 600 400)" = "srgb(0,0,0)" ] || fail "pointer tip at (600, 400): $(pixel 600 400)"
fi
xdotool mousemove --window "$wid" 1279 959 click 3
expect "right 639 479"
# Real keyboard events, without --window, so accented letters arrive too.
xdotool type "aé"
expect "key 97"
expect "key 130"
xdotool key F1
expect "key 315"
if [ $layout = fr ]; then
  # Alt + the key that types q on this layout is Alt-Q; its echo of the letter is swallowed.
  xdotool key alt+q
  expect "key 272"
  # AltGr stays text.
  xdotool type "@"
  expect "key 64"
  grep -qx "key 113" "$work/out" && fail "Alt-Q also typed a q"
  # Alt + the key that types é is Alt-2, as on the pupils' machines; its echo, é, is swallowed
  # (checked once the program has ended).
  xdotool key alt+eacute
  expect "key 377"
fi

xvfb_close
expect "key 301"
expect bye
[ "$(grep -cx "key 130" "$work/out")" = 1 ] || fail "é typed $(grep -cx "key 130" "$work/out") times, not once"
xvfb_finish

# A scale too large for the screen (1280 x 1024): the largest that fits, said in one line.
xvfb_scale=3
xvfb_launch "$smoke"
expect ready
xvfb_window 100
size=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')
[ "$size" = "1280x960" ] || fail "window of $size at scale 3 on a 1280 x 1024 screen, not 1280x960"
[ "$(grep -c 'QUARMELO_SCALE=3.*2$' "$work/err")" = 1 ] || fail "the smaller scale was not said once"
xvfb_close
expect bye
xvfb_finish

# A program asleep until input still ends at SIGTERM, by that signal.
xvfb_scale=1
xvfb_launch "$smoke"
expect ready
xvfb_window 100
sleep 0.3
kill -TERM "$pid"
_i=0
while kill -0 "$pid" 2>/dev/null; do
  _i=$((_i + 1)); [ $_i -gt 40 ] && fail "still waiting 2 s after SIGTERM"
  sleep 0.05
done
wait "$pid"
_rc=$?
pid=
[ $_rc -eq 143 ] || fail "exit code $_rc after SIGTERM, not 143"
echo "window test passed"
