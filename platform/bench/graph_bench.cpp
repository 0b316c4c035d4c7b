// How fast the graphics library draws what every screen draws: full-screen bars, the save and
// restore of a window's background, and lines of text.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/graph/graph.h"

namespace {

// The display, clock, sleep and sound calls overridden here do no work: no window opens, time
// stands at 0 and sleeps return at once, so the timed loops measure drawing alone.
class NoDisplay : public platform::Backend {
 public:
  const char* Name() const override { return "bench"; }
  bool OpenDisplay(int, int) override { return true; }
  void CloseDisplay() override {}
  void Poll(int) override {}
  uint64_t NowMicros() override { return 0; }
  void SleepMs(int) override {}
  void Tone(unsigned) override {}
};

// Runs before each timed loop, never inside it, and is paired with CloseGraph. The backend is set
// first, so that InitGraph already starts on it.
void Start() {
  platform::SetBackend(std::make_unique<NoDisplay>());
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
}

void FullScreenBar(benchmark::State& state) {
  Start();
  SetFillStyle(static_cast<int>(state.range(0)), LightBlue);
  for (auto _ : state) Bar(0, 0, 639, 479);
  CloseGraph();
}
BENCHMARK(FullScreenBar)->Arg(SolidFill)->Arg(CloseDotFill);

void FullScreenSaveRestore(benchmark::State& state) {
  Start();
  // Fills the screen with all 16 colours, so that neighbouring pixels differ: (5, 3) gets colour
  // 6.
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) PutPixel(x, y, (x ^ y) & 15);
  std::vector<uint8_t> block(ImageSize(0, 0, 639, 479));
  for (auto _ : state) {
    GetImage(0, 0, 639, 479, block.data());
    PutImage(0, 0, block.data(), CopyPut);
    // Makes the compiler assume that memory was read and changed, so it cannot drop the copies as
    // unused.
    benchmark::ClobberMemory();
  }
  CloseGraph();
}
BENCHMARK(FullScreenSaveRestore)->Unit(benchmark::kMicrosecond);

void TextLine(benchmark::State& state) {
  Start();
  SetTextStyle(static_cast<int>(state.range(0)), HorizDir, 1);
  // At 8 pixels a letter, 80 letters of the default font fill the 640-pixel line.
  const std::string line(state.range(0) == DefaultFont ? 80 : 50, 'm');
  for (auto _ : state) OutTextXY(0, 100, line);
  CloseGraph();
}
BENCHMARK(TextLine)->Arg(DefaultFont)->Arg(TriplexFont);

}  // namespace
