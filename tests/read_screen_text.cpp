// Prints the text written at (X, Y) of a screenshot in colour RRGGBB, up to CELLS characters,
// for the window tests' shell scripts.
// usage: read_screen_text SHOT.png X Y RRGGBB CELLS [SCALE]
#include <cstdio>
#include <cstdlib>

#include "tests/screen_text.h"

int main(int argc, char** argv) {
  if (argc != 6 && argc != 7) {
    std::fprintf(stderr, "usage: %s SHOT.png X Y RRGGBB CELLS [SCALE]\n", argv[0]);
    return 2;
  }
  screen_text::Shot shot;
  if (!screen_text::Load(argv[1], shot)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 2;
  }
  unsigned long rgb = std::strtoul(argv[4], nullptr, 16);
  const uint8_t colour[3] = {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)};
  std::printf("%s\n", screen_text::ReadText(shot, std::atoi(argv[2]), std::atoi(argv[3]), colour,
                                            std::atoi(argv[5]), argc == 7 ? std::atoi(argv[6]) : 1)
                          .c_str());
  return 0;
}
