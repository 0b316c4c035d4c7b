// The field of a voreduvizo exercise: the expression and its result, into which only brackets
// can be typed, and from which only brackets can be deleted.
#pragma once

#include "ui/big_input_line.h"

class BracketField : public BigInputLine {
 public:
  BracketField(int x, int y, int maxLen) : BigInputLine(x, y, maxLen) {}
  void HandleEvent(InputEvent& event) override;
  bool ValidChar(uint16_t& key) override;
};
