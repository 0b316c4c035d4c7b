/*
 * Fits the library's information box to its text, centres it with an offset and moves its OK
 * button to match; ShowInfo runs one modally.
 */
#include "programs/keymaze/info_dialog.h"

#include <algorithm>

#include "foundation/helpers.h"
#include "platform/graph/graph.h"
#include "ui/button.h"
#include "ui/draw.h"

InfoDialog::InfoDialog(const std::string& text, const std::string& title, int dx, int dy,
                       uint8_t colour)
    : InfoBox(text) {
  uint16_t lines = 1, longest = 0;
  CountLines(text, lines, longest);
  Width = int16_t(std::max(90, longest * 8 + 10));
  Height = int16_t((lines + 5) * 16);
  X = int16_t(dx + (GetMaxX() - Width) / 2);
  Y = int16_t(dy + (GetMaxY() - lines * 16 - 80) / 2);
  Title = title;
  TitleColour = colour;
  // The box's one child is its OK button.
  if (auto* ok = dynamic_cast<TextButton*>(First)) {
    ok->X = int16_t((Width - 74) / 2);
    ok->Y = int16_t((lines + 3) * 16);
    ok->TextColour = colour;
  }
}

void ShowInfo(const std::string& text) {
  ExecView(new InfoDialog(text, "INFO", 20, 0, ShadeTable[8]), nullptr);
}
