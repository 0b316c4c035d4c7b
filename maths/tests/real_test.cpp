#include "maths/real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Hex(const std::array<uint8_t, 6>& b) {
  char buf[13];
  for (int i = 0; i < 6; ++i) std::snprintf(buf + 2 * i, 3, "%02X", b[i]);
  return buf;
}

// Every pattern that Free Pascal's run-time library decoded (fixtures/real48_decode.pas made the
// file): our decode gives the same double, bit for bit, and our encode gives the bytes back.
TEST(Real48, DecodesAndEncodesLikeFreePascal) {
  std::ifstream in(QUARMELO_FIXTURES "/real48_decode.txt");
  ASSERT_TRUE(in) << "missing fixture";
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string pattern, bits;
    fields >> pattern >> bits;
    ASSERT_EQ(pattern.size(), 12u) << line;
    uint8_t bytes[6];
    for (int i = 0; i < 6; ++i) bytes[i] = std::stoul(pattern.substr(2 * i, 2), nullptr, 16);
    uint64_t want = std::stoull(bits, nullptr, 16);
    double value = Real::FromBytes(bytes).Value();
    uint64_t got = 0;
    std::memcpy(&got, &value, sizeof got);
    EXPECT_EQ(got, want) << line;
    // A zero exponent byte is 0 whatever follows; everything else round-trips exactly.
    std::string back = Hex(Real::FromBytes(bytes).ToBytes());
    EXPECT_EQ(back, bytes[0] == 0 ? "000000000000" : pattern) << line;
    ++count;
  }
  EXPECT_GT(count, 400);
}

TEST(Real48, KnownPatterns) {
  struct Case {
    double value;
    const char* bytes;
  } cases[] = {
      {1.0, "810000000000"},  {10.0, "840000000020"}, {0.5, "800000000000"},
      {-1.0, "810000000080"}, {0.0, "000000000000"},  {-0.0, "000000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(Hex(Real(c.value).ToBytes()), c.bytes) << c.value;
  EXPECT_EQ(Hex(Real::Max().ToBytes()), "FFFFFFFFFF7F");
  EXPECT_EQ(Hex(Real::MinPositive().ToBytes()), "010000000000");
}

TEST(Real48, RoundsToFortyBitsTiesToEven) {
  const double ulp = std::ldexp(1.0, -39);  // of values in [1, 2)
  struct Case {
    double in, out;
  } cases[] = {
      {1 + ulp / 4, 1},                      // below half: down
      {1 + ulp * 3 / 4, 1 + ulp},            // above half: up
      {1 + ulp / 2, 1},                      // tie, even stays
      {1 + ulp * 3 / 2, 1 + 2 * ulp},        // tie, odd goes up to even
      {-(1 + ulp * 3 / 2), -(1 + 2 * ulp)},  // the same for negatives
      {0.1, 0.10000000000002274},            // as Free Pascal stores 0.1
  };
  for (const auto& c : cases) EXPECT_EQ(Real(c.in).Value(), c.out) << c.in;
}

TEST(Real48, RangeEnds) {
  const double max = Real::Max().Value();
  EXPECT_EQ(max, std::ldexp(1.0, 127) - std::ldexp(1.0, 87));
  Real r;
  EXPECT_TRUE(Real::Round(max, 0, r));
  EXPECT_EQ(r.Value(), max);
  // Half an ulp above the largest rounds to 2^127: overflow.
  EXPECT_FALSE(Real::Round(max + std::ldexp(1.0, 86), 0, r));
  EXPECT_FALSE(Real::Round(NAN, 0, r));
  EXPECT_FALSE(Real::Round(INFINITY, 0, r));
  // The constructor holds an overflowing constant at the largest value.
  EXPECT_EQ(Real(1e39), Real::Max());
  EXPECT_EQ(Real(-1e39), -Real::Max());
  // Below the smallest magnitude is 0, without sign; what rounds up to it stays.
  const double min = Real::MinPositive().Value();
  EXPECT_EQ(Real(min * 0.75).Value(), 0.0);
  EXPECT_FALSE(std::signbit(Real(-min * 0.75).Value()));
  EXPECT_EQ(Real(min * (1 - std::ldexp(1.0, -45))).Value(), min);
  EXPECT_FALSE(std::signbit(Real(-0.0).Value()));
  EXPECT_FALSE(std::signbit((-Real(0)).Value()));
}

// A residue decides the double results that fall exactly halfway between two 48-bit values.
TEST(Real48, ResidueDecidesHalfwayDoubles) {
  const double half = std::ldexp(1.0, -40);
  Real r;
  ASSERT_TRUE(Real::Round(1 + half, 1e-30, r));
  EXPECT_EQ(r.Value(), 1 + 2 * half);
  ASSERT_TRUE(Real::Round(1 + half, -1e-30, r));
  EXPECT_EQ(r.Value(), 1.0);
  ASSERT_TRUE(Real::Round(-(1 + half), -1e-30, r));
  EXPECT_EQ(r.Value(), -(1 + 2 * half));
}

TEST(Real48, Parse) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {"0", true, 0},
      {"1.", true, 1},
      {"2.5", true, 2.5},
      {"2e3", true, 2000},
      {"2E+3", true, 2000},
      {"25E-1", true, 2.5},
      {"0.1", true, 0.10000000000002274},
      {"-3", true, -3},
      {"007", true, 7},
      {"1.7014118346E38", true, Real(1.7014118346e38).Value()},
      {"1E-50", true, 0},   // too small: 0 without error
      {"1E-400", true, 0},  // too small even for a double
      {"0E999999999999", true, 0},
      {"1.70141183461E38", false, 0},
      {"1E39", false, 0},
      {"1E400", false, 0},
      {"", false, 0},
      {".5", false, 0},
      {"2E", false, 0},
      {"2E+", false, 0},
      {"1.5.2", false, 0},
      {"1,5", false, 0},
      {"0x10", false, 0},
      {"inf", false, 0},
      {" 1", false, 0},
  };
  for (const auto& c : cases) {
    Real r = 99;
    EXPECT_EQ(Real::Parse(c.text, r), c.ok) << c.text;
    EXPECT_EQ(r.Value(), c.value) << c.text;
  }
}

// 1 + 2^-40 is halfway between two 48-bit values: the exact decimal text is a tie (to even),
// a text a hair above it must round up although its nearest double is the tie itself.
TEST(Real48, ParseRoundsOnceFromTheDecimalText) {
  Real r;
  ASSERT_TRUE(Real::Parse("1.0000000000009094947017729282379150390625", r));
  EXPECT_EQ(r.Value(), 1.0);
  ASSERT_TRUE(Real::Parse("1.00000000000090949470177292823791503906250000000001", r));
  EXPECT_EQ(r.Value(), 1 + std::ldexp(1.0, -39));
  ASSERT_TRUE(Real::Parse("1.00000000000090949470177292823791503906249999999999", r));
  EXPECT_EQ(r.Value(), 1.0);
}

}  // namespace
