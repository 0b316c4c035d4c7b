// An amount of the pay slip or the salary: digits and "," or "." only, its text black while it
// has the focus and dark grey without it, so the pupil sees where he types.
#pragma once

#include <cstdint>

#include "ui/decimal_field.h"

class PayAmountField : public DecimalField {
 public:
  PayAmountField(int x, int y, int maxLen) : DecimalField(x, y, maxLen) {}

  void Select() override;
  void Unselect() override;
  void DrawTextFrom(int pos) override;

  uint16_t TextColour = 8;
};
