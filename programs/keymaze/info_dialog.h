// keymaze's message box: the library's information box, lower on the screen and a little to
// the right of the maze's centre, its title and its OK button's text in a colour of its own.
#pragma once

#include <cstdint>
#include <string>

#include "ui/dialogs.h"

class InfoDialog : public InfoBox {
 public:
  InfoDialog(const std::string& text, const std::string& title, int dx, int dy, uint8_t colour);
};

// `text` in an "INFO" box, until the pupil closes it.
void ShowInfo(const std::string& text);
