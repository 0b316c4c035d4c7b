// Where pixels, keys, clicks and tones come from and go to. The SDL backend is a real window;
// the headless one keeps everything in memory with scripted input and a virtual clock.
// Program and library code never names a backend: it goes through the bios/ and dos/ services.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {

class Backend {
 public:
  virtual ~Backend() = default;
  virtual const char* Name() const = 0;

  // Opens the display for the graphics mode; false when there is none.
  virtual bool OpenDisplay(int width, int height) = 0;
  virtual void CloseDisplay() = 0;

  // Presents the visual page when it changed, then takes waiting host events into the keyboard
  // buffer and the mouse queue. When nothing was waiting and waitMs > 0, waits up to waitMs for
  // the next host event (never a busy loop).
  virtual void Poll(int waitMs) = 0;
  // The idle wait of a loop: presents, then sleeps until a host event comes or the clock
  // reaches untilMicros (0: no deadline, only input wakes it), and takes what came as Poll
  // does. By default (and in headless, whose virtual clock moves as for Poll(55)) it is
  // Poll(55).
  virtual void Wait(uint64_t untilMicros);

  // Monotonic clock in microseconds since the backend started (virtual in headless).
  virtual uint64_t NowMicros() = 0;
  // Sleeps (advances the virtual clock in headless), presenting and pumping events meanwhile.
  virtual void SleepMs(int ms) = 0;

  // The speaker: a square wave of hz, 0 = silence.
  virtual void Tone(unsigned hz) = 0;

  // BIOS ticks since midnight when the clock started (the headless backend gives a fixed one).
  virtual uint32_t StartTicks();
};

// The backend in use, made at first use from QUARMELO_BACKEND ("sdl", the default, or
// "headless").
Backend& CurrentBackend();
// Replaces the backend (tests); returns the previous one.
std::unique_ptr<Backend> SetBackend(std::unique_ptr<Backend> backend);

// The current backend's Poll, Wait and SleepMs as the bios services call them: a program
// interrupted or terminated by a signal ends right after, from its own loop
// (process::EndIfSignalled).
void PollHost(int waitMs);
void WaitHost(uint64_t untilMicros);
void SleepHost(int ms);

}  // namespace platform
