// Drawing pictures must keep up with the pointer: a full-screen PCX picture, a transparent
// sprite and the save and restore of the screen under a picture message.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "platform/backend/headless/headless.h"
#include "platform/graph/graph.h"
#include "tests/headless_screen.h"
#include "ui/pcx.h"
#include "ui/sprite.h"

namespace {

const std::string kFixtures = QUARMELO_SOURCE_DIR "/ui/tests/fixtures/";

void LoadPcxFullScreen(benchmark::State& state) {
  HeadlessScreen screen;
  const std::string path = kFixtures + "pattern_640x480.pcx";
  for (auto _ : state) benchmark::DoNotOptimize(LoadPcx(path, -1, -1, 0, 0, 0, false, false));
}
BENCHMARK(LoadPcxFullScreen)->Unit(benchmark::kMillisecond);

void SpriteTransparentDraw(benchmark::State& state) {
  HeadlessScreen screen;
  SpriteImage img;
  img.InitLoad(kFixtures + "speaker.xgf", 1);
  for (auto _ : state) img.Draw(300, 200, 5);
}
BENCHMARK(SpriteTransparentDraw)->Unit(benchmark::kMicrosecond);

void CaptureAndRestoreMessageArea(benchmark::State& state) {
  HeadlessScreen screen;
  for (auto _ : state) {
    SpriteImage saved;
    saved.InitCapture(100, 100, 300, 150);
    saved.Draw(100, 100, CopyPut);
  }
}
BENCHMARK(CaptureAndRestoreMessageArea)->Unit(benchmark::kMicrosecond);

}  // namespace
