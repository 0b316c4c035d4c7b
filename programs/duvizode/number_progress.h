// The column of numbers 1 to 10 beside the graph, with an arrow at the current exercise
// (TheApplication's ExercisesDone + 1).
#pragma once

#include "ui/view.h"

class NumberProgressView : public View {
 public:
  using View::View;
  void Draw() override;
};
