#!/bin/sh
# Fuzzes setform's ".mis" reader for a number of seconds (default 60) with libFuzzer, address
# and undefined-behaviour sanitizers. The platform and foundation libraries come from a normal
# build folder (default build, made first). Needs clang 14 and libclang-rt-dev.
set -eu
seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
build=${QUARMELO_BUILD_DIR:-$root/build}
out=${QUARMELO_FUZZ_DIR:-$root/build-fuzz-setform}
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
  "$here/mis_fuzz.cpp" "$root/programs/setform/equation_record.cpp" "$root/programs/setform/equation_check.cpp" \
  $(for f in block_file data_lines shuffle random; do echo "$root/shell/$f.cpp"; done) \
  $(for f in real safe_math expr_tree symbol_table parser format_real; do echo "$root/maths/$f.cpp"; done) \
  "$build/lib/libfoundation.a" "$build/lib/libplatform.a" $(pkg-config --libs sdl2) -lpng \
  -o "$out/mis_fuzz"
cd "$out"
QUARMELO_BACKEND=headless QUARMELO_SOUND=off ./mis_fuzz -max_total_time="$seconds" \
  -max_len=4096 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 corpus
