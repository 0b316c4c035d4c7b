// Text inside the programs and in their files is code page 437, one byte a character, as on
// the original screens. Source literals are UTF-8 and go through these helpers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cp437 {

// UTF-8 -> code page 437. A code point with no CP437 form becomes '?'.
std::string FromUtf8(std::string_view utf8);
// Code page 437 -> UTF-8 (control bytes 1..31 map to their CP437 graphic glyphs only when
// `glyphs` is set; otherwise they stay control characters).
std::string ToUtf8(std::string_view cp, bool glyphs = false);
// Unicode code point of one CP437 byte (its graphic glyph, 0x263A for 1 ...).
char32_t ToUnicode(unsigned char c);
// CP437 byte of a code point, or -1 when it has none.
int FromUnicode(char32_t u);

}  // namespace cp437

// "Vérification"_cp is the 12-byte CP437 string.
inline std::string operator""_cp(const char* s, std::size_t n) {
  return cp437::FromUtf8(std::string_view(s, n));
}
