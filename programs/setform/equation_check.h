// The check of one line of a setform exercise: an equation whose two sides have the same value
// when x is the exercise's solution, computed on the suite's reals and compared exactly. A
// line that gives x its value (a number or an irreducible fraction, either way round) ends the
// exercise; any other right line is accepted and the pupil writes the next one.
#pragma once

#include <cstdint>
#include <string>

#include "maths/symbol_table.h"

bool IsOperatorChar(char c);  // "*", "+", "-" and "/"
// False when two operator characters stand side by side anywhere in s.
bool HasNoDoubleOperator(const std::string& s);
// At the first c: the text before and after it, each cut to 80 characters, without blanks;
// both empty when s has no c.
void SplitAtChar(const std::string& s, std::string& left, std::string& right, char c);
// 0 when a or b is 0 or they are equal; otherwise Euclid's greatest common divisor.
int32_t Gcd(int32_t a, int32_t b);
// A real number ("5", "-5", "2.5") or an irreducible fraction of whole numbers ("3/4",
// "-3/4", "3/4.0"; not "6/8", "3/1", "0/5", nor parts beyond 32 bits).
bool IsFinalValue(const std::string& s);

struct LineVerdict {
  int16_t Result = 1;     // 0 when the exercise is over (solved, or the line limit reached)
  bool Accepted = false;  // a right line: the input goes one line down
  std::string Message;    // code page 437, for a message box; "" for a line accepted quietly
};
constexpr int16_t kMostLines = 10;
// Checks `text` with x as `symbols` holds it; lowers `points` by the line's penalty and counts
// accepted lines in `lineCount`.
LineVerdict CheckEquationLine(const std::string& text, SymbolTable* symbols, int16_t& points,
                              int16_t& lineCount);
