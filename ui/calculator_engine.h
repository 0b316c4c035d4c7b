// The arithmetic and display text of the pocket calculator, apart from its buttons and
// drawing: an entry, a pending operator, a sign key, a decimal point and a memory register.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/command_ranges.h"

enum : uint16_t {
  cmCalcDigit0 = 5100,  // to cmCalcDigit0 + 9
  cmCalcPoint = 5110,
  cmCalcEquals = 5111,
  cmCalcClear = 5112,
  cmCalcBack = 5113,
  cmCalcMemAdd = 5114,
  cmCalcMemSub = 5115,
  cmCalcMemRecall = 5116,
  cmCalcMemClear = 5117,
  cmCalcAdd = 5118,
  cmCalcSub = 5119,
  cmCalcMul = 5120,
  cmCalcDiv = 5121,
  cmCalcSign = 5122,
  cmCalcReset = 5123,
  cmCalcGo = 5124
};
static_assert(CommandsOf(CommandOwner::Widgets, {cmCalcDigit0, cmCalcDigit0 + 9, cmCalcGo}));

// Calculator modes.
enum : uint16_t { calcError = 1, calcNewEntry = 2, calcTyping = 4 };

class CalculatorEngine {
 public:
  // The display holds at most this many characters, so that all of it is shown beside the
  // sign and what the owner takes on GO is what the pupil sees.
  static constexpr size_t kDisplayMax = 16;
  static constexpr int kShownChars = 17;

  CalculatorEngine() { Clear(); }

  // Commands cmCalcDigit0 to cmCalcSign; others are ignored.
  void Execute(uint16_t command);
  void Clear();
  void StartEntry();
  double DisplayValue() const;
  void ShowValue(double r);
  void ShowError();
  // The 17 characters of the display: blanks, the sign, the number, right-aligned.
  std::string DisplayLine() const;

  std::string Display;
  char Sign = ' ';
  uint16_t Mode = calcNewEntry;
  uint16_t PendingOp = 0;
  double Accumulator = 0;
  double Memory = 0;
};
