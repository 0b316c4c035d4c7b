// The whole-number routines of the fraction steps, on 16-bit integers as the bands hold them.
#pragma once

#include <cstdint>

// False when m < 2; otherwise true when some i from 2 to m divides both m and n.
bool HaveCommonFactor(int16_t m, int16_t n);
// Not HaveCommonFactor(q, p): a q below 2 makes any pair coprime.
bool AreCoprime(int16_t p, int16_t q);
// n/d in lowest terms for a positive d (a d below 2 is left as it is).
void ReduceFraction(int16_t& n, int16_t& d);
