#include <algorithm>
#include <memory>
#include <string>

#include "tests/view_fixture.h"
#include "tests/view_test_support.h"
#include "ui/application.h"
#include "ui/calculator.h"
#include "ui/draw.h"

namespace {

// One key at a time, as a pupil types: keys typed while a button's command is pending are
// dropped on purpose. '~' is the sign key, '<' Backspace, '#' Del, '!' Enter, '_' Space.
std::string Typed(const std::string& keys) {
  std::string script;
  for (char c : keys) {
    switch (c) {
      case '~':
        script += "key 241\n";
        break;
      case '<':
        script += "key Backspace\n";
        break;
      case '#':
        script += "key Del\n";
        break;
      case '!':
        script += "key Enter\n";
        break;
      case '_':
        script += "key Space\n";
        break;
      default:
        script += std::string("text ") + c + "\n";
    }
    script += "wait 8\n";  // past the button's pressed look
  }
  return script;
}

class CalculatorView : public uitest::BoardTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(BoardTest::SetUp());
    calc = new Calculator(400, 100);
    board->Insert(calc);
    board->Show();
    calc->Select();
  }
  std::string Shown() const { return (calc->Sign == '-' ? "-" : "") + calc->Display; }
  Calculator* calc;
};

TEST_F(CalculatorView, KeysWorkAsTheButtonsHotkeys) {
  const struct {
    const char* keys;
    const char* shown;
  } cases[] = {
      {"1+2=", "3"},     {"2+3*4!", "20"}, {"0.1+0.2=", "0.3"}, {"7/0=", "Error"}, {"5~+3=", "-2"},
      {"12<", "1"},      {"9#", "0"},      {"2,5*2=", "5"},  // the comma is the decimal point
      {"5m+3M+mr", "8"}, {"5m+mcmr", "0"},
  };
  for (const auto& c : cases) {
    calc->Clear();
    Run(Typed(c.keys));
    EXPECT_EQ(Shown(), c.shown) << c.keys;
  }
}

TEST_F(CalculatorView, ButtonsAnswerClicks) {
  int ox, oy;
  calc->ScreenOrigin(ox, oy);
  auto click = [&](int x, int y) {
    return "click " + std::to_string(ox + x + 5) + " " + std::to_string(oy + y + 5) + "\nwait 6\n";
  };
  Run(click(6, 67) + click(124, 136) + click(45, 67) + click(85, 159));  // 7 + 8 =
  EXPECT_EQ(Shown(), "15");
}

TEST_F(CalculatorView, DisplayIsRightAlignedInItsColour) {
  Run(Typed("42"));
  int ox, oy;
  calc->ScreenOrigin(ox, oy);
  const auto four = uitest::TextsDrawn("4");
  ASSERT_FALSE(four.empty());
  EXPECT_EQ(four.back().anchorX, ox + 10 + 8 * 15);
  EXPECT_EQ(four.back().anchorY, oy + 27);
  EXPECT_EQ(four.back().color, ShadeTable[9]);
  calc->Unselect();
  EXPECT_EQ(calc->DisplayColour, ShadeTable[8]);
  EXPECT_EQ(uitest::TextsDrawn("4").back().color, ShadeTable[8]);
}

TEST_F(CalculatorView, GoPassesToTheOwnerWithSignAndDigits) {
  Run(Typed("42~_"));
  EXPECT_TRUE(board->Saw(cmCalcGo));
  EXPECT_EQ(calc->Sign, '-');
  EXPECT_EQ(calc->Display, "42");
  board->commands.clear();
  Run(Typed("1+1="));
  EXPECT_FALSE(board->Saw(cmCalcAdd));  // its own commands stay inside
  PostCommand(cmCalcReset, nullptr);
  Run("");
  EXPECT_EQ(calc->Display, "0");
}

TEST_F(CalculatorView, MemoryPrefixLeavesOtherKeysToTheViewsAfter) {
  Run(Typed("mx"));
  EXPECT_EQ(board->keys, "x");
  EXPECT_EQ(calc->Display, "0");
}

TEST_F(CalculatorView, QuitDuringTheMemoryPrefixIsNotSwallowed) {
  Run("text m\nkey Alt-X\ntext 5\n", false);
  EXPECT_FALSE(platform::UseHeadless().ScriptDone());  // the run ended at the quit
  EXPECT_EQ(board->keys, "");
  platform::UseHeadless().SetGuard(false);
}

TEST_F(CalculatorView, UnselectedCalculatorIgnoresKeys) {
  auto* other = new View(0, 0, 10, 10);
  board->Insert(other);
  other->Select();
  Run(Typed("5"));
  EXPECT_EQ(calc->Display, "0");
  EXPECT_EQ(board->keys, "5");
}

}  // namespace

namespace {

TEST_F(CalculatorView, GoldenScreen) {
  Run(Typed("12.5~"));
  uitest::ExpectGolden("calculator");
}

}  // namespace
