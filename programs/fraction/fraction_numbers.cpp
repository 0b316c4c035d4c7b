/*
 * Both routines use trial division from 2 up and take no gcd.
 */
#include "programs/fraction/fraction_numbers.h"

bool HaveCommonFactor(int16_t m, int16_t n) {
  if (m < 2) return false;
  for (int i = 2; i <= m; ++i)
    if (m % i == 0 && n % i == 0) return true;
  return false;
}

bool AreCoprime(int16_t p, int16_t q) {
  return !HaveCommonFactor(q, p);
}

void ReduceFraction(int16_t& n, int16_t& d) {
  int i = 2;
  // i stays put after a division, so repeated factors go too: 8/12 becomes 4/6, then 2/3.
  while (i <= d) {
    if (d % i == 0 && n % i == 0) {
      d = int16_t(d / i);
      n = int16_t(n / i);
    } else {
      ++i;
    }
  }
}
