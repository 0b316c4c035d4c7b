/*
 * Turns the lines of a series into level records in one forward pass. A single index moves through
 * the lines, and each loop stops at the marker that opens the next part, so the order of the loops
 * is the grammar of the file. Loading reads the file, passes its lines to the parser and refuses a
 * result in which no level has a door.
 */
#include "programs/portes/door_levels.h"

#include <charconv>

#include "platform/cp437.h"
#include "shell/data_lines.h"

namespace {

constexpr char kPound = char(0x9C);  // '£' in code page 437

bool Begins(const std::string& line, char c) {
  return !line.empty() && line[0] == c;
}

// A number between two commas: leading blanks allowed, anything else but an integer gives 0.
int16_t DoorNumber(const std::string& text) {
  size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return 0;
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  // from_chars accepts a minus sign but no plus, so a plus is stepped over here.
  if (*first == '+') ++first;
  int16_t value = 0;
  auto [end, ec] = std::from_chars(first, last, value);
  // The end test makes "2x" or "2 " give 0, and a value beyond 16 bits such as 40000 fails in the
  // conversion.
  if (ec != std::errc() || end != last) return 0;
  return value;
}

void ReadHeading(std::string heading, LevelRecord& level) {
  while (!heading.empty() && heading.back() == ' ') heading.pop_back();
  if (heading.size() < 2) return;
  std::string rest = heading.substr(1);
  size_t start = 0;
  for (int k = 0; k < 3; ++k) {
    size_t comma = rest.find(',', start);
    // After the last comma the count is far too large and substr clips it at the end, so "#1,3"
    // still stores the 3 before the return.
    level.CorrectDoors[k] = DoorNumber(rest.substr(start, comma - start));
    if (comma == std::string::npos) return;
    start = comma + 1;
  }
}

}  // namespace

bool DoorLevels::AnyDoor() const {
  for (const LevelRecord& level : Levels)
    if (level.DoorCount > 0) return true;
  return false;
}

DoorLevels ParseLevels(const std::vector<std::string>& lines) {
  DoorLevels out;
  const size_t n = lines.size();
  size_t i = 0;
  while (i < n && Begins(lines[i], '%')) ++i;
  while (i < n && !Begins(lines[i], '#') && !Begins(lines[i], kPound)) {
    if (!out.Intro) out.Intro = std::make_unique<StringList>(16, 16);
    out.Intro->AddString(lines[i++]);
  }
  for (LevelRecord& level : out.Levels) {
    if (i >= n) break;
    ++out.HeadingsRead;
    ReadHeading(lines[i++], level);
    // The question, up to a line that is exactly "$" (unless it is empty).
    if (i < n && !Begins(lines[i], '$')) {
      // q stops at 3 while i runs on, so further question lines are passed over.
      for (int q = 0; i < n && lines[i] != "$"; ++i)
        if (q < 3) level.Texts[0][size_t(q++)] = lines[i];
    }
    int blocks = 0;
    while (i < n && Begins(lines[i], '$')) {
      ++i;
      ++blocks;
      // blocks counts beyond three so that the lines of a fourth door are consumed but not stored,
      // while DoorCount stays within rows 1 to 3.
      if (blocks <= 3) ++level.DoorCount;
      for (size_t k = 0;
           i < n && !Begins(lines[i], '$') && !Begins(lines[i], '#') && !Begins(lines[i], kPound);
           ++i, ++k)
        if (blocks <= 3 && k < 4) level.Texts[size_t(blocks)][k] = lines[i];
    }
    if (i < n && Begins(lines[i], kPound)) {
      ++i;
      level.Explanation = std::make_unique<StringList>(8, 8);
      while (i < n && !Begins(lines[i], '#')) level.Explanation->AddString(lines[i++]);
    }
  }
  return out;
}

DoorLevels LoadLevels(const std::string& fileName, std::string& error) {
  std::string failure;
  std::unique_ptr<StringList> list = ReadDataLines(fileName, failure);
  if (!list) {
    error = "Fichier de données inaccessible.\r"_cp + ShownFileName(fileName);
    return {};
  }
  std::vector<std::string> lines;
  lines.reserve(size_t(list->Count()));
  // StringList counts from 1.
  for (int k = 1; k <= list->Count(); ++k) lines.push_back(list->GetString(k));
  list.reset();
  DoorLevels levels = ParseLevels(lines);
  error.clear();
  if (!levels.AnyDoor()) {
    error = "Fichier de données non valide.\r"_cp + ShownFileName(fileName);
    return {};
  }
  return levels;
}
