// One cibleok exercise: the five digits on tiles, the target, the formula line, "Vérifier"
// (Enter) and "Suivant F10" (F10).
#pragma once

#include <cstdint>

#include "programs/cibleok/target_number.h"
#include "shell/skip_verify.h"

class InputLine;

class TargetNumberView : public SkipVerifyView {
 public:
  TargetNumberView(int x, int y, int w, int h, int16_t number, int16_t points,
                   const TargetPuzzle& puzzle);

  // The digits come in a new order at every drawing, never the solution's.
  void Draw() override;
  void Select() override;
  void Unselect() override;
  int16_t CheckAnswer() override;

  TargetPuzzle Puzzle;
  InputLine* FormulaLine;
};
