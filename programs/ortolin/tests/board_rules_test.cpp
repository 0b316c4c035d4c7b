// Where the boards' points go and how clicks are judged against them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "programs/ortolin/board_geometry.h"
#include "shell/random.h"

namespace {

// The quarter of a point on a 300 x 300 board: 0 top left, 1 top right, 2 bottom left,
// 3 bottom right.
int Quarter(BoardPoint b) {
  return (b.x >= 150 ? 1 : 0) + (b.y >= 150 ? 2 : 0);
}

// The quarters of A, P and Q for each layout.
const int kLayouts[4][3] = {{0, 1, 2}, {2, 0, 3}, {1, 0, 3}, {3, 1, 2}};

}  // namespace

TEST(Placement, ThreeQuartersInEveryLayout) {
  SetFixedSeed(7);
  Randomize();
  std::set<int> layouts;
  for (int i = 0; i < 4000; ++i) {
    BoardPoint a, p, q;
    PlaceRandomPoints(300, 300, a, p, q);
    int found = -1;
    for (int m = 0; m < 4; ++m)
      if (Quarter(a) == kLayouts[m][0] && Quarter(p) == kLayouts[m][1] &&
          Quarter(q) == kLayouts[m][2])
        found = m;
    ASSERT_GE(found, 0) << "A " << a.x << "," << a.y << " P " << p.x << "," << p.y << " Q " << q.x
                        << "," << q.y;
    layouts.insert(found);
    for (BoardPoint b : {a, p, q}) {
      EXPECT_EQ(b.x % 150 >= 20 && b.x % 150 <= 129, true) << b.x;
      EXPECT_EQ(b.y % 150 >= 20 && b.y % 150 <= 129, true) << b.y;
    }
  }
  EXPECT_EQ(layouts.size(), 4u);
  ClearFixedSeed();
}

TEST(Placement, DrawsInTheOrderAxAyPxPyQxQyThenTheLayout) {
  SetFixedSeed(99);
  Randomize();
  int draws[7];
  for (int i = 0; i < 6; ++i) draws[i] = Random(110) + 20;
  draws[6] = Random(4);
  Randomize();
  BoardPoint a, p, q;
  PlaceRandomPoints(300, 300, a, p, q);
  ClearFixedSeed();
  const int* in = kLayouts[draws[6]];
  auto shifted = [](int v, int quarter, bool vertical) {
    return v + ((vertical ? quarter >= 2 : quarter % 2 == 1) ? 150 : 0);
  };
  EXPECT_EQ(a.x, shifted(draws[0], in[0], false));
  EXPECT_EQ(a.y, shifted(draws[1], in[0], true));
  EXPECT_EQ(p.x, shifted(draws[2], in[1], false));
  EXPECT_EQ(p.y, shifted(draws[3], in[1], true));
  EXPECT_EQ(q.x, shifted(draws[4], in[2], false));
  EXPECT_EQ(q.y, shifted(draws[5], in[2], true));
}

// Every placement the layouts allow: the foot of A on PQ stays well inside the board, so a
// perpendicular board never needs drawing again. The foot is affine in A, so the corners of
// A's quarter bound it; P and Q go over their values in steps of 3, both ends kept.
TEST(Placement, TheFootIsAlwaysInsideTheBoard) {
  std::vector<int> values;
  for (int v = 20; v <= 129; v += 3) values.push_back(v);
  values.push_back(129);
  double low = 1e9, high = -1e9;
  for (const auto& layout : kLayouts) {
    auto offset = [](int quarter) {
      return std::pair{quarter % 2 ? 150 : 0, quarter >= 2 ? 150 : 0};
    };
    auto [oax, oay] = offset(layout[0]);
    auto [opx, opy] = offset(layout[1]);
    auto [oqx, oqy] = offset(layout[2]);
    for (int px : values)
      for (int py : values)
        for (int qx : values)
          for (int qy : values) {
            double dx = qx + oqx - px - opx, dy = qy + oqy - py - opy;
            double d2 = dx * dx + dy * dy;
            for (int ax : {20, 129})
              for (int ay : {20, 129}) {
                double t = ((ax + oax - px - opx) * dx + (ay + oay - py - opy) * dy) / d2;
                double fx = px + opx + t * dx, fy = py + opy + t * dy;
                low = std::min({low, fx, fy});
                high = std::max({high, fx, fy});
              }
          }
  }
  EXPECT_GE(low, 26);
  EXPECT_LE(high, 273);
}

TEST(Checks, PerpendicularFoot) {
  // PQ goes 211 right and 70 down; A lies below P.
  const BoardPoint a{40, 226}, p{40, 40}, q{251, 110};
  struct Case {
    BoardPoint m;
    uint16_t verdict;
    const char* why;
  } cases[] = {
      {{40, 40}, cmPointWrong, "P itself: on the line (cross 0), then judged by the angle"},
      {{142, 71}, cmPointWrong, "cross 599: on the line"},
      {{139, 70}, cmNotOnLine, "cross 600: off the line"},
      {{149, 79}, cmPointWrong, "cross -599: on the line"},
      {{152, 80}, cmNotOnLine, "cross -600: off the line"},
      {{99, 61}, cmPointRight, "dot 899"},
      {{100, 58}, cmPointWrong, "dot 900"},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckPerpendicularFoot(a, p, q, c.m), c.verdict) << c.why;
  // P is the foot of A: the click on P is right.
  EXPECT_EQ(CheckPerpendicularFoot({100, 200}, {100, 100}, {200, 100}, {100, 100}), cmPointRight);
}

TEST(Checks, ParallelPoint) {
  const BoardPoint a{60, 200}, p{40, 40}, q{251, 110};
  struct Case {
    BoardPoint m;
    uint16_t verdict;
    const char* why;
  } cases[] = {
      {{27, 193}, cmTooNear, "40 from A"},
      {{27, 192}, cmPointRight, "41 from A, judged"},
      {{60, 200}, cmTooNear, "A itself"},
      {{14, 189}, cmPointRight, "cross -899"},
      {{17, 190}, cmPointWrong, "cross -900"},
      {{106, 211}, cmPointRight, "cross 899"},
      {{103, 210}, cmPointWrong, "cross 900"},
      {{120, 150}, cmPointWrong, "far from the parallel and from A"},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckParallelPoint(a, p, q, c.m), c.verdict) << c.why;
}

TEST(Checks, LargeProductsDoNotWrap) {
  // Products beyond 16 bits: P and Q at opposite corners, M far from both.
  EXPECT_EQ(CheckPerpendicularFoot({299, 0}, {0, 0}, {299, 299}, {150, 150}), cmPointRight);
  EXPECT_EQ(CheckPerpendicularFoot({299, 0}, {0, 0}, {299, 299}, {299, 299}), cmPointWrong);
  EXPECT_EQ(CheckParallelPoint({0, 299}, {0, 0}, {299, 299}, {299, 299}), cmPointWrong);
}

TEST(Room, ParallelsThatLeaveTooLittle) {
  // A near the top left corner, PQ along the other diagonal: 40 pixels on each side.
  EXPECT_FALSE(ParallelLeavesRoom({20, 20}, {279, 20}, {20, 279}, 300, 300));
  // The same A with a flatter PQ: the parallel runs far to the right.
  EXPECT_TRUE(ParallelLeavesRoom({20, 20}, {279, 129}, {20, 170}, 300, 300));
  // A horizontal parallel has the whole width.
  EXPECT_TRUE(ParallelLeavesRoom({20, 20}, {20, 170}, {279, 170}, 300, 300));
  // Along (-1, 1): from (29, 29) the board's edges are 58 away on both sides, from (30, 29) 60.
  EXPECT_FALSE(ParallelLeavesRoom({29, 29}, {200, 29}, {100, 129}, 300, 300));
  EXPECT_TRUE(ParallelLeavesRoom({30, 29}, {200, 29}, {100, 129}, 300, 300));
}
