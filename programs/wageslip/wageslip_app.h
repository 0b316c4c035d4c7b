// wageslip: the pupil types a monthly gross salary and a job, then fills in the pay slip made
// from them, with the calculator beside it. One slip is the whole run: all eight amounts right
// give 100 and end the program; a check with errors sets the score by the first wrong field.
#pragma once

#include <cstdint>
#include <string>

#include "shell/exercise_app.h"

class Calculator;

class WageslipApp : public ExerciseApp {
 public:
  WageslipApp();

  // After the shell: the calculator joins the slip once the slip is made.
  void HandleEvent(InputEvent& event) override;
  // The grumpy clerk, tiled over the screen, then the status bar.
  void Draw() override;
  // The first call asks for the salary and the job (no slip yet: the next step is posted); the
  // second makes the slip from them.
  View* MakeExercise(int16_t number) override;

  std::string Salary;  // at most 7 characters, as typed, then as the slip shows it
  std::string Job;     // at most 20 characters (15 can be typed)
  bool FirstTime = true;
  Calculator* Calc = nullptr;
};
