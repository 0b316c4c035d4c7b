#!/bin/sh
# Fuzzes demo's problem reader (its from-memory side, on lines) for a number of seconds
# (default 60) with libFuzzer, address and undefined-behaviour sanitizers, from a build folder
# of its own. Fails on any crash, leak or sanitizer report. Needs clang and libclang-rt-dev.
set -eu
seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
out=${QUARMELO_FUZZ_DIR:-$root/build-fuzz-demo}
cxx=${CXX_FUZZ:-}
if [ -z "$cxx" ]; then
  for c in clang++-14 clang++; do
    if command -v "$c" >/dev/null 2>&1; then cxx=$c; break; fi
  done
fi
[ -n "$cxx" ] || { echo "fuzz: clang++ not found" >&2; exit 1; }

mkdir -p "$out/corpus"
cp "$here"/corpus/* "$out/corpus/"
"$cxx" -std=c++20 -O1 -g -Wall -Wextra -fsanitize=fuzzer,address,undefined \
  -fno-sanitize-recover=all -fno-omit-frame-pointer -I"$root" \
  "$here/proof_problems_fuzz.cpp" "$root/programs/demo/proof_problems.cpp" \
  -o "$out/proof_problems_fuzz"
cd "$out"
./proof_problems_fuzz -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 corpus
