#!/bin/sh
# The built dodovur, headless, quits at once; the memory report must close its standard output
# (an empty line, the two figures, the prompt), and the program must end with exit code 0 both
# with standard input closed and with a line fed to the prompt.
# usage: memory_report.sh DODOVUR
set -u
dodovur=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; echo "--- output"; cat "$work/out"; exit 1; }

# ZOE's score file: the pupil record (three length-prefixed fields of 20, 20, 10), no result.
field() { printf "\\$(printf '%03o' ${#1})%s" "$1"; head -c $(($2 - ${#1})) /dev/zero; }
{ field Martin 20; field Zoe 20; field CM2 10; } >"$work/ZOE.sco"
printf 'wait 5\nkey Alt-X\n' >"$work/quit.txt"
bin=$(dirname "$dodovur")

check() {
  [ "$1" -eq 0 ] || fail "exit code $1 ($2)"
  # The last four lines: empty, the two figures, and the prompt without a line end.
  tail -c 200 "$work/out" | tail -n 4 >"$work/report"
  sed -n 1p "$work/report" | grep -qx '' || fail "no empty line before the report ($2)"
  sed -n 2p "$work/report" | grep -qx 'Mémoire dispo au début : [0-9][0-9]*' ||
    fail "no start figure ($2)"
  sed -n 3p "$work/report" | grep -qx 'Mémoire dispo à la fin : [0-9][0-9]*' ||
    fail "no end figure ($2)"
  [ "$(sed -n 4p "$work/report")" = "Appuyer sur Entrée..." ] || fail "no prompt ($2)"
}

cd "$work"
QUARMELO_BACKEND=headless QUARMELO_SOUND=off QUARMELO_SCRIPT=quit.txt \
  timeout 20 "$dodovur" "$bin/horaires.dat" ZOE >"$work/out" <&-
check $? "standard input closed"
echo | QUARMELO_BACKEND=headless QUARMELO_SOUND=off QUARMELO_SCRIPT=quit.txt \
  timeout 20 "$dodovur" "$bin/horaires.dat" ZOE >"$work/out"
check $? "a line fed"
# A file that cannot be read: the message, then the report all the same.
printf 'wait 5\nkey Enter\nwait 5\n' >"$work/missing.txt"
QUARMELO_BACKEND=headless QUARMELO_SOUND=off QUARMELO_SCRIPT=missing.txt \
  timeout 20 "$dodovur" absent.dat ZOE >"$work/out" </dev/null
check $? "a missing file"
echo "dodovur's memory report passed"
