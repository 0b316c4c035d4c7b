#include "ui/calculator_engine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

uint16_t CommandOf(const std::string& key) {
  if (key.size() == 1 && key[0] >= '0' && key[0] <= '9')
    return uint16_t(cmCalcDigit0 + key[0] - '0');
  static const struct {
    const char* key;
    uint16_t command;
  } table[] = {{".", cmCalcPoint},      {"=", cmCalcEquals},    {"C", cmCalcClear},
               {"<", cmCalcBack},       {"MR+", cmCalcMemAdd},  {"MR-", cmCalcMemSub},
               {"MR", cmCalcMemRecall}, {"MC", cmCalcMemClear}, {"+", cmCalcAdd},
               {"-", cmCalcSub},        {"*", cmCalcMul},       {"/", cmCalcDiv},
               {"±", cmCalcSign}};
  for (const auto& t : table)
    if (key == t.key) return t.command;
  ADD_FAILURE() << "no key " << key;
  return 0;
}

// Keys separated by blanks; returns the sign and the display as the owner reads them.
std::string Press(CalculatorEngine& c, const std::string& keys) {
  std::istringstream in(keys);
  std::string k;
  while (in >> k) c.Execute(CommandOf(k));
  return (c.Sign == '-' ? "-" : "") + c.Display;
}

TEST(CalculatorEngine, KeySequencesGiveTheDisplay) {
  const struct {
    const char* keys;
    const char* shown;
  } cases[] = {
      {"1 + 2 =", "3"},
      {"1 + 2 = =", "3"},     // no pending operation repeats
      {"2 + 3 * 4 =", "20"},  // operators act in the order typed
      {"0 . 1 + 0 . 2 =", "0.3"},
      {"1 / 3 =", "0.3333333333"},
      {"2 / 3 =", "0.6666666667"},
      {"7 / 0 =", "Error"},
      {"7 / 0 = 5", "5"},  // the next digit starts a new entry
      {"7 / 0 = <", "0"},
      {"5 ± + 3 =", "-2"},
      {"5 MR+ 3 MR+ MR", "8"},
      {"5 MR+ 3 MR- MR", "2"},
      {"5 MR+ MR 1", "51"},  // digits after a recall are appended to it
      {"5 MR+ C MR", "0"},   // C clears the memory too
      {"5 MR+ 9 MC MR", "0"},
      {"9 MR+ 4 MC", "4"},  // MC leaves the display
      {"1 2 3 < <", "1"},
      {"1 2 < < <", "0"},
      {". 5 . 5", "0.55"},  // one point only
      {"0 0 7", "7"},
      {"3 - 5 =", "-2"},
      {"1 . 5 * 2 =", "3"},
      {"1 ± ±", "1"},
      {"1 0 0 0 0 0 0 0 * 1 0 0 0 0 0 0 0 0 0 =", "Error"},  // 1e16: no room for it
      {"1 2 3 4 5 6 7 8 * 1 0 0 0 0 0 0 0 0 =", "1234567800000000"},
      {"1 2 3 4 5 6 7 8 9 . 1 2 3 4 5 + 0 =", "123456789.12345"},  // rounded, not cut
      {"0 . 0 0 0 0 0 0 0 0 0 0 1 ± + 0 =", "0"},                  // too small to show: no lone "-"
  };
  for (const auto& c : cases) {
    CalculatorEngine calc;
    EXPECT_EQ(Press(calc, c.keys), c.shown) << c.keys;
  }
}

TEST(CalculatorEngine, DivisionByZeroLeavesTheNewOperatorAndNoAccumulator) {
  CalculatorEngine c;
  Press(c, "7 / 0 +");
  EXPECT_EQ(c.Display, "Error");
  EXPECT_EQ(c.Mode, calcError);
  EXPECT_EQ(c.PendingOp, cmCalcAdd);
  EXPECT_EQ(c.Accumulator, 0);
  EXPECT_EQ(Press(c, "4 ="), "4");
}

TEST(CalculatorEngine, EntryLengthStopsAtWhatTheDisplayShows) {
  CalculatorEngine c;
  const std::string keys = "1 2 3 4 5 6 7 8 9 1 2 3 4 5 6 7 8 9";
  EXPECT_EQ(Press(c, keys), "1234567891234567");
  EXPECT_EQ(c.DisplayLine(), " 1234567891234567");
  c.Execute(cmCalcSign);
  EXPECT_EQ(c.DisplayLine(), "-1234567891234567");
  EXPECT_EQ(c.DisplayLine().size(), 17u);
}

TEST(CalculatorEngine, DisplayLineRightAlignsWithTheSignBeforeTheNumber) {
  CalculatorEngine c;
  EXPECT_EQ(c.DisplayLine(), std::string(16, ' ') + "0");
  Press(c, "4 2 ±");
  EXPECT_EQ(c.DisplayLine(), std::string(14, ' ') + "-42");
  EXPECT_EQ(c.Sign, '-');
  EXPECT_EQ(c.Display, "42");  // what GO hands over: the digits without their sign
  Press(c, "C");
  EXPECT_EQ(c.Mode, calcNewEntry);
  EXPECT_EQ(c.Sign, ' ');
}

}  // namespace
