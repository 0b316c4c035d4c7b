#include "ui/big_input_line.h"

#include "ui/draw.h"
#include "ui/key_codes.h"

BigInputLine::BigInputLine(int x, int y, int maxLen) : InputLine(x, y, maxLen, 2) {}

void BigInputLine::ToggleCaret() {
  PaintCaret(ShadeTable[1]);
}

// The input line's editing, always inserting; Tab, the arrows up and down, Ctrl-Y and Ins pass
// on.
void BigInputLine::HandleEvent(InputEvent& event) {
  if (!KeyForLine(event)) return;
  switch (event.KeyCode) {
    case kb::Tab:
    case kb::CtrlY:
    case kb::ShiftTab:
    case kb::Up:
    case kb::Down:
    case kb::Ins:
      return;  // left in place
  }
  if (EditKey(event.KeyCode, false)) event.What = 0;
}
