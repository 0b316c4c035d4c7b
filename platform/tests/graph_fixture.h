// A graphics screen for the tests of the graphics library, on a stub display that needs no
// window.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"

namespace graphtest {

class StubBackend : public platform::Backend {
 public:
  explicit StubBackend(bool display = true) : display_(display) {}
  const char* Name() const override { return "stub"; }
  bool OpenDisplay(int, int) override { return display_; }
  void CloseDisplay() override {}
  void Poll(int) override {}
  uint64_t NowMicros() override { return 0; }
  void SleepMs(int) override {}
  void Tone(unsigned) override {}

 private:
  bool display_;
};

inline void Open(int driver = VGA, int mode = VGAHi) {
  platform::SetBackend(std::make_unique<StubBackend>());
  InitGraph(driver, mode, "");
  ASSERT_EQ(GraphResult(), grOk);
}

class Screen : public ::testing::Test {
 protected:
  void SetUp() override { Open(); }
  void TearDown() override { CloseGraph(); }
};

inline int Px(int x, int y) {
  return gfx::Page(GetActivePage())[y * gfx::Width() + x];
}

// Pixels of the active page that differ from colour 0, as (x, y) pairs.
inline std::vector<std::pair<int, int>> Lit() {
  std::vector<std::pair<int, int>> out;
  for (int y = 0; y < gfx::Height(); ++y)
    for (int x = 0; x < gfx::Width(); ++x)
      if (Px(x, y)) out.push_back({x, y});
  return out;
}

}  // namespace graphtest
