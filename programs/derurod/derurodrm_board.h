// The board of a derurod exercise: the 18 x 18 grid of red dots at 20 pixels a unit, the figure
// in light blue, the axis, centre or vector of the run's transformation in red, and the
// straight lines the pupil draws between grid points, in XOR so that a line drawn twice goes.
#pragma once

#include <cstdint>
#include <vector>

#include "maths/cartesian_plane.h"
#include "programs/derurod/figure_file.h"

class DerurodrmBoard : public CartesianPlane {
 public:
  DerurodrmBoard(int x, int y, int w, int h, const Figure& figure, int16_t kind);

  void HandleEvent(InputEvent& event) override;
  void Draw() override;
  // The pen to the plane point (x, y): style 0 only moves; 1 solid, 2 dotted, 3 centre line,
  // 4 dashed (thin), 5 solid three pixels thick, from the previous pen position, both ends
  // drawn. Draws in the current viewport and write mode.
  virtual void LineTo(Real x, Real y, int style);
  // The true image of the figure as a closed line, in XOR with colour 7 over the pupil's.
  void DrawExpectedImage();

  Figure Points;  // the exercise's figure
  int16_t Kind;
  Real StartX = 0, StartY = 0, EndX = 0, EndY = 0;
  bool Drawing = false;
  int16_t VectorX, VectorY;  // the translation AB

 private:
  // The closed line through the drawn points in the pen colour.
  void DrawClosedLine(const std::vector<FigurePoint>& points);
  // The line being drawn, in XOR with the pupil's colour (a second draw erases it).
  void FlipLine();
  // The grid point nearest to the event's point; false outside the grid.
  bool GridPoint(const InputEvent& event, Real& x, Real& y) const;
};
