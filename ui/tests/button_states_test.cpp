#include <memory>

#include "platform/bios/clock.h"
#include "platform/bios/keyboard.h"
#include "tests/view_fixture.h"
#include "tests/view_test_support.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/cursors.h"
#include "ui/draw.h"
#include "ui/edition.h"

namespace {

constexpr uint16_t cmFire = 900;

// A text button that notes when it was pressed and released, and whether it looked pressed.
struct Watched : TextButton {
  using TextButton::TextButton;
  void Press() override {
    TextButton::Press();
    pressedAt = bios::Ticks();
    int ox, oy;
    ScreenOrigin(ox, oy);
    lookedPressed = uitest::Pixel(ox, oy + 5) == ShadeTable[1];
  }
  void Release() override {
    TextButton::Release();
    releasedAt = bios::Ticks();
  }
  uint32_t pressedAt = 0, releasedAt = 0;
  bool lookedPressed = false;
};

class ButtonStates : public uitest::BoardTest {
 protected:
  void SetUp() override {
    SetEdition(1);
    BoardTest::SetUp();
  }
  void TearDown() override {
    BoardTest::TearDown();
    SetEdition(1);
  }
  Watched* AddButton(uint16_t hotkey, uint16_t style) {
    auto* b = new Watched(100, 100, cmFire, "   OK   ", hotkey);
    b->Style = style;
    board->Insert(b);
    b->Show();
    return b;
  }
};

TEST_F(ButtonStates, ATextButtonIsSizedByItsCaptionAndNeverTakesTheFocus) {
  TextButton b(0, 0, cmFire, "   OK   ", 13);
  EXPECT_EQ(b.Width, 74);
  EXPECT_EQ(b.Height, 18);
  EXPECT_EQ(b.State, 0);
  EXPECT_EQ(b.Style, bsUpperHotkey | bsLongPress);
  EXPECT_EQ(b.Cursor, &HandCursor);
  TextButton longOne(0, 0, cmFire, std::string(50, 'x'), 0);
  EXPECT_EQ(longOne.Caption.size(), 40u);
}

TEST_F(ButtonStates, HotkeysCompareCapitalsOnlyWithTheUpperStyle) {
  struct Case {
    uint16_t hotkey, style;
    const char* key;
    bool fires;
  };
  const Case cases[] = {
      {'O', bsUpperHotkey, "text o", true},   {'O', bsUpperHotkey, "text O", true},
      {'o', bsUpperHotkey, "text o", false},  {'O', 0, "text o", false},
      {315, bsUpperHotkey, "key F1", true},   {13, bsUpperHotkey, "key Enter", true},
      {0, bsUpperHotkey, "key Space", false},
  };
  for (const Case& c : cases) {
    Watched* b = AddButton(c.hotkey, c.style);
    board->commands.clear();
    board->keys.clear();
    Run(std::string(c.key) + "\n");
    EXPECT_EQ(board->Times(cmFire), c.fires ? 1 : 0) << c.key;
    EXPECT_EQ(board->keys.empty(), c.fires) << c.key;  // a hotkey is consumed
    EXPECT_FALSE(b->Pressed);
    delete b;
  }
}

TEST_F(ButtonStates, AHotkeyShowsTheButtonPressedForItsTicks) {
  struct Case {
    uint16_t style;
    uint32_t ticks;
  };
  for (Case c : {Case{bsUpperHotkey | bsLongPress, 4}, Case{bsUpperHotkey, 2}}) {
    Watched* b = AddButton('A', c.style);
    Run("text A\n");
    EXPECT_TRUE(b->lookedPressed);
    EXPECT_GE(b->releasedAt - b->pressedAt, c.ticks);
    EXPECT_LE(b->releasedAt - b->pressedAt, c.ticks + 1);
    delete b;
  }
}

TEST_F(ButtonStates, MouseActivation) {
  struct Case {
    const char* what;
    uint16_t style;
    const char* script;
    int fired;
    bool pressedAfter;
  };
  const Case cases[] = {
      {"click inside fires on release", 0, "press 110 105\nrelease 110 105\n", 1, false},
      {"dragged out and released outside", 0, "press 110 105\nmove 300 300\nrelease 300 300\n", 0,
       false},
      {"press outside", 0, "press 10 10\nrelease 110 105\n", 0, false},
      {"toggle fires on the press", bsToggle, "press 110 105\nrelease 110 105\n", 1, true},
      {"toggle twice", bsToggle, "click 110 105\nwait 6\nclick 110 105\n", 2, false},
      {"repeat while held, once more on release", bsRepeat,
       "press 110 105\nwait 3\nrelease 110 105\n", -1, false},
  };
  for (const Case& c : cases) {
    Watched* b = AddButton(0, c.style);
    board->commands.clear();
    Run(c.script);
    if (c.fired >= 0)
      EXPECT_EQ(board->Times(cmFire), c.fired) << c.what;
    else
      EXPECT_GE(board->Times(cmFire), 3) << c.what;
    EXPECT_EQ(b->Pressed, c.pressedAfter) << c.what;
    delete b;
  }
}

TEST_F(ButtonStates, ButtonsOfAnOwnerOutOfTheFocusChainStayQuiet) {
  auto* other = new View(0, 0, 10, 10);
  app->Insert(other);
  Watched* b = AddButton('A', bsUpperHotkey);
  other->Select();
  InputEvent key{};
  key.What = evKeyDown;
  key.KeyCode = 'A';
  board->HandleEvent(key);
  EXPECT_EQ(key.What, evKeyDown);
  EXPECT_EQ(b->pressedAt, 0u);
}

TEST_F(ButtonStates, EditionTwoEmptiesTheKeyboardAndRepeatsNoMoreOnRelease) {
  int repeats[3] = {};
  for (int edition : {1, 2}) {
    SetEdition(edition);
    Watched* b = AddButton('A', bsUpperHotkey);
    board->keys.clear();
    for (char c : std::string("axy")) bios::PushKey(uint16_t(c));
    Run("");
    EXPECT_EQ(board->keys, edition == 1 ? "xy" : "") << edition;
    delete b;

    Watched* r = AddButton(0, bsRepeat);
    board->commands.clear();
    Run("press 110 105\nrelease 110 105\n");
    repeats[edition] = board->Times(cmFire);
    delete r;
  }
  EXPECT_EQ(repeats[1], repeats[2] + 1);
}

TEST_F(ButtonStates, ReleasedAndPressedFaces) {
  uitest::PaintBackground();
  auto* up = new TextButton(100, 100, cmFire, " Suite ", 0);
  auto* down = new TextButton(100, 130, cmFire, " Suite ", 0);
  board->Insert(up);
  board->Insert(down);
  up->Show();
  down->Show();
  down->Press();
  auto captions = uitest::TextsDrawn(" Suite ");
  ASSERT_EQ(captions.size(), 2u);  // Press redraws only the bevel
  EXPECT_EQ(captions[0].x, 105);
  EXPECT_EQ(captions[0].y, 105);
  uitest::ExpectGolden("button_faces");
}

}  // namespace
