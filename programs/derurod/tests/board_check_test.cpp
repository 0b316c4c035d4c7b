// The board and its check on the headless framebuffer: the pupil's lines drawn with the mouse,
// the true image drawn over them in XOR, the pixels counted and turned into points.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/derurod/derurodrm_view.h"
#include "shell/random.h"
#include "tests/view_fixture.h"
#include "tests/view_test_support.h"
#include "ui/application.h"

namespace {

class Board : public ::testing::Test {
 protected:
  void Open(const std::string& points, int16_t kind) {
    uitest::FreshHeadless();
    RandSeed = 11;
    app = std::make_unique<Application>(VGA);
    figure = ParseFigureLine(points);
    view = new DerurodrmView(10, 10, 440, 440, 1, 10, figure, kind);
    app->Insert(view);
    app->Select();
    view->Select();
    view->Show();
  }
  void TearDown() override { app.reset(); }

  // The screen pixel of a plane point.
  static int Sx(int x) { return 42 + 20 * x; }
  static int Sy(int y) { return 403 - 20 * y; }
  void Mouse(uint16_t what, int x, int y) {
    InputEvent e = uitest::LeftButtonEvent(what, x, y);
    app->HandleEvent(e);
  }
  // Press, a few drags on the way (a few pixels off the grid points: they round to them),
  // release.
  void Draw(int x1, int y1, int x2, int y2) {
    Mouse(evLeftDown, Sx(x1) + 3, Sy(y1) - 4);
    for (int k = 1; k <= 4; ++k)
      Mouse(evMouseDrag, Sx(x1) + (Sx(x2) - Sx(x1)) * k / 4 + 2,
            Sy(y1) + (Sy(y2) - Sy(y1)) * k / 4 - 3);
    Mouse(evLeftUp, Sx(x2) - 1, Sy(y2) + 2);
  }
  // The sides of the figure's image, in order or each from its other end.
  void DrawSides(const Figure& image, const std::vector<int>& sides, bool backwards) {
    std::vector<FigurePoint> p = DrawnPoints(image);
    for (int s : sides) {
      const FigurePoint a = p[size_t(s)], b = p[(size_t(s) + 1) % p.size()];
      if (backwards)
        Draw(b.X, b.Y, a.X, a.Y);
      else
        Draw(a.X, a.Y, b.X, b.Y);
    }
  }
  ImageVerdict Check() {
    const ImageCount count = view->ScanImage();
    wrong = count.Wrong;
    return JudgeImage(count.Wrong, count.Figure, 10);
  }

  std::unique_ptr<Application> app;
  DerurodrmView* view;
  Figure figure;
  long wrong = 0;
};

const char* const kTriangle = "(1,1)(6,1)(1,5)";

TEST_F(Board, TheBoardAsTheCheckReadsIt) {
  Open(kTriangle, dkHorizontal);
  EXPECT_EQ(uitest::Pixel(Sx(3), Sy(7)), 4);             // a grid dot
  EXPECT_EQ(uitest::Pixel(Sx(3) + 10, Sy(7) + 10), 15);  // white between them
  EXPECT_EQ(uitest::Pixel(Sx(3), Sy(1)), 9);             // the figure, over its dots too
  EXPECT_EQ(uitest::Pixel(Sx(12) + 7, Sy(9)), 4);        // the axis y = 9
  EXPECT_EQ(uitest::Pixel(403, 200), 5);                 // right of the board: the window's
  EXPECT_EQ(uitest::Pixel(200, 403), 5);                 // y = 0 lies one row below the board
  EXPECT_EQ(uitest::Pixel(Sx(0), Sy(1)), 4);             // the first column of dots
  // The pupil's line: 6 on white, from its first pixel on.
  Mouse(evLeftDown, Sx(2), Sy(12));
  EXPECT_EQ(uitest::Pixel(Sx(2), Sy(12)), 4 ^ 9);
  Mouse(evMouseDrag, Sx(4), Sy(12));
  Mouse(evLeftUp, Sx(4), Sy(12));
  EXPECT_EQ(uitest::Pixel(Sx(3) + 5, Sy(12)), 6);
  const std::vector<uint8_t> drawn = uitest::Screen();
  // A press beyond the 18 units draws nothing, even dragged onto the board.
  Mouse(evLeftDown, Sx(18) + 15, Sy(3));
  Mouse(evMouseDrag, Sx(5), Sy(5));
  Mouse(evLeftUp, Sx(5), Sy(5));
  EXPECT_EQ(uitest::Screen(), drawn);
}

TEST_F(Board, ChecksOfTheTriangleUnderTheSymmetries) {
  struct Case {
    const char* name;
    std::vector<int> sides;
    bool backwards;
    const char* text;
  } cases[] = {
      {"exact", {0, 1, 2}, false, "C'est la bonne réponse"},
      {"backwards", {0, 1, 2}, true, "C'est la bonne réponse"},
      {"the two short sides", {0, 2}, false, "6 sur 10 à cet exercice!"},
      {"nothing", {}, false, "0 sur 10 à cet exercice!"},
      // Drawn a second time, the long side goes again.
      {"a side drawn twice", {0, 1, 2, 1}, false, "6 sur 10 à cet exercice!"},
  };
  for (int kind = dkHorizontal; kind <= dkCentral; ++kind)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " kind " + std::to_string(kind));
      Open(kTriangle, int16_t(kind));
      DrawSides(ImageOf(figure, kind), c.sides, c.backwards);
      const ImageVerdict verdict = Check();
      if (c.text[0] == 'C') {
        EXPECT_EQ(wrong, 0);
      }
      EXPECT_EQ(verdict.Text, cp437::FromUtf8(c.text)) << wrong << " wrong";
      app.reset();
    }
}

TEST_F(Board, ATwentyPointFigureAndATranslation) {
  const char* zigzag =
      "(1,1)(2,2)(3,1)(4,2)(5,1)(6,2)(7,1)(8,2)(8,4)(8,6)"
      "(7,7)(6,8)(5,7)(4,8)(3,7)(2,8)(1,7)(1,5)(2,4)(1,3)";
  for (int kind = dkHorizontal; kind <= dkTranslation; ++kind) {
    SCOPED_TRACE(kind);
    Open(zigzag, int16_t(kind));
    ASSERT_EQ(DrawnPoints(figure).size(), 20u);
    const Figure image = ImageOf(figure, kind, view->Board->VectorX, view->Board->VectorY);
    std::vector<int> all(20);
    for (int i = 0; i < 20; ++i) all[size_t(i)] = i;
    DrawSides(image, all, kind % 2 == 0);
    EXPECT_EQ(Check().Text, "C'est la bonne réponse"_cp) << wrong << " wrong";
    app.reset();
  }
}

TEST_F(Board, ARectangleLeftUndrawnLosesAllItsPoints) {
  // Each side loses its grid dots to the count: 38 wrong pixels for every 40 of the figure,
  // 10 x wrong / figure = 9.5 exactly, rounded up.
  Open("(2,2)(7,2)(7,5)(2,5)", dkVertical);
  const ImageCount count = view->ScanImage();
  EXPECT_EQ(count.Figure, 40 * 8);
  EXPECT_EQ(count.Wrong, 38 * 8);
  const ImageVerdict verdict = JudgeImage(count.Wrong, count.Figure, 10);
  EXPECT_EQ(verdict.Lost, 10);
  EXPECT_EQ(verdict.Text, "0 sur 10 à cet exercice!"_cp);
}

TEST_F(Board, TheScanLeavesAllButTheBoardAsItWas) {
  Open(kTriangle, dkTranslation);
  const std::vector<uint8_t> before = uitest::Screen();
  view->ScanImage();
  const std::vector<uint8_t> after = uitest::Screen();
  int changed = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const bool board = x >= 42 && x <= 402 && y >= 42 && y <= 402;
      if (!board && after[size_t(y * 640 + x)] != before[size_t(y * 640 + x)]) ++changed;
    }
  EXPECT_EQ(changed, 0);
}

TEST(JudgeImage, PointsFromTheCounts) {
  struct Case {
    long wrong, figure;
    int16_t lost;
  } cases[] = {
      {9, 300, 0},  {50, 400, 1},  {10, 0, 10},    {0, 0, 0},
      {19, 20, 10}, {280, 300, 9}, {900, 300, 10},
  };
  for (const Case& c : cases)
    EXPECT_EQ(JudgeImage(c.wrong, c.figure, 10).Lost, c.lost) << c.wrong << " " << c.figure;
  EXPECT_EQ(JudgeImage(50, 400, 10).Text, "9 sur 10 à cet exercice!"_cp);
}

}  // namespace
