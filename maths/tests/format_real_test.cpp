/*
 * Pins the text of numbers in two forms: FormatReal drops trailing zeros and changes to an
 * exponent for very large or small values, while FormatFixed keeps the decimals asked for. The
 * last test sends sums through the Safe functions first, so it covers arithmetic and formatting
 * together.
 */
#include "maths/format_real.h"

#include <gtest/gtest.h>

#include "maths/safe_math.h"

namespace {

// The exponent form begins at 1e11 and also takes 1e-11, while 99999999999.4 and 2e-11 are still
// written out. It puts a blank where a negative number has its minus. A value that rounds to zero
// loses its sign, and 9.999999999951e20 shows a carry into the exponent.
TEST(FormatReal, Table) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {0, 2, "0"},
      {0, 0, "0"},
      {3.14159, 2, "3.14"},
      {0.125, 2, "0.13"},  // halves away from zero
      {2.675, 2, "2.68"},  // from the 12 digits 2.67500000000, not from the binary value
      {-2.675, 2, "-2.68"},
      {-0.4, 0, "0"},
      {-0.001, 2, "0"},
      {0.004, 2, "0"},
      {0.005, 2, "0.01"},
      {2.5, 2, "2.5"},
      {3, 2, "3"},
      {1234.5, 2, "1234.5"},
      {12345.678, 2, "12345.68"},
      {-7, 0, "-7"},
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {0.99999, 2, "1"},
      {99.995, 2, "100"},
      {-0.6, 0, "-1"},
      {100, 0, "100"},
      {0.1, 20, "0.1"},
      {1.0 / 3, 10, "0.3333333333"},
      {2.0 / 3, 15, "0.666666666667"},  // 12 significant digits, then zeros dropped
      {99999999999.4, 0, "99999999999"},
      {2e-11, 12, "0.00000000002"},
      {1e12, 2, " 1.0000000000E+12"},
      {1e11, 2, " 1.0000000000E+11"},
      {123456789000, 2, " 1.2345678900E+11"},
      {-1e-12, 2, "-1.0000000000E-12"},
      {-0.000000000005, 2, "-5.0000000000E-12"},
      {1e-11, 2, " 1.0000000000E-11"},
      {1.7014118346031449e38, 2, " 1.7014118346E+38"},
      {2.9387358770557188e-39, 2, " 2.9387358771E-39"},
      {9.999999999951e20, 2, " 1.0000000000E+21"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatReal(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
  }
}

// Unlike FormatReal, a small negative value keeps its minus here: -0.01 with one decimal is
// "-0.0".
TEST(FormatFixed, KeepsEveryDecimal) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {1.5, 1, "1.5"},
      {-2, 1, "-2.0"},
      {0, 2, "0.00"},
      {0, 0, "0"},
      {0.125, 2, "0.13"},
      {2.675, 2, "2.68"},
      {-0.01, 1, "-0.0"},
      {30, 0, "30"},
      {1152921504606846976.0, 0, "1152921504610000000"},  // 2^60 from its 12 digits
      {1e-12, 13, "0.0000000000010"},
      {9.96, 1, "10.0"},
      {0.5, 0, "1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
  }
}

// The sums pupils type show the numbers they expect.
TEST(FormatReal, FortyBitSums) {
  // Plain double arithmetic leaves about 5.6e-17 here instead of zero.
  EXPECT_EQ(FormatReal(SafeSub(SafeAdd(0.1, 0.2), 0.3), 10), "0");
  EXPECT_EQ(FormatReal(SafeMul(1.1, 1.1), 10), "1.21");
  EXPECT_EQ(FormatReal(SafeDiv(1, 3), 2), "0.33");
  EXPECT_EQ(FormatReal(RealPi(), 10), "3.1415926536");
}

}  // namespace
