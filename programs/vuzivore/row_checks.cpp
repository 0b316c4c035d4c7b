#include "programs/vuzivore/row_checks.h"

#include <optional>

#include "platform/cp437.h"

namespace {

std::string PadFront(std::string s, size_t width) {
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

struct Number {
  bool Valid = false;
  std::optional<long> Value;  // none when too long for any row's value
};

// An optional sign then digits. A number of many digits is valid but equals nothing.
Number ParseNumber(const std::string& s) {
  size_t i = s.empty() || (s[0] != '+' && s[0] != '-') ? 0 : 1;
  if (i == s.size()) return {};
  for (size_t j = i; j < s.size(); ++j)
    if (s[j] < '0' || s[j] > '9') return {};
  const std::string digits = s.substr(i);
  if (digits.size() > 9) return {true, std::nullopt};
  const long v = std::stol(digits);
  return {true, s[0] == '-' ? -v : v};
}

bool Equals(const Number& n, long v) {
  return n.Value && *n.Value == v;
}

}  // namespace

std::string SignedTerm(int n) {
  return n < 0 ? std::to_string(n) : "+" + std::to_string(n);
}

std::string SumRowText(int move1, int move2) {
  return PadFront(std::to_string(move1) + (move2 > 0 ? "+" : "") + std::to_string(move2) + "=", 10);
}

std::string BracketRowText(int move1, int move2, bool plusBetween) {
  return PadFront(
      "(" + SignedTerm(move1) + (plusBetween ? ")+(" : ")-(") + SignedTerm(move2) + ")=", 12);
}

std::string CheckRowValue(const std::string& text, int move1, int move2) {
  if (text.empty()) return "il faut écrire quelque chose !"_cp;
  const Number n = ParseNumber(text);
  if (!n.Valid) return "il ne faut pas écrire n'importe quoi !"_cp;
  if (Equals(n, move1 + move2)) return "";
  if (Equals(n, -(move1 + move2))) return "erreur de signe pour la solution";
  if (Equals(n, move1 - move2)) return "erreur d'opération pour la solution"_cp;
  return "erreur pour la solution";
}

std::string CheckSimplification(const std::string& text, int move1, int move2) {
  if (text.empty()) return "il faut écrire quelque chose !"_cp;
  // The last sign from the next-to-last character down to the second starts the second term.
  size_t p = 0;
  for (size_t i = text.size() >= 2 ? text.size() - 2 : 0; i >= 1; --i)
    if (text[i] == '+' || text[i] == '-') {
      p = i;
      break;
    }
  std::string first = text.substr(0, p), second = text.substr(p);
  if (first.empty() || second.empty()) return "il ne faut pas calculer mais simplifier";
  if (second[0] == '+') second.erase(0, 1);
  if (first[0] == '+')
    return "+" + std::to_string(move1) + " peut s'écrire "_cp + std::to_string(move1);
  const Number a = ParseNumber(first), b = ParseNumber(second);
  if (!a.Valid || !b.Valid) return "un des nombres est mal écrit"_cp;
  if (!Equals(a, move1))
    return Equals(a, -move1) ? "erreur de signe pour le premier nombre"
                             : "le premier nombre est faux";
  if (!Equals(b, move2))
    return Equals(b, -move2) ? "erreur de signe pour le deuxième nombre"_cp
                             : "le deuxième nombre est faux"_cp;
  return "";
}
