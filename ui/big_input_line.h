// An input line with double-size characters for answers: 16 x 16 cells, always inserting.
// Programs derive their own lines from it to filter keys in ValidChar.
#pragma once

#include "ui/input_line.h"

class BigInputLine : public InputLine {
 public:
  // 16 * maxLen + 8 wide, 24 high.
  BigInputLine(int x, int y, int maxLen);

  void HandleEvent(InputEvent& event) override;
  void ToggleCaret() override;  // in ShadeTable[1] in either edition
};
