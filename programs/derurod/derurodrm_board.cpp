#include "programs/derurod/derurodrm_board.h"

#include <algorithm>
#include <cmath>

#include "platform/graph/graph.h"
#include "shell/random.h"
#include "ui/cursors.h"

namespace {

constexpr uint8_t kFigureColour = 9;
constexpr uint8_t kPupilColour = 9;  // in XOR: 6 on white
constexpr uint8_t kTrueColour = 7;   // in XOR: 8 on white, 1 on the pupil's, 14 on the figure
constexpr uint8_t kMarkColour = 4;

Real RoundHalfAway(Real v) {
  double d = v.Value();
  return d < 0 ? -std::floor(-d + 0.5) : std::floor(d + 0.5);
}

// 1 to 9, and never so far that the image leaves the 18 units of the board.
int16_t VectorComponent(int largest) {
  return int16_t(Random(std::min(9, 18 - largest)) + 1);
}

}  // namespace

DerurodrmBoard::DerurodrmBoard(int x, int y, int w, int h, const Figure& figure, int16_t kind)
    : CartesianPlane(x, y, w, h, kMarkColour, 15), Points(figure), Kind(kind) {
  SetOriginAndScale(0, 0, 20);
  Flags |= pfGridDots;
  TickStep = 1;
  VectorX = VectorComponent(LargestX(figure));
  VectorY = VectorComponent(LargestY(figure));
  Cursor = &PencilCursor;
}

void DerurodrmBoard::LineTo(Real x, Real y, int style) {
  if (style == 0) {
    MoveOrLineTo(x, y, false);
    return;
  }
  static const int kStyles[] = {SolidLn, DottedLn, CenterLn, DashedLn, SolidLn};
  SetLineStyle(kStyles[(style >= 1 && style <= 5 ? style : 1) - 1], 0,
               style == 5 ? ThickWidth : NormWidth);
  MoveOrLineTo(x, y, true);
  SetLineStyle(SolidLn, 0, NormWidth);
}

void DerurodrmBoard::DrawClosedLine(const std::vector<FigurePoint>& points) {
  LineTo(points[0].X, points[0].Y, 0);
  for (size_t i = 1; i < points.size(); ++i) LineTo(points[i].X, points[i].Y, 1);
  LineTo(points[0].X, points[0].Y, 1);
}

void DerurodrmBoard::Draw() {
  CartesianPlane::Draw();
  BeginPaint();
  SetPenColor(kFigureColour);
  DrawClosedLine(DrawnPoints(Points));
  SetPenColor(kMarkColour);
  switch (Kind) {
    case dkHorizontal:
      DrawLineEquation(0, 1, -9);
      break;
    case dkVertical:
      DrawLineEquation(1, 0, -9);
      break;
    case dkDiagonal:
      DrawLineEquation(1, 1, -18);
      break;
    case dkCentral:
      DrawCross(9, 9, "O");
      break;
    case dkTranslation:
      DrawCross(1, 9, "A");
      // From the top of A's upright bar, where the cross leaves the pen.
      LineTo(1 + VectorX, 9 + VectorY, 1);
      DrawCross(1 + VectorX, 9 + VectorY, "B");
      break;
    default:
      break;
  }
  EndPaint();
}

void DerurodrmBoard::DrawExpectedImage() {
  BeginPaint();
  SetPenColor(kTrueColour);
  SetWriteMode(XORPut);
  DrawClosedLine(DrawnImage(Points, Kind, VectorX, VectorY));
  SetWriteMode(CopyPut);
  EndPaint();
}

void DerurodrmBoard::FlipLine() {
  SetWriteMode(XORPut);
  LineTo(StartX, StartY, 0);
  LineTo(EndX, EndY, 1);
  SetWriteMode(CopyPut);
}

bool DerurodrmBoard::GridPoint(const InputEvent& event, Real& x, Real& y) const {
  ScreenToWorld(event.X, event.Y, x, y);
  x = RoundHalfAway(x);
  y = RoundHalfAway(y);
  return x.Value() >= 0 && y.Value() >= 0 && 20 * x.Value() <= Width && 20 * y.Value() <= Height;
}

void DerurodrmBoard::HandleEvent(InputEvent& event) {
  CartesianPlane::HandleEvent(event);
  // A press soon after the last one comes as a double click: it starts a line all the same.
  const uint16_t what = event.What == evDoubleClick ? uint16_t(evLeftDown) : event.What;
  if (what != evLeftDown && what != evMouseDrag && what != evLeftUp) return;
  if (what == evMouseDrag && !Drawing) return;
  Real x, y;
  const bool inside = Contains(event.X, event.Y) && GridPoint(event, x, y);
  if (what == evLeftUp && !Drawing) return;
  if (what == evLeftUp && !inside) {
    // Wherever the button comes up, the line is over: a later drag never moves it again.
    Drawing = false;
    return;
  }
  if (!inside) return;
  SetPenColor(kPupilColour);
  BeginPaint();
  if (what == evLeftDown) {
    Drawing = true;
    StartX = EndX = x;
    StartY = EndY = y;
    // The line's first pixel shows at once, so the drawing the pupil sees is whole.
    FlipLine();
  } else if (x != EndX || y != EndY) {
    // A release may come with a move the last poll did not see: the line ends where it is.
    FlipLine();
    EndX = x;
    EndY = y;
    FlipLine();
  }
  if (what == evLeftUp) Drawing = false;
  EndPaint();
  event.What = 0;
}
