#include "platform/bios/clock.h"

#include <algorithm>

#include "platform/backend/backend.h"
#include "platform/bios/ports.h"

namespace bios {

namespace {
// The PC timer: 1,193,182 Hz divided by 65,536.
constexpr uint64_t kTimerHz = 1193182;
bool wake = false;
uint32_t wakeTick = 0;  // the earliest tick named since the last wait
}  // namespace

uint32_t Ticks() {
  platform::Backend& b = platform::CurrentBackend();
  uint64_t us = b.NowMicros();
  return b.StartTicks() + uint32_t(us * kTimerHz / (65536ull * 1000000ull));
}

uint64_t Micros() {
  return platform::CurrentBackend().NowMicros();
}

void Sleep(int ms) {
  SettlePorts();
  if (ms > 0) platform::SleepHost(ms);
}

void WakeAt(uint32_t tick) {
  if (!wake || tick < wakeTick) wakeTick = tick;
  wake = true;
}

bool NamedWake(uint32_t& tick) {
  if (wake) tick = wakeTick;
  return wake;
}

void IdleWait() {
  SettlePorts();
  platform::Backend& b = platform::CurrentBackend();
  uint64_t until = 0;
  if (wake) {
    // The first microsecond at which Ticks() reads wakeTick (1: a tick already passed).
    uint32_t start = b.StartTicks();
    uint64_t n = wakeTick > start ? wakeTick - start : 0;
    until = std::max<uint64_t>(1, (n * 65536ull * 1000000ull + kTimerHz - 1) / kTimerHz);
  }
  wake = false;
  platform::WaitHost(until);
}

}  // namespace bios
