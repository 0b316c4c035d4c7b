#!/bin/sh
# The message box demo in a real window under Xvfb, three times: Enter then the close button,
# Alt-X inside the box, the close button inside the box. Each run must end with exit code 0,
# and the program must sleep while it waits for the pupil.
# usage: message_box_demo_xvfb.sh DEMO X_CLOSE_WINDOW
set -u
demo=$1
closer=$2
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null 2>&1 || { echo "skipped: $tool missing"; exit 77; }
done

work=$(mktemp -d)
xpid=
dpid=
cleanup() {
  [ -n "$dpid" ] && kill $dpid 2>/dev/null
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

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xpid=$!
i=0
while [ ! -s "$work/display" ]; do
  i=$((i + 1)); [ $i -gt 100 ] && { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
  sleep 0.05
done
DISPLAY=:$(cat "$work/display")
export DISPLAY

expect() {
  i=0
  while ! grep -qx "$1" "$work/out"; do
    i=$((i + 1)); [ $i -gt 100 ] && fail "no line \"$1\""
    sleep 0.05
  done
}

# Processor ticks (user + system) of the demo so far.
cpu() { awk '{ print $14 + $15 }' /proc/$dpid/stat; }

start() {
  QUARMELO_BACKEND=sdl QUARMELO_SCALE=1 QUARMELO_SOUND=off "$demo" >"$work/out" 2>"$work/err" &
  dpid=$!
  expect box
  i=0
  wid=
  while [ -z "$wid" ]; do
    i=$((i + 1)); [ $i -gt 100 ] && fail "no window"
    wid=$(xdotool search --all --pid $dpid --onlyvisible --name '' 2>/dev/null | head -n 1)
    [ -z "$wid" ] && sleep 0.05
  done
  xdotool windowfocus --sync "$wid"
}

finish() {
  expect bye
  i=0
  while kill -0 $dpid 2>/dev/null; do
    i=$((i + 1)); [ $i -gt 100 ] && fail "still running after the quit"
    sleep 0.05
  done
  wait $dpid
  rc=$?
  dpid=
  [ $rc -eq 0 ] || fail "exit code $rc"
}

# 1. Enter closes the box; the idle program sleeps; the close button quits.
start
sleep 0.5
before=$(cpu)
sleep 2
after=$(cpu)
# 2 s are 200 ticks of 10 ms: a waiting program may use at most a few of them.
[ $((after - before)) -le 4 ] || fail "the waiting box used $((after - before)) ticks in 2 s"
xdotool key Return
expect closed
"$closer" "$wid" || fail "could not ask the window to close"
finish

# 2. Alt-X inside the box closes it and quits.
start
xdotool key alt+x
expect closed
finish

# 3. The close button inside the box does the same.
start
"$closer" "$wid" || fail "could not ask the window to close"
expect closed
finish
echo "message box demo passed"
