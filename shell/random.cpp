#include "shell/random.h"

#include <chrono>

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
  auto now = std::chrono::system_clock::now().time_since_epoch();
  RandSeed = uint32_t(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

int Random(int n) {
  if (n <= 0) return 0;
  return int((uint64_t(Step()) * uint64_t(n)) >> 32);
}

double RandomReal() {
  return double(Step()) / 4294967296.0;
}
