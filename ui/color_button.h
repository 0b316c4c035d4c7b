// A text button with a face colour of its own; the keys typed while its command was pending
// are dropped when the command passes through it.
#pragma once

#include <cstdint>
#include <string>

#include "ui/button.h"

class ColorButton : public TextButton {
 public:
  ColorButton(int x, int y, uint16_t command, const std::string& caption, uint16_t hotkey,
              uint8_t faceColour);

  void HandleEvent(InputEvent& event) override;
};
