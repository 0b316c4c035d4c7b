// fraction: ten sums of two fractions, each a band down the screen: the numerators over the
// common denominator first, then the sum, simplified until it is irreducible. The mode comes
// from the first parameter: "/2" simplifies the second fraction, "/3" mixes both kinds.
#pragma once

#include <cstdint>
#include <string>

#include "programs/fraction/sum_draw.h"
#include "shell/exercise_app.h"

// The run's exercise name for the first command-line parameter (its first two characters).
std::string FractionMode(const std::string& param);

class FractionApp : public ExerciseApp {
 public:
  explicit FractionApp(int16_t count);

  // The staircase, the dotted strip along the bottom and the mode's title up the staircase.
  void Draw() override;
  // Band n, 45 pixels under the one before, with a sum drawn for the run's mode.
  View* MakeExercise(int16_t number) override;
  // Band n with the given sum (the tests choose theirs).
  View* MakeBand(int16_t number, const SumDraw& sum);
};
