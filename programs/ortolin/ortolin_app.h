// ortolin: ten boards on which the pupil points, five feet of perpendiculars then five points
// of parallels, 10 points each, one less per wrong click.
#pragma once

#include "shell/exercise_app.h"

class OrtolinApp : public ExerciseApp {
 public:
  // The first board is in place from the start, behind the pupil's code.
  OrtolinApp();

  // Help on the parallels from the sixth board; the instructions once the pupil is known; the
  // next board when the current one asks for it.
  void HandleEvent(InputEvent& event) override;
  // The white screen with the set squares, the title, then the status bar.
  void Draw() override;
  // Board `number`, 3 pixels lower and further right than the one before, which stays drawn:
  // a perpendicular board up to the fifth, a parallel one after.
  View* MakeExercise(int16_t number) override;
};
