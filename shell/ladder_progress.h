// The exercise ladder of voreduvizo and cibleok: the letters a to j down a column, with an
// arrow at the exercise shown (ExercisesDone + 1 of the running application).
#pragma once

#include "ui/view.h"

// The arrow pointing left at (x, y) of a ladder of numbers or letters: three shadow outlines in
// `shadow` under the last in `edge`, filled with `fill` up to `border`, its upper edges drawn
// again in `lines`.
void DrawLadderArrow(int x, int y, int shadow, int edge, int fill, int border, int lines);

class LadderProgressView : public View {
 public:
  LadderProgressView(int x, int y, int w, int h) : View(x, y, w, h) {}
  void Draw() override;
};
