/*
 * Cuts the tail before the strict Real::Parse sees the text, so "3,5 cm." loses its last dot and
 * gives 3.5.
 */
#include "maths/number_text.h"

void CleanNumberText(std::string& text) {
  size_t last = text.find_last_of("0123456789");
  text.erase(last == std::string::npos ? 0 : last + 1);
  std::string out;
  for (char c : text) {
    if (c == ' ') continue;
    out += c == ',' ? '.' : c;
  }
  text = out;
}

Real NumberOfText(std::string text) {
  CleanNumberText(text);
  Real value;
  if (!Real::Parse(text, value)) return 0;
  return value;
}
