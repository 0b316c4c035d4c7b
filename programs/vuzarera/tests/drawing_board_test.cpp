// The board on the headless framebuffer, where the exercise window puts it: screen (15, 45),
// 300 x 360, so the plane point (x, y) is the pixel (15 + 10 x, 405 - 10 y).
#include "programs/vuzarera/drawing_board.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/graph/graph.h"
#include "tests/view_test_support.h"
#include "ui/application.h"

namespace {

// Rounds instead of truncating, so a product just under a whole number still gives its pixel: x =
// 3.4 is 15 + 34 = 49.
int Sx(double x) {
  return 15 + int(std::lround(10 * x));
}
// The plane's y runs upward and the screen's downward, hence the subtraction: y = 6.6 is 405 - 66
// = 339.
int Sy(double y) {
  return 405 - int(std::lround(10 * y));
}

// Each Open builds a new application and board, so one test can go through several boards. A
// `board` pointer kept from before an Open must not be used after it.
class VuzareraBoard : public ::testing::Test {
 protected:
  void Open(uint8_t grid, uint16_t tool, const ExerciseDrawing* model = nullptr) {
    // The old application is destroyed before the framebuffer is renewed, and the new one starts
    // on the fresh screen.
    app.reset();
    uitest::FreshHeadless();
    app = std::make_unique<Application>(VGA);
    // This fallback model lives only until Open returns while the board is used long after, so the
    // tests rely on the board not going back to it.
    ExerciseDrawing empty(10, 10, grid, 1);
    board = new DrawingBoard(15, 45, 300, 360, model ? *model : empty);
    board->Tool = tool;
    app->Insert(board);
    board->Show();
  }
  void TearDown() override { app.reset(); }
  // The event as the application would pass it; true when the board took it.
  bool Mouse(uint16_t what, int x, int y) {
    InputEvent e{};
    e.What = what;
    // The button counts as held in every event but the release.
    e.Left = what != evLeftUp;
    e.X = int16_t(x);
    e.Y = int16_t(y);
    board->HandleEvent(e);
    return e.What == 0;
  }
  std::vector<uint8_t> BoardPixels() {
    std::vector<uint8_t> out;
    // Row by row over exactly the board's 300 x 360 pixels, so two captures compare pixel by
    // pixel.
    for (int y = 45; y < 405; ++y)
      for (int x = 15; x < 315; ++x) out.push_back(uint8_t(uitest::Pixel(x, y)));
    return out;
  }

  std::unique_ptr<Application> app;
  DrawingBoard* board = nullptr;
};

TEST_F(VuzareraBoard, GridPressAndDragSnapToTheNearestPoints) {
  Open(1, ToolSolid);
  // 3.4 rounds down to 3 and 6.6 up to 7.
  EXPECT_TRUE(Mouse(evLeftDown, Sx(3.4), Sy(6.6)));
  EXPECT_EQ(board->StartX, Real(3));
  EXPECT_EQ(board->StartY, Real(7));
  // 8.5 lies halfway and goes up to 9; 2.2 goes down to 2.
  EXPECT_TRUE(Mouse(evMouseDrag, Sx(8.5), Sy(2.2)));
  // The release point itself is not used: the line ends where the last drag put it.
  EXPECT_TRUE(Mouse(evLeftUp, Sx(1), Sy(1)));
  ASSERT_EQ(board->Lines->Count(), 1);
  const LineSegment& s = *board->Lines->Line(1);
  EXPECT_EQ(s.X1, Real(3));
  EXPECT_EQ(s.Y1, Real(7));
  EXPECT_EQ(s.X2, Real(9));
  EXPECT_EQ(s.Y2, Real(2));
  EXPECT_EQ(s.Kind, KindSolid);
  EXPECT_FALSE(board->Drawing);
}

TEST(VuzareraSnap, LatticePoints) {
  // Column and row of a lattice point are both odd or both even. So the same y = 2.0 goes to row 1
  // in column 3, but down to y = 0 in column 4.
  Real x = 3.2, y = 2.0;
  SnapToBoard(0, x, y);
  EXPECT_EQ(x, Real(3));
  EXPECT_EQ(y, LatticeY(1));
  x = 4.1;
  y = 2.0;
  SnapToBoard(0, x, y);
  EXPECT_EQ(x, Real(4));
  EXPECT_EQ(y, Real(0));
  // Halves away from zero on the grid.
  x = 2.5;
  y = 0.5;
  SnapToBoard(1, x, y);
  EXPECT_EQ(x, Real(3));
  EXPECT_EQ(y, Real(1));
}

TEST_F(VuzareraBoard, EveryLatticePointSnapsToItselfFromItsPixel) {
  Open(0, ToolDotted);
  for (int i = 0; i <= 29; ++i)
    for (int n = i % 2; n <= 20; n += 2) {
      int16_t px, py;
      // The pixel is relative to the board; the mouse events add the board's corner (15, 45) to
      // reach the screen.
      board->WorldToPixel(i, LatticeY(n), px, py);
      if (py >= 360) continue;  // y = 0 falls one row below the board
      ASSERT_TRUE(Mouse(evLeftDown, 15 + px, 45 + py)) << i << " " << n;
      EXPECT_EQ(board->StartX, Real(i)) << i << " " << n;
      EXPECT_EQ(board->StartY.Value(), LatticeY(n).Value()) << i << " " << n;
      // Ends the line begun by this press, so the next point starts with no line in progress.
      Mouse(evLeftUp, 15 + px, 45 + py);
    }
}

TEST_F(VuzareraBoard, APressOutsideIsLeftToOtherViews) {
  Open(1, ToolSolid);
  // The board's last column is 314 and its first row 45, so these presses miss it on the right
  // and, by one pixel, at the top.
  EXPECT_FALSE(Mouse(evLeftDown, 320, 200));  // the picture beside the board
  EXPECT_FALSE(Mouse(evLeftDown, 100, 44));
  EXPECT_FALSE(board->Drawing);
  EXPECT_EQ(board->Lines->Count(), 0);
}

TEST_F(VuzareraBoard, AClickAppendsALineOfLengthZero) {
  Open(1, ToolSolid);
  Mouse(evLeftDown, Sx(4), Sy(4));
  Mouse(evLeftUp, Sx(4), Sy(4));
  // The board keeps such a line; it is the comparison that leaves it out of the count.
  ASSERT_EQ(board->Lines->Count(), 1);
  const LineSegment& s = *board->Lines->Line(1);
  EXPECT_TRUE(s.X1 == s.X2 && s.Y1 == s.Y2);
}

TEST_F(VuzareraBoard, ReleaseBeyondTheBoardEndsTheLine) {
  Open(1, ToolSolid);
  Mouse(evLeftDown, Sx(2), Sy(2));
  Mouse(evMouseDrag, Sx(6), Sy(2));
  // The release is outside and so is not taken, yet it must end the line, or the board would go on
  // drawing with the button up.
  EXPECT_FALSE(Mouse(evLeftUp, 400, 200));
  EXPECT_FALSE(board->Drawing);
  ASSERT_EQ(board->Lines->Count(), 1);
  EXPECT_EQ(board->Lines->Line(1)->X2, Real(6));
}

TEST_F(VuzareraBoard, TheEraserTakesTheLaterLineAtACrossing) {
  Open(1, ToolEraser);
  board->Lines->AddLine(LineSegment(0, 0, 10, 10, KindSolid));
  board->Lines->AddLine(LineSegment(0, 10, 10, 0, KindDotted));
  board->Lines->AddLine(LineSegment(20, 20, 25, 20, KindSolid));
  // The lines went straight into the list, so they are painted here to give the eraser pixels to
  // remove.
  board->Draw();
  EXPECT_FALSE(Mouse(evLeftDown, Sx(5), Sy(5)));  // not consumed
  ASSERT_EQ(board->Lines->Count(), 2);
  // Y2 = 10 identifies the first diagonal, and X1 = 20 below shows that the third line has moved
  // up to place 2.
  EXPECT_EQ(board->Lines->Line(1)->Y2, Real(10));
  EXPECT_EQ(board->Lines->Line(2)->X1, Real(20));
  EXPECT_EQ(uitest::Pixel(Sx(2.5), Sy(7.5)), 15);  // the erased line's pixels are white again
  // This point is on the diagonal that stays: erasing the other one must not leave a hole in it.
  EXPECT_EQ(uitest::Pixel(Sx(2.5), Sy(2.5)), 1);
  Mouse(evLeftDown, Sx(15), Sy(15));  // nothing there
  EXPECT_EQ(board->Lines->Count(), 2);
}

TEST_F(VuzareraBoard, TheRubberBandLeavesTheLineDrawnOnce) {
  for (uint8_t grid : {uint8_t(1), uint8_t(0)})
    for (uint16_t tool : {ToolSolid, ToolDotted}) {
      Open(grid, tool);
      Mouse(evLeftDown, Sx(3), Sy(5));
      // The ends go forward and back, so the band grows and shrinks; a trace left by any step
      // would show in the comparison below.
      for (double x : {4.0, 9.0, 12.0, 7.0, 21.0, 14.0}) Mouse(evMouseDrag, Sx(x), Sy(x));
      Mouse(evLeftUp, Sx(14), Sy(14));
      ASSERT_EQ(board->Lines->Count(), 1);
      const std::vector<uint8_t> dragged = BoardPixels();

      // A copy, since the Clear that follows removes the line from the list.
      const LineSegment line = *board->Lines->Line(1);
      board->Lines->Clear();
      // The picture to compare with: the board painted without lines, then the line drawn a single
      // time.
      board->Draw();
      board->BeginPaint();
      board->DrawSegment(line);
      board->EndPaint();
      EXPECT_EQ(dragged, BoardPixels()) << int(grid) << " " << tool;
    }
}

TEST_F(VuzareraBoard, GridLatticeFrameAndStartLines) {
  ExerciseDrawing model(10, 10, 1, 1);
  model.AddLine(LineSegment(1, 1, 5, 1, KindSolid));
  model.AddLine(LineSegment(5, 1, 5, 4, KindSolid));
  model.StartCount = 99;  // above the count: all the lines
  Open(1, ToolNone, &model);
  EXPECT_EQ(board->Lines->Count(), 2);
  // Five pixels from both grid lines is the middle of a 10-pixel cell, which stays white.
  EXPECT_EQ(uitest::Pixel(Sx(3) + 5, Sy(3) + 5), 15);
  EXPECT_EQ(uitest::Pixel(Sx(3), Sy(3) + 5), 5);  // grid line x = 3
  EXPECT_EQ(uitest::Pixel(15, 100), 5);           // frame
  EXPECT_EQ(uitest::Pixel(314, 100), 5);
  // (3, 1) is also a crossing of the grid, so colour 1 shows that the start line lies over it.
  EXPECT_EQ(uitest::Pixel(Sx(3), Sy(1)), 1);      // a start line
  EXPECT_FALSE(Mouse(evLeftDown, Sx(2), Sy(2)));  // no tool: nothing drawn
  EXPECT_EQ(board->Lines->Count(), 2);

  ExerciseDrawing lattice(10, 10, 0, 0);
  // A negative count means no start lines, although the model has a line to give.
  lattice.StartCount = -1;
  lattice.AddLine(LineSegment(1, LatticeY(1), 3, LatticeY(1), KindSolid));
  Open(0, ToolNone, &lattice);
  EXPECT_EQ(board->Lines->Count(), 0);
  int16_t px, py;
  board->WorldToPixel(3, LatticeY(3), px, py);
  // The mark of a lattice point is three pixels: the point, its right neighbour and the one below.
  // The white pixels checked beside them bound its shape.
  EXPECT_EQ(uitest::Pixel(15 + px, 45 + py), 5);
  EXPECT_EQ(uitest::Pixel(15 + px + 1, 45 + py), 5);
  EXPECT_EQ(uitest::Pixel(15 + px + 2, 45 + py), 15);
  EXPECT_EQ(uitest::Pixel(15 + px, 45 + py + 1), 5);
  EXPECT_EQ(uitest::Pixel(15 + px + 1, 45 + py + 1), 15);
  EXPECT_EQ(uitest::Pixel(15, 100), 5);  // the lattice board is framed as the grid board
}

}  // namespace
