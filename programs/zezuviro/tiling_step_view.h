// One step of zezuviro: a room, then the whole flat (the surface, the tiles, the packs), and
// last the packs saved; the answer fields and " Verification ".
#pragma once

#include <cstdint>

#include "programs/zezuviro/tiling.h"
#include "shell/exercise_view.h"
#include "ui/decimal_field.h"

enum : uint16_t {
  cmStepChecked = 68,  // the step's answers are right (Info: the step); see cmListCodes
  cmVerify = 69,       // " Verification "
};
static_assert(CommandsOf(CommandOwner::Program, {cmStepChecked, cmVerify}));

// An answer field; Enter moves to the next field, or checks in the packs field.
class NumberField : public DecimalField {
 public:
  // `index`: 1 the surface, 2 the tiles, 3 the packs (or the saving).
  NumberField(int x, int y, int16_t index);
  void HandleEvent(InputEvent& event) override;
  void ToggleCaret() override;

  int16_t Index;
};

class TilingStepView : public ExerciseView {
 public:
  // Step `step` (from 1) of `stepCount`, whose right answers are `expected`.
  TilingStepView(int x, int y, int w, int h, int16_t step, int16_t stepCount,
                 const StepResult& expected);

  void HandleEvent(InputEvent& event) override;
  void Draw() override;
  void Select() override;
  void Unselect() override;

  bool SavingStep() const { return Number == StepCount; }
  bool FlatStep() const { return Number == StepCount - 1; }
  NumberField* Field(int i) const;  // 1 to 3, or 1 alone in the saving step

  int16_t StepCount;
  StepResult Expected;
};

// The first wrong field (1 to 3; the saving step's one field is 1), 0 when all are right. A
// text that is no whole number reads as 0, so "12,5" or "12.0" never match.
int FindWrongField(const TilingStepView& view);
