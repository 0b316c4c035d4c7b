// zuzedorud: word problems from a ".dat" set, one at a time, with the calculator and the
// scratchpad beside them; a problem may be left for later with the triangles, and the run ends
// when every problem is solved.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "programs/zuzedorud/word_problems.h"
#include "shell/exercise_app.h"

class Calculator;
class ScratchpadEditor;

class ZuzedorudApp : public ExerciseApp {
 public:
  ZuzedorudApp();

  void HandleEvent(InputEvent& event) override;
  void Draw() override;
  // The first call reads the set (named on the command line, else chosen in the picker); each
  // call shows problem NextProblem in the cascade.
  View* MakeExercise(int16_t number) override;

  // The set, shuffled and numbered; false (and the run ends) when it cannot serve.
  bool LoadProblems();

  std::vector<WordProblem> Problems;
  bool Loaded = false;
  int16_t NextProblem = 1;
  Calculator* Calc = nullptr;
  ScratchpadEditor* Scratchpad = nullptr;
};
