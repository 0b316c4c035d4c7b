// Real arithmetic that never stops the program: a failing operation yields 0 and leaves an error
// code pending; every later protected primitive then yields 0 too, until the caller collects the
// first failure's code with MathErrorOccurred and shows GetMathErrorText.
#pragma once

#include <cstdint>
#include <string>

#include "maths/real.h"

enum : uint16_t {
  kMathMalformedNumber = 106,
  kMathDivisionByZero = 200,
  kMathOverflow = 205,
  kMathUnderflow = 206,  // never left pending: an underflow is a plain 0
  kMathInvalid = 207,
};

// LastMathError := PendingMathError; PendingMathError := 0; true when that code is not 0.
bool MathErrorOccurred();
// The text of LastMathError ("Division par zéro." ...), empty for 0 or an unknown code.
std::string GetMathErrorText();
uint16_t PendingMathError();
uint16_t LastMathError();

// The two dispatchers of the primitives: op 1 add, 2 subtract, 3 multiply, 4 divide; fn 1
// arctangent, 2 cosine, 3 sine, 4 logarithm, 5 exponential, 6 square, 7 square root. An unknown
// op or fn yields 0.
Real ProtectedBinaryOp(Real a, Real b, int op);
Real ProtectedFunction(Real x, int fn);

Real SafeAdd(Real a, Real b);
Real SafeSub(Real a, Real b);
Real SafeMul(Real a, Real b);
Real SafeDiv(Real a, Real b);
Real SafeArcTan(Real x);
Real SafeCos(Real x);
Real SafeSin(Real x);
Real SafeLn(Real x);
// Fails with overflow beyond the range and also for every x <= -128 ln 2.
Real SafeExp(Real x);
Real SafeSqr(Real x);
Real SafeSqrt(Real x);
// Halves away from zero; invalid outside the 32-bit signed range.
Real SafeRound(Real x);

// Built from the primitives, step by step, so a failure inside makes the rest yield 0.
Real SafeTan(Real x);
Real SafeCh(Real x);
Real SafeSh(Real x);
Real SafeTh(Real x);
Real SafeArcSin(Real x);
Real SafeArcCos(Real x);
Real SafeArgSh(Real x);
Real SafeArgCh(Real x);
Real SafeArgTh(Real x);
Real SafeLog(Real x);
Real SafePower(Real x, Real y);
// x times a uniform factor in [0, 1) that stays below 1 once rounded.
Real SafeRandom(Real x);

// Not bound by the pending code: they cannot fail.
Real SafeNeg(Real x);
Real SafeAbs(Real x);
Real SafeFrac(Real x);  // x minus its whole part toward zero
Real SafeEnt(Real x);   // the greatest whole number not above x

// The stored pi and pi/2.
Real RealPi();
Real RealHalfPi();

// Where SafeRandom draws its factors: the program's own generator, uniform in [0, 1). Without
// one, a generator of this module with a fixed seed is used.
using RandomSource = double (*)();
void SetRandomSource(RandomSource source);
