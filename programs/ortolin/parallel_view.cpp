/*
 * Keeps the perpendicular board's drawing, messages and scoring, but redraws points that leave too
 * little room and judges clicks by direction.
 */
#include "programs/ortolin/parallel_view.h"

ParallelView::ParallelView(int x, int y, int w, int h, uint8_t backColour, uint8_t lineColour,
                           int16_t number)
    : PerpendicularView(x, y, w, h, backColour, lineColour, number) {
  while (!ParallelLeavesRoom(A, P, Q, Width, Height)) PlaceRandomPoints();
}

void ParallelView::CheckClick(int x, int y) {
  BoardPoint m = ToBoard(x, y);
  Post(CheckParallelPoint(A, P, Q, m), m);
}
