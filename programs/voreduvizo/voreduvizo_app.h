// voreduvizo: ten expressions of five digits, each with the result it must give; the pupil
// places the brackets. "/1" (Positive) keeps every group positive, "/2" (Relative) allows
// negative results.
#pragma once

#include <cstdint>

#include "shell/exercise_app.h"

class LadderProgressView;

class VoreduvizoApp : public ExerciseApp {
 public:
  explicit VoreduvizoApp(int16_t count);

  void Draw() override;
  // A new exercise of the run's mode, below the calculator; the ladder moves on.
  View* MakeExercise(int16_t number) override;

  int16_t NoBracketCount = 0;
  LadderProgressView* Progress = nullptr;
};
