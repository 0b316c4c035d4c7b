/*
 * Paints the numbers and the arrow from the application's progress at each Draw, keeping no state
 * of its own. Without an ExerciseApp the arrow stands at 1.
 */
#include "programs/duvizode/number_progress.h"

#include <string>

#include "platform/graph/graph.h"
#include "shell/exercise_app.h"
#include "ui/draw.h"

void NumberProgressView::Draw() {
  auto* app = dynamic_cast<ExerciseApp*>(TheApplication);
  const int n = app ? app->ExercisesDone + 1 : 1;
  BeginPaint();
  SetFillStyle(SolidFill, 13);
  Bar(0, 0, Width - 1, Height - 1);
  DrawBevel(0, 0, Width, Height, 8, 7, 8, 0);
  SetTextStyle(TriplexFont, HorizDir, 2);
  SetTextJustify(CenterText, TopText);
  for (int s = 3; s >= 0; --s) {
    SetColor(s > 0 ? 4 : 5);
    for (int i = 0; i <= 9; ++i) OutTextXY(s + 20, 20 * i + s + 5, std::to_string(i + 1));
  }
  SetTextJustify(LeftText, TopText);
  int x = 0, y = 0;
  for (int s = 3; s >= 0; --s) {
    x = s + 30;
    // Rows are 20 pixels apart: exercise 3 puts the arrow's tip at y = 60 in the last pass, where
    // s is 0.
    y = 20 * n + s;
    SetColor(s > 0 ? 4 : 12);
    const PointType arrow[] = {
        {int16_t(x), int16_t(y)},           {int16_t(x + 10), int16_t(y + 10)},
        {int16_t(x + 8), int16_t(y + 2)},   {int16_t(x + 30), int16_t(y + 2)},
        {int16_t(x + 30), int16_t(y - 2)},  {int16_t(x + 8), int16_t(y - 2)},
        {int16_t(x + 10), int16_t(y - 10)}, {int16_t(x), int16_t(y)}};
    DrawPoly(8, arrow);
  }
  SetFillStyle(SolidFill, 12);
  // The fill needs the closed outline in colour 12 as its border, so the two edges are recoloured
  // only afterwards.
  FloodFill(x + 2, y, 12);
  SetColor(5);
  Line(x, y, x + 10, y - 10);
  Line(x + 8, y - 2, x + 30, y - 2);
  EndPaint();
}
