#!/bin/sh
# The smoke program in a real window under Xvfb: clicks and keys sent with xdotool arrive as
# logical pixels and BIOS key codes, and the window's close button ends it through Alt-X.
# usage: xvfb_smoke.sh SMOKE X_CLOSE_WINDOW
set -u
smoke=$1
closer=$2
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null 2>&1 || { echo "skipped: $tool missing"; exit 77; }
done

work=$(mktemp -d)
xpid=
spid=
cleanup() {
  [ -n "$spid" ] && kill $spid 2>/dev/null
  [ -n "$xpid" ] && kill $xpid 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  echo "--- program output"; cat "$work/out"
  echo "--- program errors"; cat "$work/err"
  exit 1
}

# A free display number, chosen by Xvfb itself. No reset when the last client leaves: a reset
# would bring back the server's default keyboard the moment setxkbmap disconnects.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xpid=$!
i=0
while [ ! -s "$work/display" ]; do
  i=$((i + 1)); [ $i -gt 100 ] && { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
  sleep 0.05
done
DISPLAY=:$(cat "$work/display")
export DISPLAY
# A French keyboard, as the pupils have: é and @ (AltGr) on keys of their own, so xdotool
# never has to remap a key for them (a remap can race with the program reading the map).
layout=us
if command -v setxkbmap >/dev/null 2>&1 && setxkbmap fr 2>/dev/null; then
  # setxkbmap says yes even when the server later drops the map: check that it holds.
  setxkbmap -query | grep -qx 'layout: *fr' || fail "the French keyboard did not hold: $(setxkbmap -query | tr '\n' ' ')"
  layout=fr
fi

# Waits until the program's output has a line, for at most 5 s.
expect() {
  i=0
  while ! grep -qx "$1" "$work/out"; do
    i=$((i + 1)); [ $i -gt 100 ] && fail "no line \"$1\""
    sleep 0.05
  done
}

# Under the sanitizers: what SDL's D-Bus library keeps to the end is not ours.
LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$0")/lsan_sdl.supp"
export LSAN_OPTIONS
QUARMELO_BACKEND=sdl QUARMELO_SCALE=2 QUARMELO_SOUND=off "$smoke" >"$work/out" 2>"$work/err" &
spid=$!
expect ready
i=0
wid=
while [ -z "$wid" ]; do
  i=$((i + 1)); [ $i -gt 100 ] && fail "no window"
  wid=$(xdotool search --all --pid $spid --onlyvisible --name '' 2>/dev/null | head -n 1)
  [ -z "$wid" ] && sleep 0.05
done
xdotool windowfocus --sync "$wid"
size=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')
[ "$size" = "1280x960" ] || fail "window of $size, not 1280x960 at scale 2"

# Window pixels at scale 2 become logical pixels.
xdotool mousemove --window "$wid" 201 401 click 1
expect "click 100 200"
# What the window shows: the red mark the click drew around (100, 200), each logical pixel
# 2 x 2, the pointer on top at its hot spot, the title bar blue.
if command -v import >/dev/null 2>&1; then
  sleep 0.1
  import -window "$wid" "$work/shot.png" 2>/dev/null
  pixel() { convert "$work/shot.png" -format "%[pixel:p{$1,$2}]" info: 2>/dev/null; }
  [ "$(pixel 196 396)" = "srgb(170,0,0)" ] || fail "mark at (196, 396): $(pixel 196 396)"
  [ "$(pixel 197 397)" = "srgb(170,0,0)" ] || fail "mark at (197, 397): $(pixel 197 397)"
  [ "$(pixel 200 400)" = "black" ] || [ "$(pixel 200 400)" = "srgb(0,0,0)" ] || fail "pointer tip at (200, 400): $(pixel 200 400)"
  [ "$(pixel 20 10)" = "srgb(0,0,170)" ] || fail "title bar at (20, 10): $(pixel 20 10)"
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

"$closer" "$wid" 2>"$work/closer" || fail "could not ask the window to close: $(cat "$work/closer")"
expect "key 301"
expect bye
[ "$(grep -cx "key 130" "$work/out")" = 1 ] || fail "é typed $(grep -cx "key 130" "$work/out") times, not once"
i=0
while kill -0 $spid 2>/dev/null; do
  i=$((i + 1)); [ $i -gt 100 ] && fail "still running after the close"
  sleep 0.05
done
wait $spid
rc=$?
spid=
[ $rc -eq 0 ] || fail "exit code $rc"
echo "window test passed"
