// libFuzzer entry of the quiz reader: the bytes as the lines of a quiz file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "programs/quiz/quiz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 20) return 0;
  // One empty line exists from the start, so lines.back() is valid before the first newline and
  // empty input still gives one line.
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == '\n')
      lines.emplace_back();
    else if (lines.back().size() < 255)
      lines.back() += char(data[i]);
  }
  QuizLoad load = ParseQuiz(lines, "fuzz.txt");
  if (!load.Error.empty()) return 0;
  const size_t n = load.Header.Questions.size();
  // A quiz accepted without Error must keep the reader's limits; the trap turns a broken one into
  // a crash that the fuzzer reports.
  if (n < 1 || n > size_t(kQuizMaxQuestions)) __builtin_trap();
  for (const QuizQuestion& q : load.Header.Questions) {
    if (q.Statement.Lines.size() > size_t(kBlockLines) || q.Right > 4) __builtin_trap();
    for (const TextBlock& b : q.Answers)
      if (b.Lines.size() > size_t(kBlockLines)) __builtin_trap();
  }
  return 0;
}
