// The pupil's own search for the brackets of an exercise, for the whole runs and the window
// test: she tries every way of placing them and keeps the first that the check accepts.
#pragma once

#include <string>
#include <vector>

#include "programs/voreduvizo/brackets.h"

// The pupil's own search: every way of putting up to two groups (and one inside the first)
// around the digits, the first that the check accepts.
inline std::string FindBrackets(const std::string& plain, int16_t target) {
  const int m = int(plain.size()) / 2 + 1;
  std::vector<std::string> tries = {plain};
  auto wrap = [](const std::string& s, int a, int b) {  // digits a..b, 0-based, of a plain text
    std::string t = s;
    t.insert(size_t(2 * b + 1), ")");
    t.insert(size_t(2 * a), "(");
    return t;
  };
  for (int a = 0; a < m; ++a)
    for (int b = a + 1; b < m; ++b) {
      std::string one = wrap(plain, a, b);
      tries.push_back(one);
      // A second group after the first one.
      for (int c = b + 1; c < m; ++c)
        for (int d = c + 1; d < m; ++d) {
          std::string two = wrap(plain, c, d);
          two.insert(size_t(2 * b + 1), ")");
          two.insert(size_t(2 * a), "(");
          tries.push_back(two);
        }
      // One inside it.
      for (int c = a; c < b + 1; ++c)
        for (int d = c + 1; d <= b; ++d) {
          if (c == a && d == b) continue;
          std::string in = wrap(plain, c, d);
          // the outer pair around digits a..b of the text with the inner pair
          size_t open = size_t(2 * a) + (c == a ? 0 : 0);
          size_t close = size_t(2 * b + 1) + 2;
          in.insert(close, ")");
          in.insert(open, "(");
          tries.push_back(in);
        }
    }
  for (const std::string& t : tries)
    if (CheckBrackets(t + "=" + std::to_string(target), target, 10).Result == 0) return t;
  return "";
}
