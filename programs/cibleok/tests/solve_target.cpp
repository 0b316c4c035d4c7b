// The window test's pupil: given the five digits and the target read off the screen, prints a
// formula that reaches the target.
// usage: cibleok_solver DIGITS TARGET   (cibleok_solver 23579 24)
#include <cstdio>
#include <string>

#include "programs/cibleok/tests/find_formula.h"

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]).size() != 5) {
    std::fprintf(stderr, "usage: %s DIGITS TARGET\n", argv[0]);
    return 2;
  }
  std::array<int16_t, 5> digits{};
  for (size_t i = 0; i < 5; ++i) digits[i] = int16_t(argv[1][i] - '0');
  const std::string answer = FindFormula(digits, int16_t(std::stoi(argv[2])));
  if (answer.empty()) return 1;
  std::printf("%s\n", answer.c_str());
  return 0;
}
