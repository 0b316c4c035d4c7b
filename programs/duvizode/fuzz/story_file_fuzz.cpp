// libFuzzer entry of the ".chp" reader: the bytes as the lines of a file, then the stories read
// and their drawn points.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "programs/duvizode/story_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 20) return 0;
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < size; ++i) {
    char c = char(data[i]);
    if (c == '\n')
      lines.emplace_back();
    else if (lines.back().size() < 255)
      lines.back() += c;
  }
  StorySet set = ParseStories(lines, "fuzz.chp");
  if (!set.Error.empty() && !set.Stories.empty()) __builtin_trap();
  for (const Story& story : set.Stories) {
    if (story.Lines.size() > size_t(kStoryLines)) __builtin_trap();
    for (const JourneyPoint& p : DrawnPoints(story.Points))
      if (p.X > 9999 || p.Y < 0 || p.Y > 9999) __builtin_trap();
  }
  return 0;
}
