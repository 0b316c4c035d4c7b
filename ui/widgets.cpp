/*
 * Draws text with a one-pixel outline so that it stands out from its background.
 */
#include "ui/widgets.h"

#include "platform/graph/graph.h"

void DrawOutlinedText(int x, int y, const std::string& text, int textColour, int outlineColour) {
  SetColor(outlineColour);
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j) OutTextXY(x + i, y + j, text);
  // The text goes last, because the outline copies also cover its own place.
  SetColor(textColour);
  OutTextXY(x, y, text);
}
