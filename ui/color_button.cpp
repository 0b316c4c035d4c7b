/*
 * Sets its own face colour over the TextButton default and flushes the keyboard on its own
 * command, whatever the edition.
 */
#include "ui/color_button.h"

ColorButton::ColorButton(int x, int y, uint16_t command, const std::string& caption,
                         uint16_t hotkey, uint8_t faceColour)
    : TextButton(x, y, command, caption, hotkey) {
  FaceColour = faceColour;
}

void ColorButton::HandleEvent(InputEvent& event) {
  if (event.What == evCommand && event.Command == Command) FlushKeyboard();
  TextButton::HandleEvent(event);
}
