/*
 * Keeps the number on display as text and calculates from that text. Mode decides what the next
 * command does: in calcNewEntry a digit or point starts a fresh number, in calcTyping it extends
 * the current one, and calcError lasts until the next command. An operator is only remembered in
 * PendingOp, with its left side in Accumulator, and is worked out when the following operator or
 * equals arrives after a typed number.
 */
#include "ui/calculator_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Memory goes too, so the C key erases more than the entry.
void CalculatorEngine::Clear() {
  Mode = calcNewEntry;
  Display = "0";
  Sign = ' ';
  PendingOp = 0;
  Accumulator = 0;
  Memory = 0;
}

void CalculatorEngine::StartEntry() {
  if (Mode != calcNewEntry) return;
  Mode = calcTyping;
  Display = "0";
  Sign = ' ';
}

// The whole text must parse as a number, so "Error" counts as 0; "5." is accepted as 5.
double CalculatorEngine::DisplayValue() const {
  const std::string text = (Sign == '-' ? "-" : "") + Display;
  const char* begin = text.c_str();
  char* end = nullptr;
  const double r = std::strtod(begin, &end);
  if (end == begin || *end != '\0' || !std::isfinite(r)) return 0;
  return r;
}

void CalculatorEngine::ShowValue(double r) {
  const double a = std::fabs(r);
  // A whole part longer than the display would be cut to a smaller number: refuse it.
  if (!std::isfinite(a) || a >= 1e16) {
    ShowError();
    return;
  }
  // Ten decimals, or as many as the display has room for beside the whole part, rounded.
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.10f", a);
  // The first print only measures the whole part. With 7 digits before the point, 16 - 7 - 1 = 8
  // decimals fit. From 15 digits on there are none, and the test also keeps the unsigned
  // subtraction from wrapping.
  const size_t whole = std::string(buf).find('.');
  const int decimals =
      whole + 1 >= kDisplayMax ? 0 : int(std::min<size_t>(10, kDisplayMax - whole - 1));
  std::snprintf(buf, sizeof buf, "%.*f", decimals, a);
  std::string text(buf);
  // Rounding can carry into an extra digit, so the length is checked again.
  if (text.size() > kDisplayMax) {
    ShowError();
    return;
  }
  // Zeros are stripped only behind a point; otherwise 100 would become 1.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  Display = text;
  // A value too small for ten decimals shows as 0, without a sign.
  Sign = r < 0 && Display != "0" ? '-' : ' ';
}

void CalculatorEngine::ShowError() {
  Mode = calcError;
  Display = "Error";
  Sign = ' ';
}

void CalculatorEngine::Execute(uint16_t command) {
  if (command < cmCalcDigit0 || command > cmCalcSign) return;
  if (Mode == calcError) Mode = calcNewEntry;
  switch (command) {
    case cmCalcPoint:
      StartEntry();
      if (Display.find('.') == std::string::npos && Display.size() < kDisplayMax) Display += '.';
      break;
    case cmCalcEquals:
    case cmCalcAdd:
    case cmCalcSub:
    case cmCalcMul:
    case cmCalcDiv:
      // Only a typed number completes the pending operation, so pressing + and then * just changes
      // the operator. For 2 + 3 =, the + stores 2, and the = finds 3 typed and shows 5.
      if (Mode == calcTyping) {
        // Set before the calculation, so that a calcError from ShowValue or ShowError is not
        // overwritten.
        Mode = calcNewEntry;
        const double x = DisplayValue();
        switch (PendingOp) {
          case cmCalcAdd:
            ShowValue(Accumulator + x);
            break;
          case cmCalcSub:
            ShowValue(Accumulator - x);
            break;
          case cmCalcMul:
            ShowValue(Accumulator * x);
            break;
          case cmCalcDiv:
            if (x != 0)
              ShowValue(Accumulator / x);
            else
              ShowError();
            break;
          default:
            break;
        }
      }
      PendingOp = command;
      // The chain goes on from the rounded text: 1 / 3 shows 0.3333333333, and times 3 then gives
      // 0.9999999999.
      Accumulator = DisplayValue();
      break;
    case cmCalcClear:
      Clear();
      break;
    case cmCalcBack:
      // "Error" is no text to edit.
      if (Display == "Error") Display.clear();
      if (!Display.empty()) Display.pop_back();
      if (Display.empty()) Display = "0";
      break;
    case cmCalcMemAdd:
      Memory += DisplayValue();
      Mode = calcNewEntry;
      break;
    case cmCalcMemSub:
      Memory -= DisplayValue();
      Mode = calcNewEntry;
      break;
    case cmCalcMemRecall:
      ShowValue(Memory);
      // A recalled value counts as typed, so the next operator or equals uses it.
      if (Mode != calcError) Mode = calcTyping;
      break;
    case cmCalcMemClear:
      Memory = 0;
      break;
    case cmCalcSign:
      // The sign belongs after the digits, since StartEntry resets it.
      Sign = Sign == '-' ? ' ' : '-';
      break;
    default: {  // a digit
      StartEntry();
      if (Display == "0") Display.clear();
      if (Display.size() < kDisplayMax) Display += char('0' + (command - cmCalcDigit0));
      break;
    }
  }
}

// For "12" this gives 14 blanks, the sign and the two digits, 17 characters in all.
std::string CalculatorEngine::DisplayLine() const {
  std::string t(Display.size() < 16 ? 16 - Display.size() : 0, ' ');
  t += Sign;
  t += Display;
  if (t.size() > size_t(kShownChars)) t.resize(kShownChars);
  return t;
}
