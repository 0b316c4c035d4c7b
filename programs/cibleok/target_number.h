// cibleok's exercises: five distinct digits combined left to right by random operations into a
// target, with the formula that reaches it; then the check of the pupil's own formula.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "maths/real.h"

struct TargetPuzzle {
  std::array<int16_t, 5> Digits{};  // in the order the solution uses them
  int16_t Target = 0;
  std::string Solution;  // "(9-7)*(5+2)*3": read with the usual priorities it gives Target
};

// a op b with op drawn among "+-" (among "+-*/" when both exceed 1 in magnitude), drawn again
// until the result is whole and below 200 in magnitude; `op` gets the operation's character.
Real CombineRandom(Real a, Real b, char& op);
// The exercise name of the run is the mode: only "Relatif" allows negative targets.
TargetPuzzle GeneratePuzzle(const std::string& mode);
// Where the five digits are shown, a new order at each call: every digit leaves its place.
std::array<int, 5> DisplayOrder();

struct FormulaVerdict {
  int16_t Result = 1;   // 0 the exercise is over, 1 refused
  int16_t Points = 0;   // the points left after the check
  std::string Message;  // code page 437
};
// The pupil's formula against the puzzle, with `points` still to win.
FormulaVerdict CheckFormula(const std::string& text, const TargetPuzzle& puzzle, int16_t points);
