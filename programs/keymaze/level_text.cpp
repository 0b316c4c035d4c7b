/*
 * Parses and checks a levels file already split into lines. ParseLevel and CheckLevels each locate
 * a level's header and pass its index to ParseFrom, which reads in order the size and par, the map
 * rows, and the optional texts up to the next header. Failures return false with a French message
 * in problem, and no state is kept between calls.
 */
#include "programs/keymaze/level_text.h"

#include <unordered_map>

#include "foundation/helpers.h"
#include "platform/cp437.h"

std::string RTrim(const std::string& text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string ReadLevelLine(const std::vector<std::string>& lines, size_t i) {
  return i < lines.size() ? RTrim(lines[i]) : std::string();
}

int16_t StrToInt(const std::string& text) {
  int32_t value = 0;
  // The range is tested on 32 bits, before the cast could change the value.
  if (!ReadWhole(text, value) || value < -32768 || value > 32767) return 0;
  return int16_t(value);
}

int16_t LevelPointsFor(int16_t count) {
  if (count < 1) return 100;
  // Division rounded up: 3 levels give 102 / 3 = 34 points each, 102 in all.
  return int16_t((100 + count - 1) / count);
}

namespace {

bool Skipped(const std::string& line) {
  return line.empty() || line[0] == ';';
}

// The index of the count line, or lines.size() when there is none.
size_t CountLine(const std::vector<std::string>& lines) {
  size_t i = 0;
  while (i < lines.size() && Skipped(ReadLevelLine(lines, i))) ++i;
  return i;
}

std::string Header(int16_t level) {
  return "[" + std::to_string(level) + "]";
}

// Plain ASCII letters only, which keeps the index into Texts between 0 and 25.
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string LevelName(int16_t level) {
  return "Niveau " + std::to_string(level) + " : ";
}

// The level whose header is line `at`.
bool ParseFrom(const std::vector<std::string>& lines, size_t at, int16_t level, LevelData& out,
               std::string& problem) {
  // CheckLevels passes the same LevelData for each level, and texts are appended, so leftovers
  // must go first.
  out = LevelData{};
  for (auto& row : out.Map) row.fill(kWall);
  size_t i = at + 1;
  const std::string size = ReadLevelLine(lines, i);
  const size_t colon = size.find(':');
  // "12:40" gives size 12 and par 40. Without a colon, substr takes the whole line as the size and
  // par is 0.
  const int16_t n = StrToInt(size.substr(0, colon));
  out.Par = colon == std::string::npos ? 0 : StrToInt(size.substr(colon + 1));
  if (n < 1 || n > kMaxMazeSize) {
    problem = LevelName(level) + "la taille doit aller de 1 à 30\r(ligne "_cp +
              std::to_string(i + 1) + " : \"" + size.substr(0, 20) + "\").";
    return false;
  }
  out.Size = n;
  ++i;
  for (int r = 0; r < n; ++r, ++i) {
    if (i >= lines.size()) {
      problem = LevelName(level) + "le plan n'a que " + std::to_string(r) + " ligne(s) sur " +
                std::to_string(n) + ".";
      return false;
    }
    // Characters past the n-th are not the map's; a shorter row ends in walls.
    const std::string row = ReadLevelLine(lines, i);
    // The file's first character lands at Map[2][2], inside the border; cells not reached keep the
    // wall they were filled with.
    for (int c = 0; c < n && c < int(row.size()); ++c) out.Map[r + 2][c + 2] = row[size_t(c)];
  }
  // The last entrance found is the start.
  for (int r = 1; r <= n + 1; ++r)
    for (int c = 1; c <= n + 1; ++c)
      if (out.Map[r][c] == 'e') {
        out.Row = int16_t(r);
        out.Col = int16_t(c);
      }
  bool exit = false, key = false;
  for (int r = 2; r <= n + 1; ++r)
    for (int c = 2; c <= n + 1; ++c) {
      exit |= out.Map[r][c] == 's';
      key |= out.Map[r][c] == 'c';
    }
  // Names only the first thing missing, in the order entrance, exit, key. Row 0 means no entrance,
  // as the search starts at row 1.
  const char* missing = out.Row == 0 ? "d'entrée (e)"
                        : !exit      ? "de sortie (s)"
                        : !key       ? "de bonne clé (c)"
                                     : nullptr;
  if (missing) {
    problem = LevelName(level) + "le plan n'a pas "_cp + cp437::FromUtf8(missing) + ".";
    return false;
  }
  // Texts: after the empty and comment lines, a line opens them unless it is the next header.
  while (i < lines.size() && Skipped(ReadLevelLine(lines, i))) ++i;
  if (i >= lines.size() || lines[i][0] == '[') return true;
  // The line that opens the texts is passed over, not stored; reading starts on the one after it.
  for (++i; i < lines.size(); ++i) {
    const std::string line = ReadLevelLine(lines, i);
    if (!line.empty() && line[0] == '[') break;
    if (Skipped(line) || !IsLetter(line[0])) continue;
    // Setting bit 0x20 makes the letter lower case, so 'C' and 'c' both give index 2. Lines with
    // the same letter add up in file order.
    std::string& text = out.Texts[size_t((line[0] | 0x20) - 'a')];
    // Drops the letter and the character after it; a letter alone adds an empty line.
    text += (line.size() > 2 ? line.substr(2) : std::string()) + "\n";
    // The cut at 255 characters can take the last line feed with it.
    if (text.size() > 255) text.resize(255);
  }
  return true;
}

size_t FindHeader(const std::vector<std::string>& lines, int16_t level) {
  const std::string header = Header(level);
  for (size_t i = CountLine(lines) + 1; i < lines.size(); ++i)
    if (ReadLevelLine(lines, i) == header) return i;
  return lines.size();
}

bool NoHeader(int16_t level, std::string& problem) {
  problem = "Le niveau " + std::to_string(level) + " n'a pas sa ligne " + Header(level) + ".";
  return false;
}

}  // namespace

int16_t CountOfLevels(const std::vector<std::string>& lines) {
  size_t i = CountLine(lines);
  return i < lines.size() ? StrToInt(ReadLevelLine(lines, i)) : 0;
}

bool ParseLevel(const std::vector<std::string>& lines, int16_t level, LevelData& out,
                std::string& problem) {
  size_t at = FindHeader(lines, level);
  if (at >= lines.size()) return NoHeader(level, problem);
  return ParseFrom(lines, at, level, out, problem);
}

bool CheckLevels(const std::vector<std::string>& lines, int16_t& count, std::string& problem) {
  count = CountOfLevels(lines);
  if (count < 1) {
    problem = "Le nombre de niveaux manque\rou n'est pas un nombre entier positif."_cp;
    return false;
  }
  // Each header's first line, as the search of a level finds it.
  std::unordered_map<std::string, size_t> headers;
  // One pass indexes the headers, sparing a search per level. emplace keeps the first of two equal
  // headers, the one FindHeader would return.
  for (size_t i = CountLine(lines) + 1; i < lines.size(); ++i)
    if (!lines[i].empty() && lines[i][0] == '[') headers.emplace(RTrim(lines[i]), i);
  LevelData level;
  for (int16_t k = 1; k <= count; ++k) {
    auto found = headers.find(Header(k));
    if (found == headers.end()) return NoHeader(k, problem);
    if (!ParseFrom(lines, found->second, k, level, problem)) return false;
  }
  return true;
}
