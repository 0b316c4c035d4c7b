// The eyes of the window test's pupil: reads card n of chiffrex from a screenshot of the real
// window (640 x 480, scale 1) and prints her five answers, one a line. The texts are matched
// cell by cell against the 8 x 8 font, in the colours the card writes them in.
// usage: chiffrex_card_reader SHOT.png N
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/graph/font_data.h"
#include "programs/chiffrex/tests/pupil_answers.h"

namespace {

struct Shot {
  int w = 0, h = 0;
  std::vector<uint8_t> rgb;
  bool Is(int x, int y, const uint8_t (&c)[3]) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    const uint8_t* p = &rgb[(size_t(y) * w + x) * 3];
    return p[0] == c[0] && p[1] == c[1] && p[2] == c[2];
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

// The text written at (x, y) in colour c, up to `cells` characters, trailing blanks dropped;
// UTF-8. A cell that is no character of the font ends it.
std::string ReadText(const Shot& shot, int x, int y, const uint8_t (&c)[3], int cells) {
  std::string cp;
  for (int i = 0; i < cells; ++i) {
    uint8_t rows[8];
    for (int r = 0; r < 8; ++r) {
      rows[r] = 0;
      for (int b = 0; b < 8; ++b)
        if (shot.Is(x + 8 * i + b, y + r, c)) rows[r] |= uint8_t(0x80 >> b);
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
    std::fprintf(stderr, "usage: %s SHOT.png N\n", argv[0]);
    return 2;
  }
  Shot shot;
  if (!Load(argv[1], shot)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 2;
  }
  int n = std::atoi(argv[2]);
  int o = 3 * (n - 1) + 12;  // the card's corner
  const uint8_t lightCyan[3] = {85, 255, 255}, green[3] = {0, 170, 0};
  std::string intro = ReadText(shot, o + 10, o + 48, lightCyan, 40);
  if (!pupil::StartsWith(intro, pupil::kIntro)) {
    std::fprintf(stderr, "no number on card %d: \"%s\"\n", n, intro.c_str());
    return 1;
  }
  std::string number = intro.substr(std::string(pupil::kIntro).size());
  // The number lost its leading blanks with the trailing ones: put them back, 7 wide.
  number = std::string(number.size() < 7 ? 7 - number.size() : 0, ' ') + number;
  const int ys[5] = {80, 112, 128, 160, 176};
  std::string places[5];
  for (int q = 0; q < 5; ++q) {
    std::string line = ReadText(shot, o + 10, o + ys[q], green, 40);
    places[q] = pupil::PlaceIn(line, pupil::kLines[q]);
    if (places[q].empty()) {
      std::fprintf(stderr, "question line %d unreadable: \"%s\"\n", q + 1, line.c_str());
      return 1;
    }
  }
  std::string answers[5];
  pupil::WorkOut(number, places, answers);
  for (const std::string& a : answers) std::printf("%s\n", a.c_str());
  return 0;
}
