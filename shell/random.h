// The suite's random generator: Random(n) gives 0 .. n - 1. ExerciseApp seeds it once from the
// clock; tests seed it themselves for a repeatable sequence.
#pragma once

#include <cstdint>

extern uint32_t RandSeed;
void Randomize();  // seeds from the clock, or with the fixed seed when one is set
// Tests and the program harness: every later Randomize seeds with `seed` (repeatable runs).
void SetFixedSeed(uint32_t seed);
void ClearFixedSeed();
int Random(int n);    // 0 for n <= 0
double RandomReal();  // [0, 1)
