#include "programs/voreduvizo/brackets.h"

#include <cstdlib>

#include "maths/parser.h"
#include "maths/safe_math.h"
#include "platform/cp437.h"
#include "shell/random.h"

namespace {

Real Evaluate(std::string_view text, bool& failed) {
  ResetParseError();
  Real v = EvaluateExpression(text, failed);
  ResetParseError();
  return v;
}

// The ")" that closes the "(" at `open`, or npos.
size_t Matching(const std::string& s, size_t open) {
  int depth = 0;
  for (size_t i = open; i < s.size(); ++i) {
    if (s[i] == '(') ++depth;
    if (s[i] == ')' && --depth == 0) return i;
  }
  return std::string::npos;
}

// One group on a bracket-free expression of m digits: its first digit is never the last one,
// its last digit any one after it. `open` and `close` are where its brackets land.
std::string Group(const std::string& plain, size_t& open, size_t& close) {
  const int n = int(plain.size()) / 2;  // operators
  const int k = Random(n);
  const int last = k + 1 + Random(n - k);
  open = size_t(2 * k);
  close = size_t(2 * last + 2);
  std::string s = plain;
  s.insert(size_t(2 * last + 1), ")");
  s.insert(open, "(");
  return s;
}

// Scans the groups from the left; `drop` says whether a group goes (both its brackets).
template <class Drop>
void ScanGroups(std::string& s, Drop drop) {
  size_t i = 0;
  while (s.size() >= 2 && i < s.size() - 1) {
    if (s[i] != '(') {
      ++i;
      continue;
    }
    const size_t j = Matching(s, i);
    if (j == std::string::npos) {
      ++i;
      continue;
    }
    if (drop(s, i, j)) {
      s.erase(j, 1);
      s.erase(i, 1);
    } else {
      ++i;
    }
  }
}

}  // namespace

bool RoundedValue(const std::string& s, int16_t& value) {
  bool failed = false;
  Real v = Evaluate(s, failed);
  if (failed) return false;
  const double r = SafeRound(v).Value();
  if (r < -32768 || r > 32767) return false;
  value = int16_t(r);
  return true;
}

void InsertRandomBrackets(std::string& s) {
  const std::string plain = s;
  size_t open = 0, close = 0;
  s = Group(plain, open, close);
  const int inFirst = int(close - open) / 2;  // "(d+d)" holds 2
  // The digits after the first group: after its ")", an operator, then the digits.
  const int after = int(s.size() - close - 1) / 2;
  if (after >= 2) {
    size_t o = 0, c = 0;
    s = s.substr(0, close + 2) + Group(s.substr(close + 2), o, c);
  }
  if (inFirst >= 3) {
    size_t o = 0, c = 0;
    s = s.substr(0, open + 1) + Group(s.substr(open + 1, close - open - 1), o, c) + s.substr(close);
  }
}

void RemoveNegativeGroups(std::string& s) {
  // A group that loses an inner pair may become negative itself ("(2-(1-7))" gives "(2-1-7)"):
  // the scan goes again until none is left, so the positive mode never shows one.
  std::string before;
  do {
    before = s;
    ScanGroups(s, [](const std::string& t, size_t i, size_t j) {
      bool failed = false;
      Real v = Evaluate(t.substr(i + 1, j - i - 1), failed);
      return !failed && v.Value() < 0;
    });
  } while (s != before);
}

void RemoveUselessBrackets(std::string& s) {
  ScanGroups(s, [](const std::string& t, size_t i, size_t j) {
    std::string without = t;
    without.erase(j, 1);
    without.erase(i, 1);
    bool f1 = false, f2 = false;
    Real a = Evaluate(t, f1), b = Evaluate(without, f2);
    return a == b;
  });
}

BracketsExercise GenerateBracketsExercise(const std::string& mode, int16_t& noBracketCount) {
  BracketsExercise e;
  for (int i = 0; i < 5; ++i) {
    bool again = true;
    while (again) {
      e.Digits[size_t(i)] = int16_t(Random(9) + 1);
      again = false;
      for (int j = 0; j < i; ++j) again |= e.Digits[size_t(j)] == e.Digits[size_t(i)];
    }
  }
  static const char kOps[3] = {'+', '-', '*'};
  for (;;) {
    std::string s(1, char('0' + e.Digits[0]));
    for (int i = 1; i < 5; ++i) {
      s += kOps[Random(3)];
      s += char('0' + e.Digits[size_t(i)]);
    }
    e.Plain = s;
    InsertRandomBrackets(s);
    if (mode == "Positive") RemoveNegativeGroups(s);
    RemoveUselessBrackets(s);
    if (s.size() == e.Plain.size()) {
      ++noBracketCount;
      if (noBracketCount >= 4) continue;
    }
    int16_t target = 0;
    if (!RoundedValue(s, target)) continue;
    if (std::abs(target) > 12 && std::abs(target) < 200 && (mode == "Relative" || target > 0)) {
      e.Target = target;
      e.Solution = s;
      return e;
    }
  }
}

BracketsVerdict CheckBrackets(const std::string& field, int16_t target, int16_t points) {
  BracketsVerdict v;
  const std::string tail = "=" + std::to_string(target);
  std::string text =
      field.size() >= tail.size() ? field.substr(0, field.size() - tail.size()) : std::string();
  const BracketsVerdict badEntry{1, 1, "Mauvaise saisie,\rtu perds 1 point."};
  int depth = 0;
  bool stray = false;
  for (char c : text) {
    if (c == '(') ++depth;
    if (c == ')') {
      if (depth == 0)
        stray = true;
      else
        --depth;
    }
  }
  if (depth > 0) return badEntry;
  std::string copy = text;
  RemoveUselessBrackets(copy);
  if (copy.size() < text.size())
    return {3, 2, "Attention, des parenthèses sont inutiles,\renlève-les, tu perds 2 points."_cp};
  int16_t r = 0;
  if (!RoundedValue(text, r)) return badEntry;
  if (r == target) {
    // A ")" that closes nothing stops the evaluator: what came before it is no answer.
    if (stray) return badEntry;
    return {0, 0, "Très bien,\rtu marques "_cp + std::to_string(points) + " points."};
  }
  return {3, 3,
          "Tu trouves " + std::to_string(r) + "," + "\r" + "erreur de parenthèses,"_cp + "\r" +
              "tu perds 3 points."};
}
