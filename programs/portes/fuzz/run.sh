#!/bin/sh
# Fuzzes portes's door levels reader (its from-memory side, on lines) for a number of seconds
# (default 60) with libFuzzer, address and undefined-behaviour sanitizers. The platform and
# foundation libraries come from a normal build folder (default build, made first). Fails on
# any crash, leak or sanitizer report. Needs clang and libclang-rt-dev (clang 14 on Debian).
set -eu
seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
build=${QUARMELO_BUILD_DIR:-$root/build}
out=${QUARMELO_FUZZ_DIR:-$root/build-fuzz-portes}
cxx=${CXX_FUZZ:-}
if [ -z "$cxx" ]; then
  for c in clang++-14 clang++; do
    if command -v "$c" >/dev/null 2>&1; then cxx=$c; break; fi
  done
fi
[ -n "$cxx" ] || { echo "fuzz: clang++ not found" >&2; exit 1; }
cmake --build "$build" --target platform foundation >/dev/null 2>&1 || echo "fuzz: libraries not rebuilt, using those in $build/lib as they are" >&2

mkdir -p "$out/corpus"
cp "$here"/corpus/* "$out/corpus/"
"$cxx" -std=c++20 -O1 -g -Wall -Wextra -fsanitize=fuzzer,address,undefined \
  -fno-sanitize-recover=all -fno-omit-frame-pointer -I"$root" \
  "$here/levels_fuzz.cpp" "$root/programs/portes/door_levels.cpp" "$root/shell/data_lines.cpp" \
  "$build/lib/libfoundation.a" "$build/lib/libplatform.a" $(pkg-config --libs sdl2) -lpng \
  -o "$out/levels_fuzz"
cd "$out"
QUARMELO_BACKEND=headless QUARMELO_SOUND=off ./levels_fuzz -max_total_time="$seconds" \
  -max_len=4096 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 corpus
