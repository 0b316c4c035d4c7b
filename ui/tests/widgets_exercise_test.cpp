/*
 * Exercises the input widgets: their sizes, the keys they take or pass on, the records they return
 * and the pixels they leave behind. Most tests put widgets on a board, feed it scripted keys and
 * clicks through Run, and then check both the widget and what the board noted as passed on to it.
 * Drawing is checked through the text log, which keeps the order of strokes, and through the
 * screen itself. The log is cleared just before the step under test where the count of entries
 * matters.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "platform/bios/keyboard.h"
#include "tests/view_fixture.h"
#include "tests/view_test_support.h"
#include "ui/application.h"
#include "ui/big_input_line.h"
#include "ui/color_button.h"
#include "ui/digit_cell.h"
#include "ui/draw.h"
#include "ui/radio_button.h"
#include "ui/widgets.h"

namespace {

constexpr uint16_t cmFire = 901;

// The widgets on a board that notes the commands and keys that reach it.
class ExerciseWidgets : public uitest::BoardTest {};

TEST_F(ExerciseWidgets, SizesFollowCaptionsAndLengths) {
  // 5 characters of 16 pixels make 80, and 8 more go around them.
  BigInputLine big(0, 0, 5);
  EXPECT_EQ(big.Width, 88);
  EXPECT_EQ(big.Height, 24);
  // The point given is the centre of the 12-pixel button, so its corner lies 6 to the left and
  // above, at 44. The caption's 11 characters of 8 pixels plus 22 give the width of 110.
  RadioButton radio(50, 50, "Rectangle 1");
  EXPECT_EQ(radio.Width, 110);
  EXPECT_EQ(radio.Height, 12);
  EXPECT_EQ(radio.X, 44);
  EXPECT_EQ(radio.Y, 44);
  EXPECT_EQ(radio.State, 0);
  RadioButton small(50, 50);
  EXPECT_EQ(small.Width, 12);
  EXPECT_EQ(small.Height, 12);
  DigitCell cell(0, 0);
  EXPECT_EQ(cell.Width, 24);
  EXPECT_EQ(cell.Height, 16);
  // One length byte and room for two digits.
  EXPECT_EQ(cell.DataSize(), 3);
  ColorButton ok(0, 0, cmOK, "OK", 13, 15);
  EXPECT_EQ(ok.Width, 26);
  EXPECT_EQ(ok.Height, 18);
  EXPECT_EQ(ok.FaceColour, 15);
}

TEST_F(ExerciseWidgets, DigitCellHoldsTwoDigitsAndMovesTheFocusRound) {
  auto* first = new DigitCell(100, 100);
  auto* last = new DigitCell(130, 100);
  board->Insert(first);
  board->Insert(last);
  board->Show();
  last->Select();
  // The cell is full after two digits, so the 9 is dropped.
  Run("text 7\ntext 3\ntext 9\n");
  EXPECT_EQ(last->Digits, "73");
  EXPECT_EQ(uitest::TextsDrawn("73").size(), 1u);
  Run("key Backspace\n");
  EXPECT_EQ(last->Digits, "7");
  Run("key Enter\ntext x\n");  // not the cell's: they reach the owner
  EXPECT_EQ(board->keys, "\rx");
  Run("key Right\n");  // the last cell wraps to the first
  EXPECT_EQ(board->FocusedChild(), first);
  Run("key Left\n");
  EXPECT_EQ(board->FocusedChild(), last);
  uint8_t record[3];
  last->GetData(record);
  // The length comes first: "7" is stored as 1 followed by the digit.
  EXPECT_EQ(record[0], 1);
  EXPECT_EQ(record[1], '7');
}

TEST_F(ExerciseWidgets, DigitCellLeavesItsDigitsOutlinedOnTheScreenItCovered) {
  uitest::PaintBackground();
  // Taken before the cell exists, as the reference for what it must put back.
  const auto before = uitest::Screen();
  auto* cell = new DigitCell(200, 150);
  board->Insert(cell);
  cell->Show();
  cell->Select();
  Run("text 4\ntext 2\n");
  cell->Draw();  // a redraw must not take the cell itself for its background
  gfx::ClearTextLog();
  // The destructor does the drawing under test: it restores the background and then writes the
  // digits over it.
  delete cell;
  const auto after = uitest::Screen();
  const auto texts = uitest::TextsDrawn("42");
  ASSERT_EQ(texts.size(), 10u);  // nine outline strokes and the digits
  EXPECT_EQ(texts.back().color, LightGreen);
  EXPECT_EQ(texts.front().color, LightRed);
  // Outside the outlined digits ((203, 153)-(220, 162)) the screen is as it was.
  int changed = 0, green = 0;
  // Scans the cell's 24 x 16 pixels with a margin of 5 on each side, to catch marks left just
  // outside it too.
  for (int y = 145; y < 171; ++y)
    for (int x = 195; x < 229; ++x) {
      // Two 8-pixel characters take 16 x 8, and the outline adds one pixel on each side: 18 x 10.
      const bool text = x >= 203 && x <= 220 && y >= 153 && y <= 162;
      if (!text)
        changed += after[y * 640 + x] != before[y * 640 + x];
      else
        green += after[y * 640 + x] == LightGreen;
    }
  EXPECT_EQ(changed, 0);
  EXPECT_GT(green, 10);
}

TEST_F(ExerciseWidgets, RadioGroupKeepsOnePressed) {
  auto* a = new RadioButton(100, 100, "Oui");
  auto* b = new RadioButton(100, 130, "Non");
  board->Insert(a);
  board->Insert(b);
  board->Show();
  a->Press();
  PutEvent(InputEvent{});
  Run("click 100 130\n");
  EXPECT_FALSE(a->Pressed);
  EXPECT_TRUE(b->Pressed);
  EXPECT_NE(std::find(board->commands.begin(), board->commands.end(), cmRadioPressed),
            board->commands.end());
  board->commands.clear();
  // The wait keeps this click from forming a double click with the one before.
  Run("wait 10\nclick 100 130\n");  // the pressed one stays pressed
  EXPECT_TRUE(b->Pressed);
  EXPECT_FALSE(a->Pressed);
  // 9 is neither possible answer, so the value read back must have been written by GetData.
  uint8_t data = 9;
  b->GetData(&data);
  EXPECT_EQ(data, 1);
  a->GetData(&data);
  EXPECT_EQ(data, 0);
  // The dot shows the pressed one.
  int ox, oy;
  // The centre of the 12-pixel button, in screen coordinates.
  b->ScreenOrigin(ox, oy);
  EXPECT_EQ(uitest::Pixel(ox + 6, oy + 6), ShadeTable[0]);
  a->ScreenOrigin(ox, oy);
  EXPECT_EQ(uitest::Pixel(ox + 6, oy + 6), ShadeTable[15]);
}

TEST_F(ExerciseWidgets, ColorButtonDropsKeysTypedWhileItsCommandWasPending) {
  auto* button = new ColorButton(300, 300, cmFire, " Go ", 0, 12);
  board->Insert(button);
  button->Show();
  // These keys wait in the keyboard buffer, as if typed before the command was delivered; the
  // button must empty the buffer but leave the command for its owner.
  bios::PushKey(bios::KeyWord(0x1E, 'a'));
  bios::PushKey(bios::KeyWord(0x30, 'b'));
  InputEvent e{};
  e.What = evCommand;
  e.Command = cmFire;
  button->HandleEvent(e);
  EXPECT_EQ(e.What, evCommand);  // the command goes on
  EXPECT_FALSE(bios::KeyAvailable());
}

TEST_F(ExerciseWidgets, BigInputLineTypesLargeAndLeavesNavigationKeys) {
  auto* line = new BigInputLine(50, 50, 6);
  board->Insert(line);
  board->Show();
  line->Select();
  // "12", then 9 at the front gives "912", and Backspace at the end leaves "91". Ins is not
  // handled by the line, so InsertMode stays on.
  Run("text 12\nkey Home\ntext 9\nkey End\nkey Backspace\nkey Tab\nkey Up\nkey Ins\n");
  EXPECT_EQ(line->Text, "91");
  EXPECT_TRUE(line->InsertMode);
  EXPECT_EQ(board->keys.size(), 3u);             // Tab, Up, Ins passed on
  const auto texts = uitest::TextsDrawn("912");  // the 9 put in front redraws the rest
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back().size, 2);
  Run("click 90 60\n");  // (90 - 50) div 16
  EXPECT_EQ(line->CursorPos, 2);
}

TEST(OutlinedText, NineOutlineStrokesThenTheText) {
  // There is no fixture here, so the test opens the graphics itself and has to close them at the
  // end.
  uitest::FreshHeadless();
  int d = VGA, m = VGAHi;
  InitGraph(d, m, "");
  gfx::ClearTextLog();
  DrawOutlinedText(100, 100, "A", Yellow, Blue);
  const auto& log = gfx::TextLog();
  ASSERT_EQ(log.size(), 10u);
  // The text comes last so that it lies on top of its outline.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(log[i].color, Blue);
  // The strokes run from one pixel left and above to one pixel right and below: 99 for the first
  // x, 101 for the last y.
  EXPECT_EQ(log[0].anchorX, 99);
  EXPECT_EQ(log[8].anchorY, 101);
  EXPECT_EQ(log[9].color, Yellow);
  EXPECT_EQ(log[9].anchorX, 100);
  CloseGraph();
}

}  // namespace
