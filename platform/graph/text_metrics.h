// The one table of text metrics: every size and anchor of drawn text follows from it, so that
// screens can centre and stack text with TextWidth and TextHeight.
#pragma once

#include <cstdint>
#include <string>

#include "platform/graph/font_data.h"

namespace gfx::text {

// A stroked font: its glyphs, and how font units become pixels. At size 4 a font unit is
// `basePermille` / 1000 pixels; the text box runs from y = `top` to y = `bottom` in font units
// (capitals from -12 to the baseline at 9, descenders below).
struct StrokeMetrics {
  int font;
  const fontdata::Stroked* data;
  int basePermille;
  int top, bottom;
};

// nullptr for font 0 (the bitmap font) and unknown numbers (drawn in font 0).
const StrokeMetrics* StrokeFont(int font);

// Size factor of stroked fonts in thousandths, for sizes 1 to 10 (size 0 counts as 4).
int SizePermille(int size);
// Font units to pixels, 16.16 fixed point.
int32_t Scale16(const StrokeMetrics& m, int size);

int Width(int font, int size, const std::string& text);
int Height(int font, int size);

// Top left of the text box on screen for an anchor, a justification and a direction
// (vertical text is rotated a quarter turn counter-clockwise and reads upward).
void BoxOrigin(int w, int h, int direction, int horiz, int vert, int x, int y, int& bx, int& by);

}  // namespace gfx::text
