/*
 * Reads and judges what the pupil types in a band. On "ok" a step checks its two cells and, when
 * it is over, leaves the outcome in the band's StepCount and posts cmStepDone: 0 ends the
 * exercise, a higher value opens the result step of that rank. After a wrong answer the same step
 * normally stays open for another try. Only result steps take points off.
 */
#include "programs/fraction/sum_steps.h"

#include <string>

#include "foundation/helpers.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/fraction/fraction_numbers.h"
#include "programs/fraction/fraction_sum_view.h"
#include "shell/exercise_app.h"
#include "ui/color_button.h"
#include "ui/dialogs.h"
#include "ui/draw.h"
#include "ui/widgets.h"

namespace {

// The cell's digits as a whole number; an empty cell holds none.
bool CellValue(const DigitCell* cell, int16_t& value) {
  int32_t v = 0;
  if (!ReadWhole(cell->Digits, v)) return false;
  value = int16_t(v);
  return true;
}

int NumberX(int x, int16_t n) {
  return n >= 10 ? x - 4 : x;
}

}  // namespace

SumStep::SumStep(int x, int y, int w, int h) : View(x, y, w, h) {
  // Steps reach to the band's right edge, so "ok" lands at the same place in each of them, inside
  // the strip the band puts back at its end.
  Insert(new ColorButton(w - 28, 1, cmStepOk, "ok", 13, ShadeTable[15]));
  State |= sfClickSelect | sfSelected;
}

DigitCell* SumStep::AddCell(int x, int y) {
  auto* cell = new DigitCell(x, y);
  cell->PlainFrame = true;
  Insert(cell);
  return cell;
}

FractionSumView* SumStep::Band() const {
  // The cast is unchecked: a step must be inserted directly into a FractionSumView.
  return static_cast<FractionSumView*>(Owner);
}

CommonDenominatorStep::CommonDenominatorStep(int x, int y, int w, int h, FractionPair expected1,
                                             FractionPair expected2)
    : SumStep(x, y, w, h), Expected1(expected1), Expected2(expected2) {
  First = AddCell(0, 3);
  Second = AddCell(40, 3);
  First->Select();
}

// Both denominators are drawn from Expected1, so the two expected pairs must share theirs.
void CommonDenominatorStep::Draw() {
  BeginPaint();
  const std::string den = std::to_string(Expected1.Den);
  DrawOutlinedText(28, 18, "+", White, Blue);
  DrawOutlinedText(NumberX(10, Expected1.Den), 29, den, White, Blue);
  DrawOutlinedText(NumberX(46, Expected1.Den), 29, den, White, Blue);
  DrawOutlinedText(10, 15, "_", White, Blue);
  DrawOutlinedText(46, 15, "_", White, Blue);
  EndPaint();
}

int16_t CommonDenominatorStep::CheckAnswer() {
  int16_t first = 0, second = 0;
  if (!CellValue(First, first) || !CellValue(Second, second)) {
    MessageBox("N'écris pas n'importe quoi!"_cp);
    return 1;
  }
  // The order counts: for 1/4 + 3/8 the cells must hold 2 and 3, and 3 and 2 is refused although
  // the sum is the same.
  if (first == Expected1.Num && second == Expected2.Num) {
    MessageBox("Très bien, maintenant termine"_cp);
    return 0;
  }
  MessageBox("Attention aux tables de multiplications");
  return 1;
}

void CommonDenominatorStep::HandleEvent(InputEvent& event) {
  SumStep::HandleEvent(event);
  if (event.What != evCommand || event.Command != cmStepOk) return;
  event.What = 0;
  if (CheckAnswer() == 0) {
    // Set before posting: with StepCount still 0 the band would finish instead of opening the
    // first result step.
    Band()->StepCount = 1;
    PostCommand(cmStepDone, this);
  }
}

ResultStep::ResultStep(int x, int y, int w, int h, FractionPair sum)
    : SumStep(x, y, w, h), Sum(sum) {
  Numerator = AddCell(10, 3);
  Denominator = AddCell(10, 23);
  Numerator->Select();
}

void ResultStep::Draw() {
  BeginPaint();
  DrawOutlinedText(1, 18, "=", White, Blue);
  DrawOutlinedText(20, 15, "_", White, Blue);
  EndPaint();
}

// Equality is judged by cross product, so that an unreduced answer is told apart from a wrong one:
// for 5/8, the answer 10/16 gives 16 * 5 = 10 * 8 and goes on to the common-factor test.
int16_t ResultStep::CheckAnswer() {
  int16_t n = 0, d = 0;
  if (!CellValue(Numerator, n) || !CellValue(Denominator, d)) {
    MessageBox("N'écrit pas n'importe quoi!"_cp);
    return 2;
  }
  // 0/0 would pass the cross product: no fraction has a denominator of 0.
  if (d == 0 || int16_t(d * Sum.Num) != int16_t(n * Sum.Den)) {
    MessageBox("Attention aux additions");
    return 2;
  }
  // The denominator goes first because a value below 2 means no common factor: 1/1 passes as
  // irreducible.
  if (HaveCommonFactor(d, n)) {
    MessageBox("Tu peux simplifier davantage");
    return 1;
  }
  return 0;
}

void ResultStep::ShowSolution() {
  // Sum is reduced in place. The solution is drawn 50 pixels to the right, where the next result
  // step would have stood.
  ReduceFraction(Sum.Num, Sum.Den);
  BeginPaint();
  DrawOutlinedText(50, 18, "=", LightBlue, Black);
  DrawOutlinedText(Sum.Num >= 10 ? 64 : 70, 4, std::to_string(Sum.Num), LightBlue, Black);
  DrawOutlinedText(Sum.Den >= 10 ? 64 : 70, 29, std::to_string(Sum.Den), LightBlue, Black);
  DrawOutlinedText(70, 15, "_", LightBlue, Black);
  EndPaint();
}

void ResultStep::HandleEvent(InputEvent& event) {
  SumStep::HandleEvent(event);
  if (event.What != evCommand || event.Command != cmStepOk) return;
  event.What = 0;
  FractionSumView* band = Band();
  const int16_t r = CheckAnswer();
  // A reducible answer costs a point just as a wrong one does.
  if (r > 0) band->Points = int16_t(band->Points - 1);
  if (r == 1) band->StepCount = int16_t(band->StepCount + 1);
  // StepCount is 1 in the first result step, so the fifth reducible answer makes it 6 and ends the
  // exercise. This comes before the posting below, which would open a sixth step, and returns so
  // that the command is posted once.
  if (band->StepCount >= 6) {
    MessageBox("Trop d'essai!");
    ShowSolution();
    band->StepCount = 0;
    PostCommand(cmStepDone, this);
    return;
  }
  if (r == 0) {
    band->StepCount = 0;
    auto* app = dynamic_cast<ExerciseApp*>(TheApplication);
    // The message announces a next exercise, so it is left out once nine are done.
    if (app && app->ExercisesDone < 9) MessageBox("Excellent travail on passe \rau suivant.");
  }
  // Reducible answers go on whatever the points are; only a wrong one ends the exercise for lack
  // of them. From 10 points, eight wrong answers and two reducible ones leave 0 and the band still
  // runs; one more wrong answer ends it at -1.
  if (r < 2) {
    PostCommand(cmStepDone, this);
  } else if (band->Points < 2) {
    // Back to 0 so that the band finishes on the command instead of opening another step.
    band->StepCount = 0;
    ShowSolution();
    MessageBox("Trop d'erreurs, on passe au suivant");
    PostCommand(cmStepDone, this);
  }
}
