// chiffrex's drawing must keep up with the pointer: a whole card drawn (face, frame, the ten
// texts and its six controls), and the background with the mouse picture behind the cards.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/backend/headless/headless.h"
#include "platform/graph/graph.h"
#include "programs/chiffrex/digit_places_view.h"
#include "tests/headless_screen.h"
#include "ui/pcx.h"

namespace {

void DrawCard(benchmark::State& state) {
  HeadlessScreen screen;
  for (auto _ : state) {
    DigitPlacesView card(24, 24, 448, 320);
    card.Show();
  }
}
BENCHMARK(DrawCard)->Unit(benchmark::kMicrosecond);

void DrawBackground(benchmark::State& state) {
  HeadlessScreen screen;
  const std::string picture = QUARMELO_BIN_DIR "/souris2.pcx";
  for (auto _ : state) {
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    SetFillStyle(SolidFill, Cyan);
    Bar(0, 0, GetMaxX(), GetMaxY());
    benchmark::DoNotOptimize(LoadPcx(picture, 465, 110, 200, 344, 0, false, false));
  }
}
BENCHMARK(DrawBackground)->Unit(benchmark::kMicrosecond);

}  // namespace
