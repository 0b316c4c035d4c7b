// cibleok: ten exercises of five digits and a target to come close to. "/1" (Priorité) keeps
// every target positive, "/2" (Relatif) allows negative ones. A scratchpad lets the pupil try
// computations.
#pragma once

#include <cstdint>

#include "shell/exercise_app.h"

class LadderProgressView;

class CibleokApp : public ExerciseApp {
 public:
  explicit CibleokApp(int16_t count);

  void Draw() override;
  // A new puzzle of the run's mode, below the scratchpad; the ladder moves on.
  View* MakeExercise(int16_t number) override;

  LadderProgressView* Progress = nullptr;
};
