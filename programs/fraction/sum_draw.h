// The numbers of one fraction sum: a/b + c/(bk), drawn at random as the bands need them.
#pragma once

#include <cstdint>
#include <string>

struct SumDraw {
  int16_t a = 1, b = 2, c = 1, k = 2;
  // 1: the common denominator is bk, the larger one; 2: it is b, and the second fraction is
  // shown as kc/kb, to be simplified.
  int kind = 1;
  bool swap = false;  // the second fraction is shown first
};

// b from 2 to 9; a and c from 1 to 9, coprime with b; k from 2 to 9, coprime with c. The kind
// from the run's exercise name ("FracSimp" 2, "FracMele" either, else 1); swapped half the time.
SumDraw DrawSum(const std::string& exerciseName);
