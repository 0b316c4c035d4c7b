/*
 * Draws the ten letters in a column with an arrow beside the current one. Letters and arrow get
 * their depth in the same way: copies are drawn from 3 pixels off down to 0, so that the one in
 * its true place lies on top.
 */
#include "shell/ladder_progress.h"

#include <string>

#include "platform/graph/graph.h"
#include "shell/exercise_app.h"
#include "ui/draw.h"

void DrawLadderArrow(int x0, int y0, int shadow, int edge, int fill, int border, int lines) {
  // Declared outside the loop because the fill and the lines below use the position of the last
  // pass, which is (x0, y0).
  int x = 0, y = 0;
  for (int s = 3; s >= 0; --s) {
    x = x0 + s;
    y = y0 + s;
    SetColor(s > 0 ? shadow : edge);
    const PointType arrow[] = {
        {int16_t(x), int16_t(y)},           {int16_t(x + 10), int16_t(y + 10)},
        {int16_t(x + 8), int16_t(y + 2)},   {int16_t(x + 30), int16_t(y + 2)},
        {int16_t(x + 30), int16_t(y - 2)},  {int16_t(x + 8), int16_t(y - 2)},
        {int16_t(x + 10), int16_t(y - 10)}, {int16_t(x), int16_t(y)}};
    DrawPoly(8, arrow);
  }
  SetFillStyle(SolidFill, fill);
  // The fill starts just inside the tip and spreads until it meets border, so border must be the
  // colour of the last outline, edge, or the fill runs out of the arrow.
  FloodFill(x + 2, y, border);
  SetColor(lines);
  Line(x, y, x + 10, y - 10);
  Line(x + 8, y - 2, x + 30, y - 2);
}

void LadderProgressView::Draw() {
  BeginPaint();
  SetFillStyle(SolidFill, Magenta);
  Bar(0, 0, Width - 1, Height - 1);
  DrawBevel(0, 0, Width, Height, ShadeTable[1], ShadeTable[14], ShadeTable[1], ShadeTable[0]);

  // Three shadow layers under the light cyan letters.
  SetTextStyle(TriplexFont, HorizDir, 2);
  SetTextJustify(CenterText, TopText);
  for (int s = 3; s >= 0; --s) {
    SetColor(s > 0 ? LightRed : LightCyan);
    for (int i = 0; i < 10; ++i) OutTextXY(s + 20, 20 * i + s + 5, std::string(1, char('a' + i)));
  }

  auto* app = dynamic_cast<ExerciseApp*>(TheApplication);
  // Without an ExerciseApp the arrow stands at the first letter. With 3 exercises done, k is 4 and
  // the tip lies at y = 80, beside "d", whose top is at 65.
  const int k = (app ? app->ExercisesDone : 0) + 1;
  DrawLadderArrow(30, 20 * k, LightRed, Red, LightCyan, Red, Red);
  EndPaint();
}
