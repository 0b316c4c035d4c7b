#include "programs/voreduvizo/bracket_field.h"

#include "ui/key_codes.h"

bool BracketField::ValidChar(uint16_t& key) {
  return key == '(' || key == ')';
}

void BracketField::HandleEvent(InputEvent& event) {
  // The digits, the operators and the result stay: Backspace and Del take a bracket only.
  if (event.What == evKeyDown && InFocusChain()) {
    const bool back = event.KeyCode == kb::Backspace, del = event.KeyCode == kb::Del;
    if (back || del) {
      const size_t at = back ? size_t(CursorPos) - 1 : size_t(CursorPos);
      const bool bracket =
          (back ? CursorPos > 0 : CursorPos < Text.size()) && (Text[at] == '(' || Text[at] == ')');
      if (!bracket) {
        event.What = 0;
        return;
      }
    }
  }
  BigInputLine::HandleEvent(event);
}
