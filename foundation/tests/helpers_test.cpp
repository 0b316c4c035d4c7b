/*
 * Checks small helpers for text, files, the printer and number parsing, mostly by running tables
 * of inputs and expected results. The tables sit on the limits where behaviour changes, such as a
 * zero width, an empty text or the ends of the 32-bit range. Text with accents is converted to
 * code page 437 first, as the helpers work on single bytes.
 */
#include "foundation/helpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/backend/headless/headless.h"
#include "platform/cp437.h"
#include "tests/temp_folder.h"

namespace {

// The result has exactly the given width: short text gets spaces at the end, long text loses its
// end, and width 0 empties it.
TEST(Helpers, PadRightFillsOrCuts) {
  struct Case {
    const char* in;
    uint8_t width;
    const char* out;
  } cases[] = {{"abc", 5, "abc  "}, {"abcdef", 3, "abc"}, {"", 2, "  "}, {"abc", 0, ""}};
  for (const Case& c : cases) {
    std::string s = c.in;
    PadRight(s, c.width);
    EXPECT_EQ(s, c.out) << c.in;
  }
}

// Just the plain letters a to z change; "zoé" becomes "ZOé" and "à" stays.
TEST(Helpers, UpperCaseStrLeavesAccentedLetters) {
  std::string s = "élève zoé à l'école"_cp;
  UpperCaseStr(s);
  EXPECT_EQ(s, "éLèVE ZOé à L'éCOLE"_cp);
}

// Width is a minimum: -5 in width 3 gets one leading space, while 1234 in width 2 keeps its four
// digits.
TEST(Helpers, IntToStrWidthAlignsAndNeverCuts) {
  struct Case {
    int32_t value;
    uint8_t width;
    const char* out;
  } cases[] = {{-5, 3, " -5"},
               {1234, 2, "1234"},
               {7, 0, "7"},
               {100, 3, "100"},
               {-2147483647 - 1, 1, "-2147483648"}};
  for (const Case& c : cases) EXPECT_EQ(IntToStrWidth(c.value, c.width), c.out) << c.value;
}

// The line count is the number of carriage returns plus one, so "ab\rcdef\r" has an empty third
// line and a longest line of 4. An empty text still counts as one line.
TEST(Helpers, CountLinesCountsCarriageReturns) {
  struct Case {
    std::string text;
    uint16_t lines, maxLen;
  } cases[] = {{"", 1, 0},
               {"abc", 1, 3},
               {"ab\rcdef\r", 3, 4},
               {"\r\r", 3, 0},
               {std::string("a\nbc\rd", 6), 2, 4}};  // a LF is an ordinary character
  for (const Case& c : cases) {
    // Starting from 99 shows that both results are written even when the expected value is 0.
    uint16_t lines = 99, maxLen = 99;
    CountLines(c.text, lines, maxLen);
    EXPECT_EQ(lines, c.lines) << c.text;
    EXPECT_EQ(maxLen, c.maxLen) << c.text;
  }
}

TEST(Helpers, FileExistsOnlyForFilesThatOpen) {
  platform::UseHeadless();
  TempFolder temp;
  const std::filesystem::path dir = temp.Path();
  std::string file = (dir / "Exo1.AIR").string();
  // Opening for writing and closing at once leaves an empty file, so existence does not depend on
  // the size.
  if (FILE* f = std::fopen(file.c_str(), "wb")) std::fclose(f);
  EXPECT_TRUE(FileExists(file));
  EXPECT_TRUE(FileExists((dir / "EXO1.air").string()));  // as DOS: any case
  EXPECT_FALSE(FileExists((dir / "exo2.air").string()));
  EXPECT_FALSE(FileExists(dir.string()));  // a folder is no file
  EXPECT_FALSE(FileExists(""));
}

// The whole byte must equal 0x90. Testing just those two bits would wrongly accept 0xD0 and 0x98,
// which contain them along with another bit.
TEST(Helpers, PrinterReadyOnlyForStatus90h) {
  struct Case {
    uint8_t status;
    bool ready;
  } cases[] = {{0x90, true},  {0xD0, false}, {0x10, false},
               {0x80, false}, {0x98, false}, {0x00, false}};
  for (const Case& c : cases) EXPECT_EQ(PrinterReadyStatus(c.status), c.ready) << int(c.status);
  EXPECT_FALSE(PrinterReady());  // no printer here
}

}  // namespace

// The whole text must be a number: an empty text, a lone sign or a trailing dot is refused. The
// range is asymmetric, so 2147483648 fails while -2147483648 passes.
TEST(ReadWhole, DigitsWithAnOptionalSignIn32Bits) {
  struct Case {
    std::string text;
    bool ok;
    int32_t value;
  } cases[] = {
      {"307", true, 307},
      {"0", true, 0},
      {"-12", true, -12},
      {"+7", true, 7},
      {"", false, 0},
      {"307.", false, 0},
      {"3,0", false, 0},
      {"-", false, 0},
      {"2147483647", true, 2147483647},
      {"2147483648", false, 0},
      {"-2147483648", true, INT32_MIN},
      {"99999999999", false, 0},
  };
  for (const Case& c : cases) {
    int32_t value = 0;
    EXPECT_EQ(ReadWhole(c.text, value), c.ok) << c.text;
    // The value is checked on success alone; what a refused text leaves in it is not fixed here.
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}
