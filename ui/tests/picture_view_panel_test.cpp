#include <array>
#include <memory>
#include <string>

#include "platform/bios/clock.h"
#include "tests/view_fixture.h"
#include "tests/view_test_support.h"
#include "ui/application.h"
#include "ui/draw.h"
#include "ui/panels.h"
#include "ui/picture_view.h"

namespace {

// The pattern of the fixture pictures (make_pcx_fixtures.py).
int Pattern(int x, int y) {
  int c = (x / 64 + y / 32) % 16;
  if (x % 61 == y % 53) c = 15 - c;
  return c;
}

class PictureViews : public uitest::AppTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(AppTest::SetUp());
    savedDir = ProgramDir;
    ProgramDir = QUARMELO_FIXTURES "/";
    uitest::PaintBackground();
  }
  void TearDown() override {
    ProgramDir = savedDir;
    AppTest::TearDown();
  }
  std::string savedDir;
};

TEST_F(PictureViews, PictureStartsOnAByteBoundaryInsideItsFrameAndStaysThere) {
  auto* view = new PictureView(13, 20, 100, 100, "pattern_40x40_at_96_50.pcx");
  app->Insert(view);
  for (int pass = 0; pass < 2; ++pass) {
    ::testing::internal::CaptureStdout();
    view->Draw();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(view->X, 6);
    EXPECT_EQ(view->Width, 36);   // 32 pixels of picture and the frame
    EXPECT_EQ(view->Height, 40);  // shrunk to the picture
    int bad = 0;
    for (int y = 0; y < 36; ++y)
      for (int x = 0; x < 32; ++x) bad += uitest::Pixel(8 + x, 22 + y) != Pattern(x, y);
    EXPECT_EQ(bad, 0) << pass;
    EXPECT_EQ(uitest::Pixel(6, 20), ShadeTable[14]);  // the frame's outer edge
  }
}

TEST_F(PictureViews, MissingOrEmptyPictureLeavesAnEmptyFrame) {
  for (const char* name : {"absent.pcx", "negative_window.pcx", "tiny.pcx"}) {
    auto* view = new PictureView(16, 20, 100, 60, name);
    app->Insert(view);
    ::testing::internal::CaptureStdout();
    view->Draw();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << name;
    EXPECT_EQ(view->Height, 60) << name;
    EXPECT_EQ(uitest::Pixel(14 + 50, 20 + 30), ShadeTable[14]) << name;
    delete view;
  }
}

TEST_F(PictureViews, TextPanelSizesToItsTextBelowThePicture) {
  auto* pic = new PictureView(16, 20, 100, 100, "pattern_40x40_at_96_50.pcx");
  app->Insert(pic);
  ::testing::internal::CaptureStdout();
  pic->Draw();
  ::testing::internal::GetCapturedStdout();
  std::array<std::string, 13> lines{};
  auto* panel = new TextPanel(7, 230, 295, 200);
  panel->Lines = &lines;
  app->Insert(panel);

  const auto before = uitest::Screen();
  panel->Draw();  // all empty: nothing
  EXPECT_TRUE(uitest::Screen() == before);

  lines[2] = "Un train part   ";
  SetTextStyle(SmallFont, HorizDir, 4);
  const int h = TextHeight("fq") + 7;
  const int w = TextWidth("Un train part");
  gfx::ClearTextLog();
  panel->Draw();
  EXPECT_EQ(lines[2], "Un train part");  // trailing blanks go
  EXPECT_EQ(panel->Y, pic->Y + pic->Height + 2);
  EXPECT_EQ(panel->Height, h * 4);
  EXPECT_EQ(panel->Width, w + 20);
  EXPECT_EQ(uitest::TextsDrawn("Un train part").size(), 1u);
  EXPECT_EQ(uitest::TextsDrawn("").size(), 12u);  // the other lines are written blank

  lines[2] = std::string(200, 'm');
  panel->Draw();
  EXPECT_EQ(panel->X + panel->Width, 320);  // at most half the owner's width
}

TEST_F(PictureViews, BlinkingLineBlinksAtMostEveryFiveTicks) {
  auto* line = new BlinkingInputLine(10, 10, 170, 20, 777);
  EXPECT_EQ(line->MaxLen, 20);
  EXPECT_EQ(line->Height, 20);
  app->Insert(line);
  line->Show();
  bios::IdleWait();  // forgets what earlier tests named for it
  line->Select();
  uint32_t named = 0;  // selected, it asks for an idle turn at its first blink
  EXPECT_TRUE(bios::NamedWake(named));
  EXPECT_EQ(named, line->LastBlink + 6);
  bios::IdleWait();
  const bool start = line->CaretShown;
  auto tick = [&] {
    InputEvent e{};
    e.What = evCommand;
    e.Command = cmBlinkTick;
    line->HandleEvent(e);
    EXPECT_EQ(e.What, 0);
  };
  tick();
  EXPECT_NE(line->CaretShown, start);
  const bool after = line->CaretShown;
  // The idle wait sleeps until the next blink.
  EXPECT_TRUE(bios::NamedWake(named));
  EXPECT_EQ(named, line->LastBlink + 6);
  platform::UseHeadless().AdvanceMicros(3 * 54925);
  tick();
  EXPECT_EQ(line->CaretShown, after);  // too early: swallowed
  platform::UseHeadless().AdvanceMicros(3 * 54925 + 1000);
  tick();
  EXPECT_NE(line->CaretShown, after);

  InputEvent enter{};
  enter.What = evKeyDown;
  enter.KeyCode = 13;
  line->HandleEvent(enter);
  EXPECT_EQ(enter.What, 0);

  line->Unselect();
  InputEvent on{};
  on.What = evCommand;
  on.Command = cmCaretOn;
  line->HandleEvent(on);
  EXPECT_EQ(on.What, 0);
  EXPECT_TRUE(line->CaretShown);
}

// A panel pushed past its owner's limits is squeezed to nothing and then draws nothing (not its
// text at the screen's corner). A scrolling panel narrower than its margins shortens its lines
// to nothing.
TEST_F(PictureViews, SqueezedPanelsDrawNothing) {
  std::array<std::string, 13> lines{};
  lines[0] = "Un train part";
  auto* text = new TextPanel(330, 470, 100, 100);  // right of half the width, at the bottom
  text->Lines = &lines;
  app->Insert(text);
  const auto before = uitest::Screen();
  text->Draw();
  EXPECT_EQ(text->Width, 0);
  EXPECT_GE(text->Height, 0);
  EXPECT_TRUE(uitest::Screen() == before);

  auto list = std::make_unique<StringList>(5, 5);
  list->AddString("Ligne");
  auto* scroll = new ScrollingTextPanel(600, 50, 10, 100, list.get(), SmallFont);
  app->Insert(scroll);
  gfx::ClearTextLog();
  scroll->Show();
  for (const auto& r : gfx::TextLog()) EXPECT_NE(r.text.substr(0, 1), "L") << r.text;
}

}  // namespace
