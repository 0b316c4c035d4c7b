/*
 * Judges one typed line in stages, from text tests to arithmetic: doubled operators, the split at
 * "=", the value of both sides, their exact equality, then the form in which x is given. The first
 * stage that fails sets the message and the cost, and the later ones do not run. Parser and
 * arithmetic errors live in state outside these functions, so it is cleared before a side is
 * evaluated. The caller keeps the points and the line count from one call to the next.
 */
#include "programs/setform/equation_check.h"

#include <cmath>
#include <memory>
#include <utility>

#include "maths/parser.h"
#include "maths/real.h"
#include "maths/safe_math.h"
#include "platform/cp437.h"

bool IsOperatorChar(char c) {
  return c == '*' || c == '+' || c == '-' || c == '/';
}

bool HasNoDoubleOperator(const std::string& s) {
  for (size_t i = 1; i < s.size(); ++i)
    if (IsOperatorChar(s[i - 1]) && IsOperatorChar(s[i])) return false;
  return true;
}

namespace {

std::string NoBlanks(std::string s) {
  // The cut comes before the blanks are dropped, so blanks count towards the 80 characters.
  if (s.size() > 80) s.resize(80);
  std::string kept;
  for (char c : s)
    if (c != ' ') kept += c;
  return kept;
}

// One side's value: the parser's or the arithmetic's message when it has none.
bool SideValue(const std::string& side, SymbolTable* symbols, Real& value, std::string& message) {
  ResetParseError();
  std::unique_ptr<ExprNode> tree = ParseExpression(side, symbols);
  if (!tree) {
    message = GetParseErrorText();
    return false;
  }
  MathErrorOccurred();  // nothing left over from before counts against this line
  value = tree->Evaluate();
  if (MathErrorOccurred()) {
    message = GetMathErrorText();
    return false;
  }
  return true;
}

}  // namespace

void SplitAtChar(const std::string& s, std::string& left, std::string& right, char c) {
  const size_t p = s.find(c);
  if (p == std::string::npos) {
    left.clear();
    right.clear();
    return;
  }
  left = NoBlanks(s.substr(0, p));
  right = NoBlanks(s.substr(p + 1));
}

int32_t Gcd(int32_t a, int32_t b) {
  // The 0 for equal arguments makes IsFinalValue refuse "2/2" along with "0/5".
  if (a == 0 || b == 0 || a == b) return 0;
  if (a < b) std::swap(a, b);
  while (b != 0) {
    const int32_t r = a % b;
    a = b;
    b = r;
  }
  return a;
}

bool IsFinalValue(const std::string& s) {
  Real value;
  if (Real::Parse(s, value)) return true;
  const size_t p = s.find('/');
  if (p == std::string::npos) return false;
  Real n, d;
  if (!Real::Parse(s.substr(0, p), n) || !Real::Parse(s.substr(p + 1), d)) return false;
  if (n.Value() != std::trunc(n.Value())) return false;
  if (!(d > Real(0)) || d == Real(1)) return false;
  MathErrorOccurred();
  // The sign plays no part in reducing: "-3/4" is tested as Gcd(3, 4), which is 1.
  const Real a = SafeRound(SafeAbs(n)), b = SafeRound(d);
  if (MathErrorOccurred()) return false;  // beyond 32 bits: no fraction a pupil writes
  return Gcd(int32_t(a.Value()), int32_t(b.Value())) == 1;
}

LineVerdict CheckEquationLine(const std::string& text, SymbolTable* symbols, int16_t& points,
                              int16_t& lineCount) {
  LineVerdict verdict;
  // Result stays 1 whatever points remain, so a refusal does not itself end the exercise.
  auto refuse = [&](std::string message, int cost) {
    verdict.Message = std::move(message);
    points = int16_t(points - cost);
    return verdict;
  };
  if (text.empty()) return refuse("Il faut donner une réponse."_cp, 1);
  // Tested on the text as typed: "x+ -3=2" passes here, though SplitAtChar then removes the blank
  // between the signs.
  if (!HasNoDoubleOperator(text)) return refuse("Il manque des parenthèses."_cp, 1);
  std::string left, right;
  SplitAtChar(text, left, right, '=');
  if (left.empty() || right.empty()) return refuse("Il manque un membre de l'équation."_cp, 1);
  Real a, b;
  std::string message;
  if (!SideValue(left, symbols, a, message)) return refuse(message, 1);
  if (!SideValue(right, symbols, b, message)) return refuse(message, 1);
  if (!(a == b)) return refuse("Tu commets une erreur.", 2);

  bool over = false;
  // The text decides here, not the value: with x at 5, "x=10/2" goes on because 10 and 2 share the
  // divisor 2, and "X=5" because only a small x counts.
  if ((left == "x" && IsFinalValue(right)) || (right == "x" && IsFinalValue(left))) {
    over = true;
    verdict.Message = "Bonne réponse."_cp;
  } else {
    verdict.Accepted = true;
    lineCount = int16_t(lineCount + 1);
    // The line is counted before the test, so the tenth passes and the eleventh ends the exercise
    // with Accepted still true.
    if (lineCount > kMostLines) {
      over = true;
      verdict.Message = "Tu n'as droit qu'à 10 lignes de calculs !"_cp;
      points = 0;
    }
  }
  if (points <= 0) {
    points = 0;
    over = true;
  }
  if (over) {
    verdict.Message +=
        "\rTu marques " + std::to_string(points) + " point" + (points > 1 ? "s" : "") + ".";
    if (verdict.Message.size() > 80) verdict.Message.resize(80);
    verdict.Result = 0;
  }
  return verdict;
}
