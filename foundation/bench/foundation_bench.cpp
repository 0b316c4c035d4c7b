// The cost of the polls a waiting program makes, and of reading a picture file a byte at a
// time through the buffered window.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "foundation/events.h"
#include "foundation/streams.h"
#include "platform/backend/headless/headless.h"

namespace {

void GetEventWithNothingToDo(benchmark::State& state) {
  platform::UseHeadless().SetGuard(false);
  InitEvents();
  InputEvent e;
  for (auto _ : state) {
    GetEvent(e);
    benchmark::DoNotOptimize(e.What);
  }
  DoneEvents();
}
BENCHMARK(GetEventWithNothingToDo);

void BufferedByteReads(benchmark::State& state) {
  platform::UseHeadless();
  std::string path =
      (std::filesystem::temp_directory_path() / ("quarmelo_bench_" + std::to_string(getpid())))
          .string();
  std::vector<char> bytes(153600, 0x55);  // a 640 x 480 16-colour picture, unpacked
  std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  for (auto _ : state) {
    BufferedStream s(std::make_unique<DosFileStream>(path, DosFileStream::OpenRead), 16384);
    uint8_t b = 0;
    for (size_t i = 0; i < bytes.size(); ++i) s.Read(&b, 1);
    benchmark::DoNotOptimize(b);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
  std::filesystem::remove(path);
}
BENCHMARK(BufferedByteReads)->Unit(benchmark::kMillisecond);

}  // namespace
