// demo: the sentences of a teacher's proofs given in disorder, put back in order by the pupil,
// one problem after the other from the file named first on the command line.
#pragma once

#include <cstdint>
#include <string>

#include "programs/demo/proof_problems.h"
#include "shell/exercise_app.h"

class DemoApp : public ExerciseApp {
 public:
  DemoApp();

  // Enter validates; F1 and "  Aide  " show the help named after the data file.
  void HandleEvent(InputEvent& event) override;
  // The palette of DemoPal.PCX, the two panels and their columns, then the status bar.
  void Draw() override;
  // The introduction before the first problem; from the second on, the screen drawn afresh.
  View* MakeExercise(int16_t number) override;

  std::string DataFile;  // as given, taken from the current folder
  std::string DataDir;   // its folder: figures and help
  ProblemTable Problems;
};
