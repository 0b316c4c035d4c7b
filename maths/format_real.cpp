#include "maths/format_real.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// Adds one unit in the last place of a string of decimal digits; true when it carried out of
// the first digit (the string then holds zeros only).
bool Increment(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  return true;
}

// Rounds a digit string to `keep` digits, halves away from zero; true on a carry out.
bool RoundDigits(std::string& digits, size_t keep) {
  if (digits.size() <= keep) {
    digits.resize(keep, '0');
    return false;
  }
  bool up = digits[keep] >= '5';
  digits.resize(keep);
  return up && Increment(digits);
}

// The 12 significant digits of |x| > 0 rounded halves away from zero, and the power of ten of
// the first one.
void TwelveDigits(double x, std::string& digits, int& exp10) {
  // A 48-bit value has an exact decimal expansion far shorter than this precision.
  char buf[256];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 200);
  std::string_view text(buf, res.ptr - buf);
  size_t e = text.find('e');
  exp10 = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exp10);
  digits.clear();
  for (char c : text.substr(0, e))
    if (c != '.') digits.push_back(c);
  if (RoundDigits(digits, 12)) {
    digits = "1" + std::string(11, '0');
    ++exp10;
  }
}

std::string Fixed(double x, const std::string& digits, int exp10, int decimals) {
  std::string whole, frac;
  if (exp10 >= 0) {
    std::string all = digits;
    if (all.size() < static_cast<size_t>(exp10) + 1) all.resize(exp10 + 1, '0');
    whole = all.substr(0, exp10 + 1);
    frac = all.substr(exp10 + 1);
  } else {
    whole = "0";
    frac = std::string(-exp10 - 1, '0') + digits;
  }
  // Round the fraction to the decimals asked; a carry runs on into the whole part.
  if (RoundDigits(frac, decimals)) {
    if (Increment(whole)) whole = "1" + whole;
  }
  std::string text = (x < 0 ? "-" : "") + whole;
  if (decimals > 0) text += "." + frac;
  return text;
}

}  // namespace

std::string FormatFixed(Real x, uint8_t decimals) {
  double v = x.Value();
  if (v == 0) return decimals > 0 ? "0." + std::string(decimals, '0') : "0";
  std::string digits;
  int exp10 = 0;
  TwelveDigits(v, digits, exp10);
  return Fixed(v, digits, exp10, decimals);
}

std::string FormatReal(Real x, uint8_t decimals) {
  double v = x.Value();
  if (v == 0) return "0";
  std::string digits;
  int exp10 = 0;
  TwelveDigits(v, digits, exp10);
  double mag = std::fabs(v);
  if (mag > Real(1e-11).Value() && mag < Real(1e11).Value()) {
    std::string text = Fixed(v, digits, exp10, decimals);
    if (text.find('.') != std::string::npos) {
      while (text.back() == '0') text.pop_back();
      if (text.back() == '.') text.pop_back();
    }
    if (text == "-0" || text == "-" || text.empty()) text = "0";
    return text;
  }
  if (RoundDigits(digits, 11)) {
    digits = "1" + std::string(10, '0');
    ++exp10;
  }
  std::string text(1, v < 0 ? '-' : ' ');
  text += digits[0];
  text += '.';
  text += digits.substr(1);
  text += 'E';
  text += exp10 < 0 ? '-' : '+';
  int e = std::abs(exp10);
  text += static_cast<char>('0' + e / 10);
  text += static_cast<char>('0' + e % 10);
  return text;
}
