// ortolin's drawing must keep up with the pupil's clicks: a whole board drawn (face, frame,
// line, cross and letter), and the white background with the set squares behind the boards.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/graph/graph.h"
#include "programs/ortolin/parallel_view.h"
#include "tests/headless_screen.h"
#include "ui/pcx.h"

namespace {

void DrawBoard(benchmark::State& state) {
  HeadlessScreen screen;
  for (auto _ : state) {
    ParallelView board(25, 25, 300, 300, Magenta, Yellow);
    board.Show();
  }
}
BENCHMARK(DrawBoard)->Unit(benchmark::kMicrosecond);

void DrawBackground(benchmark::State& state) {
  HeadlessScreen screen;
  const std::string picture = QUARMELO_BIN_DIR "/ortolin.pcx";
  for (auto _ : state) {
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    SetFillStyle(SolidFill, White);
    Bar(0, 0, GetMaxX(), GetMaxY());
    benchmark::DoNotOptimize(LoadPcx(picture, 250, 20, 400, 400, 0, false, false));
  }
}
BENCHMARK(DrawBackground)->Unit(benchmark::kMicrosecond);

}  // namespace
