// The BIOS clock tick: 18.2 a second, counted from the ticks since midnight at start-up; it
// never wraps during a run.
#pragma once

#include <cstdint>

namespace bios {

constexpr uint32_t kTicksPerDay = 0x1800B0;

uint32_t Ticks();
// Microseconds since the clock started: the real clock, or the headless backend's virtual one.
uint64_t Micros();
// Sleeps for ms milliseconds (the virtual clock jumps in headless); presents and pumps events.
void Sleep(int ms);
// What a loop does when a poll found nothing: sleeps until the next host event, or until the
// earliest tick named with WakeAt since the last wait. A screen on which nothing changes with
// time sleeps until input.
void IdleWait();
// Names the tick at which what a loop shows or decides changes by itself (a held button's next
// report, a caret's next blink): the next IdleWait ends by then. Whoever polls the tick
// counter to decide something names the tick it waits for.
void WakeAt(uint32_t tick);
// The tick named for the next wait, when one was (tests).
bool NamedWake(uint32_t& tick);

}  // namespace bios
