/*
 * Draws each number again until it fits the ones before it, so the order b, a, c, k matters.
 */
#include "programs/fraction/sum_draw.h"

#include "programs/fraction/fraction_numbers.h"
#include "shell/random.h"

SumDraw DrawSum(const std::string& exerciseName) {
  SumDraw s;
  s.b = int16_t(2 + Random(8));
  do s.a = int16_t(1 + Random(9));
  while (!AreCoprime(s.b, s.a));
  do s.c = int16_t(1 + Random(9));
  while (!AreCoprime(s.b, s.c));
  // With c coprime to b and to k, c/(bk) is already irreducible.
  do s.k = int16_t(2 + Random(8));
  while (!AreCoprime(s.k, s.c));
  if (exerciseName == "FracSimp")
    s.kind = 2;
  else if (exerciseName == "FracMele")
    s.kind = 1 + Random(2);
  else
    s.kind = 1;
  s.swap = Random(2) == 1;
  return s;
}
