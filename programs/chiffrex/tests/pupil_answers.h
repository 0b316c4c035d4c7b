// How the pupil of the tests works a card out from what she reads on it (UTF-8 texts): her
// own arithmetic, not the program's.
#pragma once

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace pupil {

inline int DigitAt(const std::string& number, const std::string& place) {
  static const std::map<std::string, size_t> where = {{"milliers", 0}, {"centaines", 1},
                                                      {"dizaines", 2}, {"unités", 3},
                                                      {"dixièmes", 5}, {"centièmes", 6}};
  auto it = where.find(place);
  if (it == where.end() || it->second >= number.size()) return -100;
  char c = number[it->second];
  return c == ' ' ? 0 : c - '0';
}

// The five answers to the card on `number` (" 307.05") with its five place names; the
// approximation written with a comma, as French pupils do.
inline void WorkOut(const std::string& number, const std::string (&places)[5],
                    std::string (&answers)[5]) {
  long hundredths = 0;
  for (char c : number)
    if (c >= '0' && c <= '9') hundredths = hundredths * 10 + (c - '0');
  long near = std::lround(double(hundredths) / 5.0) * 5;
  char approx[32];
  std::snprintf(approx, sizeof approx, "%ld,%02ld", near / 100, near % 100);
  answers[0] = std::to_string(DigitAt(number, places[0]));
  answers[1] = std::to_string(DigitAt(number, places[1]) * DigitAt(number, places[2]));
  answers[2] = std::to_string(DigitAt(number, places[3]) + DigitAt(number, places[4]));
  answers[3] = std::to_string(hundredths / 100);
  answers[4] = approx;
}

// The question lines of a card: the text before the place name and the text after it.
struct Line {
  const char* prefix;
  const char* suffix;
};
inline constexpr const char* kIntro = "Le nombre que nous étudions est: ";
inline constexpr Line kLines[5] = {{"Quel est le chiffre des ", "?"},
                                   {"En multipliant le chiffre des ", ""},
                                   {"avec celui des ", " qu'obtiens-tu?"},
                                   {"En additionant le chiffre des ", ""},
                                   {"avec celui des ", " qu'obtiens-tu?"}};

inline bool StartsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

// The place name in a question line, "" when the line is not the one expected.
inline std::string PlaceIn(const std::string& text, const Line& line) {
  std::string prefix = line.prefix, suffix = line.suffix;
  if (!StartsWith(text, prefix) || text.size() < prefix.size() + suffix.size()) return "";
  if (text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0) return "";
  return text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
}

}  // namespace pupil
