#include "platform/bios/clock.h"

#include "platform/backend/backend.h"
#include "platform/bios/ports.h"

namespace bios {

namespace {
// The PC timer: 1,193,182 Hz divided by 65,536.
constexpr uint64_t kTimerHz = 1193182;
}  // namespace

uint32_t Ticks() {
  platform::Backend& b = platform::CurrentBackend();
  uint64_t us = b.NowMicros();
  return b.StartTicks() + uint32_t(us * kTimerHz / (65536ull * 1000000ull));
}

void Sleep(int ms) {
  SettlePorts();
  if (ms > 0) platform::SleepHost(ms);
}

void IdleWait() {
  SettlePorts();
  platform::PollHost(55);
}

}  // namespace bios
