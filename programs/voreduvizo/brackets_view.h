// One voreduvizo exercise: the expression without brackets and its result in the bracket
// field, " Vérifier " (Enter) and "Suivant ".
#pragma once

#include <cstdint>

#include "programs/voreduvizo/bracket_field.h"
#include "programs/voreduvizo/brackets.h"
#include "shell/skip_verify.h"

class BracketsView : public SkipVerifyView {
 public:
  BracketsView(int x, int y, int w, int h, int16_t number, int16_t points,
               const BracketsExercise& exercise);

  void Draw() override;
  void Select() override;
  void Unselect() override;
  int16_t CheckAnswer() override;

  BracketsExercise Exercise;
  BracketField* Field;
};
