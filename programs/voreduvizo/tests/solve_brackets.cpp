// The window test's pupil: given the field as read off the screen ("3+4*5-6+7=36"), prints the
// expression with the brackets she would place.
// usage: voreduvizo_solver FIELD
#include <cstdio>
#include <string>

#include "programs/voreduvizo/tests/find_brackets.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FIELD\n", argv[0]);
    return 2;
  }
  const std::string field = argv[1];
  const size_t eq = field.find('=');
  if (eq == std::string::npos) return 1;
  const std::string answer =
      FindBrackets(field.substr(0, eq), int16_t(std::stoi(field.substr(eq + 1))));
  if (answer.empty()) return 1;
  std::printf("%s\n", answer.c_str());
  return 0;
}
