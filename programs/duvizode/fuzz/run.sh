#!/bin/sh
# Fuzzes duvizode's story reader for a number of seconds (default 60) with libFuzzer, address
# and undefined-behaviour sanitizers, from a clang build folder of its own. Fails on any crash,
# leak or sanitizer report. Needs clang and libclang-rt-dev (clang 14 on Debian).
set -eu
seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
out=${QUARMELO_FUZZ_DIR:-$root/build-fuzz-duvizode}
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
  "$here/story_file_fuzz.cpp" "$root/programs/duvizode/story_file.cpp" "$root/platform/cp437.cpp" \
  -o "$out/story_file_fuzz"
cd "$out"
./story_file_fuzz -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 corpus
