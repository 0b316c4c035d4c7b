// The boards on the screen: what they draw, what a click posts, and the parallel boards' room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/graph/graph.h"
#include "programs/ortolin/parallel_view.h"
#include "programs/ortolin/perpendicular_view.h"
#include "shell/random.h"
#include "tests/view_test_support.h"
#include "ui/application.h"
#include "ui/draw.h"

namespace {

class Board : public ::testing::Test {
 protected:
  void SetUp() override {
    uitest::FreshHeadless();
    app = std::make_unique<Application>(VGA);
    view = new PerpendicularView(10, 10, 300, 300, ShadeTable[2], ShadeTable[13]);
    view->A = {40, 226};
    view->P = {40, 40};
    view->Q = {251, 110};
    app->Insert(view);
    view->Show();
    PendingEvent = InputEvent{};
  }
  void TearDown() override { app.reset(); }
  static int At(int x, int y) { return uitest::Pixel(10 + x, 10 + y); }
  std::unique_ptr<Application> app;
  PerpendicularView* view;
};

}  // namespace

TEST_F(Board, DrawsTheLineTheCrossAndTheFrame) {
  EXPECT_EQ(At(150, 150), ShadeTable[2]);
  EXPECT_EQ(At(0, 150), ShadeTable[7]);
  EXPECT_EQ(At(299, 299), ShadeTable[7]);
  EXPECT_EQ(At(40, 40), ShadeTable[13]);    // P
  EXPECT_EQ(At(251, 110), ShadeTable[13]);  // Q
  for (auto [dx, dy] : {std::pair{-2, 0}, {2, 0}, {0, -2}, {0, 2}, {0, 0}})
    EXPECT_EQ(At(40 + dx, 226 + dy), ShadeTable[13]) << dx << "," << dy;
  EXPECT_EQ(At(41, 225), ShadeTable[2]) << "a cross, not a square";
  ASSERT_EQ(uitest::TextsDrawn("A").size(), 1u);
  EXPECT_EQ(uitest::TextsDrawn("A")[0].x, 10 + 45);
  EXPECT_EQ(uitest::TextsDrawn("A")[0].y, 10 + 231);
}

TEST_F(Board, ARightClickDrawsTheAnswerAndPostsToTheBoard) {
  // The foot region's midpoint between A (40, 226) and M (99, 61) is still blue before.
  EXPECT_EQ(At(70, 144), ShadeTable[2]);
  view->CheckClick(10 + 99, 10 + 61);
  EXPECT_EQ(PendingEvent.What, evCommand);
  EXPECT_EQ(PendingEvent.Command, cmPointRight);
  EXPECT_EQ(PendingEvent.Info, view);
  int painted = 0;
  for (int y = 62; y < 226; ++y) {
    int x = int(std::lround(40 + (99 - 40) * double(y - 226) / (61 - 226)));
    bool here = false;
    for (int dx = -1; dx <= 1; ++dx) here = here || At(x + dx, y) == ShadeTable[13];
    painted += here;
  }
  EXPECT_EQ(painted, 226 - 62) << "the segment from A to M, in the line colour";
}

TEST_F(Board, OtherClicksDrawNothing) {
  auto before = uitest::Screen();
  view->CheckClick(10 + 100, 10 + 58);  // on the line, off the foot
  EXPECT_EQ(PendingEvent.Command, cmPointWrong);
  view->CheckClick(10 + 200, 10 + 200);
  EXPECT_EQ(PendingEvent.Command, cmNotOnLine);
  EXPECT_EQ(PendingEvent.Info, view);
  EXPECT_EQ(uitest::Screen(), before);
}

TEST(ParallelBoard, JudgesAgainstTheParallel) {
  uitest::FreshHeadless();
  auto app = std::make_unique<Application>(VGA);
  auto* view = new ParallelView(25, 25, 300, 300, Magenta, ShadeTable[13]);
  view->A = {60, 200};
  view->P = {40, 40};
  view->Q = {251, 110};
  app->Insert(view);
  view->CheckClick(25 + 27, 25 + 193);
  EXPECT_EQ(PendingEvent.Command, cmTooNear);
  view->CheckClick(25 + 14, 25 + 189);
  EXPECT_EQ(PendingEvent.Command, cmPointRight);
  // Halfway from A to M, the segment passes (37, 194.5).
  EXPECT_TRUE(uitest::Pixel(25 + 37, 25 + 194) == ShadeTable[13] ||
              uitest::Pixel(25 + 37, 25 + 195) == ShadeTable[13])
      << "A-M drawn";
}

// Every parallel board leaves room far from A: walking the parallel from A in both directions,
// one side goes 60 pixels (Manhattan) before it leaves the board. Now and then the first draws
// leave too little, and the board draws again.
TEST(ParallelBoard, AlwaysLeavesRoomFarFromA) {
  uitest::FreshHeadless();
  int drawnAgain = 0;
  for (uint32_t seed = 1; seed <= 3000; ++seed) {
    SetFixedSeed(seed);
    Randomize();
    BoardPoint a, p, q;
    PlaceRandomPoints(300, 300, a, p, q);
    Randomize();
    ParallelView view(10, 10, 300, 300, Magenta, ShadeTable[13]);
    drawnAgain += !(view.A == a && view.P == p && view.Q == q);
    double dx = view.Q.x - view.P.x, dy = view.Q.y - view.P.y;
    double step = 0.25 / std::max(std::fabs(dx), std::fabs(dy));
    double reach = 0;
    for (int side : {-1, 1})
      for (double t = 0;; t += step) {
        double x = view.A.x + side * t * dx, y = view.A.y + side * t * dy;
        if (x < 0 || y < 0 || x > 299 || y > 299) break;
        reach = std::max(reach, std::fabs(x - view.A.x) + std::fabs(y - view.A.y));
      }
    ASSERT_GE(reach, 59.5) << "seed " << seed;
  }
  ClearFixedSeed();
  EXPECT_GT(drawnAgain, 0);
  EXPECT_LT(drawnAgain, 100);
}
