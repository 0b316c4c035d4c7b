// libFuzzer entry of the ".dat" reader: the bytes as the lines of a file, then the choice of
// problems played over the set read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "programs/zuzedorud/word_problems.h"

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
  WordSet set = ParseWordProblems(lines, "fuzz.dat");
  if (set.Problems.empty()) return 0;
  bool last = false;
  int16_t k = 1, done = 0;
  const int n = int(set.Problems.size());
  for (size_t i = 0; i < size && done < n; ++i) {
    int16_t d = int16_t(int(data[i] % 3) - 1);
    if (d == 0) ++done;
    k = FindNextPendingProblem(set.Problems, k, d, done, last);
    if (k < 1 || k > n) __builtin_trap();
  }
  return 0;
}
