/*
 * Computes in double and rounds to 48-bit values, recording failures in two codes shared by the
 * module. A protected step runs only while pending is 0, so in the longer functions, which chain
 * such steps, the first failure keeps its code and the protected steps after it give 0.
 * MathErrorOccurred moves pending to last, where GetMathErrorText reads it, and so lets protected
 * arithmetic resume.
 */
#include "maths/safe_math.h"

#include <cmath>
#include <numbers>
#include <random>

#include "platform/cp437.h"

namespace {

uint16_t pending = 0;
uint16_t last = 0;

double DefaultRandom() {
  static std::mt19937_64 gen(20260101);
  return std::uniform_real_distribution<double>(0.0, 1.0)(gen);
}

RandomSource random_source = DefaultRandom;

// Rounds a double result (with the exact residue of its computation) into a code.
uint16_t Finish(double value, double error, Real& out) {
  // Round also refuses a NaN, which would be reported as an overflow; hence the argument checks
  // before the logarithm and the square root.
  return Real::Round(value, error, out) ? 0 : kMathOverflow;
}

// One protected step: skipped while a code is pending; a failure leaves its code pending and
// yields 0. `step` computes into its argument and returns 0 or a failure code.
template <class Step>
Real Protected(Step step) {
  if (pending != 0) return Real();
  Real r;
  uint16_t code = step(r);
  if (code == kMathUnderflow) code = 0;
  if (code != 0) {
    pending = code;
    return Real();
  }
  return r;
}

// err is the exact part of a + b that s lost, and needs these operations in this order. With a = 1
// and b = 2^-40 + 2^-79, s is 1 + 2^-40, halfway between two 48-bit values; err = 2^-79 sends it
// up to 1 + 2^-39.
uint16_t Add(double a, double b, Real& out) {
  double s = a + b;
  double bb = s - a;
  double err = (a - (s - bb)) + (b - bb);
  return Finish(s, err, out);
}

uint16_t Mul(double a, double b, Real& out) {
  double p = a * b;
  return Finish(p, std::fma(a, b, -p), out);
}

uint16_t Div(double a, double b, Real& out) {
  if (b == 0) return kMathDivisionByZero;
  double q = a / b;
  // The remainder tells on which side of q the true quotient lies, but a negative b reverses its
  // meaning, hence the sign change in the next step.
  double rem = std::fma(-q, b, a);
  return Finish(q, b > 0 ? rem : -rem, out);
}

uint16_t Sqrt(double x, Real& out) {
  if (x < 0) return kMathInvalid;
  double s = std::sqrt(x);
  return Finish(s, std::fma(-s, s, x), out);
}

}  // namespace

bool MathErrorOccurred() {
  last = pending;
  pending = 0;
  return last != 0;
}

std::string GetMathErrorText() {
  switch (last) {
    case kMathMalformedNumber:
      return "Nombre mal écrit."_cp;
    case kMathDivisionByZero:
      return "Division par zéro."_cp;
    case kMathOverflow:
      return "Dépassement de capacité ."_cp;
    case kMathInvalid:
      return "Opération non valide."_cp;
    default:
      return {};
  }
}

uint16_t PendingMathError() {
  return pending;
}
uint16_t LastMathError() {
  return last;
}

Real ProtectedBinaryOp(Real a, Real b, int op) {
  double x = a.Value(), y = b.Value();
  return Protected([&](Real& r) -> uint16_t {
    switch (op) {
      case 1:
        return Add(x, y, r);
      case 2:
        return Add(x, -y, r);
      case 3:
        return Mul(x, y, r);
      case 4:
        return Div(x, y, r);
      default:
        return 0;
    }
  });
}

Real ProtectedFunction(Real v, int fn) {
  double x = v.Value();
  return Protected([&](Real& r) -> uint16_t {
    switch (fn) {
      case 1:
        return Finish(std::atan(x), 0, r);
      case 2:
        return Finish(std::cos(x), 0, r);
      case 3:
        return Finish(std::sin(x), 0, r);
      case 4:
        if (x <= 0) return kMathInvalid;
        return Finish(std::log(x), 0, r);
      case 5:
        // From about -88.72 down, e^x is no larger than the smallest magnitude, 2^-128: x = -90
        // fails instead of giving 0.
        if (x <= -128 * std::numbers::ln2) return kMathOverflow;
        return Finish(std::exp(x), 0, r);
      case 6:
        return Mul(x, x, r);
      case 7:
        return Sqrt(x, r);
      default:
        return 0;
    }
  });
}

Real SafeAdd(Real a, Real b) {
  return ProtectedBinaryOp(a, b, 1);
}
Real SafeSub(Real a, Real b) {
  return ProtectedBinaryOp(a, b, 2);
}
Real SafeMul(Real a, Real b) {
  return ProtectedBinaryOp(a, b, 3);
}
Real SafeDiv(Real a, Real b) {
  return ProtectedBinaryOp(a, b, 4);
}
Real SafeArcTan(Real x) {
  return ProtectedFunction(x, 1);
}
Real SafeCos(Real x) {
  return ProtectedFunction(x, 2);
}
Real SafeSin(Real x) {
  return ProtectedFunction(x, 3);
}
Real SafeLn(Real x) {
  return ProtectedFunction(x, 4);
}
Real SafeExp(Real x) {
  return ProtectedFunction(x, 5);
}
Real SafeSqr(Real x) {
  return ProtectedFunction(x, 6);
}
Real SafeSqrt(Real x) {
  return ProtectedFunction(x, 7);
}

Real SafeRound(Real x) {
  return Protected([&](Real& r) -> uint16_t {
    double whole = std::round(x.Value());
    if (whole < -2147483648.0 || whole > 2147483647.0) return kMathInvalid;
    r = Real::FromExact(whole == 0 ? 0.0 : whole);
    return 0;
  });
}

Real SafeNeg(Real x) {
  return -x;
}
Real SafeAbs(Real x) {
  return x < 0 ? -x : x;
}

Real SafeFrac(Real x) {
  double v = x.Value();
  double f = v - std::trunc(v);  // exact: the fraction needs no more bits than x
  return Real::FromExact(f == 0 ? 0.0 : f);
}

Real SafeEnt(Real x) {
  double f = std::floor(x.Value());
  return Real::FromExact(f == 0 ? 0.0 : f);
}

Real RealPi() {
  return Real(std::numbers::pi);
}
Real RealHalfPi() {
  return Real(std::numbers::pi / 2);
}

Real SafeTan(Real x) {
  Real s = SafeSin(x);
  Real c = SafeCos(x);
  return SafeDiv(s, c);
}

Real SafeCh(Real x) {
  Real a = SafeExp(x);
  Real b = SafeExp(SafeNeg(x));
  return SafeDiv(SafeAdd(a, b), 2);
}

Real SafeSh(Real x) {
  Real a = SafeExp(x);
  Real b = SafeExp(SafeNeg(x));
  return SafeDiv(SafeSub(a, b), 2);
}

Real SafeTh(Real x) {
  Real a = SafeExp(x);
  Real b = SafeExp(SafeNeg(x));
  Real num = SafeSub(a, b);
  Real c = SafeExp(x);
  Real d = SafeExp(SafeNeg(x));
  Real den = SafeAdd(c, d);
  return SafeDiv(num, den);
}

Real SafeArcSin(Real x) {
  // At 1 and -1 the root is 0 and the division would fail. Beyond them, x = 2 asks for the root of
  // -3 and leaves kMathInvalid.
  if (x == 1) return RealHalfPi();
  if (x == -1) return -RealHalfPi();
  return SafeArcTan(SafeDiv(x, SafeSqrt(SafeSub(1, SafeSqr(x)))));
}

Real SafeArcCos(Real x) {
  if (x == 0) return RealHalfPi();
  Real r = SafeArcTan(SafeDiv(SafeSqrt(SafeSub(1, SafeSqr(x))), x));
  // The arctangent is not positive here; adding pi brings the angle above pi/2: for x = -0.5,
  // -1.047 becomes 2.094.
  if (x < 0) r = SafeAdd(RealPi(), r);
  return r;
}

Real SafeArgSh(Real x) {
  Real s = SafeSqrt(SafeAdd(SafeSqr(x), 1));
  if (x >= 0) return SafeLn(SafeAdd(x, s));
  // For x = -100, x + s would cancel to about 0.005 and lose digits; s - x is about 200.005.
  return SafeNeg(SafeLn(SafeSub(s, x)));
}

Real SafeArgCh(Real x) {
  return SafeLn(SafeAdd(x, SafeSqrt(SafeSub(SafeSqr(x), 1))));
}

Real SafeArgTh(Real x) {
  Real num = SafeAdd(1, x);
  Real den = SafeSub(1, x);
  return SafeMul(0.5, SafeLn(SafeDiv(num, den)));
}

Real SafeLog(Real x) {
  Real a = SafeLn(x);
  Real b = SafeLn(10);
  return SafeDiv(a, b);
}

Real SafePower(Real x, Real y) {
  // Whole exponents multiply repeatedly, so a negative base works: (-2)^3 is -8, while (-2)^0.5
  // fails in the logarithm. The bound keeps the int16_t cast in range.
  if (SafeFrac(y) == 0 && SafeAbs(y) < 32767) {
    int n = static_cast<int16_t>(y.Value());
    Real r = 1;
    for (int i = 0; i < std::abs(n) && pending == 0; ++i) r = SafeMul(r, x);
    // With a code pending beforehand the loop never runs and r is still 1; this returns 0 instead.
    if (pending != 0) return Real();
    return n > 0 ? r : SafeDiv(1, r);
  }
  return SafeExp(SafeMul(y, SafeLn(x)));
}

Real SafeRandom(Real x) {
  Real r = random_source();
  // Rounding to 40 bits can lift a draw such as 1 - 2^-53 to 1; the largest 48-bit value below 1,
  // 1 - 2^-40, replaces it.
  if (r >= 1) r = Real::FromExact(1 - std::ldexp(1.0, -Real::kSignificantBits));
  if (r < 0) r = 0;
  return SafeMul(x, r);
}

void SetRandomSource(RandomSource source) {
  // Once put back, the default generator continues its sequence rather than starting again, as its
  // state is static.
  random_source = source ? source : DefaultRandom;
}
