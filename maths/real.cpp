#include "maths/real.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {

constexpr int kBits = Real::kSignificantBits;
const double kLimit = std::ldexp(1.0, 127);      // first magnitude beyond the range
const double kSmallest = std::ldexp(1.0, -128);  // smallest non-zero magnitude

// The significand of |x| scaled to [2^39, 2^40) and the power that goes with it.
double Scaled(double x, int& power) {
  int k = 0;
  double m = std::frexp(std::fabs(x), &k);
  power = k - kBits;
  return std::ldexp(m, kBits);
}

// The double's bits below the 40 kept significant bits (normal doubles only; anything smaller
// ends as 0 anyway).
constexpr int kDropped = 52 - (kBits - 1);
constexpr uint64_t kDropMask = (uint64_t{1} << kDropped) - 1;
constexpr uint64_t kHalf = uint64_t{1} << (kDropped - 1);

uint64_t Bits(double x) {
  return std::bit_cast<uint64_t>(x);
}

bool IsMidpoint(double x) {
  if (x == 0 || !std::isfinite(x)) return false;
  return (Bits(x) & kDropMask) == kHalf;
}

// The decimal exponent d of a digit string with value 0.D x 10^d, and its significant digits;
// `digits` is empty for zero. The exponent saturates far beyond any double.
void Normalize(std::string_view mantissa, long exp10, std::string& digits, long& dexp) {
  digits.clear();
  long before = 0;  // digits before the point, leading zeros dropped
  bool point = false;
  bool leading = true;
  long zeros_after_point = 0;
  for (char c : mantissa) {
    if (c == '.') {
      point = true;
      continue;
    }
    if (leading && c == '0') {
      if (point) ++zeros_after_point;
      continue;
    }
    leading = false;
    digits.push_back(c);
    if (!point) ++before;
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  dexp = exp10 + (before > 0 ? before : -zeros_after_point);
}

// Splits "ddd.dddE+ddd" into its mantissa and a saturated exponent; the grammar is checked.
bool Split(std::string_view t, std::string_view& mantissa, long& exp10) {
  size_t i = 0;
  auto digit = [&](size_t j) { return j < t.size() && t[j] >= '0' && t[j] <= '9'; };
  if (!digit(i)) return false;
  while (digit(i)) ++i;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (digit(i)) ++i;
  }
  mantissa = t.substr(0, i);
  exp10 = 0;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    ++i;
    bool neg = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
    if (!digit(i)) return false;
    while (digit(i)) {
      if (exp10 < 100000000) exp10 = exp10 * 10 + (t[i] - '0');
      ++i;
    }
    if (neg) exp10 = -exp10;
  }
  return i == t.size();
}

// The sign of (decimal text - x), exactly, for a finite positive double x.
int CompareExact(std::string_view mantissa, long exp10, double x) {
  std::string want;
  long want_exp = 0;
  Normalize(mantissa, exp10, want, want_exp);
  // Every double has a finite decimal expansion of at most 767 significant digits.
  char buf[1100];
  auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 800);
  std::string_view text(buf, res.ptr - buf);
  size_t e = text.find('e');
  long have_exp = std::stol(std::string(text.substr(e + 1))) + 1;
  std::string have;
  for (char c : text.substr(0, e))
    if (c != '.') have.push_back(c);
  while (!have.empty() && have.back() == '0') have.pop_back();
  if (want_exp != have_exp) return want_exp < have_exp ? -1 : 1;
  int c = want.compare(have);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

bool Real::Round(double exact, double error, Real& out) {
  out = Real();
  if (std::isnan(exact) || std::isinf(exact)) return false;
  if (exact == 0) return true;
  uint64_t bits = Bits(std::fabs(exact));
  uint64_t dropped = bits & kDropMask;
  bits -= dropped;
  bool up = dropped > kHalf;
  if (dropped == kHalf) {
    // A double halfway between two 48-bit values: the residue says which side the exact
    // result lies on; only a true tie goes to the even significand.
    double above = exact > 0 ? error : -error;
    up = above > 0 || (above == 0 && (bits >> kDropped) & 1);
  }
  if (up) bits += uint64_t{1} << kDropped;  // a carry into the exponent is the right result
  double mag = std::bit_cast<double>(bits);
  if (mag >= kLimit) return false;
  if (mag < kSmallest) return true;
  out.v_ = exact < 0 ? -mag : mag;
  return true;
}

Real::Real(double value) {
  if (std::isnan(value)) return;
  if (!Round(value, 0, *this)) *this = value < 0 ? -Max() : Max();
}

bool Real::Parse(std::string_view text, Real& out) {
  out = Real();
  bool neg = !text.empty() && text[0] == '-';
  if (neg) text.remove_prefix(1);
  std::string_view mantissa;
  long exp10 = 0;
  if (!Split(text, mantissa, exp10)) return false;
  double value = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    std::string digits;
    long dexp = 0;
    Normalize(mantissa, exp10, digits, dexp);
    return dexp <= 0;  // a vanishing magnitude is 0, a huge one is refused
  }
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return false;
  double error = 0;
  if (IsMidpoint(value)) error = CompareExact(mantissa, exp10, value) * kSmallest;
  if (!Round(value, error, out)) return false;
  if (neg) out = -out;
  return true;
}

std::array<uint8_t, 6> Real::ToBytes() const {
  std::array<uint8_t, 6> b{};
  if (v_ == 0) return b;
  int power = 0;
  uint64_t sig = static_cast<uint64_t>(Scaled(v_, power));  // 2^39 .. 2^40 - 1
  uint64_t f = sig - (uint64_t{1} << (kBits - 1));
  b[0] = static_cast<uint8_t>(power + kBits + 128);
  for (int i = 0; i < 5; ++i) b[1 + i] = static_cast<uint8_t>(f >> (8 * i));
  b[5] = static_cast<uint8_t>((b[5] & 0x7F) | (v_ < 0 ? 0x80 : 0));
  return b;
}

Real Real::FromBytes(const uint8_t bytes[6]) {
  if (bytes[0] == 0) return Real();
  uint64_t f = 0;
  for (int i = 0; i < 5; ++i) f |= uint64_t{bytes[1 + i]} << (8 * i);
  f &= (uint64_t{1} << (kBits - 1)) - 1;
  double sig = static_cast<double>(f | (uint64_t{1} << (kBits - 1)));
  double mag = std::ldexp(sig, bytes[0] - 129 - (kBits - 1));
  return FromExact((bytes[5] & 0x80) ? -mag : mag);
}

Real Real::Max() {
  return FromExact(std::ldexp(std::ldexp(1.0, kBits) - 1, 127 - kBits));
}

Real Real::MinPositive() {
  return FromExact(kSmallest);
}
