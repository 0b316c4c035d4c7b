// The steps of a fraction band: the two numerators over the common denominator (free, as
// often as needed), then the sum as a fraction, which must end irreducible. Each step has its
// two-digit cells (the arrows move between them) and an "ok" that Enter presses too.
#pragma once

#include <cstdint>

#include "foundation/command_ranges.h"
#include "ui/digit_cell.h"
#include "ui/view.h"

// The "ok" of a step, to the step.
enum : uint16_t { cmStepOk = 2875 };
static_assert(CommandsOf(CommandOwner::Program, {cmStepOk}));

struct FractionPair {
  int16_t Num, Den;
};

class FractionSumView;

// What both steps share: the "ok" button at (w - 28, 1), the plain-framed cells.
class SumStep : public View {
 public:
  SumStep(int x, int y, int w, int h);

 protected:
  DigitCell* AddCell(int x, int y);
  FractionSumView* Band() const;
};

class CommonDenominatorStep : public SumStep {
 public:
  CommonDenominatorStep(int x, int y, int w, int h, FractionPair expected1, FractionPair expected2);

  void HandleEvent(InputEvent& event) override;
  void Draw() override;
  // 0 when both numerators are right, 1 otherwise; always says so in a message box.
  int16_t CheckAnswer();

  FractionPair Expected1, Expected2;
  DigitCell* First;
  DigitCell* Second;
};

class ResultStep : public SumStep {
 public:
  ResultStep(int x, int y, int w, int h, FractionPair sum);

  void HandleEvent(InputEvent& event) override;
  void Draw() override;
  // 0 right and irreducible (no message), 1 equal but reducible, 2 wrong or unreadable.
  int16_t CheckAnswer();
  // The sum in lowest terms, after the step, in light blue.
  void ShowSolution();

  FractionPair Sum;
  DigitCell* Numerator;
  DigitCell* Denominator;
};
