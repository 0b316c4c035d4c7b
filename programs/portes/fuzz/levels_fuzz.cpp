// libFuzzer entry for the door levels reader: the bytes become the lines of a series (cut at
// line ends as a text file is, each cut to 255 characters), which are read as portes does, then
// every text of every level is touched. Any crash or sanitizer report is a fault of the reader.
// Replay a crash with: levels_fuzz FILE
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "programs/portes/door_levels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1 << 16)) return 0;  // a series is a few kilobytes
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < size; ++i) {
    const char c = char(data[i]);
    if (c == 0x1A) break;
    if (c == '\n')
      lines.emplace_back();
    else if (lines.back().size() < 255)
      lines.back() += c;
  }
  DoorLevels levels = ParseLevels(lines);
  size_t total = levels.Intro ? size_t(levels.Intro->Count()) : 0;
  for (const LevelRecord& level : levels.Levels) {
    if (level.DoorCount < 0 || level.DoorCount > 3) __builtin_trap();
    for (const auto& row : level.Texts)
      for (const std::string& text : row) total += text.size();
    if (level.Explanation)
      for (int k = 1; k <= level.Explanation->Count(); ++k)
        total += level.Explanation->GetString(k).size();
  }
  if (levels.HeadingsRead > kLevelCount) __builtin_trap();
  return total == SIZE_MAX;
}
