// The PC speaker through channel 2 of the interval timer (1,193,181 Hz input), and a delay in
// milliseconds. Callers decide whether sound is wanted (SoundOn). Delays sleep on the clock.
#pragma once

#include <cstdint>

// Kept for the start-up sequence; delays are timed by the clock, so it holds no loop count that
// could overflow on a fast machine.
extern uint16_t LoopsPerMs;

void SpeakerSoundInit();  // module start-up: CalibrateDelay
// Nothing below 19 Hz; a tone already sounding changes pitch without a new mode byte.
void SpeakerOn(uint16_t hz);
void SpeakerOff();
void DelayMs(uint16_t ms);  // sleeps; 0 returns at once
void CalibrateDelay();
