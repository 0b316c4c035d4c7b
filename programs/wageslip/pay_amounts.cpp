#include "programs/wageslip/pay_amounts.h"

#include <algorithm>
#include <limits>

namespace {

// The rates in hundredths of a percent: 7,8 % is 780.
constexpr int64_t kPension = 780, kMaladie = 605, kMutuelle = 252, kCsg = 240, kRds = 50;

// base x rate / 10000 rounded to the nearest whole number, halves away from zero.
int64_t RoundedShare(int64_t base, int64_t rate) {
  const int64_t n = base * rate;
  const int64_t q = n / 10000, r = n % 10000;
  if (r >= 5000) return q + 1;
  if (r <= -5000) return q - 1;
  return q;
}

// Beyond this a typed number is nowhere near any amount of the slip; saturating keeps the
// arithmetic whole.
constexpr int64_t kHuge = std::numeric_limits<int64_t>::max() / 1000;

}  // namespace

std::string NormaliseSalary(const std::string& typed) {
  std::string text = typed;
  size_t first = std::string::npos;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == ',' || text[i] == '.') {
      text[i] = '.';
      if (first == std::string::npos) first = i;
    }
  if (first != std::string::npos && text.size() > first + 3) text.erase(first + 3);
  return text;
}

bool ReadTypedAmount(const std::string& text, TypedAmount& amount) {
  amount = TypedAmount{};
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  auto digit = [&](size_t j) { return j < text.size() && text[j] >= '0' && text[j] <= '9'; };
  if (!digit(i)) return false;
  int64_t whole = 0;
  for (; digit(i); ++i) whole = std::min(kHuge, whole * 10 + (text[i] - '0'));
  int64_t hundredths = whole * 100;
  bool rest = false;
  if (i < text.size() && (text[i] == ',' || text[i] == '.')) {
    ++i;
    for (int place = 0; digit(i); ++i, ++place) {
      const int d = text[i] - '0';
      if (place == 0)
        hundredths += 10 * d;
      else if (place == 1)
        hundredths += d;
      else if (d != 0)
        rest = true;
    }
  }
  if (i != text.size()) return false;
  amount.Negative = negative;
  amount.Hundredths = hundredths;
  amount.Rest = rest;
  return true;
}

PayAmounts ComputePayAmounts(int64_t gross) {
  PayAmounts a{};
  a[0] = RoundedShare(gross, kPension);
  a[1] = RoundedShare(gross, kMaladie);
  a[2] = RoundedShare(gross, kMutuelle);
  a[3] = RoundedShare(gross - a[0], kCsg);
  a[4] = RoundedShare(gross - a[0], kRds);
  a[5] = a[0] + a[1] + a[2] + a[3] + a[4];
  a[6] = gross - a[0] - a[1];
  a[7] = gross - a[5];
  return a;
}

int64_t GrossOfSalary(const std::string& salary) {
  TypedAmount a;
  if (!ReadTypedAmount(salary, a)) return 0;
  return a.Negative ? -a.Hundredths : a.Hundredths;
}

bool AmountIsRight(const std::string& typed, int64_t expected) {
  TypedAmount a;
  ReadTypedAmount(typed, a);
  // |typed| x 100 = Hundredths + rest (0 <= rest < 1) must lie in [lo, hi]: the typed value in
  // [expected - 5, expected + 5] hundredths, mirrored for a negative one.
  const int64_t lo = a.Negative ? -expected - 5 : expected - 5;
  const int64_t hi = a.Negative ? -expected + 5 : expected + 5;
  if (a.Hundredths < lo) return false;
  return a.Hundredths < hi || (a.Hundredths == hi && !a.Rest);
}
