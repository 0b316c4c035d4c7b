#!/bin/sh
# ./run as a newcomer meets it, in a copy with stand-ins for the setup and the build: without a
# program, with --help or an unknown name it lists the programs before any setup or build; a
# build that fails shows its errors.
# usage: run_script_test.sh REPOSITORY
set -u
repo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; echo "--- stdout"; cat "$work/out"; echo "--- stderr"; cat "$work/err"; exit 1; }

mkdir -p "$work/scripts" "$work/programs/aire" "$work/programs/chiffrex" "$work/programs/partial"
touch "$work/programs/aire/main.cpp" "$work/programs/chiffrex/main.cpp"  # partial has no main yet
cp "$repo/run" "$work/run"
printf '#!/bin/sh\necho setup >>"%s/did"\n' "$work" >"$work/scripts/setup"
printf '#!/bin/sh\necho build >>"%s/did"\necho "[1/2] Building CXX object x.o"\necho "x.cpp:3: error: boom"\nexit 1\n' \
  "$work" >"$work/scripts/build"
chmod +x "$work/run" "$work/scripts/setup" "$work/scripts/build"

# run EXPECTED_CODE ARGS...: the exit code must be that one.
run() {
  want=$1
  shift
  rm -f "$work/did"
  "$work/run" "$@" >"$work/out" 2>"$work/err"
  code=$?
  [ "$code" -eq "$want" ] || fail "./run $*: exit code $code, not $want"
}
lists() { grep -q "^programs: aire chiffrex$" "$1" || fail "no list of the programs in $1"; }

run 2
lists "$work/err"
[ ! -e "$work/did" ] || fail "./run without a program set up or built: $(cat "$work/did")"
run 0 --help
lists "$work/out"
[ ! -e "$work/did" ] || fail "./run --help set up or built"
run 2 nope
lists "$work/err"
grep -q 'no program "nope"' "$work/err" || fail "the unknown name is not told"
[ ! -e "$work/did" ] || fail "./run nope set up or built"

run 1 aire
grep -q "x.cpp:3: error: boom" "$work/err" || fail "the build's error is not shown"
grep -q "first build" "$work/err" || fail "the first build is not announced"
[ "$(cat "$work/did")" = "setup
build" ] || fail "not set up, then built: $(cat "$work/did")"
echo "ok"
