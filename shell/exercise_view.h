// The base of every program's exercise window: the points still to win, a wrong answer that
// costs some and says why, and the end of the exercise (reported, then the next one or the
// end of the run). The program's view keeps its own drawing and checks.
#pragma once

#include <cstdint>
#include <string>

#include "ui/view.h"

class ExerciseView : public View {
 public:
  // `number` is the exercise shown, from 1 (the shell's MakeExercise gets it).
  ExerciseView(int x, int y, int w, int h, int16_t number, int16_t points);

  // A wrong check: the points lose WrongCost and the pupil reads `text` in a message box.
  // The points may go below zero: the program decides when the exercise ends.
  void Wrong(const std::string& text);
  // The exercise is over: its points are reported, then the next exercise is posted while some
  // remain, else cmQuit (the run is recorded without a question, since all are done).
  void Finish();

  int16_t Number;
  int16_t Points;
  int16_t WrongCost = 2;
};
