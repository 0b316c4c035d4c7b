/*
 * Checks the arithmetic behind the formulas: 48-bit reals, one rounding per operation, and
 * failures kept as a pending code. A failing primitive yields 0 and sets the code;
 * MathErrorOccurred collects it, after which LastMathError and GetMathErrorText describe it. That
 * state is shared, so the fixture clears it around a test and Compute around a single computation.
 * The four basic operations are compared bit for bit with a reference built on 128-bit integers,
 * the other functions mostly with known values within a tolerance.
 */
#include "maths/safe_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "platform/cp437.h"

namespace {

// Runs one computation from a clean state and collects its code.
struct Outcome {
  Real value;
  uint16_t code;
};

Outcome Compute(const std::function<Real()>& f) {
  // Drops a code left by earlier work, which would otherwise make f yield 0.
  MathErrorOccurred();
  Real v = f();
  // Moves the code f left to where LastMathError reads it. When f succeeded this stores 0, so an
  // older failure does not show through.
  MathErrorOccurred();
  return {v, LastMathError()};
}

class SafeMath : public ::testing::Test {
 protected:
  void SetUp() override { MathErrorOccurred(); }
  // Keeps a code left pending by a test from reaching those that run later in the same process.
  void TearDown() override { MathErrorOccurred(); }
};

TEST_F(SafeMath, PendingErrorMakesLaterPrimitivesYieldZero) {
  EXPECT_EQ(SafeDiv(1, 0), 0);
  // This looks at the code without collecting it, so the calls below still run with the error
  // pending.
  EXPECT_EQ(PendingMathError(), kMathDivisionByZero);
  EXPECT_EQ(SafeAdd(2, 3), 0);
  EXPECT_EQ(SafeSqrt(4), 0);
  EXPECT_EQ(SafeRound(2.5), 0);
  // A later failure does not replace the first one.
  EXPECT_EQ(SafeLn(-1), 0);
  // The operations that cannot fail still compute.
  EXPECT_EQ(SafeNeg(2), -2);
  EXPECT_EQ(SafeAbs(-2), 2);
  EXPECT_EQ(SafeEnt(2.5), 2);
  EXPECT_EQ(SafeFrac(2.5), 0.5);
  EXPECT_TRUE(MathErrorOccurred());
  EXPECT_EQ(GetMathErrorText(), "Division par zéro."_cp);
  // The first call collected the code, so this one finds nothing and also empties the text.
  EXPECT_FALSE(MathErrorOccurred());
  EXPECT_EQ(GetMathErrorText(), "");
  EXPECT_EQ(SafeAdd(2, 3), 5);
}

TEST_F(SafeMath, ErrorTexts) {
  struct Case {
    std::function<Real()> f;
    const char* text;
  } cases[] = {
      {[] { return SafeDiv(1, 0); }, "Division par zéro."},
      {[] { return SafeExp(100); }, "Dépassement de capacité ."},
      {[] { return SafeSqrt(-1); }, "Opération non valide."},
      {[] { return SafeAdd(2, 2); }, ""},
  };
  for (const auto& c : cases) {
    Compute(c.f);
    EXPECT_EQ(GetMathErrorText(), cp437::FromUtf8(c.text));
  }
}

TEST_F(SafeMath, UnderflowIsAPlainZero) {
  // The product is 1e-40, below the smallest 48-bit magnitude, 2^-128 or about 2.9e-39.
  Outcome o = Compute([] { return SafeMul(1e-20, 1e-20); });
  EXPECT_EQ(o.value, 0);
  EXPECT_EQ(o.code, 0);
  o = Compute([] { return SafeDiv(1e-30, 1e30); });
  EXPECT_EQ(o.code, 0);
}

TEST_F(SafeMath, DispatchersIgnoreUnknownOperations) {
  EXPECT_EQ(ProtectedBinaryOp(2, 3, 5), 0);
  EXPECT_EQ(ProtectedFunction(2, 8), 0);
  EXPECT_EQ(PendingMathError(), 0);
  // The operands come first and the operation code last: code 2 gives 2 - 3 = -1, and function 7
  // below gives 3 for 9.
  EXPECT_EQ(ProtectedBinaryOp(2, 3, 2), -1);
  EXPECT_EQ(ProtectedFunction(9, 7), 3);
}

// The results that pupils meet are the 48-bit ones, rounded once per operation.
TEST_F(SafeMath, FortyBitResults) {
  // In plain doubles 0.1 + 0.2 differs from 0.3; rounded to 40 bits the two agree.
  EXPECT_EQ(SafeAdd(0.1, 0.2), Real(0.3));
  EXPECT_EQ(SafeDiv(0.3, 0.1), 3);
  EXPECT_EQ(SafeMul(4.35, 100), 435);
  EXPECT_EQ(SafeSqrt(2), Real(std::sqrt(2.0)));
  // 1 + (2^-40 + 2^-79): the double sum is exactly halfway, the true sum is above it.
  Real tiny = Real::FromExact(std::ldexp(1.0, -40) + std::ldexp(1.0, -79));
  EXPECT_EQ(SafeAdd(1, tiny).Value(), 1 + std::ldexp(1.0, -39));
  EXPECT_EQ(SafeSub(1, -tiny).Value(), 1 + std::ldexp(1.0, -39));
  // Kept for the end of the test, because the overflow code it leaves pending would turn later
  // sums into 0.
  EXPECT_EQ(SafeAdd(Real::Max(), Real::Max()), 0);
  EXPECT_EQ(PendingMathError(), kMathOverflow);
}

// An exact reference in integers: a value is M x 2^E with a 40-bit M. The exact result of an
// operation is rounded once to 40 bits, ties to even, then compared with ours.
struct Parts {
  bool neg;
  uint64_t m;
  int e;
};

// frexp gives a fraction in [0.5, 1), so scaling by 2^40 puts m in [2^39, 2^40) with no bits lost.
// For 1 the fraction is 0.5 and k is 1, hence m = 2^39 and e = -39. Zero gives m = 0.
Parts Split(Real r) {
  int k = 0;
  double f = std::frexp(std::fabs(r.Value()), &k);
  return {r < 0, static_cast<uint64_t>(std::ldexp(f, 40)), k - 40};
}

int BitLength(unsigned __int128 n) {
  int len = 0;
  while (n) {
    n >>= 1;
    ++len;
  }
  return len;
}

// The 48-bit value of (-1)^neg x n x 2^e with `sticky` set when non-zero bits lie below n.
double RoundExact(bool neg, unsigned __int128 n, int e, bool sticky) {
  if (n == 0) return 0;
  // Number of bits beyond the 40 that are kept; at zero or below, n already fits and needs no
  // rounding.
  int shift = BitLength(n) - 40;
  if (shift > 0) {
    unsigned __int128 rem = n & ((static_cast<unsigned __int128>(1) << shift) - 1);
    unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    n >>= shift;
    e += shift;
    // A tie goes to the even neighbour unless sticky shows the true value lies above it. For n =
    // 2^40 + 1 the shift is 1 and rem equals half: the kept 2^39 is even and stays, while 2^40 + 3
    // keeps the odd 2^39 + 1 and goes up. A carry to 2^40 needs no care, since a double holds it
    // exactly.
    if (rem > half || (rem == half && (sticky || (n & 1)))) ++n;
  }
  double v = std::ldexp(static_cast<double>(n), e);
  if (v < std::ldexp(1.0, -128)) v = 0;
  return neg ? -v : v;
}

double ExactAdd(Real a, Real b) {
  Parts x = Split(a), y = Split(b);
  if (x.m == 0) return b.Value();
  if (y.m == 0) return a.Value();
  // With the larger exponent in x the shift below is never negative. The operands drawn in this
  // test differ by at most 60 in exponent, so the shifted 40-bit significand takes 100 bits at
  // most and fits in 128.
  if (x.e < y.e) std::swap(x, y);
  unsigned __int128 big = static_cast<unsigned __int128>(x.m) << (x.e - y.e);
  unsigned __int128 small = y.m;
  if (x.neg == y.neg) return RoundExact(x.neg, big + small, y.e, false);
  if (big >= small) return RoundExact(x.neg, big - small, y.e, false);
  return RoundExact(y.neg, small - big, y.e, false);
}

double ExactMul(Real a, Real b) {
  Parts x = Split(a), y = Split(b);
  return RoundExact(x.neg != y.neg, static_cast<unsigned __int128>(x.m) * y.m, x.e + y.e, false);
}

double ExactDiv(Real a, Real b) {
  Parts x = Split(a), y = Split(b);
  // 40 bits shifted by 82 make 122, which still fits. The quotient then has at least 81 bits, so
  // the rounding bit lies inside it and a remainder matters just as the sticky flag. The divisor
  // must not be zero.
  unsigned __int128 num = static_cast<unsigned __int128>(x.m) << 82;
  return RoundExact(x.neg != y.neg, num / y.m, x.e - y.e - 82, num % y.m != 0);
}

TEST_F(SafeMath, OneRoundingPerOperation) {
  std::mt19937_64 gen(42);
  auto random_real = [&](int spread) {
    // Keeps 40 random bits and sets the top one, so the significand is normalised and the value
    // cannot be zero.
    uint64_t m = (gen() >> 24) | (uint64_t{1} << 39);
    if (gen() % 4 == 0) m &= ~uint64_t{0xFFFFF};  // short significands make exact ties
    // Magnitudes run from 2^-spread up to 2^(spread+1): for 30 that stays far from overflow and
    // underflow, which lets the loop expect no pending code.
    int e = static_cast<int>(gen() % (2 * spread + 1)) - spread - 39;
    double v = std::ldexp(static_cast<double>(m), e);
    return Real::FromExact(gen() % 2 ? -v : v);
  };
  for (int i = 0; i < 200000; ++i) {
    Real a = random_real(30), b = random_real(i % 2 ? 2 : 30);
    ASSERT_EQ(SafeAdd(a, b).Value(), ExactAdd(a, b)) << a.Value() << " + " << b.Value();
    ASSERT_EQ(SafeSub(a, b).Value(), ExactAdd(a, -b)) << a.Value() << " - " << b.Value();
    ASSERT_EQ(SafeMul(a, b).Value(), ExactMul(a, b)) << a.Value() << " * " << b.Value();
    ASSERT_EQ(SafeDiv(a, b).Value(), ExactDiv(a, b)) << a.Value() << " / " << b.Value();
    ASSERT_EQ(PendingMathError(), 0);
  }
}

TEST_F(SafeMath, DomainsAndValues) {
  const double pi = RealPi().Value();
  // Some codes differ from what the mathematical value suggests: th(100) is close to 1 and
  // exp(-100) close to 0, yet both report overflow. At the edge of its domain argth(1) is a
  // division by zero, while argth(2) is invalid.
  struct Case {
    const char* what;
    std::function<Real()> f;
    uint16_t code;
    double value;  // checked to 1e-9 when the code is 0
  } cases[] = {
      {"exp(100)", [] { return SafeExp(100); }, kMathOverflow, 0},
      {"exp(-100)", [] { return SafeExp(-100); }, kMathOverflow, 0},
      {"exp(-88.8)", [] { return SafeExp(-88.8); }, kMathOverflow, 0},
      {"exp(-80)", [] { return SafeExp(-80); }, 0, std::exp(-80.0)},
      {"ln(0)", [] { return SafeLn(0); }, kMathInvalid, 0},
      {"ln(-1)", [] { return SafeLn(-1); }, kMathInvalid, 0},
      {"sqrt(-1)", [] { return SafeSqrt(-1); }, kMathInvalid, 0},
      {"arcsin(2)", [] { return SafeArcSin(2); }, kMathInvalid, 0},
      {"arccos(-2)", [] { return SafeArcCos(-2); }, kMathInvalid, 0},
      {"argch(0.5)", [] { return SafeArgCh(0.5); }, kMathInvalid, 0},
      {"argth(-1)", [] { return SafeArgTh(-1); }, kMathInvalid, 0},
      {"argth(2)", [] { return SafeArgTh(2); }, kMathInvalid, 0},
      {"argth(1)", [] { return SafeArgTh(1); }, kMathDivisionByZero, 0},
      {"th(100)", [] { return SafeTh(100); }, kMathOverflow, 0},
      {"ch(100)", [] { return SafeCh(100); }, kMathOverflow, 0},
      {"sh(1)", [] { return SafeSh(1); }, 0, std::sinh(1.0)},
      {"ch(1)", [] { return SafeCh(1); }, 0, std::cosh(1.0)},
      {"th(0.5)", [] { return SafeTh(0.5); }, 0, std::tanh(0.5)},
      {"log(1000)", [] { return SafeLog(1000); }, 0, 3},
      {"log(0)", [] { return SafeLog(0); }, kMathInvalid, 0},
      {"tan(pi/4)", [] { return SafeTan(RealPi().Value() / 4); }, 0, 1},
      {"arcsin(1)", [] { return SafeArcSin(1); }, 0, pi / 2},
      {"arcsin(-1)", [] { return SafeArcSin(-1); }, 0, -pi / 2},
      {"arcsin(0.5)", [] { return SafeArcSin(0.5); }, 0, std::asin(0.5)},
      {"arccos(0)", [] { return SafeArcCos(0); }, 0, pi / 2},
      {"arccos(-1)", [] { return SafeArcCos(-1); }, 0, pi},
      {"arccos(1)", [] { return SafeArcCos(1); }, 0, 0},
      {"arccos(-0.5)", [] { return SafeArcCos(-0.5); }, 0, std::acos(-0.5)},
      {"argsh(1)", [] { return SafeArgSh(1); }, 0, 0.8813735870},
      {"argsh(-1)", [] { return SafeArgSh(-1); }, 0, -0.8813735870},
      {"argch(2)", [] { return SafeArgCh(2); }, 0, std::acosh(2.0)},
      {"argth(0.5)", [] { return SafeArgTh(0.5); }, 0, std::atanh(0.5)},
      {"round(2.5)", [] { return SafeRound(2.5); }, 0, 3},
      {"round(-2.5)", [] { return SafeRound(-2.5); }, 0, -3},
      {"round(2147483647)", [] { return SafeRound(2147483647.0); }, 0, 2147483647.0},
      {"round(-2147483648)", [] { return SafeRound(-2147483648.0); }, 0, -2147483648.0},
      {"round(3E9)", [] { return SafeRound(3e9); }, kMathInvalid, 0},
      {"round(-3E9)", [] { return SafeRound(-3e9); }, kMathInvalid, 0},
      {"ent(-2)", [] { return SafeEnt(-2); }, 0, -2},
      {"ent(-2.5)", [] { return SafeEnt(-2.5); }, 0, -3},
      {"ent(2.7)", [] { return SafeEnt(2.7); }, 0, 2},
      {"frac(-2.5)", [] { return SafeFrac(-2.5); }, 0, -0.5},
      {"abs(-0)", [] { return SafeAbs(0); }, 0, 0},
  };
  for (const auto& c : cases) {
    Outcome o = Compute(c.f);
    EXPECT_EQ(o.code, c.code) << c.what;
    if (c.code == 0) {
      // The tolerance is absolute up to magnitude 1 and relative above it; for pi it is about
      // 3.1e-9.
      EXPECT_NEAR(o.value.Value(), c.value, 1e-9 * std::max(1.0, std::fabs(c.value))) << c.what;
    } else {
      EXPECT_EQ(o.value, 0) << c.what;
    }
  }
  // The table allows a small difference; the two signs must mirror each other exactly.
  EXPECT_EQ(SafeArgSh(-1), -SafeArgSh(1));
  EXPECT_EQ(RealPi().Value(), 3.1415926535883045);
}

TEST_F(SafeMath, Power) {
  struct Case {
    double x, y;
    uint16_t code;
    double value;
  } cases[] = {
      {2, 10, 0, 1024},
      {2, -2, 0, 0.25},
      {0, 0, 0, 1},
      {5, 0, 0, 1},
      {-2, 3, 0, -8},
      {-2, 2, 0, 4},
      {4, 0.5, 0, 2},
      {0, -1, kMathDivisionByZero, 0},
      {-8, 1.0 / 3, kMathInvalid, 0},
      {0, 0.5, kMathInvalid, 0},
      {2, 127, kMathOverflow, 0},
      {2, 126, 0, std::ldexp(1.0, 126)},
      {1, 40000, 0, 1},             // a whole exponent beyond 32767 goes through the logarithm
      {2, -128, kMathOverflow, 0},  // the repeated product overflows before 1 / r
  };
  for (const auto& c : cases) {
    Outcome o = Compute([&] { return SafePower(c.x, c.y); });
    EXPECT_EQ(o.code, c.code) << c.x << "^" << c.y;
    // A failed power must be 0 and its rows list 0, so one check serves both outcomes.
    EXPECT_NEAR(o.value.Value(), c.value, 1e-9 * std::max(1.0, std::fabs(c.value)))
        << c.x << "^" << c.y;
  }
  // With a code already pending, even x^0 yields 0.
  SafeDiv(1, 0);
  EXPECT_EQ(SafePower(5, 0), 0);
}

double AlmostOne() {
  // The largest double below 1, that is 1 - 2^-53.
  return std::nextafter(1.0, 0.0);
}
double Half() {
  return 0.5;
}

TEST_F(SafeMath, RandomFactorStaysBelowOne) {
  SetRandomSource(AlmostOne);  // rounds to 1 in 48 bits: must be held below it
  // A factor of exactly 1 would return x itself. Inequality is tested instead of "less than"
  // because for -5 the result lies above x.
  for (double x : {1.0, 3.0, 1e10, 7.25, -5.0}) EXPECT_NE(SafeRandom(x), Real(x)) << x;
  EXPECT_LT(SafeRandom(1), 1);
  SetRandomSource(Half);
  EXPECT_EQ(SafeRandom(6), 3);
  // Takes the fixed source away again, so the draws below no longer come from Half.
  SetRandomSource(nullptr);
  for (int i = 0; i < 200; ++i) {
    Real r = SafeRandom(10);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 10);
  }
}

}  // namespace
