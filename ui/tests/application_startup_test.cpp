#include <memory>

#include "platform/bios/clock.h"
#include "platform/bios/mouse.h"
#include "platform/process.h"
#include "tests/view_test_support.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/cursors.h"

namespace {

struct CountingApp : Application {
  explicit CountingApp(int driver) : Application(driver) {}
  void Quit() override {
    ++quits;
    Application::Quit();
  }
  void Idle() override { ++idles; }
  int quits = 0;
  int idles = 0;
};

TEST(ApplicationStartup, DriversGiveTheirModes) {
  struct Case {
    int driver, used, width, height;
  };
  for (Case c : {Case{Detect, VGA, 640, 480}, Case{VGA, VGA, 640, 480}, Case{EGA, EGA, 640, 350}}) {
    uitest::FreshHeadless();
    Application app(c.driver);
    ASSERT_TRUE(app.Valid());
    EXPECT_EQ(app.GraphDriver, c.used);
    EXPECT_EQ(app.Width, c.width);
    EXPECT_EQ(app.Height, c.height);
    EXPECT_TRUE(GraphicsActive);
    EXPECT_EQ(TheApplication, &app);
  }
  EXPECT_FALSE(GraphicsActive);
  EXPECT_EQ(TheApplication, nullptr);
}

TEST(ApplicationStartup, ADisplayThatCannotStartLeavesErrorTen) {
  uitest::FreshHeadless().SetDisplayAvailable(false);
  {
    Application app(Detect);
    EXPECT_FALSE(app.Valid());
    EXPECT_EQ(app.ErrorCode, 10);
    EXPECT_EQ(app.ErrorText(), "Erreur d'initialisation du syst\x8Ame vid\x82o.");
    EXPECT_EQ(app.Width, 1);
    EXPECT_EQ(app.Height, 1);
    EXPECT_FALSE(GraphicsActive);
  }
  EXPECT_FALSE(gfx::Active());
}

TEST(ApplicationStartup, TheExitChainClosesGraphics) {
  uitest::FreshHeadless();
  Application app(VGA);
  ASSERT_TRUE(gfx::Active());
  ExitCloseGraphics();
  EXPECT_FALSE(gfx::Active());
  EXPECT_FALSE(GraphicsActive);
}

TEST(ApplicationStartup, ARunTimeErrorInGraphicsModeLeavesTextMode) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        uitest::FreshHeadless();
        // Runs after the application's own exit routine, which was chained in later.
        process::AddExitProc([] { std::fprintf(stderr, "mode %02X\n", gfx::VideoMode()); });
        Application app(VGA);
        if (gfx::VideoMode() == 0x12) process::RunError(204, "essai");
      },
      ::testing::ExitedWithCode(204), "mode 03");
}

TEST(ApplicationStartup, AltXBecomesQuitAndEndsTheRun) {
  uitest::FreshHeadless();
  uitest::Script("key Alt-X\n");
  CountingApp app(VGA);
  EXPECT_EQ(app.Execute(), 2);
  EXPECT_EQ(app.quits, 1);
}

TEST(ApplicationStartup, AnIdleLoopSleepsAndCallsIdle) {
  auto& h = uitest::FreshHeadless();
  uitest::Script("wait 20\nkey Alt-X\n");
  CountingApp app(VGA);
  uint32_t start = bios::Ticks();
  app.Execute();
  uint32_t spent = bios::Ticks() - start;
  EXPECT_GE(spent, 20u);
  // Each empty poll waits for up to a tick instead of spinning.
  EXPECT_GT(app.idles, 0);
  EXPECT_LE(app.idles, int(spent) + 2);
  (void)h;
}

TEST(ApplicationStartup, ThePointerTakesTheShapeOfTheViewUnderIt) {
  uitest::FreshHeadless();
  Application app(VGA);
  EXPECT_EQ(mousedrv::CurrentPointer().hotX, 0);
  auto* b = new TextButton(100, 100, 900, " Go ", 0);
  app.Insert(b);
  b->Show();
  uitest::Script("move 110 105\nmove 300 300\nkey Alt-X\n");
  struct Seen {
    int hotX = -1, hotY = -1;
  } inside;
  // Run the application until the pointer is over the button, then read the shape.
  InputEvent e{};
  for (int i = 0; i < 10 && inside.hotX < 0; ++i) {
    app.GetEvent(e);
    if (e.What) app.HandleEvent(e);
    if (HoverView == b) {
      inside.hotX = mousedrv::CurrentPointer().hotX;
      inside.hotY = mousedrv::CurrentPointer().hotY;
    }
  }
  EXPECT_EQ(inside.hotX, HandCursor.HotX);
  EXPECT_EQ(inside.hotY, HandCursor.HotY);
  EXPECT_EQ(app.Execute(), 2);
  EXPECT_EQ(mousedrv::CurrentPointer().hotX, 0);  // back to the arrow outside the button
}

TEST(ApplicationStartup, CursorShapesHaveTheirHotSpots) {
  struct Case {
    const MouseCursorShape* shape;
    int x, y;
  };
  for (Case c : {Case{&HandCursor, 4, 0}, Case{&GrabCursor, 8, 8}, Case{&PencilCursor, 1, 15},
                 Case{&CrossCursor, 7, 7}}) {
    EXPECT_EQ(c.shape->HotX, c.x);
    EXPECT_EQ(c.shape->HotY, c.y);
  }
  // The crosshair crosses the whole cell in black: its middle row and column are opaque.
  EXPECT_EQ(CrossCursor.ScreenMask[7], 0);
  for (int r = 0; r < 16; ++r) EXPECT_FALSE(CrossCursor.ScreenMask[r] & (0x8000 >> 7));
}

}  // namespace
