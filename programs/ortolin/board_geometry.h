// The rules of ortolin's boards: where the random points go, and how a click is judged against
// the line PQ and the point A. Everything is in board coordinates (0, 0 at the top left).
#pragma once

#include <cstdint>

#include "foundation/command_ranges.h"

// The verdict of a click, posted by the board to itself.
enum : uint16_t {
  cmPointRight = 2002,  // the foot of the perpendicular, or a point of the parallel
  cmPointWrong = 2003,  // on the line but not the foot, or off the parallel
  cmNotOnLine = 2004,   // a perpendicular board's click far from the line (costs nothing)
  cmTooNear = 2005,     // a parallel board's click too near A to show a direction
};
static_assert(CommandsOf(CommandOwner::Program,
                         {cmPointRight, cmPointWrong, cmNotOnLine, cmTooNear}));

struct BoardPoint {
  int16_t x = 0, y = 0;
  friend bool operator==(BoardPoint, BoardPoint) = default;
};

// Draws A.x, A.y, P.x, P.y, Q.x, Q.y in the top left quarter of a w x h board (20 from its
// edges), then one of four layouts that puts the three points in three different quarters.
void PlaceRandomPoints(int w, int h, BoardPoint& a, BoardPoint& p, BoardPoint& q);

// A click M on a perpendicular board: cmNotOnLine when M is not on PQ, cmPointWrong when AM is
// not perpendicular to PQ, else cmPointRight.
uint16_t CheckPerpendicularFoot(BoardPoint a, BoardPoint p, BoardPoint q, BoardPoint m);
// A click M on a parallel board: cmTooNear within 40 pixels of A (Manhattan), cmPointWrong when
// AM is not parallel to PQ, else cmPointRight.
uint16_t CheckParallelPoint(BoardPoint a, BoardPoint p, BoardPoint q, BoardPoint m);

// The parallel to PQ through A reaches, on one side of A at least, 60 pixels (Manhattan) from A
// before it leaves the w x h board: the pupil has room to click far enough.
bool ParallelLeavesRoom(BoardPoint a, BoardPoint p, BoardPoint q, int w, int h);
