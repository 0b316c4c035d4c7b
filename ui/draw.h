// The colour table and the frame and label routines that every control draws with.
#pragma once

#include <cstdint>
#include <string>

// 16 colours from dark to bright, each EGA colour followed by its bright form.
// ShadeTable[14] = 7 (light grey) is the default fill, ShadeTable[0] black, ShadeTable[15] white.
extern const uint8_t ShadeTable[16];

// A two-pixel 3D frame on (x, y, width, height) with solid thin lines; the caller's line style
// is kept. Raised: ShadeTable[15], [14], [1], [0]; sunken: dark colours first.
void DrawBevel(int x, int y, int width, int height, int outerTopLeft, int innerTopLeft,
               int innerBottomRight, int outerBottomRight);
// A bar of 8 * length x 12 pixels in the background colour, the text at (x, y + 2) over it in
// the current font.
void DrawLabel(const std::string& text, int x, int y, int textColour, int background);
