/*
 * Drives the text panels and coloured message boxes through their commands and checks size,
 * paging, drawing and the restored screen. Panels are inserted into the application and shown,
 * then given command events directly. Boxes that run until they are closed need their key presses
 * scripted beforehand, because the call returns only after the closing key.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "tests/view_fixture.h"
#include "tests/view_test_support.h"
#include "ui/application.h"
#include "ui/draw.h"
#include "ui/panels.h"

namespace {

class ProgramPanels : public uitest::ScreenTest {
 protected:
  static InputEvent Command(uint16_t c) { return uitest::CommandEvent(c); }
  std::string savedDir;
};

// The caller owns the list and hands the panel a bare pointer, so the list is kept in a local
// variable while the panel is in use.
std::unique_ptr<StringList> Numbered(int n) {
  auto lines = std::make_unique<StringList>(10, 10);
  for (int i = 1; i <= n; ++i) lines->AddString("Ligne " + std::to_string(i));
  return lines;
}

TEST_F(ProgramPanels, ScrollingPanelPagesByFourteenLines) {
  const auto lines = Numbered(30);
  auto* panel = new ScrollingTextPanel(100, 50, 300, 100, lines.get(), SmallFont);
  app->Insert(panel);
  panel->Show();
  EXPECT_EQ(panel->Shown, 14);
  EXPECT_EQ(panel->Height, 15 * panel->LineHeight + 20);
  const struct {
    uint16_t command;
    int top, shown;
  } steps[] = {{6, 15, 14}, {6, 29, 2}, {6, 29, 2}, {7, 15, 14}, {7, 1, 14}, {7, 1, 14}};
  for (const auto& s : steps) {
    gfx::ClearTextLog();
    InputEvent e = Command(s.command);
    panel->HandleEvent(e);
    EXPECT_EQ(e.What, 0);
    EXPECT_EQ(panel->TopLine, s.top);
    EXPECT_EQ(panel->Shown, s.shown);
  }
  InputEvent e = Command(6);
  panel->HandleEvent(e);
  panel->HandleEvent(e = Command(6));
  // The log now holds the pages from 1, 15 and 29. They do not overlap, so each line appears once.
  EXPECT_EQ(uitest::TextsDrawn("Ligne 29").size(), 1u);
  EXPECT_EQ(uitest::TextsDrawn("Ligne 30").size(), 1u);
  panel->HandleEvent(e = Command(cmOK));
  EXPECT_EQ(panel->EndState, 1);
}

TEST_F(ProgramPanels, ShortPanelIgnoresTheDownButtonAndCutsLongLines) {
  auto lines = Numbered(10);
  lines->ReplaceString(1, std::string(100, 'W'));
  auto* panel = new ScrollingTextPanel(100, 50, 200, 100, lines.get(), SmallFont);
  app->Insert(panel);
  panel->Show();
  EXPECT_EQ(panel->Height, 11 * panel->LineHeight + 20);
  InputEvent e = Command(6);
  panel->HandleEvent(e);
  EXPECT_EQ(e.What, 0);
  EXPECT_EQ(panel->TopLine, 1);
  bool cut = false;
  for (const auto& r : gfx::TextLog())
    if (!r.text.empty() && r.text[0] == 'W') {
      // TextWidth measures in the current style, so the panel's font must be set again before the
      // width is compared with 200 - 14 = 186 pixels.
      SetTextStyle(SmallFont, HorizDir, 2);
      cut = r.text.size() < 100 && TextWidth(r.text) <= 200 - 14;
    }
  EXPECT_TRUE(cut);
}

TEST_F(ProgramPanels, ColourMessageShowsTheScreenThroughAndLeavesItUntouched) {
  const auto before = uitest::Screen();
  uitest::Script("key Enter\n");
  MessageBoxColor("Bravo !\rC'est juste.", LightGreen);
  EXPECT_TRUE(uitest::Screen() == before);
  const auto b = uitest::TextsDrawn("B");
  ASSERT_EQ(b.size(), 10u);  // outlined, one character at a time
  EXPECT_EQ(b.back().color, LightGreen);
  EXPECT_EQ(b.front().color, ShadeTable[0]);
  // B and C each occur once in the message and begin its two lines, so the difference is the line
  // pitch.
  EXPECT_EQ(uitest::TextsDrawn("C").back().anchorY - b.back().anchorY, 16);
}

TEST_F(ProgramPanels, ColourMessageBodyIsADotGrid) {
  SetFillStyle(SolidFill, Yellow);
  Bar(0, 0, GetMaxX(), GetMaxY());
  auto* box = new ColorInfoBox("Regarde", LightRed);
  app->Insert(box);
  box->Show();
  int ox, oy;
  box->ScreenOrigin(ox, oy);
  EXPECT_EQ(uitest::Pixel(ox + 2, oy + 20), ShadeTable[0]);
  EXPECT_EQ(uitest::Pixel(ox + 3, oy + 21), Yellow);  // the screen behind shows
  delete box;
  // Deleting the box puts back the pixels it covered.
  EXPECT_EQ(uitest::Pixel(ox + 2, oy + 20), Yellow);
}

TEST_F(ProgramPanels, FixedPictureBoxPlacesItsBubbleAndButton) {
  std::array<std::string, 3> lines = {"Une porte", "rouge", "s'ouvre."};
  savedDir = ProgramDir;
  // The picture is named without a folder, so ProgramDir must point at the fixtures before the box
  // is built.
  ProgramDir = QUARMELO_FIXTURES "/";
  auto* box = new FixedPictureBubbleBox(100, 50, &lines, "speaker.xgf");
  EXPECT_EQ(box->Width, 400);
  EXPECT_EQ(box->Height, 300);
  View* bubble = box->First;
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->X, 160);
  // The bubble ends at 160 + 240 = 400, the right edge of the box.
  EXPECT_EQ(bubble->Width, 240);
  ASSERT_NE(bubble->Next, nullptr);
  EXPECT_EQ(bubble->Next->X, 370);
  EXPECT_EQ(bubble->Next->Y, 130);
  uitest::Script("key Enter\n");
  EXPECT_EQ(ExecView(box, nullptr), 1);
  EXPECT_EQ(uitest::TextsDrawn("rouge").size(), 1u);
  ProgramDir = savedDir;
}

}  // namespace
