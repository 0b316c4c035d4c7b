// The slip's arithmetic in exact decimals: the salary as the slip takes it, the eight amounts,
// and the 0.05 rule on what the pupil typed.
#include "programs/wageslip/pay_amounts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "programs/wageslip/pay_slip_view.h"

namespace {

// The amounts as exact decimal texts, written here from first principles: x = base x rate is
// exact in millionths of a euro (cents x hundredths of a percent), then rounded to the cent
// with halves away from zero.
struct Reference {
  int64_t cents[8];
};

int64_t RoundMillionthsToCents(int64_t millionths) {
  return (millionths + 5000) / 10000;  // never negative here
}

Reference ReferenceOf(int64_t gross) {
  Reference r{};
  auto share = [](int64_t base, int64_t rate) { return RoundMillionthsToCents(base * rate); };
  r.cents[0] = share(gross, 780);
  r.cents[1] = share(gross, 605);
  r.cents[2] = share(gross, 252);
  r.cents[3] = share(gross - r.cents[0], 240);
  r.cents[4] = share(gross - r.cents[0], 50);
  r.cents[5] = r.cents[0] + r.cents[1] + r.cents[2] + r.cents[3] + r.cents[4];
  r.cents[6] = gross - r.cents[0] - r.cents[1];
  r.cents[7] = gross - r.cents[5];
  return r;
}

// "1292,25" in hundredths.
int64_t Cents(const std::string& text) {
  TypedAmount a;
  EXPECT_TRUE(ReadTypedAmount(text, a)) << text;
  EXPECT_FALSE(a.Rest) << text;
  return a.Negative ? -a.Hundredths : a.Hundredths;
}

}  // namespace

TEST(PayAmounts, TheSlipsOfTheExamples) {
  struct Case {
    const char* salary;  // as typed
    const char* shown;   // as the slip takes it
    const char* amounts[8];
  } cases[] = {
      {"1500", "1500", {"117", "90,75", "37,8", "33,19", "6,92", "285,66", "1292,25", "1214,34"}},
      {"2000", "2000", {"156", "121", "50,4", "44,26", "9,22", "380,88", "1723", "1619,12"}},
      {"1850",
       "1850",
       {"144,3", "111,93", "46,62", "40,94", "8,53", "352,32", "1593,77", "1497,68"}},
      // R.D.S. on 1009 is 5.045 exactly: 5,05 (a binary product lies just below the half).
      {"1094,36",
       "1094.36",
       {"85,36", "66,21", "27,58", "24,22", "5,05", "208,42", "942,79", "885,94"}},
      {"150,456", "150.45", {"11,74", "9,1", "3,79", "3,33", "0,69", "28,65", "129,61", "121,8"}},
  };
  for (const Case& c : cases) {
    const std::string shown = NormaliseSalary(c.salary);
    EXPECT_EQ(shown, c.shown);
    const int64_t gross = GrossOfSalary(shown);
    const PayAmounts got = ComputePayAmounts(gross);
    const Reference want = ReferenceOf(gross);
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(got[size_t(i)], Cents(c.amounts[i])) << c.salary << " field " << i + 1;
      EXPECT_EQ(want.cents[i], Cents(c.amounts[i])) << "reference " << c.salary << " " << i + 1;
    }
  }
  // Binary arithmetic rounds that half down: the reason for whole hundredths.
  EXPECT_EQ(std::round((1094.36 - 85.36) * 0.5), 504.0);
}

TEST(PayAmounts, EveryGrossUpToThreeThousandAgreesWithTheReference) {
  for (int64_t gross = 0; gross <= 300000; ++gross) {
    const PayAmounts got = ComputePayAmounts(gross);
    const Reference want = ReferenceOf(gross);
    for (int i = 0; i < 8; ++i)
      ASSERT_EQ(got[size_t(i)], want.cents[i]) << "gross " << gross << " field " << i + 1;
  }
}

TEST(PayAmounts, SalaryNormalisedAndRead) {
  struct Case {
    const char* typed;
    const char* shown;
    int64_t gross;
  } cases[] = {
      {"1500", "1500", 150000},
      {"150,456", "150.45", 15045},
      {"1,5", "1.5", 150},
      {"1500,", "1500.", 150000},
      {"12.3,4", "12.3.", 0},
      {",5", ".5", 0},
      {"0", "0", 0},
      {"9999999", "9999999", 999999900},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NormaliseSalary(c.typed), c.shown) << c.typed;
    EXPECT_EQ(GrossOfSalary(NormaliseSalary(c.typed)), c.gross) << c.typed;
  }
}

TEST(PayAmounts, AnAmountIsRightWithinFiveCents) {
  struct Case {
    const char* typed;
    int64_t expected;
    bool right;
  } cases[] = {
      {"117", 11700, true},
      {"117,00", 11700, true},
      {"117.04", 11700, true},
      {"117,05", 11700, true},
      {"116,95", 11700, true},
      {"117,050000", 11700, true},
      {"117,06", 11700, false},
      {"116,94", 11700, false},
      {"117,0500001", 11700, false},
      {"116,9499999", 11700, false},
      {"117,", 11700, true},
      {"", 11700, false},
      {"-117", 11700, false},
      {"1,1,7", 11700, false},
      {"11700", 11700, false},
      // Exactly five cents from an amount that binary fractions cannot hold either.
      {"1214,39", 121434, true},
      {"1214,29", 121434, true},
      {"1214,395", 121434, false},
      // A text that is no number counts as 0.
      {"", 0, true},
      {"1.2.3", 0, true},
      {"0,05", 0, true},
      {"-0,05", 0, true},
      {"-0,051", 0, false},
      {"0,06", 0, false},
      {"-12.5", -1250, true},
      {"99999999999999999999", 11700, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AmountIsRight(c.typed, c.expected), c.right) << c.typed << " for " << c.expected;
}

TEST(PayAmounts, TheScoreFallsWithTheFirstWrongField) {
  const int16_t want[8] = {0, 16, 28, 40, 52, 64, 76, 88};
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(ScoreOfWrongField(k), want[k - 1]) << "field " << k;
}
