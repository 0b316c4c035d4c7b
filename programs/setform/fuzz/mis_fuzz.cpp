// libFuzzer entry for the ".mis" reader: the bytes become the lines of a set (cut at line
// ends as a text file is), which are read and drawn as the program does, and each drawn
// solution is given its value. Any crash or sanitizer report is a fault of the reader.
// Replay a crash with: mis_fuzz FILE
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "maths/parser.h"
#include "maths/safe_math.h"
#include "programs/setform/equation_check.h"
#include "programs/setform/equation_record.h"
#include "shell/random.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1 << 16)) return 0;  // a set is a few kilobytes
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < size; ++i) {
    const char c = char(data[i]);
    if (c == 0x1A) break;
    if (c == '\n' || c == '\r')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  SetFixedSeed(uint32_t(size));
  Randomize();
  ResetParseError();
  MathErrorOccurred();
  EquationSet set = ParseEquationFile(std::move(lines), "fuzz.mis");
  for (const EquationRecord& r : set.Records) {
    bool failed = false;
    SolutionValue(r.Solution, failed);
    IsFinalValue(SolutionValueText(r.Solution));
  }
  ResetParseError();
  MathErrorOccurred();
  return 0;
}
