// regtrois: ten rule-of-three problems drawn from a ".pcr" set; in each the pupil fills three
// cells of a proportion table and checks the cross product the fourth cell shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "programs/regtrois/proportion_record.h"
#include "shell/exercise_app.h"

class RegtroisApp : public ExerciseApp {
 public:
  explicit RegtroisApp(int16_t count);

  void Draw() override;
  // Exercise n plays record n; none (and the run ends) without a set.
  View* MakeExercise(int16_t number) override;

  std::string FileName;
  std::vector<ProportionRecord> Records;  // the run's, in playing order
};
