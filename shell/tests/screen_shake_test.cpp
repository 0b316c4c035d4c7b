// The screen shake on the virtual clock: what it tells the CRT controller and the speaker, and
// how long it takes.
#include "shell/screen_shake.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/events.h"
#include "platform/backend/headless/headless.h"
#include "platform/bios/ports.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "shell/random.h"

namespace {

class Shake : public ::testing::Test {
 protected:
  platform::HeadlessBackend* backend = nullptr;
  void SetUp() override {
    backend = &platform::UseHeadless();
    backend->SetGuard(false);
    int driver = VGA, mode = VGAHi;
    InitGraph(driver, mode, "");
    ASSERT_EQ(GraphResult(), grOk);
    RandSeed = 7;
    bios::ClearPortLog();
  }
  void TearDown() override {
    SoundOn = false;
    CloseGraph();
  }

  // The start offsets written to the CRT controller's start address (low byte), in order.
  static std::vector<int> StartOffsets() {
    std::vector<int> out;
    uint8_t index = 0;
    for (const bios::PortWrite& w : bios::PortLog()) {
      if (w.port == 0x3D4) index = w.value;
      if (w.port == 0x3D5) {
        EXPECT_EQ(index, 0x0D) << "only the low byte of the start address moves";
        out.push_back(w.value);
      }
    }
    return out;
  }
};

TEST_F(Shake, SixJoltsThenThePictureBackInPlace) {
  for (bool sound : {false, true}) {
    SoundOn = sound;
    bios::ClearPortLog();
    size_t tones = backend->Tones().size();
    int presents = backend->Presents();
    uint64_t start = backend->NowMicros();
    ShakeScreen();
    uint64_t took = backend->NowMicros() - start;

    std::vector<int> offsets = StartOffsets();
    ASSERT_EQ(offsets.size(), 7u) << sound;
    for (int i = 0; i < 6; ++i) {
      int lines = offsets[i] / 80, bytes = offsets[i] % 80;
      EXPECT_TRUE(lines <= 2 && bytes >= 1 && bytes <= 3) << offsets[i];
    }
    EXPECT_EQ(offsets.back(), 0);
    EXPECT_EQ(gfx::DisplayStart(), 0u);
    // 6 x 32 ms, slept: the virtual clock moved by that, and every jolt that moved the picture
    // was shown.
    EXPECT_GE(took, 190000u) << sound;
    EXPECT_LE(took, 230000u) << sound;
    int changes = 0;
    for (int i = 0, before = 0; i < 6; before = offsets[i++]) changes += offsets[i] != before;
    EXPECT_GE(backend->Presents() - presents, changes) << sound;

    const auto& all = backend->Tones();
    std::vector<unsigned> heard;
    for (size_t i = tones; i < all.size(); ++i) heard.push_back(all[i].hz);
    if (!sound) {
      EXPECT_TRUE(heard.empty());
      continue;
    }
    ASSERT_GE(heard.size(), 2u);
    for (size_t i = 0; i + 1 < heard.size(); ++i)
      EXPECT_TRUE(heard[i] >= 20 && heard[i] <= 59) << heard[i];
    EXPECT_EQ(heard.back(), 0u) << "the speaker is silent afterwards";
  }
}

TEST_F(Shake, TheFirstRandomNumberGivesTheLines) {
  RandSeed = 42;
  int lines = Random(3), bytes = Random(3) + 1;
  RandSeed = 42;
  ShakeScreen();
  EXPECT_EQ(StartOffsets().front(), lines * 80 + bytes);
}

}  // namespace
