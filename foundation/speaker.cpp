#include "foundation/speaker.h"

#include "platform/bios/clock.h"
#include "platform/bios/ports.h"

uint16_t LoopsPerMs = 55;

namespace {
constexpr uint32_t kTimerHz = 1193181;
}

void SpeakerSoundInit() {
  CalibrateDelay();
}

void SpeakerOn(uint16_t hz) {
  if (hz < 19) return;
  uint16_t divisor = uint16_t(kTimerHz / hz);
  uint8_t gate = bios::InPort(0x61);
  if ((gate & 3) == 0) {
    bios::OutPort(0x61, uint8_t(gate | 3));
    bios::OutPort(0x43, 0xB6);
  }
  bios::OutPort(0x42, uint8_t(divisor & 0xFF));
  bios::OutPort(0x42, uint8_t(divisor >> 8));
}

void SpeakerOff() {
  bios::OutPort(0x61, uint8_t(bios::InPort(0x61) & ~3u));
}

void DelayMs(uint16_t ms) {
  if (ms != 0) bios::Sleep(ms);
}

void CalibrateDelay() {
  // Nothing to measure: DelayMs sleeps for the time asked. One tick's worth of milliseconds
  // stands in for the count of a machine of the time.
  LoopsPerMs = 55;
}
