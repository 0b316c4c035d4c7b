// What a pupil waits for when he quits or opens the code list: one read-compare-write of a
// result in a long score file, and the sorted list of the codes of a class folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "shell/code_list.h"
#include "shell/score_file.h"

namespace fs = std::filesystem;

namespace {

struct Folder {
  Folder() {
    char tmpl[] = "/tmp/quarmelo-bench-XXXXXX";
    path = mkdtemp(tmpl);
    old = fs::current_path();
    fs::current_path(path);
  }
  ~Folder() {
    fs::current_path(old);
    fs::remove_all(path);
  }
  fs::path path, old;
};

void RecordInLongFile(benchmark::State& state) {
  Folder folder;
  CreateScoreFile("ZOE", {"Martin", "Zoe", "CM2"});
  const int results = int(state.range(0));
  for (int i = 0; i < results; ++i)
    WriteScoreRecord("ZOE", {"S" + std::to_string(i), "AIRE", 1, 50});
  ScoreRecord last{"S" + std::to_string(results - 1), "AIRE", 0, 60};
  for (auto _ : state) {
    UpdateScoreRecord("ZOE", last, [](const ScoreRecord& stored) {
      ScoreRecord out = stored;
      out.Tries = int16_t(stored.Tries < 32767 ? stored.Tries + 1 : stored.Tries);
      return out;
    });
  }
}
BENCHMARK(RecordInLongFile)->Arg(10)->Arg(300)->Unit(benchmark::kMicrosecond);

void CodeListOfAClass(benchmark::State& state) {
  Folder folder;
  for (int i = 0; i < state.range(0); ++i)
    CreateScoreFile("P" + std::to_string(i), {"A", "B", "C"});
  for (auto _ : state) benchmark::DoNotOptimize(CodeCollection());
}
BENCHMARK(CodeListOfAClass)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
