// libFuzzer entry: the bytes as the lines of a ".dat" file (cut as the file reader cuts them)
// go to dodovur's problem reader, and every answer line to the time reader. Any crash or
// sanitizer report is a fault of the reader.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "programs/dodovur/time_problem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1 << 20)) return 0;
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < size; ++i) {
    const char c = char(data[i]);
    if (c == 0x1A) break;
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < size && data[i + 1] == '\n') ++i;
    } else if (line.size() < 255) {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  for (const TimeProblem& p : ParseTimeProblems(lines)) {
    const int q = p.QuestionCount();
    if (q < 1 || q > kMaxQuestions) __builtin_trap();
    for (const std::string& answer : p.Answers) {
      TimeOfDay t = AnswerTime(answer);
      if (t.Hours < 0 || t.Hours > 99 || t.Minutes < 0 || t.Minutes > 99 || t.Seconds < 0 ||
          t.Seconds > 99)
        __builtin_trap();
    }
  }
  return 0;
}
