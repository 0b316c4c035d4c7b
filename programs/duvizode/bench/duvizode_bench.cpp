// How fast duvizode answers the pupil: the whole exercise drawn (graph, grid, labels, column
// of numbers), one drag of the line being drawn, and the check that reads every pixel of the
// graph (the true journey drawn over the pupil's, then the scan under the "Patience" box).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/backend/headless/headless.h"
#include "platform/graph/graph.h"
#include "programs/duvizode/journey_view.h"
#include "ui/application.h"

namespace {

const char* const kJourney = "(0,0;6,4;12,4;18,0;)";

std::unique_ptr<Application> Start(JourneyView*& view) {
  platform::SetBackend(std::make_unique<platform::HeadlessBackend>());
  auto app = std::make_unique<Application>(VGA);
  view = new JourneyView(15, 5, 450, 313, 1, 10, ParsePointsLine(kJourney));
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
  JourneyView* view;
  auto app = Start(view);
  for (auto _ : state) {
    view->State &= ~sfVisible;
    view->Show();
  }
}
BENCHMARK(ExerciseDraw)->Unit(benchmark::kMicrosecond);

void LineDrag(benchmark::State& state) {
  JourneyView* view;
  auto app = Start(view);
  Mouse(*app, evLeftDown, 55, 292);
  int k = 0;
  for (auto _ : state) {
    ++k;
    Mouse(*app, evMouseDrag, 55 + 10 * (1 + k % 24), 292 - 10 * (k % 24));
  }
}
BENCHMARK(LineDrag)->Unit(benchmark::kMicrosecond);

void Check(benchmark::State& state) {
  JourneyView* view;
  auto app = Start(view);
  for (auto _ : state) {
    PixelCount count = view->ScanJourney();
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(Check)->Unit(benchmark::kMicrosecond);

}  // namespace
