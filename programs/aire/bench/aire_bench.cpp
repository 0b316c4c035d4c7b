// How fast aire draws what the pupil works on: the whole exercise (figure, grid, polygon,
// column and arrow), one pencil stroke on the figure as a drag event brings it, and the
// scratchpad's rows after an Enter.
#include <benchmark/benchmark.h>

#include <memory>

#include "maths/scratchpad.h"
#include "platform/backend/headless/headless.h"
#include "platform/graph/graph.h"
#include "programs/aire/area_problem_view.h"
#include "ui/application.h"

namespace {

std::unique_ptr<Application> Start() {
  platform::SetBackend(std::make_unique<platform::HeadlessBackend>());
  return std::make_unique<Application>(VGA);
}

AreaProblem Problem() {
  AreaProblem p;
  p.Area = 84;
  p.Vertices = ParseVertices("(3,1)(9,1)(12,4)(12,7)(9,10)(3,10)(1,7)(1,4)");
  return p;
}

void ExerciseDraw(benchmark::State& state) {
  auto app = Start();
  auto* view = new AreaProblemView(10, 10, 450, 320, 10, Problem(), 4);
  app->Insert(view);
  for (auto _ : state) {
    view->State &= ~sfVisible;
    view->Show();
  }
}
BENCHMARK(ExerciseDraw)->Unit(benchmark::kMicrosecond);

void PencilStroke(benchmark::State& state) {
  auto app = Start();
  auto* view = new AreaProblemView(10, 10, 450, 320, 10, Problem(), 1);
  app->Insert(view);
  app->Select();
  view->Select();
  view->Show();
  InputEvent press{};
  press.What = evLeftDown;
  press.Left = 1;
  press.X = 100;
  press.Y = 150;
  view->HandleEvent(press);
  int step = 0;
  for (auto _ : state) {
    InputEvent drag{};
    drag.What = evMouseDrag;
    drag.Left = 1;
    drag.X = int16_t(40 + (step * 7) % 200);
    drag.Y = int16_t(60 + (step * 13) % 200);
    ++step;
    view->HandleEvent(drag);
  }
}
BENCHMARK(PencilStroke)->Unit(benchmark::kMicrosecond);

void ScratchpadRows(benchmark::State& state) {
  auto app = Start();
  auto* pad = new ScratchpadEditor(10, 340, 40, 5);
  app->Insert(pad);
  app->Select();
  pad->Select();
  pad->Show();
  for (int i = 0; i < 8; ++i) pad->Lines->AddString("12*4.5+3= 57");
  for (auto _ : state) pad->DrawLines();
}
BENCHMARK(ScratchpadRows)->Unit(benchmark::kMicrosecond);

}  // namespace
