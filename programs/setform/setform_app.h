// setform: ten word problems drawn from a ".mis" set; in each the pupil puts the problem into
// an equation and solves it line by line until he writes x = its value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "programs/setform/equation_record.h"
#include "shell/exercise_app.h"
#include "shell/letter_progress.h"

class SetformApp : public ExerciseApp {
 public:
  explicit SetformApp(int16_t count);

  void Draw() override;
  // The equation line's caret blinks on the ticks posted here whenever nothing came.
  void Idle() override;
  // Exercise n plays record n, the progress arrow under its letter; none (and the run ends)
  // without a set.
  View* MakeExercise(int16_t number) override;

  std::string FileName;
  LetterProgressView* ProgressView = nullptr;
  std::vector<EquationRecord> Records;  // the run's, in playing order
};
