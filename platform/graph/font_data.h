// The generated font tables (font_bitmap_data.cpp, font_stroked_data.cpp, made by
// tools/fontgen/fontgen.py) as the text renderer sees them.
#pragma once

#include <cstdint>

namespace gfx::fontdata {

// 8 x 8 glyphs of the 256 code page 437 characters, top row first, leftmost pixel in bit 7.
extern const uint8_t kBitmap[256][8];

// A stroked glyph: its advance runs from left to right (font units), its strokes are the
// `count` points of Stroked::points from `start`; a point with x = -128 lifts the pen.
struct Glyph {
  int8_t left, right;
  uint16_t start, count;
};
struct Stroked {
  const char* origin;
  const Glyph* glyphs;   // 256, indexed by the code page 437 byte
  const int8_t* points;  // x, y pairs; y grows downward, the baseline at y = 9
};
extern const Stroked kTriplex, kSmall, kGothic, kScript, kSimplex, kBold;

}  // namespace gfx::fontdata
