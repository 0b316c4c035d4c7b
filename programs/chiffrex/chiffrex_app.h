// chiffrex: five cards of questions on the digits of a decimal number, 20 points each.
#pragma once

#include "shell/exercise_app.h"

class ChiffrexApp : public ExerciseApp {
 public:
  ChiffrexApp();

  // Card `number`, a little lower and to the right of the one before, which stays drawn.
  View* MakeExercise(int16_t number) override;
  // The cyan background with the mouse picture, then the status bar.
  void Draw() override;
};
