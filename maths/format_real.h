// The number texts shown to pupils: fixed point with trailing zeros removed, or a 17-character
// scientific form for magnitudes outside 1E-11 to 1E+11. Digits come from the value rounded to
// 12 significant digits, halves away from zero, then to the decimals asked, so 2.675 shows as
// 2.68 with 2 decimals. Never depends on the locale.
#pragma once

#include <cstdint>
#include <string>

#include "maths/real.h"

std::string FormatReal(Real x, uint8_t decimals);

// The plain fixed-point text with exactly `decimals` digits after the point, from the same 12
// significant digits, nothing removed and no padding: 1.5 with 1 decimal is "1.5", -2 is "-2.0",
// 2^60 with 0 decimals is "1152921504610000000". A value that rounds to zero keeps its sign
// ("-0.0").
std::string FormatFixed(Real x, uint8_t decimals);
