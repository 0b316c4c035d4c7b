// The exercise ladder of voreduvizo and cibleok: the letters a to j down a column, with an
// arrow at the exercise shown (ExercisesDone + 1 of the running application).
#pragma once

#include "ui/view.h"

class LadderProgressView : public View {
 public:
  LadderProgressView(int x, int y, int w, int h) : View(x, y, w, h) {}
  void Draw() override;
};
