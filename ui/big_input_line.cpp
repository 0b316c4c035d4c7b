#include "ui/big_input_line.h"

#include "ui/draw.h"

namespace {
enum : uint16_t {
  kTab = 9,
  kCtrlY = 25,
  kShiftTab = 271,
  kUp = 328,
  kDown = 336,
  kIns = 338,
};
}  // namespace

BigInputLine::BigInputLine(int x, int y, int maxLen) : InputLine(x, y, maxLen, 2) {}

void BigInputLine::ToggleCaret() {
  PaintCaret(ShadeTable[1]);
}

// The input line's editing, always inserting; Tab, the arrows up and down, Ctrl-Y and Ins pass
// on.
void BigInputLine::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  if (event.What == evLeftDown) {
    PlaceCaret(event);
    return;
  }
  if (event.What != evKeyDown || !InFocusChain()) return;
  switch (event.KeyCode) {
    case kTab:
    case kCtrlY:
    case kShiftTab:
    case kUp:
    case kDown:
    case kIns:
      return;  // left in place
  }
  if (EditKey(event.KeyCode, false)) event.What = 0;
}
