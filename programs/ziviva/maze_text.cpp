#include "programs/ziviva/maze_text.h"

#include <algorithm>

#include "platform/cp437.h"

void TranslateChars(std::string& text, const std::string& fromSet, const std::string& toSet) {
  // One pass for each pair, in order: a sign put in by one pair would be changed again if it stood
  // later in fromSet. The sets of EvaluatorText have no sign in common.
  size_t n = std::min({fromSet.size(), toSet.size(), size_t(10)});
  for (size_t i = 0; i < n; ++i)
    for (char& c : text)
      if (c == fromSet[i]) c = toSet[i];
}

std::string EvaluatorText(std::string text) {
  TranslateChars(text, "x:,", "*/.");
  return text;
}

bool ReadMazeCount(const std::string& line, int16_t& count) {
  size_t first = line.find_first_not_of(' ');
  size_t last = line.find_last_not_of(' ');
  if (first == std::string::npos) return false;
  std::string text = line.substr(first, last - first + 1);
  size_t i = 0;
  bool negative = false;
  if (text[0] == '+' || text[0] == '-') {
    negative = text[0] == '-';
    i = 1;
  }
  if (i >= text.size()) return false;
  long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
    // Stopping here keeps value small however long the line is. 32768 passes for the sake of
    // -32768; without the minus, the check after the loop refuses it.
    if (value > 32768) return false;
  }
  if (negative) value = -value;
  if (value > 32767) return false;
  count = int16_t(value);
  return true;
}

void CheckMazeLines(const std::vector<std::string>& lines, int16_t& exerciseCount) {
  if (lines.empty() || lines[0] != "ZIVIVA" || lines.size() < 2) return;
  int16_t count = 0;
  exerciseCount = ReadMazeCount(lines[1], count) ? count : 0;
}

MazeText ReadMaze(const std::vector<std::string>& lines, int16_t index) {
  MazeText maze;
  // Lines missing at the end read as empty ones.
  auto line = [&](size_t n) { return n <= lines.size() ? lines[n - 1] : std::string(); };
  if (!ReadMazeCount(line(2), maze.MazeCount)) {
    maze.Error = 4;
    maze.Problem = "La ligne 2 doit donner le nombre de labyrinthes."_cp;
    return maze;
  }
  // The force is shared out among the mazes: there must be one at least.
  if (maze.MazeCount < 1) {
    maze.Error = 3;
    maze.Problem = "La ligne 2 annonce "_cp + std::to_string(maze.MazeCount) +
                   " labyrinthe ; il en faut au moins un."_cp;
    return maze;
  }
  maze.Title = line(3).substr(0, kTitleLength);
  size_t n = 3;
  int found = 0;
  while (found < index && n < lines.size()) {
    ++n;
    if (!lines[n - 1].empty() && lines[n - 1][0] == '#') ++found;
  }
  if (found < index) {
    maze.Error = 3;
    maze.Problem = "Le labyrinthe "_cp + std::to_string(index) +
                   " (une ligne commençant par #) n'y est pas."_cp;
    return maze;
  }
  for (int r = 0; r < kRoomCount; ++r) {
    maze.LineNumbers[r] = int(n + 1 + r);
    maze.Rooms[r] = line(n + 1 + r);
  }
  return maze;
}
