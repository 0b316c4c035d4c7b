// Parsing and evaluating what a pupil typically types, and the protected primitives it uses.
#include <benchmark/benchmark.h>

#include "maths/format_real.h"
#include "maths/parser.h"
#include "maths/safe_math.h"
#include "maths/symbol_table.h"
#include "platform/cp437.h"

namespace {

const char* const kTypical = "3.5*(12-4)/2 + RAC(16) - 2^3";

void BM_EvaluateExpression(benchmark::State& state) {
  bool failed = false;
  for (auto _ : state) benchmark::DoNotOptimize(EvaluateExpression(kTypical, failed));
}
BENCHMARK(BM_EvaluateExpression);

// A tree parsed once and evaluated again and again, as a plotted function is.
void BM_EvaluateTree(benchmark::State& state) {
  auto table = NewBasicSymbolTable();
  SetVariable("X", 1.5, table.get());
  ResetParseError();
  auto tree = ParseExpression("3X² - 2SIN(X) + 1/X"_cp, table.get());
  for (auto _ : state) {
    benchmark::DoNotOptimize(tree->Evaluate());
    MathErrorOccurred();
  }
}
BENCHMARK(BM_EvaluateTree);

void BM_FormatReal(benchmark::State& state) {
  Real x = SafeDiv(22, 7);
  for (auto _ : state) benchmark::DoNotOptimize(FormatReal(x, 4));
}
BENCHMARK(BM_FormatReal);

void BM_SafeMul(benchmark::State& state) {
  Real a = 1.1, b = 0.9;
  for (auto _ : state) {
    a = SafeMul(a, b);
    if (a < 1e-30) a = 1.1;
  }
  benchmark::DoNotOptimize(a);
}
BENCHMARK(BM_SafeMul);

}  // namespace
