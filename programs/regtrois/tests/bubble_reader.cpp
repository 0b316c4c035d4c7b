// The eyes of the window test's pupil: reads the hint in the bubble of cell k (1 to 4) from a
// screenshot of the real window (640 x 480, scale 1) and prints it. The bubble's black text
// is matched cell by cell against the 8 x 8 font.
// usage: regtrois_bubble_reader SHOT.png K
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/graph/font_data.h"
#include "programs/regtrois/proportion_table.h"

namespace {

struct Shot {
  int w = 0, h = 0;
  std::vector<uint8_t> rgb;
  bool Black(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    const uint8_t* p = &rgb[(size_t(y) * w + x) * 3];
    return p[0] == 0 && p[1] == 0 && p[2] == 0;
  }
};

bool Load(const char* path, Shot& shot) {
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

// The black text at (x, y), up to `cells` characters, trailing blanks dropped; UTF-8.
std::string ReadText(const Shot& shot, int x, int y, int cells) {
  std::string cp;
  for (int i = 0; i < cells; ++i) {
    uint8_t rows[8];
    for (int r = 0; r < 8; ++r) {
      rows[r] = 0;
      for (int b = 0; b < 8; ++b)
        if (shot.Black(x + 8 * i + b, y + r)) rows[r] |= uint8_t(0x80 >> b);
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SHOT.png K\n", argv[0]);
    return 2;
  }
  Shot shot;
  if (!Load(argv[1], shot)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 2;
  }
  const int k = std::atoi(argv[2]);
  if (k < 1 || k > 4) return 2;
  // The table at (330, 70) of the window at (0, 40); the bubble stands above the right end of
  // the 18-pixel "?" button, 48 high, its line at (25, 5).
  const CellPlace& c = kCellPlaces[size_t(k - 1)];
  const std::string text = ReadText(shot, 330 + c.ButtonX + 18 + 25, 110 + c.ButtonY - 48 + 5, 8);
  if (text.empty()) {
    std::fprintf(stderr, "no hint above the button of cell %d\n", k);
    return 1;
  }
  std::printf("%s\n", text.c_str());
  return 0;
}
