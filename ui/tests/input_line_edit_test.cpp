/*
 * Drives the one-line text field with keys, clicks and data records, and checks its text, its
 * caret and how it passes on the focus. Keys usually enter through the window, so they reach
 * whichever child has the focus. The caret is XORed onto the screen, so drawing it twice wipes it
 * out and a stray one corrupts the text; many checks therefore count or compare pixels. The
 * edition is global state that changes some of the behaviour, and the fixture puts it back to 1
 * around each test.
 */
#include <memory>

#include "tests/view_fixture.h"
#include "tests/view_test_support.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/draw.h"
#include "ui/edition.h"
#include "ui/input_line.h"
#include "ui/window.h"

namespace {

class InputLineEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    uitest::FreshHeadless();
    SetEdition(1);
    app = std::make_unique<Application>(VGA);
    window = new Window(100, 100, 300, 100, "Saisie");
    app->Insert(window);
    window->Select();
  }
  void TearDown() override {
    app.reset();
    // Outlives the test, so one that switched to edition 2 must not leave it so for the next.
    SetEdition(1);
  }
  InputLine* AddLine(int x, int y, int maxLen) {
    auto* line = new InputLine(x, y, maxLen);
    window->Insert(line);
    return line;
  }
  // Keys by script name, or words of characters: "abc Left Left X".
  static bool Type(View* owner, const std::string& keys) {
    // Becomes false if a single key is left unconsumed, but the keys after it are still sent.
    bool allConsumed = true;
    for (uint16_t code : uitest::KeyCodes(keys)) {
      InputEvent e = uitest::KeyEvent(code);
      owner->HandleEvent(e);
      allConsumed = allConsumed && e.What == 0;
    }
    return allConsumed;
  }
  // Pixels of the caret (its colour XORed over the white field or the black text) in the text
  // area of the line.
  static int CaretPixels(const InputLine& line) {
    // The count tells the shape as well as the presence: 20 pixels for the insert caret and 38 for
    // the overwrite one. None means it is hidden or was drawn twice.
    int ox, oy, n = 0;
    line.ScreenOrigin(ox, oy);
    for (int y = oy + 2; y <= oy + 12; ++y)
      for (int x = ox + 2; x < ox + line.Width - 2; ++x)
        n += uitest::Pixel(x, y) == (ShadeTable[1] ^ ShadeTable[15]) ||
             uitest::Pixel(x, y) == (ShadeTable[1] ^ ShadeTable[0]);
    return n;
  }
  std::unique_ptr<Application> app;
  Window* window;
};

TEST_F(InputLineEdit, KeySequencesGiveTextAndCaret) {
  struct Case {
    int maxLen;
    const char* keys;
    const char* text;
    int caret;
    bool insert;
  };
  // In "abc Left Left X" the caret goes from 3 to 1 and X lands there, leaving it at 2.
  // Overwriting replaces a character while there is one and appends at the end. In a full line of
  // 3 an inserted key is consumed but changes nothing, while overwriting still works. Del at the
  // end in overwrite mode depends on the caret: after Left it removes the "c".
  const Case cases[] = {
      {20, "abc", "abc", 3, true},
      {20, "abc Left Left X", "aXbc", 2, true},
      {20, "abc Home Del", "bc", 0, true},
      {20, "abc Del", "abc", 3, true},
      {20, "abc Ins Home XY", "XYc", 2, false},
      {20, "abc Ins d", "abcd", 4, false},
      {20, "abc Ins Del", "abc", 3, false},
      {20, "abc Ins Left Del", "ab", 2, false},
      {20, "abc Backspace", "ab", 2, true},
      {20, "abc Home Backspace Left", "abc", 0, true},
      {20, "abc Home Right Right End Right", "abc", 3, true},
      {20, "abc Ctrl-Y", "", 0, true},
      {20, "abc Ctrl-Y z", "z", 1, true},
      {3, "abcd", "abc", 3, true},
      {3, "abc Home d", "abc", 0, true},
      {3, "abc Home Ins d", "dbc", 1, false},
      {20, "\x82t\x82", "\x82t\x82", 3, true},
  };
  for (const Case& c : cases) {
    InputLine* line = AddLine(10, 30, c.maxLen);
    line->Select();
    window->Show();
    EXPECT_TRUE(Type(window, c.keys)) << c.keys;
    EXPECT_EQ(line->Text, c.text) << c.keys;
    EXPECT_EQ(line->CursorPos, c.caret) << c.keys;
    EXPECT_EQ(line->InsertMode, c.insert) << c.keys;
    EXPECT_EQ(CaretPixels(*line), c.insert ? 20 : 38) << c.keys;
    // Each case starts from a fresh line, so text and mode do not carry over.
    delete line;
  }
}

TEST_F(InputLineEdit, RedrawingTheWindowLeavesOneWholeCaret) {
  InputLine* line = AddLine(10, 30, 20);
  line->Select();
  window->Show();
  for (const char* keys : {"abc Left", "Ins"}) {
    Type(window, keys);
    int want = line->InsertMode ? 20 : 38;
    // With the flag off, Show draws the whole window again. A caret toggled once too often in that
    // redraw would vanish or leave pieces.
    window->State &= ~sfVisible;  // as after a drag
    window->Show();
    EXPECT_EQ(CaretPixels(*line), want) << keys;
    EXPECT_TRUE(line->CaretShown);
  }
}

TEST_F(InputLineEdit, EnterEscAndUnknownKeysPassOn) {
  InputLine* line = AddLine(10, 30, 20);
  line->Select();
  for (const char* k : {"Enter", "Esc", "F1", "PgDn"}) {
    // Sent straight to the line, because the window could consume these keys itself and hide what
    // the line does.
    EXPECT_FALSE(Type(line, k)) << k;
  }
  EXPECT_EQ(line->Text, "");
}

TEST_F(InputLineEdit, CtrlYLeavesExactlyOneCaretAtTheStart) {
  InputLine* line = AddLine(10, 30, 20);
  line->Select();
  window->Show();
  Type(window, "hello");
  ASSERT_EQ(CaretPixels(*line), 20);
  Type(window, "Ctrl-Y");
  EXPECT_EQ(CaretPixels(*line), 20);
  int ox, oy;
  line->ScreenOrigin(ox, oy);
  // The count alone would not tell where the caret is; this pixel lies in the first character
  // cell.
  EXPECT_EQ(uitest::Pixel(ox + 3, oy + 5), ShadeTable[1] ^ ShadeTable[15]);
}

TEST_F(InputLineEdit, TabAndArrowsMoveTheFocusBetweenSelectableSiblings) {
  InputLine* a = AddLine(10, 20, 5);
  window->Insert(new TextButton(100, 20, cmOK, " OK ", 0));  // never takes the focus
  InputLine* b = AddLine(10, 40, 5);
  InputLine* c = AddLine(10, 60, 5);
  a->Select();
  struct Step {
    const char* key;
    InputLine* focused;
  };
  // Starts on the first line, and each step goes on from the one before. The order is that of
  // insertion and it wraps: Tab on the last line gives the first, ShiftTab on the first gives the
  // last. The button between the first two lines is passed over.
  for (Step s : {Step{"Tab", b}, Step{"Down", c}, Step{"Tab", a}, Step{"ShiftTab", c},
                 Step{"Up", b}, Step{"Up", a}}) {
    Type(window, s.key);
    EXPECT_EQ(window->FocusedChild(), s.focused) << s.key;
  }
}

TEST_F(InputLineEdit, TabInTheOnlySelectableChildKeepsTheFocus) {
  InputLine* a = AddLine(10, 20, 5);
  window->Insert(new TextButton(100, 20, cmOK, " OK ", 0));
  a->Select();
  EXPECT_TRUE(Type(window, "Tab ShiftTab"));
  EXPECT_EQ(window->FocusedChild(), a);
}

TEST_F(InputLineEdit, AClickPlacesTheCaret) {
  InputLine* line = AddLine(10, 30, 20);  // screen origin (110, 130)
  window->Show();
  Type(line, "Tab");  // not focused: ignored
  line->Text = "abcdef";
  struct Case {
    int x, caret;
  };
  // The caret goes to (x - 110) / 8 with the fraction dropped, and no further than the text: 117
  // gives 7 / 8 = 0, 118 gives 1, and 270 gives 20, held at 6.
  for (Case c : {Case{110, 0}, Case{117, 0}, Case{118, 1}, Case{134, 3}, Case{270, 6}}) {
    InputEvent press{};
    press.What = evLeftDown;
    press.X = int16_t(c.x);
    press.Y = 135;
    window->HandleEvent(press);
    EXPECT_EQ(press.What, 0);
    EXPECT_TRUE(line->State & sfSelected);
    EXPECT_EQ(line->CursorPos, c.caret) << c.x;
  }
}

TEST_F(InputLineEdit, SetDataKeepsTheCaretWithinTheText) {
  InputLine* line = AddLine(10, 30, 20);
  line->Select();
  window->Show();
  Type(window, "abcdef Left");
  // A record is a length byte followed by the characters, so a line of 20 needs 21 bytes.
  uint8_t record[21] = {2, 'x', 'y'};
  line->SetData(record);
  EXPECT_EQ(line->Text, "xy");
  // The caret stood at 5 after "abcdef Left" and is pulled back to the end of the shorter text.
  EXPECT_EQ(line->CursorPos, 2);
  line->DrawTextFrom(0);
  EXPECT_EQ(CaretPixels(*line), 20);

  uint8_t longer[21] = {5, 'a', 'b', 'c', 'd', 'e'};
  line->SetData(longer);
  EXPECT_EQ(line->CursorPos, 2);  // edition 1 leaves it where it was
  SetEdition(2);
  line->SetData(record);
  line->SetData(longer);
  // Edition 2 moves the caret to the end of the new text and hides it, where edition 1 kept the 2.
  EXPECT_EQ(line->CursorPos, 5);
  EXPECT_FALSE(line->CaretShown);

  uint8_t out[21];
  line->GetData(out);
  EXPECT_EQ(out[0], 5);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out + 1), 5), "abcde");
  EXPECT_EQ(line->DataSize(), 21);
}

TEST_F(InputLineEdit, OnlyEditionTwoDrawsTheCaretInItsOwnColour) {
  for (int edition : {1, 2}) {
    SetEdition(edition);
    InputLine* line = AddLine(10, 30, 5);
    // Set in both editions, so that the first pass shows it being ignored.
    line->CaretColour = ShadeTable[8];
    line->Select();
    window->Show();
    int ox, oy;
    line->ScreenOrigin(ox, oy);
    int caret = edition == 2 ? ShadeTable[8] : ShadeTable[1];
    EXPECT_EQ(uitest::Pixel(ox + 3, oy + 5), caret ^ ShadeTable[15]) << edition;
    delete line;
  }
}

TEST_F(InputLineEdit, GeometryAndLook) {
  InputLine probe(0, 0, 20);
  // 8 * 20 for the characters and 8 more for the borders.
  EXPECT_EQ(probe.Width, 168);
  EXPECT_EQ(probe.Height, 16);
  EXPECT_TRUE(probe.State & sfClickSelect);
  EXPECT_TRUE(probe.State & sfSelectable);

  uitest::PaintBackground();
  InputLine* line = AddLine(10, 30, 12);
  line->Select();
  window->Show();
  Type(window, "3,5 cm\xfd Left Left");
  InputLine* other = AddLine(10, 60, 12);
  other->Show();
  Type(other, "Ins");  // not focused: no caret, insert mode kept
  EXPECT_TRUE(other->InsertMode);
  uitest::ExpectGolden("input_line");
}

}  // namespace

TEST_F(InputLineEdit, EditingLeavesTheGlyphsBeforeTheCaretWhole) {
  // "*" reaches the last column of its cell: typing after it must not erase that column.
  InputLine* line = AddLine(10, 30, 20);
  line->Select();
  window->Show();
  Type(window, "**");
  // The caret's pixels would differ from the plain text, so it is hidden before each of the two
  // pictures.
  line->HideCaret();
  std::vector<uint8_t> typed = uitest::Screen();
  // The same text drawn whole, in one go, from the start.
  line->DrawTextFrom(0);
  line->HideCaret();
  EXPECT_EQ(uitest::Screen(), typed);
}
