// libFuzzer entry for the formula parser: any line of bytes is parsed against a table with a
// variable and a stored expression, evaluated, and its value written as a pupil would see it.
// Replay a crash with: build-fuzz/fuzz/parser_fuzz FILE (scripts/fuzz builds it)
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "maths/format_real.h"
#include "maths/parser.h"
#include "maths/real.h"
#include "maths/safe_math.h"
#include "maths/symbol_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1024) return 0;  // a line is cut to 255 characters anyway
  std::string_view text(reinterpret_cast<const char*>(data), size);

  ResetParseError();
  MathErrorOccurred();
  auto table = NewStandardSymbolTable();
  SetVariable("X", 1.5, table.get());
  SymbolData stored;
  stored.Tree = ParseExpression("2X+1", table.get());
  InsertSymbol("F", skExpression, std::move(stored), table.get());

  if (auto tree = ParseExpression(text, table.get())) {
    Real value = tree->Evaluate();
    MathErrorOccurred();
    FormatReal(value, size > 0 ? data[0] : 2);
    auto copy = tree->Clone();
    if (copy) copy->Evaluate();
    MathErrorOccurred();
  }
  GetParseErrorText();
  GetMathErrorText();

  bool failed = false;
  FormatReal(EvaluateExpression(text, failed), 10);
  ResetParseError();

  Real parsed;
  if (Real::Parse(text, parsed)) FormatReal(parsed, 4);
  if (size >= 6) {
    Real r = Real::FromBytes(data);
    FormatReal(r, data[5]);
    r.ToBytes();
  }
  return 0;
}
