// aire: ten area problems from a ".air" set, shuffled, with the scratchpad below them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "programs/aire/area_problem.h"
#include "shell/exercise_app.h"

class AreaProblemView;
class ScratchpadEditor;

class AireApp : public ExerciseApp {
 public:
  explicit AireApp(int16_t count);

  void HandleEvent(InputEvent& event) override;
  void Draw() override;

  // Reads DataFile and shuffles its problems; a file that cannot serve is said to the pupil
  // and ends the run before any exercise (false).
  bool LoadProblems();
  void NextExercise();

  std::string DataFile;
  AreaProblemView* CurrentView = nullptr;
  std::vector<AreaProblem> Problems;  // the 10 problems in shuffled order
  ScratchpadEditor* Scratchpad = nullptr;
};
