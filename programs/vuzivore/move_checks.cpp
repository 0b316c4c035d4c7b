#include "programs/vuzivore/move_checks.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "platform/cp437.h"

namespace {

const char* const kNotFilled = "les champs ne sont pas tous remplis";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A number written with an optional sign and one or more digits. One beyond 16 bits is valid
// but equals no move: it reads as a value no answer can have.
constexpr long kTooLong = 1000000;
std::optional<long> ReadNumber(const std::string& text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (i == text.size()) return std::nullopt;
  long value = 0;
  for (size_t j = i; j < text.size(); ++j) {
    if (!IsDigit(text[j])) return std::nullopt;
    value = value * 10 + (text[j] - '0');
    if (value > 32768) value = kTooLong;
  }
  if (text[0] == '-') value = -value;
  if (value < -32768 || value > 32767) return kTooLong;
  return value;
}

// The result against the sum, with the two usual slips told apart.
std::string CheckResult(MovePair m, long result) {
  const long sum = m.Move1 + m.Move2;
  if (result == sum) return "";
  if (result == m.Move1 - m.Move2) return "erreur d'opération pour la solution"_cp;
  if (result == -sum) return "erreur de signe pour la solution";
  return "erreur pour la solution";
}

}  // namespace

std::string MoveText(int move) {
  return move > 0 ? "Il monte de " + std::to_string(move)
                  : "Il descend de " + std::to_string(-move);
}

std::string CheckArrival(MovePair m, const std::string& letter, UpDownAnswer total) {
  const int sum = m.Move1 + m.Move2;
  if (total.Digits.empty() || total.Direction == 0 || letter.empty()) return kNotFilled;
  if (letter[0] != char('I' - sum)) return "la lettre est fausse";
  if (total.Direction != (sum > 0 ? 1 : -1)) return "le signe du bilan est faux";
  if (std::atoi(total.Digits.c_str()) != std::abs(sum)) return "la valeur du bilan est fausse";
  return "";
}

std::string CheckStepSigns(MovePair m, const std::array<UpDownAnswer, 3>& boxes) {
  const int values[3] = {m.Move1, m.Move2, m.Move1 + m.Move2};
  for (const UpDownAnswer& b : boxes)
    if (b.Digits.empty() || b.Direction == 0) return kNotFilled;
  for (int i = 0; i < 3; ++i)
    if (boxes[i].Direction != (values[i] > 0 ? 1 : -1)) return "un des signes est faux";
  for (int i = 0; i < 3; ++i)
    if (boxes[i].Digits != std::to_string(std::abs(values[i]))) return "une des valeurs est fausse";
  return "";
}

std::string ParseEquality(MovePair m, const std::string& original) {
  if (original.empty()) return "Il faut écrire quelque chose"_cp;
  std::string s;
  for (char c : original)
    if (c == '+' || c == '-' || c == '=' || IsDigit(c)) s += c;
  while (!s.empty() && s.front() == '+') s.erase(0, 1);
  while (!s.empty() && s.back() == '+') s.pop_back();
  // A "+" between two non-digits says nothing ("5 + -7" is "5-7" written badly).
  for (size_t i = s.empty() ? 0 : s.size() - 1; i >= 1; --i) {
    const bool leftDigit = IsDigit(s[i - 1]);
    const bool rightDigit = i + 1 < s.size() && IsDigit(s[i + 1]);
    if (s[i] == '+' && !leftDigit && !rightDigit) s.erase(i, 1);
  }
  const size_t eq = s.find('=');
  if (eq == std::string::npos) return "Il faut écrire un égalité"_cp;
  const std::string left = s.substr(0, eq), right = s.substr(eq + 1);
  if (left.empty() || right.empty()) return "Il ne faut pas écrire n'importe quoi"_cp;
  size_t op = std::string::npos;
  for (size_t i = 1; i + 1 < left.size(); ++i)
    if ((left[i] == '+' || left[i] == '-') && IsDigit(left[i - 1]) && IsDigit(left[i + 1])) {
      op = i;
      break;
    }
  if (op == std::string::npos) return "Il faut écrire une opération"_cp;
  const std::optional<long> first = ReadNumber(left.substr(0, op));
  const std::optional<long> second = ReadNumber(left.substr(op));
  const std::optional<long> result = ReadNumber(right);
  if (!first) return "le premier mouvement est mal écrit"_cp;
  if (!second) return "le deuxième mouvement est mal écrit"_cp;
  if (!result) return "la solution est mal écrite"_cp;
  if (*first != m.Move1)
    return *first == -m.Move1 ? "erreur de signe pour le premier mouvement"
                              : "erreur pour le premier mouvement";
  if (*second != m.Move2)
    return *second == -m.Move2 ? "erreur de signe pour le deuxième mouvement"_cp
                               : "erreur pour le deuxième mouvement"_cp;
  return CheckResult(m, *result);
}

std::string CheckOperationChoice(MovePair m, int operation, int sign, const std::string& result) {
  const int sum = m.Move1 + m.Move2;
  if (result.empty() || operation == 0 || sign == 0) return kNotFilled;
  if (sign != (sum > 0 ? 1 : 2)) return "le signe est faux";
  if (operation != (m.Move1 * m.Move2 > 0 ? 1 : 2)) return "l'opération est fausse"_cp;
  const std::optional<long> number = ReadNumber(result);
  if (!number) return "Tu écris n'importe quoi!"_cp;
  return CheckResult(m, *number);
}
