// An answer field for numbers: digits and the two decimal separators, "," and ".".
#pragma once

#include "ui/input_line.h"

class DecimalField : public InputLine {
 public:
  DecimalField(int x, int y, int maxLen) : InputLine(x, y, maxLen) {}
  bool ValidChar(uint16_t& key) override;
};
