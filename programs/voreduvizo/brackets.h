// voreduvizo's exercises: five distinct digits joined by "+", "-" and "*", one to three random
// bracket groups of which the forbidden and the useless ones are taken away, and the result to
// reach; then the check of the pupil's brackets.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct BracketsExercise {
  std::array<int16_t, 5> Digits{};
  std::string Plain;     // "3+4*5-6+7"
  std::string Solution;  // "(3+4)*5-6+7"
  int16_t Target = 0;    // 36
};

// The exercise name of the run is the mode: "Positive" drops every group of negative value,
// "Relative" allows negative results. `noBracketCount` counts the bracket-free candidates of
// the run: from the fourth on they are dropped.
BracketsExercise GenerateBracketsExercise(const std::string& mode, int16_t& noBracketCount);
void InsertRandomBrackets(std::string& s);
void RemoveNegativeGroups(std::string& s);
void RemoveUselessBrackets(std::string& s);
// The value of an expression rounded to a whole number; false when the evaluator refuses it.
bool RoundedValue(const std::string& s, int16_t& value);

struct BracketsVerdict {
  int16_t Result = 0;  // 0 right, 1 a bad entry, 3 wrong or useless brackets
  int16_t Penalty = 0;
  std::string Message;  // code page 437; "Très bien" takes the points still to win
};
// The pupil's field (the expression with his brackets, "=" and the target) checked against the
// target, with `points` still to win.
BracketsVerdict CheckBrackets(const std::string& field, int16_t target, int16_t points);
