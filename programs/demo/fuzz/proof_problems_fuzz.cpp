// libFuzzer entry of demo's problem reader: the bytes as the lines of a problem file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "programs/demo/proof_problems.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 20) return 0;
  // One line exists from the start, so back() is valid even before the first newline.
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == '\n')
      lines.emplace_back();
    else if (lines.back().size() < 255)
      lines.back() += char(data[i]);
  }
  ProblemTable table;
  if (ParseProofProblems(lines, table) != ProofFileFault::None) {
    // A refused file must leave the table empty, with no problem half read. A trap kills the
    // process, which the fuzzer reports as a crash.
    if (table.Count() != 0) __builtin_trap();
    return 0;
  }
  if (table.Count() < 1 || table.Count() > kMaxProblems) __builtin_trap();
  for (const ProblemRecord& p : table.Problems) {
    // The sentence closed by "##" never counts as a distractor, so the proof keeps at least one
    // sentence.
    if (p.StatementLineCount > kMaxStatementLines || p.SentenceCount < 1 ||
        p.SentenceCount > kMaxSentences || p.ProofLength() < 1 || p.PictureName.size() > 12)
      __builtin_trap();
    for (const ProofSentence& s : p.Sentences)
      if (s.Line1.size() > kTextWidth || s.Line2.size() > kTextWidth) __builtin_trap();
  }
  return 0;
}
