/*
 * Checks the tone generator through the port writes it makes and the tones the simulated backend
 * receives. Switching on programs the timer with a divisor, 1193181 divided by the frequency, and
 * opens the speaker gate; switching off closes it. The port log is cleared after any preparation,
 * so a test sees the writes of the call it examines.
 */
#include "foundation/speaker.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/bios/ports.h"

namespace {

using Writes = std::vector<std::pair<uint16_t, uint8_t>>;

Writes Logged() {
  Writes w;
  for (const bios::PortWrite& p : bios::PortLog()) w.push_back({p.port, p.value});
  return w;
}

class Speaker : public ::testing::Test {
 protected:
  platform::HeadlessBackend* backend = nullptr;
  void SetUp() override {
    backend = &platform::UseHeadless();
    backend->SetGuard(false);
    SpeakerOff();
    bios::ClearPortLog();
  }
  void TearDown() override { SpeakerOff(); }
};

TEST_F(Speaker, TheDivisorGoesLowByteFirstAfterOneModeByte) {
  // The divisor must fit 16 bits. At 18 Hz it would be 66287, so nothing is written; at 19 Hz it
  // is 62799, or F54Fh, sent as 4Fh then F5h.
  struct Case {
    uint16_t hz;
    Writes writes;
  } cases[] = {
      {18, {}},
      {19, {{0x61, 3}, {0x43, 0xB6}, {0x42, 0x4F}, {0x42, 0xF5}}},    // 62799
      {1000, {{0x61, 3}, {0x43, 0xB6}, {0x42, 0xA9}, {0x42, 0x04}}},  // 1193
  };
  for (const Case& c : cases) {
    SpeakerOff();
    uint8_t before = bios::InPort(0x61);
    bios::ClearPortLog();
    SpeakerOn(c.hz);
    Writes w = Logged();
    for (auto& p : w)
      if (p.first == 0x61) p.second &= 3;
    EXPECT_EQ(w, c.writes) << c.hz;
    if (c.hz < 19) {
      EXPECT_EQ(bios::InPort(0x61), before);
    }
  }
}

// With the speaker already on, the gate and mode bytes are not sent again; the new divisor alone
// follows, low byte first.
TEST_F(Speaker, ASecondToneOnlyChangesThePitch) {
  SpeakerOn(440);
  bios::ClearPortLog();
  SpeakerOn(880);  // 1355 = 054Bh
  EXPECT_EQ(Logged(), (Writes{{0x42, 0x4B}, {0x42, 0x05}}));
  SpeakerOff();
  EXPECT_EQ(bios::InPort(0x61) & 3, 0);
}

TEST_F(Speaker, TonesReachTheBackendWhenTheProgramWaits) {
  size_t before = backend->Tones().size();
  SpeakerOn(1000);
  DelayMs(100);
  SpeakerOff();
  // This wait lets the silence reach the backend, so that it is the last tone recorded.
  DelayMs(10);
  const auto& tones = backend->Tones();
  ASSERT_GE(tones.size(), before + 2);
  // The frequency comes back from the whole-number divisor: 1193181 / 1193 gives 1000 again.
  EXPECT_EQ(tones[tones.size() - 2].hz, 1193181u / 1193);
  EXPECT_EQ(tones.back().hz, 0u);
  EXPECT_GE(tones.back().atMicros - tones[tones.size() - 2].atMicros, 100000u);
}

TEST_F(Speaker, DelaysFollowTheClock) {
  CalibrateDelay();
  for (uint16_t ms : {0, 1, 250}) {
    uint64_t start = backend->NowMicros();
    DelayMs(ms);
    uint64_t passed = backend->NowMicros() - start;
    // A delay may run up to 20 ms over but not under, and that holds for 0 ms as well.
    EXPECT_GE(passed, uint64_t(ms) * 1000) << ms;
    EXPECT_LT(passed, uint64_t(ms) * 1000 + 20000) << ms;
  }
}

}  // namespace
