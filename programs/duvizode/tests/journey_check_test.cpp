// The graph and its check on the headless framebuffer: the pupil's lines drawn with the mouse,
// the true journey drawn over them in XOR, the pixels counted and turned into points.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/duvizode/journey_view.h"
#include "tests/view_fixture.h"
#include "tests/view_test_support.h"
#include "ui/application.h"

namespace {

using Line = std::pair<std::pair<int, int>, std::pair<int, int>>;

class Graph : public ::testing::Test {
 protected:
  void Open(const std::string& points) {
    uitest::FreshHeadless();
    app = std::make_unique<Application>(VGA);
    view = new JourneyView(15, 5, 450, 313, 1, 10, ParsePointsLine(points));
    app->Insert(view);
    app->Select();
    view->Select();
    view->Show();
  }
  void TearDown() override { app.reset(); }

  // The screen pixel of a plane point: x in steps of 10 minutes from 8H, y in km.
  static int Sx(int x) { return 55 + 10 * x; }
  static int Sy(int y) { return 292 - 10 * y; }
  void Mouse(uint16_t what, int x, int y) {
    InputEvent e = uitest::LeftButtonEvent(what, x, y);
    app->HandleEvent(e);
  }
  // Press, a few drags on the way (a pixel off the grid points: they round to them), release.
  void Draw(int x1, int y1, int x2, int y2) {
    Mouse(evLeftDown, Sx(x1) + 2, Sy(y1) - 3);
    for (int k = 1; k <= 4; ++k)
      Mouse(evMouseDrag, Sx(x1) + (Sx(x2) - Sx(x1)) * k / 4 + 1,
            Sy(y1) + (Sy(y2) - Sy(y1)) * k / 4 - 1);
    Mouse(evLeftUp, Sx(x2), Sy(y2));
  }
  void DrawAll(const std::vector<Line>& lines, bool backwards = false) {
    for (const Line& l : lines) {
      if (backwards)
        Draw(l.second.first, l.second.second, l.first.first, l.first.second);
      else
        Draw(l.first.first, l.first.second, l.second.first, l.second.second);
    }
  }

  std::unique_ptr<Application> app;
  JourneyView* view;
};

const char* const kJourney = "(0,0;6,4;12,4;18,0;)";
const std::vector<Line> kLines = {{{0, 0}, {6, 4}}, {{6, 4}, {12, 4}}, {{12, 4}, {18, 0}}};

TEST_F(Graph, TheBoardAsTheCheckReadsIt) {
  Open(kJourney);
  EXPECT_EQ(uitest::Pixel(Sx(3) + 5, Sy(3) + 5), 15);  // white between grid lines
  EXPECT_EQ(uitest::Pixel(Sx(3), Sy(3) + 5), 7);       // the grid line x = 3
  EXPECT_EQ(uitest::Pixel(Sx(3) + 5, Sy(0)), 4);       // the red axes
  EXPECT_EQ(uitest::Pixel(Sx(0), Sy(5) + 5), 4);
  EXPECT_EQ(uitest::Pixel(317, 100), 11);  // the column right of the board: the window's
  EXPECT_FALSE(uitest::TextsDrawn("8H").empty());
  EXPECT_FALSE(uitest::TextsDrawn("24km").empty());
  // The pupil's line: 1 on white, 9 on a grid line.
  Draw(1, 1, 3, 1);
  EXPECT_EQ(uitest::Pixel(Sx(2) + 5, Sy(1)), 9);
  EXPECT_EQ(uitest::Pixel(Sx(2) + 5, Sy(1) - 1), 1);
  uitest::ExpectGolden("duvizode-graph");
}

TEST_F(Graph, ChecksCountThePixels) {
  struct Case {
    const char* name;
    std::vector<Line> drawn;
    bool backwards;
    int16_t points;
    const char* text;
  } cases[] = {
      {"exact", kLines, false, 10, "C'est la bonne réponse"},
      {"backwards", kLines, true, 10, "C'est la bonne réponse"},
      {"nothing", {}, false, 0, "Tout est faux, \rtu obtiens 0 sur 10 à cet exercice."},
      {"first line only", {kLines[0]}, false, 5, "5 sur 10 à cet exercice!"},
      // Drawn a second time, the first line goes.
      {"first line twice",
       {kLines[0], kLines[1], kLines[2], kLines[0]},
       false,
       8,
       "8 sur 10 à cet exercice!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(kJourney);
    DrawAll(c.drawn, c.backwards);
    PixelCount count = view->ScanJourney();
    if (c.points == 10) {
      EXPECT_EQ(count.Wrong, 0);
    }
    JourneyVerdict verdict = JudgeJourney(count.Good, count.Wrong);
    EXPECT_EQ(verdict.Points, c.points) << count.Good << " good, " << count.Wrong << " wrong";
    EXPECT_EQ(verdict.Text, cp437::FromUtf8(c.text));
    app.reset();
  }
}

TEST_F(Graph, ATwelveLineJourneyDrawnExactlyIsRight) {
  const char* points = "(0,0;2,3;4,3;6,8;8,8;9,12;11,12;13,16;15,16;18,10;19,10;21,4;24,1;)";
  Open(points);
  std::vector<JourneyPoint> p = DrawnPoints(ParsePointsLine(points));
  ASSERT_EQ(p.size(), 13u);
  for (size_t i = 1; i < p.size(); ++i) Draw(p[i - 1].X, p[i - 1].Y, p[i].X, p[i].Y);
  PixelCount count = view->ScanJourney();
  EXPECT_EQ(count.Wrong, 0);
  EXPECT_EQ(JudgeJourney(count.Good, count.Wrong).Points, 10);
}

TEST_F(Graph, AClickLeavesTheBoardAndTheScanLeavesTheBoxArea) {
  Open(kJourney);
  const std::vector<uint8_t> before = uitest::Screen();
  Mouse(evLeftDown, Sx(5), Sy(5));
  Mouse(evLeftUp, Sx(5), Sy(5));
  // A drag that comes back to its start, too.
  Mouse(evLeftDown, Sx(7), Sy(7));
  Mouse(evMouseDrag, Sx(9), Sy(9));
  Mouse(evMouseDrag, Sx(7), Sy(7));
  Mouse(evLeftUp, Sx(7), Sy(7));
  // A press beside the graph is not a line, even dragged onto it.
  Mouse(evLeftDown, 400, 100);
  Mouse(evMouseDrag, Sx(3), Sy(3));
  Mouse(evLeftUp, Sx(4), Sy(4));
  EXPECT_EQ(uitest::Screen(), before);
  view->ScanJourney();
  // Outside the board nothing changed: the "Patience" box went as it came.
  const std::vector<uint8_t> after = uitest::Screen();
  int changed = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const bool board = x >= 25 && x <= 316 && y >= 37 && y <= 311;
      if (!board && after[size_t(y * 640 + x)] != before[size_t(y * 640 + x)]) ++changed;
    }
  EXPECT_EQ(changed, 0);
}

TEST(JudgeJourney, PointsFromTheCounts) {
  struct Case {
    long good, wrong;
    int16_t points;
  } cases[] = {{0, 0, 0},     {0, 500, 0},   {1, 29, 10},  {300, 200, 8},
               {100, 200, 5}, {10, 1000, 0}, {400, 30, 10}};
  for (const Case& c : cases)
    EXPECT_EQ(JudgeJourney(c.good, c.wrong).Points, c.points) << c.good << " " << c.wrong;
  EXPECT_EQ(JudgeJourney(300, 200).Text, "8 sur 10 à cet exercice!"_cp);
}

}  // namespace
