/*
 * Checks that numbers written with a comma, blanks or a trailing unit are read correctly, and that
 * text without a usable number counts as 0.
 */
#include "maths/number_text.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

TEST(NumberText, CleanedAsPupilsWriteThem) {
  struct Case {
    std::string text;
    double value;
  } cases[] = {
      {"12,5", 12.5},        {"12.5", 12.5},    {"12 , 5", 12.5}, {"12,5 cm²"_cp, 12.5},
      {"12,5 cm2", 0},       {" 7 ", 7},        {"cm", 0},        {"", 0},
      {"1 000,25", 1000.25}, {"12,5\r", 12.5},  {"douze", 0},     {" 7 , 25 ", 7.25},
      {"7,25 euros", 7.25},  {"007,250", 7.25},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberOfText(c.text), Real(c.value)) << c.text;
  // CleanNumberText changes its argument in place.
  std::string text = "12 , 5 cm²"_cp;
  CleanNumberText(text);
  EXPECT_EQ(text, "12.5");
}
