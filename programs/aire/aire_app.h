// aire: ten area problems from a ".air" set, shuffled, with the scratchpad below them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "programs/aire/area_problem.h"
#include "shell/exercise_app.h"

class ScratchpadEditor;

class AireApp : public ExerciseApp {
 public:
  explicit AireApp(int16_t count);

  void Draw() override;

  // Reads DataFile and shuffles its problems; a file that cannot serve is said to the pupil
  // and ends the run before any exercise (false).
  bool LoadProblems();
  // The problem of that number in the shuffled set; none (and the run ends) without a set.
  View* MakeExercise(int16_t number) override;

  std::string DataFile;
  std::vector<AreaProblem> Problems;  // the 10 problems in shuffled order
  ScratchpadEditor* Scratchpad = nullptr;
};
