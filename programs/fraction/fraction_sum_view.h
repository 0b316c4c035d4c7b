// One fraction exercise: a band 45 pixels high showing a/b + c/d = and hosting its steps one
// after the other to the right: the two numerators over the common denominator, then the sum,
// once more for each answer that can still be simplified. The band reports by itself.
#pragma once

#include <cstdint>
#include <memory>

#include "programs/fraction/sum_draw.h"
#include "shell/exercise_view.h"
#include "ui/sprite.h"

// From a step to the band: the step is over (the next one, or the end of the exercise).
enum : uint16_t { cmStepDone = 2876 };
static_assert(CommandsOf(CommandOwner::Program, {cmStepDone}));

class FractionSumView : public ExerciseView {
 public:
  FractionSumView(int x, int y, int w, int h, int16_t points, int16_t number, const SumDraw& sum);
  // Puts back the strip kept at Draw before the children go: the finished band stays on the
  // screen without the "ok" of its last step.
  ~FractionSumView() override;

  void HandleEvent(InputEvent& event) override;
  void Draw() override;
  // The next result step, 50 pixels right of the one before (whose drawing stays).
  void NextStep();

  int16_t SumNum, SumDen;  // the sum over the common denominator, not reduced
  int16_t Num2, Den2;      // the second numerator over the common denominator
  int16_t FirstNum, FirstDen, SecondNum, SecondDen;  // as shown
  // 0 while the first step runs and once the exercise is over; n during the n-th result step.
  int16_t StepCount = 0;
  View* Step = nullptr;
  std::unique_ptr<SpriteImage> SavedStrip;  // the screen under the band's right 30 pixels
};
