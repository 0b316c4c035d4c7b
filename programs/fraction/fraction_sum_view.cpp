/*
 * Works out a sum's numbers once, in the constructor, then hosts the steps that ask for them. A
 * step sets StepCount and posts cmStepDone; HandleEvent reads StepCount to open another ResultStep
 * or to finish. StepCount must therefore be right before the command arrives.
 */
#include "programs/fraction/fraction_sum_view.h"

#include <string>
#include <utility>

#include "platform/graph/graph.h"
#include "programs/fraction/sum_steps.h"
#include "ui/widgets.h"

namespace {

// A denominator of two digits stands 4 pixels further left, under its bar.
int DenX(int x, int16_t den) {
  return den >= 10 ? x - 4 : x;
}

void Outlined(int x, int y, const std::string& text) {
  DrawOutlinedText(x, y, text, White, Blue);
}

}  // namespace

FractionSumView::FractionSumView(int x, int y, int w, int h, int16_t points, int16_t number,
                                 const SumDraw& s)
    : ExerciseView(x, y, w, h, number, points) {
  const int16_t d = int16_t(s.b * s.k);
  FirstNum = s.a;
  FirstDen = s.b;
  SecondNum = s.c;
  SecondDen = d;
  if (s.kind == 2) {
    Num2 = s.c;
    SumDen = Den2 = s.b;
    SumNum = s.a;
    // The second fraction is shown enlarged by k but added as c/b: 1/4 + 3/12 is worked as 1/4 +
    // 1/4.
    SecondNum = int16_t(s.k * s.c);
    if (s.swap) {
      SumNum = s.c;
      Num2 = s.a;
    }
  } else {
    SumNum = int16_t(s.a * s.k);
    Num2 = s.c;
    SumDen = Den2 = d;
    if (s.swap) {
      Num2 = int16_t(s.a * s.k);
      SumNum = s.c;
    }
  }
  // The numerators above were already exchanged, so the cells keep the shown order: 1/4 + 3/8
  // swapped shows 3/8 + 1/4 and expects 3, then 2.
  if (s.swap) {
    std::swap(FirstNum, SecondNum);
    std::swap(FirstDen, SecondDen);
  }
  StepCount = 1;
  Step = new CommonDenominatorStep(70, 0, w - 70, h, {SumNum, SumDen}, {Num2, Den2});
  Insert(Step);
  StepCount = 0;
  // Only now may SumNum become the total: the step above took the first numerator by value. For
  // 1/4 + 3/8 it goes from 2 to 5.
  SumNum = int16_t(SumNum + Num2);
  State |= sfClickSelect;
}

FractionSumView::~FractionSumView() {
  if (!SavedStrip) return;
  BeginPaint();
  SavedStrip->Draw(Width - 30, 0, CopyPut);
  EndPaint();
}

void FractionSumView::Draw() {
  BeginPaint();
  // Kept once: a later redraw must not take the "ok" button for the background.
  if (!SavedStrip) {
    SavedStrip = std::make_unique<SpriteImage>();
    SavedStrip->InitCapture(Width - 30, 0, 29, Height - 1);
  }
  Outlined(10, 10, std::to_string(FirstNum));
  Outlined(DenX(10, FirstDen), 29, std::to_string(FirstDen));
  Outlined(42, 10, std::to_string(SecondNum));
  Outlined(DenX(42, SecondDen), 29, std::to_string(SecondDen));
  Outlined(10, 15, "_");
  Outlined(42, 15, "_");
  Outlined(26, 18, "+");
  Outlined(58, 18, "=");
  EndPaint();
}

void FractionSumView::NextStep() {
  delete Step;
  // StepCount starts at 1 here, so the first result step stands at x = 140, the second at 190 and
  // the fifth at 340.
  const int a = 50 * StepCount - 50;
  Step = new ResultStep(a + 140, 0, Width - a - 140, Height, {SumNum, SumDen});
  Insert(Step);
  Step->Show();
}

void FractionSumView::HandleEvent(InputEvent& event) {
  ExerciseView::HandleEvent(event);
  if (event.What != evCommand || event.Command != cmStepDone) return;
  event.What = 0;
  if (StepCount != 0)
    NextStep();
  else
    Finish();
}
