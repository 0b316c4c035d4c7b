// The board on which the pupil draws a building: a square grid of lines one unit apart or a
// triangular lattice of dots (equilateral triangles of side 2), 10 pixels a unit, the origin at
// the bottom-left corner. A press, drags and a release draw one line between snapped points;
// the eraser takes the last line under the pointer.
#pragma once

#include <cstdint>
#include <memory>

#include "maths/cartesian_plane.h"
#include "programs/vuzarera/drawing.h"

// DrawingBoard::Tool: values of the field, not commands.
enum : uint16_t { ToolSolid = 3001, ToolNone = 3003, ToolDotted = 3004, ToolEraser = 3005 };

// The nearest point of the grid (grid 1) or of the lattice (grid 0) to a plane point.
void SnapToBoard(uint8_t grid, Real& x, Real& y);

class DrawingBoard : public CartesianPlane {
 public:
  // The start lines of `model` on a grid or lattice of its kind.
  DrawingBoard(int x, int y, int w, int h, const ExerciseDrawing& model);

  void HandleEvent(InputEvent& event) override;
  void Draw() override;

  // The model's first StartCount lines, copied, replace the board's lines.
  void LoadStartDrawing(const ExerciseDrawing& model);
  // Kind 0 moves the pen; 5, 6 and 7 draw to (x, y) solid, dotted or dashed, three pixels thick,
  // in the pen colour. In the current viewport and write mode.
  void DrawStyledTo(Real x, Real y, uint16_t kind);
  // In colour 1.
  void DrawSegment(const LineSegment& line);
  void DrawDrawing(const ExerciseDrawing& drawing);
  void DrawLatticeMark(Real x, Real y);
  // The last line near the plane point, 0 when none.
  static int FindSegmentAt(Real x, Real y, const ExerciseDrawing& drawing);

  Real StartX, StartY, EndX, EndY;
  bool Drawing = false;
  uint16_t Tool = ToolNone;
  std::unique_ptr<ExerciseDrawing> Lines;

 private:
  // The line being drawn, in XOR (a second draw erases it).
  void FlipLine(uint16_t kind);
  void FinishLine(uint16_t kind);
};
