// What a present costs: composing the shown frame with the pointer, then scaling it into the
// window's pixels, at the scales a desktop uses. Drawing must keep up with the pointer.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/backend/sdl/sdl_backend.h"

namespace {

void Present(benchmark::State& state) {
  const int w = 640, h = int(state.range(1)), scale = int(state.range(0));
  const int dw = 640 * scale, dh = 480 * scale;
  std::vector<uint8_t> page(size_t(w) * h), frame;
  for (size_t i = 0; i < page.size(); ++i) page[i] = uint8_t(i * 7 % 16);
  mousedrv::Pointer p{true, 320, 200, 0, 0, 0, {}};
  for (int r = 0; r < 16; ++r) p.masks[r] = 0x0FFF, p.masks[16 + r] = 0x7000;
  uint32_t colors[16];
  for (int i = 0; i < 16; ++i) colors[i] = uint32_t(i) * 0x00111111u;
  std::vector<uint32_t> dst(size_t(dw) * dh), row;
  platform::Layout l = platform::ComputeLayout(dw, dh, w, h);
  for (auto _ : state) {
    platform::ComposeFrame(page.data(), w, h, 0, 0, p, frame);
    platform::ScaleFrame(frame.data(), w, h, colors, l, dw, dh,
                         reinterpret_cast<uint8_t*>(dst.data()), dw * 4, row);
    benchmark::DoNotOptimize(dst.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Present)->Args({1, 480})->Args({2, 480})->Args({3, 480})->Args({2, 350})->Unit(
    benchmark::kMillisecond);

// A present after a pointer move: the rows under the pointer's last and new places composed
// again, and only their columns scaled.
void PointerPresent(benchmark::State& state) {
  const int w = 640, h = 480, scale = int(state.range(0));
  const int dw = 640 * scale, dh = 480 * scale;
  std::vector<uint8_t> page(size_t(w) * h), frame(size_t(w) * h);
  for (size_t i = 0; i < page.size(); ++i) page[i] = uint8_t(i * 7 % 16);
  mousedrv::Pointer p{true, 320, 200, 0, 0, 0, {}};
  for (int r = 0; r < 16; ++r) p.masks[r] = 0x0FFF, p.masks[16 + r] = 0x7000;
  uint32_t colors[16];
  for (int i = 0; i < 16; ++i) colors[i] = uint32_t(i) * 0x00111111u;
  std::vector<uint32_t> dst(size_t(dw) * dh), row;
  platform::Layout l = platform::ComputeLayout(dw, dh, w, h);
  for (auto _ : state) {
    for (int from : {p.y - 3, p.y}) {
      for (int y = from; y < from + 16; ++y) {
        platform::PageRow(page.data(), w, h, 0, y, &frame[size_t(y) * w]);
        platform::PointerRow(p, 0, w, y, &frame[size_t(y) * w]);
      }
      platform::ScaleFrame(frame.data(), w, h, colors, l, dw, dh,
                           reinterpret_cast<uint8_t*>(dst.data()), dw * 4, row, from * scale,
                           (from + 16) * scale, p.x - 3, p.x + 16);
    }
    benchmark::DoNotOptimize(dst.data());
  }
}
BENCHMARK(PointerPresent)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
