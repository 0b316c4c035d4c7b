// The figure of one area problem: the 12 x 12 unit grid with the polygon in blue, on which the
// pupil may scribble with the pencil.
#pragma once

#include "maths/cartesian_plane.h"
#include "programs/aire/area_problem.h"

class FigureView : public CartesianPlane {
 public:
  // One unit is 20 pixels, the origin at the bottom-left corner.
  FigureView(int x, int y, int w, int h, const AreaProblem& problem);

  void HandleEvent(InputEvent& event) override;
  void Draw() override;
  // The pen to the plane point (x, y): style 0 only moves; 1 solid, 2 dotted, 3 centre line,
  // 4 dashed, 5 thick solid line from the previous pen position.
  virtual void DrawSegment(Real x, Real y, int style);

  AreaProblem Problem;
};
