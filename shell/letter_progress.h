// The exercise ladder "a" to "j" with an arrow under the current exercise
// (TheApplication's ExercisesDone + 1). Built with View's constructor, 222 x 55.
#pragma once

#include "ui/view.h"

class LetterProgressView : public View {
 public:
  using View::View;
  void Draw() override;
};
