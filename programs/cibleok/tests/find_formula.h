// The pupil's own search for a formula, for the whole runs and the window test: she takes the
// five digits in every order and every sign between them, computed from left to right with
// brackets where the priorities need them, and keeps the first that hits the target.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "programs/cibleok/target_number.h"

inline std::string FindFormula(std::array<int16_t, 5> digits, int16_t target) {
  TargetPuzzle p;
  p.Digits = digits;
  p.Target = target;
  std::sort(digits.begin(), digits.end());
  static const char kOps[] = "+-*/";
  do {
    for (int code = 0; code < 256; ++code) {
      double v = digits[0];
      std::string s = std::to_string(digits[0]);
      char prev = 0;
      bool whole = true;  // she divides only when it comes out whole
      for (int i = 1; i < 5 && whole; ++i) {
        const char op = kOps[(code >> (2 * (i - 1))) & 3];
        const double d = digits[size_t(i)];
        v = op == '+' ? v + d : op == '-' ? v - d : op == '*' ? v * d : v / d;
        whole = v == std::floor(v);
        if (prev && (((op == '*' || op == '/') && (prev == '+' || prev == '-')) || prev == '/'))
          s = "(" + s + ")";
        prev = op;
        s += op + std::to_string(digits[size_t(i)]);
      }
      if (whole && s.size() <= 15 && std::fabs(v - target) < 1e-9 &&
          CheckFormula(s, p, 10).Points == 10)
        return s;
    }
  } while (std::next_permutation(digits.begin(), digits.end()));
  return "";
}
