// How fast derurod answers the pupil: the whole exercise drawn (board, grid dots, figure, axis),
// one drag of the line being drawn, and the check that reads every pixel of the board (the true
// image drawn over the pupil's, then the scan under the "Patience" box).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/backend/headless/headless.h"
#include "platform/graph/graph.h"
#include "programs/derurod/derurodrm_view.h"
#include "ui/application.h"

namespace {

const char* const kFigure = "(1,1)(7,1)(7,5)(4,8)(1,5)";

std::unique_ptr<Application> Start(DerurodrmView*& view) {
  platform::SetBackend(std::make_unique<platform::HeadlessBackend>());
  auto app = std::make_unique<Application>(VGA);
  view = new DerurodrmView(10, 10, 440, 440, 1, 10, ParseFigureLine(kFigure), dkDiagonal);
  app->Insert(view);
  app->Select();
  view->Select();
  view->Show();
  return app;
}

void Mouse(Application& app, uint16_t what, int x, int y) {
  InputEvent e{};
  e.What = what;
  e.Left = what != evLeftUp;
  e.X = int16_t(x);
  e.Y = int16_t(y);
  app.HandleEvent(e);
}

void ExerciseDraw(benchmark::State& state) {
  DerurodrmView* view;
  auto app = Start(view);
  for (auto _ : state) {
    view->State &= ~sfVisible;
    view->Show();
  }
}
BENCHMARK(ExerciseDraw)->Unit(benchmark::kMicrosecond);

void LineDrag(benchmark::State& state) {
  DerurodrmView* view;
  auto app = Start(view);
  Mouse(*app, evLeftDown, 42, 383);
  int k = 0;
  for (auto _ : state) {
    ++k;
    Mouse(*app, evMouseDrag, 42 + 20 * (1 + k % 17), 383 - 20 * (k % 17));
  }
}
BENCHMARK(LineDrag)->Unit(benchmark::kMicrosecond);

void Check(benchmark::State& state) {
  DerurodrmView* view;
  auto app = Start(view);
  for (auto _ : state) {
    ImageCount count = view->ScanImage();
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(Check)->Unit(benchmark::kMicrosecond);

}  // namespace
