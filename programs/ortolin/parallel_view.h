// A board of the second half: the pupil clicks any point of the parallel to PQ through A, far
// enough from A to show its direction.
#pragma once

#include "programs/ortolin/perpendicular_view.h"

class ParallelView : public PerpendicularView {
 public:
  // Draws its points again while the parallel leaves no room far enough from A.
  ParallelView(int x, int y, int w, int h, uint8_t backColour, uint8_t lineColour,
               int16_t number = 6);

  void CheckClick(int x, int y) override;
};
