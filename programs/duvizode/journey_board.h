// The graph of a duvizode exercise: 8H to 12H across (10 minutes a unit, 10 pixels a unit),
// 0 to 24 km upwards, a light grey grid, red axes and labels, on which the pupil draws the
// journey as thick straight lines between grid points, in XOR so that a line drawn twice goes.
#pragma once

#include "maths/cartesian_plane.h"
#include "programs/duvizode/story_file.h"

class JourneyBoard : public CartesianPlane {
 public:
  JourneyBoard(int x, int y, int w, int h, const Journey& journey);

  void HandleEvent(InputEvent& event) override;
  void Draw() override;
  // The pen to the plane point (x, y): style 0 only moves; 1 solid, 2 dotted, 3 centre line,
  // 4 dashed (thin), 5 solid three pixels thick, from the previous pen position. Draws in the
  // current viewport and write mode.
  virtual void LineTo(Real x, Real y, int style);
  // The true journey as an open thick broken line, in XOR with colour 7 over the pupil's.
  void DrawExpectedJourney();

  Journey Points;
  bool Drawing = false;
  Real StartX, StartY, EndX, EndY;

 private:
  // The line being drawn, in XOR with the pupil's colour (a second draw erases it).
  void FlipLine();
  // The grid point nearest to the event's point.
  void GridPoint(const InputEvent& event, Real& x, Real& y) const;
};
