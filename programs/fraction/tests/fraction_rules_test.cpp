// The whole-number routines, the modes of the first parameter, and the sums the bands draw.
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "programs/fraction/fraction_app.h"
#include "programs/fraction/fraction_numbers.h"
#include "programs/fraction/fraction_sum_view.h"
#include "programs/fraction/sum_steps.h"
#include "shell/random.h"

namespace {

// The pairs lie on both sides of the cutoff at 2, and the coprime checks pass their arguments the
// other way round, as AreCoprime does inside.
TEST(FractionNumbers, CommonFactorsAndReduction) {
  EXPECT_TRUE(HaveCommonFactor(4, 6));
  EXPECT_FALSE(HaveCommonFactor(1, 6));
  EXPECT_FALSE(HaveCommonFactor(0, 6)) << "below 2 there is no factor to share";
  EXPECT_TRUE(HaveCommonFactor(3, 3));
  EXPECT_FALSE(HaveCommonFactor(8, 9));
  EXPECT_TRUE(AreCoprime(9, 8));
  EXPECT_FALSE(AreCoprime(6, 4));
  EXPECT_TRUE(AreCoprime(6, 1)) << "a q below 2 makes any pair coprime";

  // Each row is n/d, then the expected result. 64/96 needs the factor 2 five times over; 0/4
  // becomes 0/1 because every i divides 0; 7/1 never enters the loop.
  struct Case {
    int16_t n, d, rn, rd;
  } cases[] = {{12, 18, 2, 3}, {3, 4, 3, 4}, {10, 16, 5, 8}, {3, 3, 1, 1},
               {64, 96, 2, 3}, {0, 4, 0, 1}, {7, 1, 7, 1}};
  for (const Case& c : cases) {
    int16_t n = c.n, d = c.d;
    ReduceFraction(n, d);
    EXPECT_EQ(n, c.rn) << c.n << "/" << c.d;
    EXPECT_EQ(d, c.rd) << c.n << "/" << c.d;
  }
}

// "/25" counts as "/2", while a missing slash, a lone slash, an empty parameter or a pupil's name
// gives "FracComp".
TEST(FractionModes, OnlyTheFirstTwoCharactersCount) {
  struct Case {
    const char* param;
    const char* mode;
  } cases[] = {{"/1", "FracComp"}, {"/2", "FracSimp"}, {"/25", "FracSimp"}, {"/3", "FracMele"},
               {"2", "FracComp"},  {"", "FracComp"},   {"ZOE", "FracComp"}, {"/", "FracComp"}};
  for (const Case& c : cases) EXPECT_EQ(FractionMode(c.param), c.mode) << c.param;
}

// Over many seeded bands of each mode: the drawn numbers keep their ranges and coprimes, the
// band shows a/b and c/(bk) (or a/b and kc/kb), possibly swapped, and nothing a pupil reads or
// writes needs more than two digits.
TEST(FractionSums, GenerationKeepsItsRules) {
  for (const char* mode : {"FracComp", "FracSimp", "FracMele"}) {
    std::set<int> kinds;
    std::set<bool> swaps;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
      // A fixed seed makes each draw repeatable, and the trace below names the mode and seed of a
      // failure.
      SetFixedSeed(seed);
      Randomize();
      const SumDraw s = DrawSum(mode);
      SCOPED_TRACE(std::string(mode) + " seed " + std::to_string(seed));
      ASSERT_GE(s.b, 2);
      ASSERT_LE(s.b, 9);
      ASSERT_GE(s.a, 1);
      ASSERT_LE(s.a, 9);
      ASSERT_GE(s.c, 1);
      ASSERT_LE(s.c, 9);
      ASSERT_GE(s.k, 2);
      ASSERT_LE(s.k, 9);
      EXPECT_EQ(std::gcd(s.a, s.b), 1);
      EXPECT_EQ(std::gcd(s.c, s.b), 1);
      EXPECT_EQ(std::gcd(s.k, s.c), 1);
      // Collected over all the seeds, since a single draw cannot show that both kinds and both
      // orders occur.
      kinds.insert(s.kind);
      swaps.insert(s.swap);

      // The constructor alone fills the fields checked below, so the band is neither drawn nor
      // sent events.
      FractionSumView band(0, 0, 639, 45, 10, 1, s);
      const int d = s.b * s.k;
      // The shown fractions are worked out again from the draw, apart from the band's own
      // arithmetic; the swap must move numerator and denominator together.
      int n1 = s.a, d1 = s.b, n2 = s.kind == 2 ? s.k * s.c : s.c, d2 = d;
      if (s.swap) {
        std::swap(n1, n2);
        std::swap(d1, d2);
      }
      EXPECT_EQ(band.FirstNum, n1);
      EXPECT_EQ(band.FirstDen, d1);
      EXPECT_EQ(band.SecondNum, n2);
      EXPECT_EQ(band.SecondDen, d2);
      // Over the common denominator the two fractions keep their values, and add up.
      auto* step = dynamic_cast<CommonDenominatorStep*>(band.Step);
      // An assertion, because the lines below read through the pointer.
      ASSERT_NE(step, nullptr);
      const int common = s.kind == 2 ? s.b : d;
      EXPECT_EQ(step->Expected1.Den, common);
      EXPECT_EQ(step->Expected2.Den, common);
      // Cross products compare the values without division: 1/4 over 8 must give 2, as 2 * 4 = 1 *
      // 8. Pairing each expected numerator with the fraction shown in its place also catches a
      // swap made on one side only.
      EXPECT_EQ(step->Expected1.Num * band.FirstDen, band.FirstNum * common);
      EXPECT_EQ(step->Expected2.Num * band.SecondDen, band.SecondNum * common);
      // SumNum must hold the total from the start, while the step keeps the separate numerators.
      EXPECT_EQ(band.SumNum, step->Expected1.Num + step->Expected2.Num);
      EXPECT_EQ(band.SumDen, common);
      EXPECT_EQ(band.StepCount, 0);
      // Two digits are what a cell holds. The largest total comes from a = 9, k = 9 and c = 8: 81
      // + 8 = 89.
      for (int v : {int(band.FirstNum), int(band.FirstDen), int(band.SecondNum),
                    int(band.SecondDen), int(band.SumNum), int(band.SumDen)})
        EXPECT_LE(v, 99);
    }
    const std::string m = mode;
    const std::set<int> want = m == "FracComp"   ? std::set<int>{1}
                               : m == "FracSimp" ? std::set<int>{2}
                                                 : std::set<int>{1, 2};
    // The sets must match exactly: the mixed mode has to produce both kinds, and the other two
    // modes no kind but their own.
    EXPECT_EQ(kinds, want) << mode;
    EXPECT_EQ(swaps.size(), 2u) << mode;
  }
  // Cleared so that tests run later in the same process do not inherit the last seed.
  ClearFixedSeed();
}

}  // namespace
