/*
 * Paints two-pixel bevel frames and one-line text labels with the graphics library, and holds the
 * shade table from which callers pick their colours.
 */
#include "ui/draw.h"

#include "platform/graph/graph.h"

const uint8_t ShadeTable[16] = {0, 8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15};

void DrawBevel(int x, int y, int width, int height, int outerTopLeft, int innerTopLeft,
               int innerBottomRight, int outerBottomRight) {
  LineSettingsType saved;
  // The line style is global, so it is read before the change and put back after the last line;
  // the drawing colour is not restored.
  GetLineSettings(saved);
  SetLineStyle(SolidLn, 0, NormWidth);
  SetColor(outerTopLeft);
  MoveTo(x, y + height - 3);
  LineTo(x, y);
  LineTo(x + width - 2, y);
  SetColor(innerTopLeft);
  MoveTo(x + 1, y + height - 3);
  LineTo(x + 1, y + 1);
  LineTo(x + width - 3, y + 1);
  SetColor(innerBottomRight);
  MoveTo(x + 1, y + height - 2);
  LineTo(x + width - 2, y + height - 2);
  LineTo(x + width - 2, y + 1);
  SetColor(outerBottomRight);
  MoveTo(x, y + height - 1);
  LineTo(x + width - 1, y + height - 1);
  LineTo(x + width - 1, y);
  SetLineStyle(saved.LineStyle, saved.Pattern, saved.Thickness);
}

void DrawLabel(const std::string& text, int x, int y, int textColour, int background) {
  // An empty text would give the bar a right edge of x - 1, left of its start.
  if (text.empty()) return;
  SetFillStyle(SolidFill, background);
  Bar(x, y, x + 8 * int(text.size()) - 1, y + 11);
  SetColor(textColour);
  OutTextXY(x, y + 2, text);
}
