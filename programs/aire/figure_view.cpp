/*
 * Draws the problem's polygon on a dotted grid and lets the pupil pencil over it. Everything goes
 * through DrawSegment, which moves or draws from the current pen position, so the order of calls
 * makes the shape. The strokes are not stored: they go straight to the screen.
 */
#include "programs/aire/figure_view.h"

#include "platform/graph/graph.h"
#include "ui/cursors.h"
#include "ui/draw.h"

FigureView::FigureView(int x, int y, int w, int h, const AreaProblem& problem)
    : CartesianPlane(x, y, w, h, ShadeTable[3], ShadeTable[15]), Problem(problem) {
  // At 20 pixels a unit, 256 pixels show 12.8 units, hence 12 grid lines each way, drawn on to 13
  // to reach the edge.
  SetOriginAndScale(0, 0, 20);
  Cursor = &PencilCursor;
}

void FigureView::DrawSegment(Real x, Real y, int style) {
  if (style == 0) {
    MoveOrLineTo(x, y, false);
    return;
  }
  // Styles 1 to 5 index this table from 0; any other nonzero style is drawn as 1, and only 5 is
  // thick.
  static const int kStyles[] = {SolidLn, DottedLn, CenterLn, DashedLn, SolidLn};
  SetLineStyle(kStyles[(style >= 1 && style <= 5 ? style : 1) - 1], 0,
               style == 5 ? ThickWidth : NormWidth);
  MoveOrLineTo(x, y, true);
  SetLineStyle(SolidLn, 0, NormWidth);
}

void FigureView::Draw() {
  CartesianPlane::Draw();
  BeginPaint();
  SetPenColor(ShadeTable[7]);
  for (int i = 1; i <= 12; ++i) {
    DrawSegment(i, 0, 0);
    DrawSegment(i, 13, 1);
    DrawSegment(0, i, 0);
    DrawSegment(13, i, 1);
  }
  SetPenColor(ShadeTable[3]);
  const auto& v = Problem.Vertices;
  DrawSegment(v[0].X, v[0].Y, 0);
  DrawSegment(v[1].X, v[1].Y, 5);
  for (int i = 2; i < kMaxVertices; ++i)
    if (v[i].X >= 0) DrawSegment(v[i].X, v[i].Y, 5);
  // Returns to the first corner to close the outline.
  DrawSegment(v[0].X, v[0].Y, 5);
  EndPaint();
}

void FigureView::HandleEvent(InputEvent& event) {
  CartesianPlane::HandleEvent(event);
  const bool press = event.What == evLeftDown;
  const bool drag = event.What == evMouseDrag;
  if (!press && !drag) return;
  if (press && !Contains(event.X, event.Y)) return;
  Real x, y;
  ScreenToWorld(event.X, event.Y, x, y);
  if (x < Real(0) || y < Real(0) || x.Value() * 20 > Width || y.Value() * 20 > Height) return;
  BeginPaint();
  // A press sets the colour and moves the pen, so the segment below is a single point. A drag does
  // neither and continues from where the last event left the pen.
  if (press) {
    SetPenColor(Blue);
    DrawSegment(x, y, 0);
  }
  DrawSegment(x, y, 1);
  EndPaint();
  event.What = 0;
}
