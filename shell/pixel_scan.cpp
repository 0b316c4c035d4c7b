/*
 * Covers part of the screen with a progress box, hands every pixel of an area to the caller, then
 * puts the covered part and the viewport back. The box is drawn before the reading starts, so the
 * area must stay clear of columns 460 to 634 in rows 10 to 109.
 */
#include "shell/pixel_scan.h"

#include <cmath>

#include "foundation/events.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "ui/draw.h"
#include "ui/sprite.h"

void ScanScreenPixels(int x0, int y0, int x1, int y1, const std::function<void(int)>& visit) {
  ViewPortType port;
  GetViewSettings(port);
  SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
  HideMouse();
  SpriteImage saved;
  saved.InitCapture(460, 10, 175, 100);
  SetFillStyle(SolidFill, 7);
  Bar(460, 10, 460 + 174, 10 + 99);
  DrawBevel(460, 10, 175, 100, 8, 15, 8, 0);
  SetColor(0);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetTextJustify(LeftText, CenterText);
  OutTextXY(465, 55, "Patience, je vérifie!"_cp);
  SetTextJustify(LeftText, TopText);
  SetLineStyle(SolidLn, 0, NormWidth);
  Rectangle(499, 80, 602, 90);
  ShowMouse();

  // A single column has no width to divide by. For columns 0 to 199 the step is about 0.5, so
  // column 100 takes the bar to x = 550 and the last column to 600.
  const double step = x1 > x0 ? 100.0 / (x1 - x0) : 100.0;
  SetFillStyle(SolidFill, 14);
  HideMouse();
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) visit(GetPixel(x, y));
    Bar(500, 81, 500 + int(std::floor((x - x0) * step + 0.5)), 89);
  }
  if (saved.OK()) saved.Draw(460, 10, CopyPut);
  ShowMouse();
  SetViewPort(port.X1, port.Y1, port.X2, port.Y2, port.Clip);
}
