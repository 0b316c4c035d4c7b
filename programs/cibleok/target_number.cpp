/*
 * Builds puzzles that are sure to have a solution and marks the pupil's formula. A puzzle starts
 * from its digits: they are combined by random operations, and the value reached becomes the
 * target. The check first looks at the characters, then evaluates the formula and takes the
 * distance to the target off the points.
 */
#include "programs/cibleok/target_number.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "maths/parser.h"
#include "maths/safe_math.h"
#include "platform/cp437.h"
#include "shell/random.h"
#include "shell/shuffle.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

Real Apply(Real a, Real b, char op) {
  switch (op) {
    case '+':
      return SafeAdd(a, b);
    case '-':
      return SafeSub(a, b);
    case '*':
      return SafeMul(a, b);
    default:
      return SafeDiv(a, b);
  }
}

}  // namespace

// With a below 200 in magnitude and b from 1 to 9, as GeneratePuzzle passes them, + or - always
// gives an accepted result, so the loop can end.
Real CombineRandom(Real a, Real b, char& op) {
  static const char kOps[] = "+-*/";
  for (;;) {
    const bool big = SafeAbs(a) > Real(1) && SafeAbs(b) > Real(1);
    // Plus and minus must stay first in kOps, as the short draw reaches only the first two.
    op = kOps[Random(big ? 4 : 2)];
    const Real r = Apply(a, b, op);
    if (SafeAbs(r) >= Real(200)) continue;
    // Refuses quotients such as 7/2 = 3.5. The small tolerance allows for the rounding of reals.
    if (SafeAbs(SafeSub(r, SafeRound(r))) >= Real(0.0001)) continue;
    return r;
  }
}

TargetPuzzle GeneratePuzzle(const std::string& mode) {
  TargetPuzzle p;
  for (int i = 0; i < 5; ++i) {
    bool again = true;
    while (again) {
      p.Digits[size_t(i)] = int16_t(Random(9) + 1);
      again = false;
      // Compares with the digits already placed, and one match is enough to draw this one again.
      for (int k = 0; k < i; ++k) again = again || p.Digits[size_t(k)] == p.Digits[size_t(i)];
    }
  }
  const bool relative = mode == "Relatif";
  // A target that does not fit restarts the operations only; the five digits stay.
  for (;;) {
    char prev = 0;
    p.Solution = std::to_string(p.Digits[0]);
    Real v = p.Digits[0];
    for (int i = 1; i < 5; ++i) {
      char op = 0;
      v = CombineRandom(v, p.Digits[size_t(i)], op);
      // Brackets where the usual priorities would not give the value computed left to right.
      const bool product = op == '*' || op == '/';
      // 9-7 followed by *5 becomes (9-7)*5, then +2 needs no brackets, and *3 gives ((9-7)*5+2)*3
      // = 36. After a division they are added whatever comes next.
      if (prev && ((product && (prev == '+' || prev == '-')) || prev == '/'))
        p.Solution = "(" + p.Solution + ")";
      prev = op;
      p.Solution += op + std::to_string(p.Digits[size_t(i)]);
    }
    p.Target = int16_t(SafeRound(v).Value());
    // Keeps 13 to 199, and in relative mode -199 to -13 too.
    if (std::abs(p.Target) > 12 && std::abs(p.Target) < 200 && (relative || p.Target > 0)) return p;
  }
}

// Slot i of the result holds the index in Digits of the digit to show there, not the digit itself.
std::array<int, 5> DisplayOrder() {
  std::vector<int> order = {0, 1, 2, 3, 4};
  CyclicShuffle(order);
  return {order[0], order[1], order[2], order[3], order[4]};
}

// The tests run from cheap to costly and the first failure returns, with Result still 1 so that
// the pupil can try again.
FormulaVerdict CheckFormula(const std::string& text, const TargetPuzzle& puzzle, int16_t points) {
  FormulaVerdict v;
  v.Points = points;
  // Writing i + 1 < size keeps an empty text from wrapping the unsigned length. "12+3" stops here
  // and costs one point.
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (IsDigit(text[i]) && IsDigit(text[i + 1])) {
      v.Message = "Tu ne peux pas utiliser de nombre";
      v.Points = int16_t(points - 1);
      return v;
    }
  std::string rest;
  for (char c : text)
    if (std::string_view("()*+-/").find(c) == std::string_view::npos) rest += c;
  // Each puzzle digit removes one copy of itself, so what is left was used too often or does not
  // belong. With 1 to 5, "5+5*2" leaves a "5" and costs two points; a 7 would cost one.
  for (int16_t d : puzzle.Digits) {
    const size_t at = rest.rfind(char('0' + d));
    if (at != std::string::npos) rest.erase(at, 1);
  }
  if (!rest.empty()) {
    bool twice = false;
    for (int16_t d : puzzle.Digits) twice = twice || rest.find(char('0' + d)) != std::string::npos;
    if (twice) {
      v.Message = cp437::FromUtf8("Attention, on ne peux utiliser\run chiffre qu'une seule fois");
      v.Points = int16_t(points - 2);
    } else {
      v.Message =
          cp437::FromUtf8("Tu dois utiliser les chiffres\ret ne pas écrire n'importe quoi!");
      v.Points = int16_t(points - 1);
    }
    return v;
  }
  bool failed = false;
  // Cleared before and after, so that an error neither comes in from an earlier evaluation nor
  // stays for the next.
  ResetParseError();
  const Real value = EvaluateExpression(text, failed);
  ResetParseError();
  if (failed) {
    v.Message = "Mauvaise saisie";
    v.Points = int16_t(points - 1);
    return v;
  }
  // Five digits used once at most keep the value far inside the 32-bit range.
  const Real rounded = SafeRound(value);
  MathErrorOccurred();
  const long r = long(rounded.Value());
  const long gap = std::labs(long(puzzle.Target) - r);
  v.Result = 0;
  // With 10 points and a target of 50, finding 47 leaves 7. A gap above the points gives 0, never
  // less, and the exercise still ends.
  v.Points = int16_t(std::max(0L, long(points) - gap));
  const std::string earned = std::to_string(v.Points);
  if (gap == 0)
    v.Message = "cibleok,\rtu marques " + earned + " points.";
  else
    v.Message = cp437::FromUtf8("Tu trouves " + std::to_string(r) + ",\rtu es à " +
                                std::to_string(gap) + " du résultat,\rtu marques donc " + earned +
                                " points,\rla solution était :") +
                puzzle.Solution + ".";
  return v;
}
