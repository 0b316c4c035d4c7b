// How fast the lists answer the pupil: a page of the file picker redrawn (a PgDn that moves
// the page), one step of the selection on the page, and a help page turned.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/backend/headless/headless.h"
#include "platform/graph/graph.h"
#include "tests/temp_folder.h"
#include "ui/application.h"
#include "ui/file_dialog.h"
#include "ui/help.h"

namespace {

std::unique_ptr<Application> Start() {
  platform::SetBackend(std::make_unique<platform::HeadlessBackend>());
  return std::make_unique<Application>(VGA);
}

// The benchmark's own temporary folder, removed when it ends.
const TempFolder& Temp() {
  static TempFolder folder;
  return folder;
}

// A folder of 60 data files, made once.
std::string DataFolder() {
  static const std::string dir = [] {
    const auto d = Temp().Path() / "sets";
    std::filesystem::create_directories(d);
    for (int i = 0; i < 60; ++i) std::ofstream(d / ("exo" + std::to_string(i) + ".air")) << i;
    return d.string();
  }();
  return dir;
}

FileDialog* OpenPicker(Application& app) {
  auto* d = new FileDialog(DataFolder() + "/*.air");
  app.Insert(d);
  d->Select();
  d->Show();
  return d;
}

void PickerPageRedraw(benchmark::State& state) {
  auto app = Start();
  FileDialog* d = OpenPicker(*app);
  for (auto _ : state) d->List->Show();
  delete d;
}
BENCHMARK(PickerPageRedraw)->Unit(benchmark::kMicrosecond);

void PickerSelectionStep(benchmark::State& state) {
  auto app = Start();
  FileDialog* d = OpenPicker(*app);
  int n = 0;
  for (auto _ : state) d->List->SetSelected(1 + (n++ % 20));  // on the first page
  delete d;
}
BENCHMARK(PickerSelectionStep)->Unit(benchmark::kMicrosecond);

void HelpPageTurn(benchmark::State& state) {
  auto app = Start();
  const auto name = Temp().Path() / "pages.hlp";
  {
    std::ofstream out(name, std::ios::binary);
    for (int p = 0; p < 2; ++p) {
      for (int i = 0; i < 10; ++i) out << "Une ligne d'aide de quarante caract. " << i << "\r\n";
      out << "#\r\n";
    }
  }
  auto* w = new HelpWindow(name.string(), 1);
  app->Insert(w);
  w->Select();
  w->Show();
  int n = 0;
  for (auto _ : state) w->Help->ShowPage(1 + (n++ % 2));
  delete w;
}
BENCHMARK(HelpPageTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
