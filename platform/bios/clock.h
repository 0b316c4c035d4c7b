// The BIOS clock tick: 18.2 a second, counted from the ticks since midnight at start-up; it
// never wraps during a run.
#pragma once

#include <cstdint>

namespace bios {

constexpr uint32_t kTicksPerDay = 0x1800B0;

uint32_t Ticks();
// Sleeps for ms milliseconds (the virtual clock jumps in headless); presents and pumps events.
void Sleep(int ms);
// Waits for the next host event for at most one tick: what a loop does when a poll found nothing.
void IdleWait();

}  // namespace bios
