# What the real-window tests share: a private Xvfb with the French keyboard, one program under
# test started in it, its window found by its process id, its output lines awaited, and
# everything stopped and removed when the script ends.
# Sourced by a /bin/sh script that has set $root to the repository:
#   root=$(cd "$(dirname "$0")/../.." && pwd)
#   . "$root/tests/xvfb/lib.sh"
#   xvfb_require [TOOL...]     skipped (exit 77) without Xvfb, xdotool or one of the TOOLs
#   xvfb_start                 $work, $DISPLAY, $layout (fr, or us without setxkbmap)
#   xvfb_launch PROGRAM [ARG...]   in $xvfb_dir (default $work) at $xvfb_scale (default 1);
#                              $pid; standard output in $work/out, errors in $work/err
#   xvfb_window [STEPS]        $wid, focused
#   expect LINE [STEPS]        waits for a whole line of the program's output
#   xvfb_close                 the window's close button, through the helper in $xvfb_closer
#   xvfb_finish [STEPS]        waits for the program's end; its exit code must be 0
#   fail MESSAGE               the program's output, errors and last screenshot, then exit 1
#   cpu, shot, pixel X Y       processor ticks of $pid; $work/shot.png; one pixel of it
#   xvfb_pupil CODE LAST FIRST CLASS     $work/CODE.sco: the pupil's record, no result yet
#   xvfb_expect_result CODE EXERCISE PROGRAM TRIES SCORE   the one result CODE.sco must hold
#   await_colour WxH+X+Y RRGGBB [STEPS]  waits until that colour shows in the rectangle
# STEPS are waits of 50 ms.

# xdotool types "é" through the locale: a UTF-8 one whatever the caller's (a fresh system's
# login shell has none). C.UTF-8 is on every Debian.
LC_ALL=C.UTF-8
export LC_ALL

work=
xpid=
pid=
wid=
layout=us
xvfb_dir=
xvfb_scale=1
xvfb_closer=

xvfb_require() {
  for _xt in Xvfb xdotool "$@"; do
    command -v "$_xt" >/dev/null 2>&1 || { echo "skipped: $_xt missing"; exit 77; }
  done
}

xvfb_cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  [ -n "$work" ] && rm -rf "$work"
}

fail() {
  echo "FAIL: $*"
  echo "--- program output"; cat "$work/out" 2>/dev/null
  echo "--- program errors"; cat "$work/err" 2>/dev/null
  if [ -f "$work/shot.png" ]; then
    # Kept for a person to look at, under a name of its own (another user's may be there).
    _xs=$(mktemp --suffix=.png "${TMPDIR:-/tmp}/$(basename "$0" .sh)_fail.XXXXXX") &&
      cp "$work/shot.png" "$_xs" && echo "--- last screen: $_xs"
  fi
  exit 1
}

xvfb_start() {
  work=$(mktemp -d)
  trap xvfb_cleanup EXIT
  # An interrupted or timed-out test still stops its Xvfb.
  trap 'exit 1' HUP INT TERM
  # A free display number, chosen by Xvfb itself. No reset when the last client leaves: a reset
  # would bring back the server's default keyboard the moment setxkbmap disconnects.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$work/display" 2>"$work/xvfb.log" &
  xpid=$!
  _xi=0
  while [ ! -s "$work/display" ]; do
    _xi=$((_xi + 1))
    if [ $_xi -gt 100 ] || ! kill -0 $xpid 2>/dev/null; then
      cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1
    fi
    sleep 0.05
  done
  DISPLAY=:$(cat "$work/display")
  export DISPLAY
  # A French keyboard, as the pupils have: é and @ (AltGr) on keys of their own, so xdotool
  # never has to remap a key for them (a remap can race with the program reading the map).
  layout=us
  if command -v setxkbmap >/dev/null 2>&1 && setxkbmap fr 2>/dev/null; then
    # setxkbmap says yes even when the server later drops the map: check that it holds.
    setxkbmap -query | grep -qx 'layout: *fr' ||
      fail "the French keyboard did not hold: $(setxkbmap -query | tr '\n' ' ')"
    layout=fr
  fi
  # Under the sanitizers: what SDL's D-Bus library keeps to the end is not ours.
  LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$root/platform/tests/lsan_sdl.supp"
  export LSAN_OPTIONS
}

xvfb_launch() {
  # The program runs in another folder: a path relative to here must still find it.
  _xp=$1; shift
  case $_xp in /*) ;; */*) _xp=$(cd "$(dirname "$_xp")" && pwd)/$(basename "$_xp") ;; esac
  : >"$work/out"
  : >"$work/err"
  (cd "${xvfb_dir:-$work}" && QUARMELO_BACKEND=sdl QUARMELO_SCALE=$xvfb_scale QUARMELO_SOUND=off \
    exec "$_xp" "$@" >"$work/out" 2>"$work/err") &
  pid=$!
  wid=
}

xvfb_window() {
  _xi=0
  wid=
  while [ -z "$wid" ]; do
    _xi=$((_xi + 1)); [ $_xi -gt "${1:-200}" ] && fail "no window"
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its window showed"
    wid=$(xdotool search --all --pid "$pid" --onlyvisible --name '' 2>/dev/null | head -n 1)
    [ -z "$wid" ] && sleep 0.05
  done
  xdotool windowfocus --sync "$wid"
}

expect() {
  _xi=0
  while ! grep -qx "$1" "$work/out"; do
    _xi=$((_xi + 1)); [ $_xi -gt "${2:-100}" ] && fail "no line \"$1\""
    sleep 0.05
  done
}

xvfb_close() {
  "$xvfb_closer" "$wid" 2>"$work/closer" ||
    fail "could not ask the window to close: $(cat "$work/closer")"
}

xvfb_finish() {
  _xi=0
  while kill -0 "$pid" 2>/dev/null; do
    _xi=$((_xi + 1)); [ $_xi -gt "${1:-100}" ] && fail "still running after the quit"
    sleep 0.05
  done
  wait "$pid"
  _xrc=$?
  pid=
  [ $_xrc -eq 0 ] || fail "exit code $_xrc"
}

# Processor ticks (user + system) of the program so far.
cpu() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
shot() { import -window "$wid" "$work/shot.png" 2>/dev/null; }
pixel() { convert "$work/shot.png" -format "%[pixel:p{$1,$2}]" info: 2>/dev/null; }

# A length byte, the text, then zeros up to the field's size.
_xvfb_field() { printf "\\$(printf '%03o' ${#1})%s" "$1"; head -c $(($2 - ${#1})) /dev/zero; }
# A 16-bit little-endian number.
_xvfb_word() { printf "\\$(printf '%03o' $(($1 & 255)))\\$(printf '%03o' $((($1 >> 8) & 255)))"; }

xvfb_pupil() {
  { _xvfb_field "$2" 20; _xvfb_field "$3" 20; _xvfb_field "$4" 10; } >"$work/$1.sco"
  [ "$(wc -c <"$work/$1.sco")" -eq 53 ] || fail "pupil record of $1"
}

xvfb_expect_result() {
  _xw=$({ _xvfb_field "$2" 8; _xvfb_field "$3" 8; _xvfb_word "$4"; _xvfb_word "$5"; } | od -An -tx1)
  _xg=$(tail -c +54 "$work/$1.sco" | od -An -tx1)
  [ "$_xg" = "$_xw" ] || fail "$1.sco holds$_xg, not$_xw ($2, $3, $4 tries, $5 points)"
}

await_colour() {
  _xi=0
  while :; do
    shot
    # Everything else made black, then trimmed: a colour found leaves more than one pixel.
    _xb=$(convert "$work/shot.png" -crop "$1" +repage -fill black +opaque "$2" -trim \
      -format '%wx%h' info: 2>/dev/null)
    case $_xb in ''|1x1) ;; *) return 0 ;; esac
    _xi=$((_xi + 1)); [ $_xi -gt "${3:-100}" ] && fail "nothing in $2 at $1"
    sleep 0.1
  done
}
