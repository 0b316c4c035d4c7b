#include "shell/random.h"

#include "platform/bios/clock.h"

uint32_t RandSeed = 0;

namespace {
bool fixed = false;
uint32_t fixedSeed = 0;

// A 32-bit linear congruential step, as the suite's compiler used.
uint32_t Step() {
  RandSeed = RandSeed * 134775813u + 1u;
  return RandSeed;
}
}  // namespace

void SetFixedSeed(uint32_t seed) {
  fixed = true;
  fixedSeed = seed;
}

void ClearFixedSeed() {
  fixed = false;
}

void Randomize() {
  if (fixed) {
    RandSeed = fixedSeed;
    return;
  }
  // From the time of day, as the suite's compiler seeded it, read through the platform: a
  // headless run, whose day starts at a fixed hour on a virtual clock, deals the same
  // exercises each time, so a script can play them.
  RandSeed = bios::Ticks() * 2654435761u ^ uint32_t(bios::Micros());
}

int Random(int n) {
  if (n <= 0) return 0;
  return int((uint64_t(Step()) * uint64_t(n)) >> 32);
}

double RandomReal() {
  return double(Step()) / 4294967296.0;
}
