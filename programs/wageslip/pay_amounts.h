// The arithmetic of the pay slip, in exact decimals: the salary as the slip takes it, the eight
// amounts it expects, and whether a typed amount is near enough to one of them. Binary
// fractions would put halves and the 0.05 boundary on the wrong side (5.045 is not 5.045 in
// binary), so amounts are whole hundredths and typed texts are read digit by digit.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The salary as the slip uses it: every "," or "." becomes ".", and the text is cut two
// characters after the first of them ("150,456" becomes "150.45").
std::string NormaliseSalary(const std::string& typed);

// A number as the pupil writes it: digits, then "," or "." and digits (or nothing) after it;
// a "-" in front (the calculator's sign). Read exactly: its absolute value times 100 is
// Hundredths plus a rest below one hundredth, which is only said to be there or not.
struct TypedAmount {
  bool Negative = false;
  int64_t Hundredths = 0;
  bool Rest = false;
};
// False (and the amount 0) for a text that is no such number, an empty one included.
bool ReadTypedAmount(const std::string& text, TypedAmount& amount);

// The slip's eight amounts, in hundredths, in field order: pension, maladie, mutuelle, C.S.G.,
// R.D.S., their total, the taxable net and the net to pay.
using PayAmounts = std::array<int64_t, 8>;
// `gross` in hundredths; each deduction rounded to the cent, halves away from zero.
PayAmounts ComputePayAmounts(int64_t gross);
// The gross of a salary text in hundredths, 0 when it is not a number.
int64_t GrossOfSalary(const std::string& salary);

// The text typed for an amount is right: at most 0.05 away from `expected` hundredths (exactly
// 0.05 away is right). A text that is not a number counts as 0.
bool AmountIsRight(const std::string& typed, int64_t expected);
