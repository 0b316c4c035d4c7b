// The number texts shown to pupils: fixed point with trailing zeros removed, or a 17-character
// scientific form for magnitudes outside 1E-11 to 1E+11. Digits come from the value rounded to
// 12 significant digits, halves away from zero, then to the decimals asked, so 2.675 shows as
// 2.68 with 2 decimals. Never depends on the locale.
#pragma once

#include <cstdint>
#include <string>

#include "maths/real.h"

std::string FormatReal(Real x, uint8_t decimals);
