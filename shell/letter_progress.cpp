/*
 * Draws the ten letters in a row, with an arrow below pointing up at the current one. The shifted
 * copies are painted before the one in its true place, and the arrow's fill relies on that last
 * outline.
 */
#include "shell/letter_progress.h"

#include "platform/graph/graph.h"
#include "shell/exercise_app.h"
#include "ui/draw.h"

void LetterProgressView::Draw() {
  BeginPaint();
  SetFillStyle(SolidFill, Magenta);
  Bar(0, 0, Width - 1, Height - 1);
  DrawBevel(0, 0, Width, Height, ShadeTable[1], ShadeTable[14], ShadeTable[1], ShadeTable[0]);

  SetTextStyle(TriplexFont, HorizDir, 2);
  SetTextJustify(CenterText, TopText);
  for (int k = 3; k >= 0; --k) {
    SetColor(k > 0 ? LightRed : LightCyan);
    for (int i = 0; i < 10; ++i) OutTextXY(20 * i + k + 20, k + 5, std::string(1, char('a' + i)));
  }

  auto* app = dynamic_cast<ExerciseApp*>(TheApplication);
  int n = (app ? app->ExercisesDone : 0) + 1;
  int x = 0, y = 0;
  for (int k = 3; k >= 0; --k) {
    // The tip falls on the letter's centre: with 2 exercises done, n is 3 and x ends at 60, where
    // "c" is centred (20 * 2 + 20).
    x = 20 * n + k;
    y = 30 + k;
    SetColor(k > 0 ? LightRed : Red);
    // The last point repeats the first because DrawPoly does not close a shape itself, and a gap
    // would let the fill out.
    const PointType arrow[] = {
        {int16_t(x), int16_t(y)},           {int16_t(x + 10), int16_t(y + 10)},
        {int16_t(x + 2), int16_t(y + 8)},   {int16_t(x + 2), int16_t(y + 15)},
        {int16_t(x - 2), int16_t(y + 15)},  {int16_t(x - 2), int16_t(y + 8)},
        {int16_t(x - 10), int16_t(y + 10)}, {int16_t(x), int16_t(y)}};
    DrawPoly(8, arrow);
  }
  SetFillStyle(SolidFill, LightCyan);
  // After the last pass x and y have no shift, so the fill starts 2 pixels below the tip, inside
  // the red outline that stops it.
  FloodFill(x, y + 2, Red);
  SetColor(Red);
  Line(x, y, x - 10, y + 10);
  Line(x - 2, y + 8, x - 2, y + 15);
  EndPaint();
}
