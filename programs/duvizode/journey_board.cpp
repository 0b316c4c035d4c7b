#include "programs/duvizode/journey_board.h"

#include <cmath>
#include <string>

#include "platform/graph/graph.h"
#include "ui/cursors.h"

namespace {

constexpr uint8_t kPupilColour = 14;  // in XOR: 1 on white, 9 on the grid
constexpr uint8_t kTrueColour = 7;    // in XOR: 8 on white, 0 on the grid, 6 or 14 on the pupil's

Real RoundHalfAway(Real v) {
  double d = v.Value();
  return d < 0 ? -std::floor(-d + 0.5) : std::floor(d + 0.5);
}

}  // namespace

JourneyBoard::JourneyBoard(int x, int y, int w, int h, const Journey& journey)
    : CartesianPlane(x, y, w, h, 4, 15), Points(journey) {
  SetOriginAndScale(-3, -2, 10);
  // The plane draws its two axes; a tick step beyond the graph leaves their ticks to Draw.
  Flags |= pfAxes;
  TickStep = 30;
  Cursor = &PencilCursor;
}

void JourneyBoard::LineTo(Real x, Real y, int style) {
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

void JourneyBoard::Draw() {
  CartesianPlane::Draw();
  BeginPaint();
  SetPenColor(7);
  for (int i = 1; i <= 25; ++i) {
    DrawLineEquation(0, 1, -i);
    DrawLineEquation(1, 0, -i);
  }
  SetColor(4);
  const int x0 = 30, yb = Height - 20;
  SetLineStyle(SolidLn, 0, NormWidth);
  for (int i = 1; i <= 4; ++i) {
    Line(x0 + 60 * i, yb - 5, x0 + 60 * i, yb);
    Line(x0, yb - 60 * i, x0 + 5, yb - 60 * i);
  }
  for (int i = 0; i <= 4; ++i) {
    OutTextXY(x0 + 60 * i - 8, yb + 10, std::to_string(i + 8) + "H");
    OutTextXY(0, yb - 60 * i - 3, std::to_string(6 * i) + "km");
  }
  EndPaint();
}

void JourneyBoard::FlipLine() {
  SetWriteMode(XORPut);
  LineTo(StartX, StartY, 0);
  LineTo(EndX, EndY, 5);
  SetWriteMode(CopyPut);
}

void JourneyBoard::HandleEvent(InputEvent& event) {
  CartesianPlane::HandleEvent(event);
  // A press soon after the last one comes as a double click: it starts a line all the same.
  const uint16_t what = event.What == evDoubleClick ? uint16_t(evLeftDown) : event.What;
  if (what != evLeftDown && what != evMouseDrag && what != evLeftUp) return;
  const bool inside = Contains(event.X, event.Y);
  if (!inside && what != evLeftUp) return;
  if (what == evMouseDrag && !Drawing) return;
  if (what == evLeftUp && !Drawing) {
    if (inside) event.What = 0;
    return;
  }
  SetPenColor(kPupilColour);
  BeginPaint();
  if (what == evLeftDown) {
    Drawing = true;
    GridPoint(event, StartX, StartY);
    EndX = StartX;
    EndY = StartY;
    // The line's first pixels show at once, so the first drag's erase has something to take.
    FlipLine();
  } else if (what == evMouseDrag || inside) {
    // A release may come with a move the last poll did not see: the line ends where it is.
    FlipLine();
    GridPoint(event, EndX, EndY);
    FlipLine();
  }
  if (what == evLeftUp) {
    // Wherever the button comes up, the line is over: a later drag never moves it again.
    Drawing = false;
    // A click leaves nothing: its stub goes again.
    if (StartX == EndX && StartY == EndY) FlipLine();
  }
  EndPaint();
  if (inside) event.What = 0;
}

void JourneyBoard::GridPoint(const InputEvent& event, Real& x, Real& y) const {
  ScreenToWorld(event.X, event.Y, x, y);
  x = RoundHalfAway(x);
  y = RoundHalfAway(y);
}

void JourneyBoard::DrawExpectedJourney() {
  BeginPaint();
  SetPenColor(kTrueColour);
  SetWriteMode(XORPut);
  LineTo(Points[0].X, Points[0].Y, 0);
  LineTo(Points[1].X, Points[1].Y, 5);
  for (int i = 2; i < kJourneyPoints; ++i)
    if (Points[size_t(i)].X >= 0) LineTo(Points[size_t(i)].X, Points[size_t(i)].Y, 5);
  SetWriteMode(CopyPut);
  EndPaint();
}
