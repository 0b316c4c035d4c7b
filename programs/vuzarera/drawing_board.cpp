/*
 * Turns pointer input into snapped segments and paints them over a grid or a lattice of dots. A
 * press records both ends and shows a rubber band in XOR, drags erase and redraw it, and the
 * release paints the line in normal mode and appends it to Lines. Draw rebuilds the picture from
 * Lines alone, so the rubber band does not survive a repaint. Event positions are converted to
 * plane coordinates before any snapping or hit test.
 */
#include "programs/vuzarera/drawing_board.h"

#include <cmath>

#include "platform/graph/graph.h"
#include "programs/vuzarera/drawing_compare.h"

namespace {

constexpr uint8_t kGridColour = 5;
constexpr uint8_t kLineColour = 1;

double RoundHalfAway(double d) {
  // Negative values are mirrored so that halves move away from zero: -2.5 gives -3, where floor(d
  // + 0.5) would give -2.
  return d < 0 ? -std::floor(-d + 0.5) : std::floor(d + 0.5);
}

}  // namespace

void SnapToBoard(uint8_t grid, Real& x, Real& y) {
  const double rx = RoundHalfAway(x.Value());
  if (grid == 1) {
    x = rx;
    y = RoundHalfAway(y.Value());
    return;
  }
  // The 0.7 shift decides which row a point between two rows goes to.
  const double k = RoundHalfAway((y.Value() - 0.7) / (2 * std::sqrt(3.0)));
  // Lattice points exist only where row and column have the same parity. For the point (3.2, 4),
  // rx is 3, k is 1 and parity is 1, so y becomes row 3, about 5.196. The absolute value is needed
  // because fmod gives -1 for negative odd columns.
  const int parity = int(std::fabs(std::fmod(rx, 2.0)));
  x = rx;
  y = LatticeY(int(2 * k) + parity);
}

DrawingBoard::DrawingBoard(int x, int y, int w, int h, const ExerciseDrawing& model)
    : CartesianPlane(x, y, w, h, 4, 15) {
  SetOriginAndScale(0, 0, 10);
  LoadStartDrawing(model);
  State |= sfClickSelect;
}

void DrawingBoard::LoadStartDrawing(const ExerciseDrawing& model) {
  Lines = std::make_unique<ExerciseDrawing>(10, 10, model.Grid, model.Dotted);
  // A StartCount of -1 or 0 copies nothing, and one larger than the model stops at its last line.
  for (int i = 1; i <= model.StartCount && i <= model.Count(); ++i) Lines->AddLine(*model.Line(i));
}

void DrawingBoard::DrawStyledTo(Real x, Real y, uint16_t kind) {
  if (kind == 0) {
    MoveOrLineTo(x, y, false);
    return;
  }
  const int style = kind == KindDotted ? DottedLn : kind == KindWrong ? DashedLn : SolidLn;
  SetLineStyle(style, 0, ThickWidth);
  MoveOrLineTo(x, y, true);
  // Thin solid lines are restored so that the style does not leak into whatever is drawn next.
  SetLineStyle(SolidLn, 0, NormWidth);
}

void DrawingBoard::DrawSegment(const LineSegment& line) {
  SetPenColor(kLineColour);
  DrawStyledTo(line.X1, line.Y1, 0);
  DrawStyledTo(line.X2, line.Y2, line.Kind);
}

void DrawingBoard::DrawDrawing(const ExerciseDrawing& drawing) {
  for (int i = 1; i <= drawing.Count(); ++i) DrawSegment(*drawing.Line(i));
}

void DrawingBoard::DrawLatticeMark(Real x, Real y) {
  int16_t px, py;
  WorldToPixel(x, y, px, py);
  PutPixel(px + 1, py, PenColour);
  PutPixel(px, py - 1, PenColour);
  PutPixel(px, py, PenColour);
  PutPixel(px, py + 1, PenColour);
  PutPixel(px - 1, py, PenColour);
}

int DrawingBoard::FindSegmentAt(Real x, Real y, const ExerciseDrawing& drawing) {
  // The search runs backwards so that, where lines cross or overlap, the one added last is found
  // first.
  for (int i = drawing.Count(); i >= 1; --i)
    if (IsNearSegment(x.Value(), y.Value(), *drawing.Line(i))) return i;
  return 0;
}

void DrawingBoard::Draw() {
  CartesianPlane::Draw();
  BeginPaint();
  SetPenColor(kGridColour);
  if (Lines->Grid == 1) {
    // One unit is 10 pixels, so a height of 300 gives the indices 0 to 30, both borders included.
    for (int i = 0; i <= Height / 10; ++i) DrawLineEquation(0, 1, -i);
    for (int i = 0; i <= Width / 10; ++i) DrawLineEquation(1, 0, -i);
  } else {
    const int rows = int(RoundHalfAway(Height / (20 * std::sqrt(3.0))));
    // The row formula follows the same parity rule as SnapToBoard: column 3 gets marks on rows 1,
    // 3, 5 and so on. Changing one without the other would put line ends between the dots.
    for (int i = 0; i <= Width / 10; ++i)
      for (int j = 0; j <= rows; ++j) DrawLatticeMark(i, LatticeY(i % 2 + 2 * j));
  }
  SetColor(kGridColour);
  Rectangle(0, 0, Width - 1, Height - 1);
  DrawDrawing(*Lines);
  EndPaint();
}

// Erasing works only if the ends, the kind and the pen colour are the same as in the call that
// drew the line. Copy mode is restored before returning, as the other drawing here relies on it.
void DrawingBoard::FlipLine(uint16_t kind) {
  SetWriteMode(XORPut);
  DrawStyledTo(StartX, StartY, 0);
  DrawStyledTo(EndX, EndY, kind);
  SetWriteMode(CopyPut);
}

// The normal-mode line covers the rubber band at the same ends, so no XOR erase comes first. The
// ends are those of the last press or drag. A click without a drag stores a zero-length line,
// which the comparison later drops from its copy.
void DrawingBoard::FinishLine(uint16_t kind) {
  Drawing = false;
  BeginPaint();
  SetPenColor(kLineColour);
  DrawStyledTo(StartX, StartY, 0);
  DrawStyledTo(EndX, EndY, kind);
  Lines->AddLine(LineSegment(StartX, StartY, EndX, EndY, kind));
  EndPaint();
}

void DrawingBoard::HandleEvent(InputEvent& event) {
  CartesianPlane::HandleEvent(event);
  // A press soon after the last one comes as a double click: it starts a line all the same.
  const uint16_t what = event.What == evDoubleClick ? uint16_t(evLeftDown) : event.What;
  if (what != evLeftDown && what != evMouseDrag && what != evLeftUp) return;
  if (Tool != ToolSolid && Tool != ToolDotted && Tool != ToolEraser) return;
  const uint16_t kind = Tool == ToolDotted ? KindDotted : KindSolid;
  Real x, y;
  ScreenToWorld(event.X, event.Y, x, y);
  const bool inside = !(x < XMin || y < YMin || x > XMax || y > YMax);
  if (!inside) {
    // A release beyond the board still ends the line, at its last dragged end: the rubber band
    // never stays on the board, and a later drag never moves it again.
    if (what == evLeftUp && Drawing) FinishLine(kind);
    return;
  }
  if (Tool == ToolEraser) {
    if (what != evLeftDown) return;
    const int i = FindSegmentAt(x, y, *Lines);
    if (i > 0) {
      Lines->Delete(i);
      // The whole board is repainted because the erased line may have covered grid marks or other
      // lines.
      Draw();
    }
    return;
  }
  // Snapping comes after the eraser's branch, since the hit test needs the pointer's real position
  // rather than the nearest grid point.
  SnapToBoard(Lines->Grid, x, y);
  if (what == evLeftDown) {
    Drawing = true;
    StartX = EndX = x;
    StartY = EndY = y;
    SetPenColor(kLineColour);
    BeginPaint();
    // The zero-length line shows at the press, so the first drag's erase has its pixels.
    FlipLine(kind);
    EndPaint();
    event.What = 0;
  } else if (what == evMouseDrag) {
    // A drag counts only after a press accepted on the board; otherwise there would be no rubber
    // band to erase.
    if (!Drawing) return;
    SetPenColor(kLineColour);
    BeginPaint();
    // The first flip erases the band at its old ends, so it must come before EndX and EndY change;
    // the second draws it at the new ones.
    FlipLine(kind);
    EndX = x;
    EndY = y;
    FlipLine(kind);
    EndPaint();
    event.What = 0;
  } else if (Drawing) {
    FinishLine(kind);
    event.What = 0;
  }
}
