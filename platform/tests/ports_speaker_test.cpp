/*
 * Programs the speaker, the screen start and the printer as an old program would, mostly through
 * raw port writes, and checks the effect. Tones are read from the headless backend, the writes
 * themselves from the port log, and the scroll from gfx::DisplayStart.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/headless.h"
#include "platform/bios/clock.h"
#include "platform/bios/ports.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"

namespace {

class Ports : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetBackend(std::make_unique<platform::HeadlessBackend>());
    h_ = &platform::UseHeadless();
    h_->SetGuard(false);
    // Closes both speaker gate bits before the log is cleared, so this write does not shift the
    // log positions the tests look at.
    bios::OutPort(0x61, bios::InPort(0x61) & 0xFC);
    bios::ClearPortLog();
  }
  // The speaker programmed the classic way: gate on, mode B6h, divisor low then high.
  static void SpeakerOn(unsigned hz) {
    // The divisor must fit 16 bits, so 19 Hz (62799) is the lowest pitch possible here. 1000 Hz
    // gives 1193 = 04A9h, sent as A9h then 04h.
    uint16_t divisor = uint16_t(1193181 / hz);
    if ((bios::InPort(0x61) & 3) == 0) {
      bios::OutPort(0x61, bios::InPort(0x61) | 3);
      bios::OutPort(0x43, 0xB6);
    }
    bios::OutPort(0x42, divisor & 0xFF);
    bios::OutPort(0x42, divisor >> 8);
  }
  static void SpeakerOff() { bios::OutPort(0x61, bios::InPort(0x61) & 0xFC); }
  std::vector<unsigned> Hz() const {
    std::vector<unsigned> v;
    for (auto& t : h_->Tones()) v.push_back(t.hz);
    return v;
  }
  platform::HeadlessBackend* h_ = nullptr;
};

TEST_F(Ports, TimerChannelTwoAndTheGateMakeTones) {
  SpeakerOn(1000);
  SpeakerOn(440);  // already sounding: a new pitch, no new mode byte
  SpeakerOff();
  SpeakerOn(19);
  SpeakerOff();
  // 1193181 / 1193 and 1193181 / 2711, as the timer divides.
  EXPECT_EQ(Hz(), (std::vector<unsigned>{1000, 440, 0, 19, 0}));
  const auto& log = bios::PortLog();
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ(log[1].port, 0x43);
  EXPECT_EQ(log[2].value, 0xA9);
  EXPECT_EQ(log[3].value, 0x04);
  int modeBytes = 0;
  for (auto& w : log) modeBytes += w.port == 0x43;
  // 1000 and 19 start from silence and send the mode byte; 440 finds the gate open and sends the
  // divisor alone.
  EXPECT_EQ(modeBytes, 2);
}

TEST_F(Ports, TheSpeakerNeedsBothGateBits) {
  bios::OutPort(0x61, 1);  // the timer gate without the speaker data
  bios::OutPort(0x43, 0xB6);
  bios::OutPort(0x42, 0xA9);
  bios::OutPort(0x42, 0x04);
  EXPECT_TRUE(h_->Tones().empty());
  bios::OutPort(0x61, 3);  // sounds once the program waits, with the divisor it had
  bios::Sleep(1);
  EXPECT_EQ(Hz(), std::vector<unsigned>{1000});
  // Bit 0 is now clear while the speaker data bit stays set, and that is enough for silence, with
  // no wait needed.
  bios::OutPort(0x61, 2);
  EXPECT_EQ(Hz(), (std::vector<unsigned>{1000, 0}));
}

TEST_F(Ports, CrtStartAddressShakesTheScreen) {
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  ASSERT_EQ(GraphResult(), grOk);
  bios::OutPort(0x3D4, 0x0D);
  // A row of 640 pixels takes 80 bytes in each plane, so 163 moves the picture by two rows and
  // three bytes, or 24 pixels.
  bios::OutPort(0x3D5, 2 * 80 + 3);
  EXPECT_EQ(gfx::DisplayStart(), 163u);
  EXPECT_EQ(bios::InPort(0x3D5), 163);
  bios::OutPort(0x3D4, 0x0D);
  bios::OutPort(0x3D5, 0);
  EXPECT_EQ(gfx::DisplayStart(), 0u);
  CloseGraph();
}

TEST_F(Ports, NoPrinterIsEverReady) {
  EXPECT_EQ(bios::PrinterStatus(), bios::kPrinterNotReady);
  EXPECT_FALSE(bios::PrinterWrite("page"));
}

}  // namespace
