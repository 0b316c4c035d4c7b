// The eyes of the window tests: reads the 8 x 8 font's texts off a screenshot of a real window
// (640 x 480 or 640 x 350, scale 1), cell by cell, in the colour they were written in.
#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/graph/font_data.h"

namespace screen_text {

struct Shot {
  int w = 0, h = 0;
  std::vector<uint8_t> rgb;
  bool Is(int x, int y, const uint8_t (&c)[3]) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    const uint8_t* p = &rgb[(size_t(y) * w + x) * 3];
    return p[0] == c[0] && p[1] == c[1] && p[2] == c[2];
  }
};

inline bool Load(const char* path, Shot& shot) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path)) return false;
  image.format = PNG_FORMAT_RGB;
  shot.w = int(image.width);
  shot.h = int(image.height);
  shot.rgb.assign(PNG_IMAGE_SIZE(image), 0);
  if (!png_image_finish_read(&image, nullptr, shot.rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  return true;
}

// The text written at (x, y) in colour c, up to `cells` characters, trailing blanks dropped;
// UTF-8. A cell that is no character of the font ends it. `scale` 2 reads the font at double
// size (the big input lines).
inline std::string ReadText(const Shot& shot, int x, int y, const uint8_t (&c)[3], int cells,
                            int scale = 1) {
  std::string cp;
  for (int i = 0; i < cells; ++i) {
    uint8_t rows[8];
    for (int r = 0; r < 8; ++r) {
      rows[r] = 0;
      for (int b = 0; b < 8; ++b)
        if (shot.Is(x + scale * (8 * i + b), y + scale * r, c)) rows[r] |= uint8_t(0x80 >> b);
    }
    int found = -1;
    for (int ch = 32; ch < 256 && found < 0; ++ch) {
      bool same = true;
      for (int r = 0; r < 8 && same; ++r) same = gfx::fontdata::kBitmap[ch][r] == rows[r];
      if (same) found = ch;
    }
    if (found < 0) break;
    cp += char(found);
  }
  while (!cp.empty() && cp.back() == ' ') cp.pop_back();
  return cp437::ToUtf8(cp);
}

}  // namespace screen_text
