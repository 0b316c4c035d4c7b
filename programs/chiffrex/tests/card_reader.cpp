// The eyes of the window test's pupil: reads card n of chiffrex from a screenshot of the real
// window (640 x 480, scale 1) and prints her five answers, one a line. The texts are matched
// cell by cell against the 8 x 8 font, in the colours the card writes them in.
// usage: chiffrex_card_reader SHOT.png N
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "programs/chiffrex/tests/pupil_answers.h"
#include "tests/screen_text.h"

using screen_text::ReadText;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SHOT.png N\n", argv[0]);
    return 2;
  }
  screen_text::Shot shot;
  if (!screen_text::Load(argv[1], shot)) {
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
