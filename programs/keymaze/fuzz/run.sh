#!/bin/sh
# Fuzzes keymaze's level reader, the corridor renderer on the levels it takes, and the icon
# decoder for a number of seconds (default 60) with libFuzzer, address and undefined-behaviour
# sanitizers. The libraries come from a normal build folder (default build, rebuilt first).
# Fails on any crash, leak or sanitizer report. Needs clang and libclang-rt-dev.
set -eu
seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
build=${QUARMELO_BUILD_DIR:-$root/build}
out=${QUARMELO_FUZZ_DIR:-$root/build-fuzz-keymaze}
cxx=${CXX_FUZZ:-}
if [ -z "$cxx" ]; then
  for c in clang++-14 clang++; do
    if command -v "$c" >/dev/null 2>&1; then cxx=$c; break; fi
  done
fi
[ -n "$cxx" ] || { echo "fuzz: clang++ not found" >&2; exit 1; }
cmake --build "$build" --target shell ui foundation platform >/dev/null 2>&1 ||
  echo "fuzz: libraries not rebuilt, using those in $build/lib as they are" >&2

mkdir -p "$out/corpus"
cp "$here"/corpus/* "$out/corpus/"
k=$root/programs/keymaze
"$cxx" -std=c++20 -O1 -g -Wall -Wextra -fsanitize=fuzzer,address,undefined \
  -fno-sanitize-recover=all -fno-omit-frame-pointer -I"$root" \
  "$here/level_fuzz.cpp" "$k/level_text.cpp" "$k/level_file.cpp" "$k/key_icon.cpp" \
  "$k/wall_geometry.cpp" "$k/corridor_view.cpp" "$k/corridor_render.cpp" \
  "$build/lib/libshell.a" "$build/lib/libui.a" "$build/lib/libfoundation.a" \
  "$build/lib/libplatform.a" $(pkg-config --libs sdl2) -lpng -o "$out/level_fuzz"
cd "$out"
QUARMELO_BACKEND=headless QUARMELO_SOUND=off ./level_fuzz -max_total_time="$seconds" \
  -max_len=4096 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 corpus
