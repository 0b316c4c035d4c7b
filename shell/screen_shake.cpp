/*
 * Displaces the picture by writing random values to one display register, and resets that register
 * to 0 at the end.
 */
#include "shell/screen_shake.h"

#include <cstdint>

#include "foundation/events.h"
#include "foundation/speaker.h"
#include "platform/bios/ports.h"
#include "shell/random.h"

namespace {

constexpr uint16_t kCrtIndex = 0x3D4, kCrtData = 0x3D5;
constexpr uint8_t kStartLow = 0x0D;
constexpr int kJolts = 6;
constexpr int kJoltMs = 32;

void SetStartLow(uint8_t offset) {
  // The index port chooses the register that the data port then writes, so this order matters.
  bios::OutPort(kCrtIndex, kStartLow);
  bios::OutPort(kCrtData, offset);
}

}  // namespace

void ShakeScreen() {
  for (int i = 0; i < kJolts; ++i) {
    // 0 to 2 lines of 80 bytes, then 1 to 3 bytes of 8 pixels: the line is drawn first.
    int lines = Random(3);
    // The offset runs from 1 to 2 * 80 + 3 = 163: it fits the byte and is never 0.
    SetStartLow(uint8_t(lines * 80 + Random(3) + 1));
    if (SoundOn) {
      for (int k = 0; k < kJoltMs; ++k) {
        SpeakerOn(uint16_t(Random(40) + 20));
        DelayMs(1);
      }
    } else {
      DelayMs(kJoltMs);
    }
  }
  SetStartLow(0);
  SpeakerOff();
}
