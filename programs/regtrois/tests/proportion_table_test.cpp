// The proportion table as the pupil fills it: the formula that replaces the fourth field, the
// field that comes back, the cells that are never replaced, the hints; and the comparison of
// the formula with the solution on the suite's reals.
#include "programs/regtrois/proportion_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/events.h"
#include "maths/format_real.h"
#include "platform/graph/graph.h"
#include "programs/regtrois/proportion_view.h"
#include "shell/skip_verify.h"
#include "tests/view_fixture.h"
#include "ui/application.h"
#include "ui/key_codes.h"

namespace {

// A table at (300, 100) of a plain owner in a VGA application, drawn and in the focus chain.
class TableTest : public uitest::AppTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(uitest::AppTest::SetUp());
    owner = new View(0, 0, 640, 480);
    app->Insert(owner);
    owner->Select();
    table = new ProportionTable(300, 100, 305, 222);
    record.Cells = {"3", "5", "6", "?"};
    table->Record = &record;
    owner->Insert(table);
    owner->Show();
    table->Select();
  }
  // Keys to the table, as the focused field's owner gets them: "3" or names ("Backspace").
  void Keys(const std::string& keys) {
    for (uint16_t code : uitest::KeyCodes(keys)) {
      InputEvent e = uitest::KeyEvent(code);
      table->HandleEvent(e);
    }
  }
  void Focus(int k) {
    CellField* f = table->FindCellField(k);
    ASSERT_NE(f, nullptr) << "cell " << k;
    f->Select();
  }
  // The cells that still have a field, as "1234" or "123".
  std::string Fields() const {
    std::string s;
    for (int k = 1; k <= 4; ++k)
      if (table->FindCellField(k)) s += char('0' + k);
    return s;
  }

  View* owner = nullptr;
  ProportionTable* table = nullptr;
  ProportionRecord record;
};

}  // namespace

TEST(CrossProduct, TheFormulaOfEachCell) {
  struct Case {
    int k;
    const char *numerator, *denominator;
  } cases[] = {{1, "(b)*(c)", "d"}, {2, "(a)*(d)", "c"}, {3, "(a)*(d)", "b"}, {4, "(b)*(c)", "a"}};
  for (const Case& c : cases) {
    std::string n, d;
    CrossProductFormula(c.k, {"a", "b", "c", "d"}, n, d);
    EXPECT_EQ(n, c.numerator) << c.k;
    EXPECT_EQ(d, c.denominator) << c.k;
  }
}

TEST(CrossProduct, CheckedOnTheSuitesReals) {
  struct Case {
    const char *solution, *numerator, *denominator;
    CrossProductCheck::Verdict verdict;
    const char* shown;  // FormatReal(given, 0) when right
  } cases[] = {
      {"10", "", "", CrossProductCheck::Unreadable, ""},  // no formula drawn yet
      {"10", "(6,0)*(5)", "3", CrossProductCheck::Unreadable, ""},
      {"10", "(6)*(5)", "0", CrossProductCheck::Unreadable, ""},
      {"10", "(6)*(5)", "3", CrossProductCheck::Right, "10"},
      {"7.45", "(7.5)*(1)", "1", CrossProductCheck::Right, "8"},
      {"1", "(1.05)*(1)", "1", CrossProductCheck::Right, "1"},
      {"1", "(1.2)*(1)", "1", CrossProductCheck::Far, ""},
      // 10 - 9.9 is just below 0.1 in doubles, 0.1 or more on the suite's reals.
      {"10", "(9.9)*(1)", "1", CrossProductCheck::Far, ""},
      {"x= 12%", "(12)*(1)", "1", CrossProductCheck::Right, "12"},
      {" x = 6*5/3", "( 6 )*( 5 )", "3 ", CrossProductCheck::Right, "10"},
      {"10", "(1E30)*(1E30)", "1E-30", CrossProductCheck::Unreadable, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.solution) + " against " + c.numerator + " / " + c.denominator);
    const CrossProductCheck check = CheckCrossProduct(c.solution, c.numerator, c.denominator);
    EXPECT_EQ(check.Result, c.verdict);
    if (c.verdict == CrossProductCheck::Right) {
      EXPECT_EQ(FormatReal(check.Given, 0), c.shown);
    }
  }
  EXPECT_EQ(CheckCrossProduct("10", "( 6 )*(5)", "3").Formula, "(6)*(5)/(3)");
  EXPECT_LT(10.0 - 9.9, 0.1) << "a double computation would let 9.9 pass";
}

TEST_F(TableTest, TheFourthCellShowsTheFormulaAsTheThirdIsTyped) {
  EXPECT_EQ(table->Numerator, "");
  EXPECT_EQ(table->Denominator, "");
  ASSERT_NO_FATAL_FAILURE(Focus(1));
  Keys("3");
  ASSERT_NO_FATAL_FAILURE(Focus(2));
  Keys("5");
  EXPECT_EQ(Fields(), "1234") << "two empty fields: nothing is replaced";
  ASSERT_NO_FATAL_FAILURE(Focus(3));
  Keys("6");
  EXPECT_EQ(Fields(), "123");
  EXPECT_EQ(table->Numerator, "(5)*(6)");
  EXPECT_EQ(table->Denominator, "3");
  EXPECT_FALSE(uitest::TextsDrawn("(5)*(6)").empty());
  Keys("0");
  EXPECT_EQ(table->Numerator, "(5)*(60)") << "each key redraws it";
  const auto drawn = uitest::TextsDrawn("(5)*(60)");
  ASSERT_FALSE(drawn.empty());
  // Centred on the cell's middle, 68 pixels into its field place (160, 140) of the table.
  EXPECT_EQ(drawn.back().anchorX, 300 + 160 + 68);
  EXPECT_EQ(drawn.back().anchorY, 100 + 140 + 1);

  // Emptying a typed value brings the formula's field back; the formula's texts stay.
  Keys("Backspace Backspace");
  EXPECT_EQ(Fields(), "1234");
  EXPECT_EQ(table->FindCellField(4)->Text, "");
  EXPECT_EQ(table->Numerator, "(5)*(6)") << "the formula drawn last";
  Keys("7");
  EXPECT_EQ(Fields(), "123");
  EXPECT_EQ(table->Numerator, "(5)*(7)");
}

TEST_F(TableTest, AFocusedOrSecondEmptyFieldStays) {
  table->FindCellField(1)->SetText("3");
  table->FindCellField(2)->SetText("5");
  table->FindCellField(3)->SetText("6");
  ASSERT_NO_FATAL_FAILURE(Focus(4));
  table->CellsChanged();
  EXPECT_EQ(Fields(), "1234") << "the only empty field has the focus";

  ASSERT_NO_FATAL_FAILURE(Focus(1));
  Keys("Tab");
  EXPECT_EQ(Fields(), "1234") << "Tab changes nothing";
  EXPECT_TRUE(table->FindCellField(2)->State & sfSelected) << "Tab goes to the next cell";
  table->FindCellField(2)->SetCursorPos(1);
  Keys("Del");
  EXPECT_EQ(Fields(), "123") << "Del is a change, even with nothing to delete";
  EXPECT_EQ(table->Numerator, "(5)*(6)");
}

TEST_F(TableTest, AHintShowsWhileHeld) {
  const std::vector<uint8_t> before = uitest::Screen();
  // The "?" of cell 3 at (15, 180) of the table.
  InputEvent down = uitest::MouseEvent(evLeftDown, 300 + 20, 100 + 185);
  table->HandleEvent(down);
  EXPECT_EQ(down.What, 0);
  ASSERT_FALSE(uitest::TextsDrawn("6").empty()) << "the record's third cell";
  EXPECT_NE(uitest::Screen(), before);
  PendingEvent = InputEvent{};
  InputEvent up = uitest::MouseEvent(evLeftUp, 10, 10);  // released outside the button
  table->HandleEvent(up);
  EXPECT_EQ(PendingEvent.What, 0) << "no hint charged";
  EXPECT_EQ(uitest::Screen(), before) << "the screen under the bubble is back";

  table->HandleEvent(down = uitest::MouseEvent(evLeftDown, 300 + 20, 100 + 185));
  table->HandleEvent(up = uitest::MouseEvent(evLeftUp, 300 + 20, 100 + 185));
  EXPECT_EQ(PendingEvent.What, evCommand);
  EXPECT_EQ(PendingEvent.Command, cmHintUsed);
  EXPECT_EQ(uitest::Screen(), before);
}
