#!/bin/sh
# The message box demo in a real window under Xvfb, three times: Enter then the close button,
# Alt-X inside the box, the close button inside the box. Each run must end with exit code 0,
# and the program must sleep while it waits for the pupil.
# usage: message_box_demo_xvfb.sh DEMO X_CLOSE_WINDOW
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tests/xvfb/lib.sh"
demo=$1
xvfb_closer=$2
xvfb_require
xvfb_start

start() {
  xvfb_launch "$demo"
  expect box
  xvfb_window 100
}

finish() {
  expect bye
  xvfb_finish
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
xvfb_close
finish

# 2. Alt-X inside the box closes it and quits.
start
xdotool key alt+x
expect closed
finish

# 3. The close button inside the box does the same.
start
xvfb_close
expect closed
finish
echo "message box demo passed"
