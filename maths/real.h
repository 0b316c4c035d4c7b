// The 48-bit real of the suite. Values are held in a double but are always exactly one of the
// 48-bit values (40 significant bits, magnitudes 2^-128 up to just below 2^127), so that sums,
// comparisons and texts come out as the pupils saw them: 0.1 + 0.2 is 0.3 here.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string_view>

class Real {
 public:
  static constexpr int kSignificantBits = 40;

  constexpr Real() = default;
  // Rounds to the nearest 48-bit value, ties to even. A magnitude below the smallest becomes 0;
  // one beyond the largest is held at the largest (use Round or the protected operations when
  // the overflow must be seen); a NaN becomes 0.
  Real(double value);  // NOLINT: constants such as 2 or 0.5 are written as they stand

  // The nearest 48-bit value of exact + error, where error is the exact residue of a double
  // computation (|error| at most half an ulp of exact): it only decides halfway cases. False on
  // overflow (out is then 0). NaN counts as overflow.
  static bool Round(double exact, double error, Real& out);

  // Decimal text (digits, optional '.', digits, optional E with sign and digits), converted with
  // one correct rounding. False for a malformed text or a magnitude beyond the range; a tiny
  // magnitude gives 0 and succeeds. Never depends on the locale.
  static bool Parse(std::string_view text, Real& out);

  // The 6 bytes as a file stores them: exponent byte (bias 129, 0 means zero), 39-bit fraction
  // least significant byte first, sign in the top bit of the last byte.
  std::array<uint8_t, 6> ToBytes() const;
  static Real FromBytes(const uint8_t bytes[6]);

  static Real Max();          // 1.7014118346E+38
  static Real MinPositive();  // 2.9387358771E-39

  constexpr double Value() const { return v_; }
  constexpr explicit operator double() const { return v_; }
  constexpr Real operator-() const { return FromExact(v_ == 0 ? 0.0 : -v_); }
  constexpr bool IsZero() const { return v_ == 0; }

  friend constexpr bool operator==(Real a, Real b) { return a.v_ == b.v_; }
  friend constexpr std::partial_ordering operator<=>(Real a, Real b) { return a.v_ <=> b.v_; }

  // A double known to be a 48-bit value already (no rounding).
  static constexpr Real FromExact(double v) {
    Real r;
    r.v_ = v;
    return r;
  }

 private:
  double v_ = 0;
};
