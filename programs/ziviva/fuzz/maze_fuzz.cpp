// libFuzzer entry: the bytes as the lines of a maze file go to the maze reader, and the rooms
// of every maze it finds to the formula evaluator, as ziviva does when a maze begins. Any crash
// or sanitizer report is a fault of the reader.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "maths/parser.h"
#include "programs/ziviva/maze_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1 << 16)) return 0;
  // Lines as the library's reader gives them: CR, LF or CR LF end one, at most 255 kept.
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < size; ++i) {
    char c = char(data[i]);
    if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < size && data[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else if (c == 0x1A) {
      break;
    } else if (lines.back().size() < 255) {
      lines.back() += c;
    }
  }
  int16_t count = 1;
  CheckMazeLines(lines, count);
  for (int16_t index : {int16_t(1), int16_t(2), count}) {
    MazeText maze = ReadMaze(lines, index);
    if (maze.Error != 0) continue;
    for (const std::string& room : maze.Rooms) {
      bool failed = false;
      (void)EvaluateExpression(EvaluatorText(room), failed);
    }
  }
  return 0;
}
