// Push buttons: a click or a hotkey becomes a posted command, with the pressed look shown
// meanwhile; also two-state toggles and repeating buttons. Buttons never take the focus: they
// react while their owner is in the focus chain.
#pragma once

#include <cstdint>
#include <string>

#include "ui/view.h"

// Button styles.
enum : uint16_t { bsUpperHotkey = 1, bsLongPress = 2, bsToggle = 4, bsRepeat = 8 };

class Button : public View {
 public:
  Button(int x, int y, int w, int h, uint16_t command, uint16_t hotkey, uint16_t style);

  void HandleEvent(InputEvent& event) override;
  // Pressed := true / false, then Show. Edition 2 calls the Button versions directly.
  virtual void Press();
  virtual void Release();

  bool Pressed = false;
  uint16_t Style;
  uint16_t Command;
  uint16_t Hotkey;  // character, or 256 + scan code; 0 for none
};

// A bevelled button with a caption, 8 * length + 10 wide and 18 high, not selectable, with the
// hand cursor; style bsUpperHotkey + bsLongPress. Set FaceColour / TextColour before it is shown.
class TextButton : public Button {
 public:
  TextButton(int x, int y, uint16_t command, const std::string& caption, uint16_t hotkey);

  // Face and caption only when not yet visible; the bevel always (so Press / Release redraw
  // only the bevel).
  void Show() override;

  std::string Caption;  // at most 40 characters
  uint8_t FaceColour;
  uint8_t TextColour;
};
