#include <gtest/gtest.h>

#include <memory>

#include "maths/scratchpad.h"
#include "platform/graph/graph.h"
#include "tests/temp_folder.h"
#include "tests/view_fixture.h"
#include "tests/view_test_support.h"
#include "ui/application.h"
#include "ui/button.h"

namespace {

class Scratchpad : public uitest::AppTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(AppTest::SetUp());
    pad = new ScratchpadEditor(10, 340, 40, 5);
    app->Insert(pad);
    app->Select();
    pad->Select();
    app->Show();
  }

  // Keys by script name ("Enter", "Up") or words of characters, through the application as
  // the event loop hands them out; returns whether the last one was consumed.
  bool Type(const std::string& keys) {
    bool consumed = false;
    for (uint16_t code : uitest::KeyCodes(keys)) {
      InputEvent e = uitest::KeyEvent(code);
      app->HandleEvent(e);
      consumed = e.What == 0;
      Pump();
    }
    return consumed;
  }
  // Hands the pending command (the thumb's sync) to the application.
  void Pump() {
    InputEvent e = PendingEvent;
    PendingEvent.What = 0;
    if (e.What) app->HandleEvent(e);
  }
  std::vector<std::string> Stored() const {
    std::vector<std::string> out;
    for (int i = 1; i <= pad->LineCount(); ++i) out.push_back(pad->Lines->GetString(i));
    return out;
  }
  void Click(int x, int y) {
    InputEvent e{};
    e.What = evLeftDown;
    e.Left = 1;
    e.X = int16_t(x);
    e.Y = int16_t(y);
    app->HandleEvent(e);
    Pump();
  }

  ScratchpadEditor* pad;
};

TEST_F(Scratchpad, ResultsAppendedToTheLongestFormulaTail) {
  struct Case {
    const char* line;
    const char* stored;
  } cases[] = {
      {"2+3", "2+3= 5"},
      {"3*4.5", "3*4.5= 13.5"},
      {"le prix est 3*4.5", "le prix est 3*4.5= 13.5"},
      {"2+3 = =", "2+3= 5"},
      {"10/3", "10/3= 3.33"},
      {"x=12", "x=12"},  // '=12' fails and the tail '12' is too short to be tried
      {"1/0", "1/0"},
      {"", ""},
      {"bonjour", "bonjour"},
      // A tail cut out of a number or an operation is no answer to what the pupil wrote.
      {"2^127", "2^127"},
      {"2,5*4", "2,5*4"},
      {"prix:3*4", "prix:3*4= 12"},
  };
  for (const Case& c : cases) {
    std::string line = c.line;
    pad->AppendResult(line);
    EXPECT_EQ(line, c.stored) << c.line;
  }
  // A result fits while the whole line stays under the 40 columns.
  std::string sum = "1";
  for (int i = 0; i < 17; ++i) sum += "+0";
  std::string line = sum;  // 35 characters, 38 with "= 1"
  pad->AppendResult(line);
  EXPECT_EQ(line, sum + "= 1");
  line = sum + "+0";  // 37 characters: "= 1" would reach 40
  pad->AppendResult(line);
  EXPECT_EQ(line, sum + "+0");
}

TEST_F(Scratchpad, StripTakesAwayOnlyAResultThatStillHolds) {
  struct Case {
    const char* line;
    const char* edited;
  } cases[] = {
      {"2+3= 5", "2+3"}, {"2+3= 6", "2+3= 6"}, {"x=12", "x=12"}, {"=5", "=5"}, {"abc", "abc"}};
  for (const Case& c : cases) {
    std::string line = c.line;
    pad->StripResult(line);
    EXPECT_EQ(line, c.edited) << c.line;
  }
}

TEST_F(Scratchpad, EnterStoresTheResultAndUpEditsItAgain) {
  EXPECT_TRUE(Type("2+3 Enter"));
  EXPECT_EQ(Stored(), (std::vector<std::string>{"2+3= 5", ""}));
  EXPECT_EQ(pad->EditLine->LineIndex, 2);
  EXPECT_EQ(pad->EditLine->Text, "");
  EXPECT_FALSE(uitest::TextsDrawn("2+3= 5").empty());

  Type("Up");
  EXPECT_EQ(pad->EditLine->LineIndex, 1);
  EXPECT_EQ(pad->EditLine->Text, "2+3");
  Type("End Backspace 4 Enter");
  EXPECT_EQ(Stored(), (std::vector<std::string>{"2+4= 6", "", ""}));
  // Down onto the line below and back again: a line without a result stays as it is.
  Type("Down Down Up");
  EXPECT_EQ(pad->EditLine->LineIndex, 2);
  EXPECT_EQ(Stored()[0], "2+4= 6");
}

TEST_F(Scratchpad, EqualsKeyActsAsEnterOnlyWhenTheLineLeavesIt) {
  // The focused line takes '=' as a character.
  Type("7*6=");
  EXPECT_EQ(pad->EditLine->Text, "7*6=");
  Type("Enter");
  EXPECT_EQ(Stored()[0], "7*6= 42");
}

TEST_F(Scratchpad, BackspaceAndDelJoinLinesAtTheEnds) {
  Type("Backspace");  // empty first line: nothing
  Type("Del");        // empty last line: nothing
  EXPECT_EQ(Stored(), std::vector<std::string>{""});
  Type("1+1 Enter 5 Enter");
  EXPECT_EQ(Stored(), (std::vector<std::string>{"1+1= 2", "5= 5", ""}));
  // Backspace on the empty line goes back to the end of the line above, result stripped.
  EXPECT_TRUE(Type("Backspace"));
  EXPECT_EQ(Stored(), (std::vector<std::string>{"1+1= 2", "5= 5"}));
  EXPECT_EQ(pad->EditLine->Text, "5");
  EXPECT_EQ(pad->EditLine->CursorPos, 1);
  // One character: it goes and the line joins the one above in the same press.
  Type("Backspace");
  EXPECT_EQ(Stored(), std::vector<std::string>{"1+1= 2"});
  EXPECT_EQ(pad->EditLine->Text, "1+1");
  // Del on an emptied line pulls the next one up.
  Type("Enter Up Home Del Del Del");
  EXPECT_EQ(pad->EditLine->LineIndex, 1);
  EXPECT_EQ(Stored(), std::vector<std::string>{""});
}

TEST_F(Scratchpad, RowsScrollWithTheEditedLineAndTheArrows) {
  for (int i = 1; i <= 7; ++i) Type(std::to_string(i) + " Enter");
  // Eight lines; the edited eighth is the last of five rows.
  EXPECT_EQ(pad->LineCount(), 8);
  EXPECT_EQ(pad->TopLine, 4);
  EXPECT_TRUE(pad->EditLine->Visible);
  EXPECT_EQ(pad->EditLine->Y, 16 * 4 + 2);
  EXPECT_EQ(pad->Thumb->Y, (4 - 1) * (84 - 54) / 8 + 19);

  // The up arrow scrolls by one, the edited line leaves the rows.
  for (int i = 0; i < 3; ++i) {
    InputEvent e{};
    e.What = evCommand;
    e.Command = cmScrollUp;
    app->HandleEvent(e);
    Pump();
  }
  EXPECT_EQ(pad->TopLine, 1);
  EXPECT_FALSE(pad->EditLine->Visible);
  InputEvent up{};
  up.What = evCommand;
  up.Command = cmScrollUp;
  app->HandleEvent(up);  // at the top: nothing
  EXPECT_EQ(pad->TopLine, 1);
  EXPECT_EQ(pad->Thumb->Y, 19);
  // A key brings the edited line back into view first.
  Type("9");
  EXPECT_EQ(pad->TopLine, 4);
  EXPECT_EQ(pad->EditLine->Text, "9");
  Type("PgUp");
  EXPECT_EQ(pad->TopLine, 1);
  Type("PgDn PgDn PgDn");
  EXPECT_EQ(pad->TopLine, 8);
  EXPECT_EQ(PendingEvent.What, 0);
  // Paging works while another view has the focus; editing keys do not.
  pad->Unselect();
  EXPECT_TRUE(Type("PgUp"));
  EXPECT_EQ(pad->TopLine, 4);
  EXPECT_FALSE(Type("Enter"));
  EXPECT_EQ(pad->LineCount(), 8);
}

TEST_F(Scratchpad, ClicksEditTheRowAndScrollTheColumn) {
  for (int i = 1; i <= 7; ++i) Type(std::to_string(i) + "*2 Enter");
  ASSERT_EQ(pad->TopLine, 4);
  // A click on the second row (line 5), after its second character.
  Click(10 + 8 * 2 + 6, 340 + 16 + 8);
  EXPECT_EQ(pad->EditLine->LineIndex, 5);
  EXPECT_EQ(pad->EditLine->Text, "5*2");
  EXPECT_EQ(pad->EditLine->CursorPos, 2);
  EXPECT_EQ(Stored()[7], "");
  // The column above the thumb pages up.
  const int column = 10 + pad->Width - 10;
  Click(column, 340 + pad->Thumb->Y - 2);
  EXPECT_EQ(pad->TopLine, 1);
  // Dragging the thumb to the bottom and letting go shows the last lines.
  InputEvent e{};
  e.What = evLeftDown;
  e.Left = 1;
  e.X = int16_t(column);
  e.Y = int16_t(340 + pad->Thumb->Y + 5);
  app->HandleEvent(e);
  EXPECT_TRUE(pad->Thumb->Dragging);
  e.What = evMouseDrag;
  e.Y = 340 + 80;
  app->HandleEvent(e);
  EXPECT_EQ(pad->Thumb->Y, pad->Height - 35);
  e.What = evLeftUp;
  e.Left = 0;
  app->HandleEvent(e);
  Pump();
  EXPECT_EQ(pad->TopLine, 8);
  TempFolder shots;
  EXPECT_TRUE(platform::DumpPng(shots / "scratchpad.png"));
}

TEST_F(Scratchpad, EnterIsNotLeftForTheOtherViews) {
  // A button with the hotkey Enter beside the pad, as the exercise's verification is.
  auto* check = new TextButton(300, 10, 1871, "Verifier", 13);
  app->Insert(check);
  Type("2+2");
  InputEvent e{};
  e.What = evKeyDown;
  e.KeyCode = 13;
  app->HandleEvent(e);
  EXPECT_EQ(e.What, 0);
  EXPECT_EQ(PendingEvent.Command, cmThumbSync);
  EXPECT_EQ(Stored()[0], "2+2= 4");
  // Keys the pad does not act on still reach the others.
  e.What = evKeyDown;
  e.KeyCode = 13;
  pad->Unselect();
  app->HandleEvent(e);
  EXPECT_EQ(PendingEvent.Command, 1871);
}

}  // namespace
