// How fast a dialog comes and goes: a message box drawn over the screen and put away (its
// screen saved, its frame, text and button drawn, the screen restored), and one step of a
// window drag (the XOR frame erased and drawn again).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/backend/headless/headless.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/window.h"

namespace {

std::unique_ptr<Application> Start() {
  platform::SetBackend(std::make_unique<platform::HeadlessBackend>());
  auto app = std::make_unique<Application>(VGA);
  return app;
}

void MessageBoxDrawAndRestore(benchmark::State& state) {
  auto app = Start();
  const std::string text = "Exercice réussi à 80 %"_cp;
  for (auto _ : state) {
    auto* box = new InfoBox(text);
    app->Insert(box);
    box->Show();
    delete box;
  }
}
BENCHMARK(MessageBoxDrawAndRestore)->Unit(benchmark::kMicrosecond);

void WholeScreenWindowDrawAndRestore(benchmark::State& state) {
  auto app = Start();
  for (auto _ : state) {
    auto* w = new Window(0, 0, 640, 480, "Tout");
    app->Insert(w);
    w->Show();
    delete w;
  }
}
BENCHMARK(WholeScreenWindowDrawAndRestore)->Unit(benchmark::kMicrosecond);

void DragFrameStep(benchmark::State& state) {
  auto app = Start();
  auto* frame = new DragFrame(100, 100, 300, 200, 1);
  app->Insert(frame);
  frame->Show();
  int x = 0;
  for (auto _ : state) {
    InputEvent e{};
    e.What = evMouseDrag;
    e.X = int16_t(100 + (x++ % 200));
    e.Y = 150;
    frame->HandleEvent(e);
  }
}
BENCHMARK(DragFrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace
