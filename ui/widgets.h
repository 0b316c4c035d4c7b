// Drawing shared by the exercise widgets.
#pragma once

#include <string>

// The text nine times in the outline colour around (x, y), then once at (x, y) in the text
// colour, in the current font: it reads on any background.
void DrawOutlinedText(int x, int y, const std::string& text, int textColour, int outlineColour);
