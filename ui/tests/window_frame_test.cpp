/*
 * Runs and closes windows and checks that the screen afterwards equals `before`, the picture taken
 * when the test began. A window saves what it covers when it is shown and puts it back when it is
 * destroyed, so the order of showing, drawing and deleting decides what remains. RunWindow covers
 * the modal cases: it scripts the input, runs the window and reports its last position and its end
 * state.
 */
#include <memory>

#include "tests/view_fixture.h"
#include "tests/view_test_support.h"
#include "ui/application.h"
#include "ui/digit_cell.h"
#include "ui/window.h"

namespace {

class WindowFrame : public uitest::ScreenTest {
 protected:
  // Runs a window of 200 x 120 at (100, 100) through `script` and returns where it ended.
  struct Run {
    int x, y, endState;
  };
  Run RunWindow(const std::string& script) {
    auto* w = new Window(100, 100, 200, 120, "Essai");
    app->Insert(w);
    uitest::Script("wait 6\n" + script);  // no double click with the previous case
    int end = w->Execute();
    // The position is read before the delete, which also restores the screen that the callers
    // compare.
    Run r{w->X, w->Y, end};
    delete w;
    return r;
  }
};

TEST_F(WindowFrame, EnterEndsWithOkEscAndRightPressWithCancel) {
  struct Case {
    const char* script;
    int endState;
  };
  // The last press, at (20, 20), falls outside the window and still cancels it.
  for (Case c : {Case{"key Enter\n", 1}, Case{"key Esc\n", 2}, Case{"click 150 180 right\n", 2},
                 Case{"click 20 20 right\n", 2}}) {
    EXPECT_EQ(RunWindow(c.script).endState, c.endState) << c.script;
    EXPECT_EQ(uitest::Screen(), before) << c.script;
  }
}

TEST_F(WindowFrame, TheTitleBarIsEighteenRowsHigh) {
  // Pressing on row 17 drags the window 30 pixels right; row 18 is the body.
  Run drag = RunWindow("press 150 117\nmove 130 100\nrelease 130 100\nkey Esc\n");
  EXPECT_EQ(drag.x, 130);
  EXPECT_EQ(drag.y, 100);
  Run body = RunWindow("press 150 118\nmove 180 100\nrelease 180 100\nkey Esc\n");
  EXPECT_EQ(body.x, 100);
  EXPECT_EQ(body.y, 100);
  EXPECT_EQ(uitest::Screen(), before);
}

TEST_F(WindowFrame, ADraggedWindowStaysOnTheScreen) {
  // The corner is held within 640 - 200 = 440 and 480 - 120 = 360, each axis on its own: (600, 10)
  // gives (440, 10).
  struct Case {
    int toX, toY, x, y;
  };
  for (Case c : {Case{639, 479, 440, 360}, Case{0, 0, 0, 0}, Case{600, 10, 440, 10},
                 Case{100, 100, 100, 100}}) {
    // The press is on row 5 of the window, inside the title bar, so a drag starts.
    std::string s = "press 110 105\nmove " + std::to_string(c.toX) + " " + std::to_string(c.toY) +
                    "\nrelease " + std::to_string(c.toX) + " " + std::to_string(c.toY) +
                    "\nkey Esc\n";
    Run r = RunWindow(s);
    EXPECT_EQ(r.x, c.x) << c.toX << "," << c.toY;
    EXPECT_EQ(r.y, c.y) << c.toX << "," << c.toY;
    EXPECT_EQ(uitest::Screen(), before) << c.toX << "," << c.toY;
  }
}

TEST_F(WindowFrame, EscDuringADragLeavesTheWindowInPlace) {
  // The first Esc ends only the drag; the second closes the window.
  Run r = RunWindow("press 110 105\nmove 300 300\nkey Esc\nrelease 300 300\nkey Esc\n");
  EXPECT_EQ(r.x, 100);
  EXPECT_EQ(r.y, 100);
  EXPECT_EQ(uitest::Screen(), before);
}

TEST_F(WindowFrame, NestedWindowsClosedInReverseOrderRestoreTheScreen) {
  auto* a = new Window(50, 50, 300, 200, "A");
  app->Insert(a);
  a->Select();
  a->Show();
  auto* b = new Window(200, 150, 300, 200, "B");
  app->Insert(b);
  b->Select();
  b->Show();
  EXPECT_NE(uitest::Screen(), before);
  // b overlaps a, so its saved picture holds a piece of a. Deleting a first would let b paint that
  // piece back on the bare background.
  delete b;
  delete a;
  EXPECT_EQ(uitest::Screen(), before);
}

// Children that paint when they go (a digit cell puts back what it covered and leaves its digits
// on it) must go before the window restores the screen, or their marks land on the background.
TEST_F(WindowFrame, ChildrenThatPaintWhenTheyGoLeaveNoMarkOnTheRestoredScreen) {
  auto* w = new Window(100, 100, 300, 200, "Cases");
  auto* cell = new DigitCell(20, 40);
  // With digits in it the cell has something to leave behind when it goes.
  cell->Digits = "42";
  w->Insert(cell);
  app->Insert(w);
  w->Show();
  EXPECT_NE(uitest::Screen(), before);
  delete w;
  EXPECT_EQ(uitest::Screen(), before);
}

TEST_F(WindowFrame, AWholeScreenWindowSavesMoreThan64KB) {
  auto* w = new Window(0, 0, 640, 480, "Tout");
  app->Insert(w);
  w->Show();
  EXPECT_TRUE(w->HasSavedScreen());
  // 640 x 480 is 307,200 pixels, or 153,600 bytes even at 4 bits each, so the size does not fit in
  // 16 bits.
  EXPECT_GT(w->SavedScreen.size(), 65535u);
  delete w;
  EXPECT_EQ(uitest::Screen(), before);
}

TEST_F(WindowFrame, DrawingAgainKeepsTheTrueBackground) {
  auto* w = new Window(100, 100, 200, 120, "Deux fois");
  app->Insert(w);
  w->Show();
  // Makes the next Show draw the window again while it is still on the screen. Saving the
  // background a second time would store the window itself and leave it there after the delete.
  w->State &= ~sfVisible;
  w->Show();
  delete w;
  EXPECT_EQ(uitest::Screen(), before);
}

TEST_F(WindowFrame, FrameLooksRight) {
  auto* w = new Window(170, 140, 300, 160, "Fen\x88tre");
  app->Insert(w);
  w->Show();
  auto titles = uitest::TextsDrawn("Fen\x88tre");
  ASSERT_EQ(titles.size(), 1u);
  // The title is 7 characters of 8 pixels, 56 in all, centred in 300: 170 + 122 = 292.
  EXPECT_EQ(titles[0].x, 170 + (300 - 56) / 2);
  EXPECT_EQ(titles[0].y, 145);
  // The comparison has to come while the window is still up, since the delete takes it off the
  // screen.
  uitest::ExpectGolden("window_frame");
  delete w;
}

}  // namespace
