// Case folding of DOS names: a name matches a folder entry, and a mask a name, whatever the case
// of their letters.
#include "platform/dos/dos_internal.h"

namespace dos::detail {

namespace {

// Case folding of names: ASCII and the Latin-1 capitals (É and é name the same file).
char32_t Fold(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

}  // namespace

std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    char32_t u = n == 1 ? c : c & (0x7F >> n);
    for (int k = 1; k < n && i + k < s.size(); ++k) u = u << 6 | (s[i + k] & 0x3F);
    out.push_back(Fold(u));
    i += n;
  }
  return out;
}

bool SameName(const std::string& a, const std::string& b) {
  return Decode(a) == Decode(b);
}

}  // namespace dos::detail
