/*
 * Converts between three forms of a key: the 16-bit word, the integer code in which 256 and up
 * stand for keys without a character, and the name written in a script. WordFromName reduces a
 * name to lower case without separators, then tries it as a number, as a table entry and as an
 * F-key, Ctrl or Alt pattern; numbers go on through WordFromCode. Only constant tables are shared,
 * so the calls need no order.
 */
#include "platform/bios/keys.h"

#include <cctype>
#include <cstdlib>

namespace bios {

namespace {

// Scan codes of the letters a-z on the PC keyboard.
constexpr uint8_t kLetters[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                  0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                  0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

struct Named {
  const char* name;
  uint16_t word;
};

// Matched exactly against the reduced name, so entries must be lower case without dashes,
// underscores or spaces.
constexpr Named kNamed[] = {
    {"enter", 0x1C0D},
    {"esc", 0x011B},
    {"escape", 0x011B},
    {"backspace", 0x0E08},
    {"tab", 0x0F09},
    {"shifttab", 0x0F00},
    {"space", 0x3920},
    {"up", scan::Up << 8},
    {"down", scan::Down << 8},
    {"left", scan::Left << 8},
    {"right", scan::Right << 8},
    {"home", scan::Home << 8},
    {"end", scan::End << 8},
    {"pgup", scan::PgUp << 8},
    {"pgdn", scan::PgDn << 8},
    {"ins", scan::Ins << 8},
    {"del", scan::Del << 8},
    {"ctrlpgup", scan::CtrlPgUp << 8},
    {"ctrlpgdn", scan::CtrlPgDn << 8},
    {"ctrlleft", scan::CtrlLeft << 8},
    {"ctrlright", scan::CtrlRight << 8},
    {"ctrlhome", scan::CtrlHome << 8},
    {"ctrlend", scan::CtrlEnd << 8},
    {"f11", scan::F11 << 8},
    {"f12", scan::F12 << 8},
};

}  // namespace

uint8_t LetterScan(char letter) {
  int c = std::tolower(static_cast<unsigned char>(letter));
  return c >= 'a' && c <= 'z' ? kLetters[c - 'a'] : 0;
}

uint16_t WordFromCode(int code) {
  // Code 315 is 256 + 3Bh and gives 3B00h, the word of F1.
  if (code >= 256) return uint16_t((code - 256) << 8);
  // These come before the Ctrl range, which also covers 8, 9 and 13: code 13 must give Enter
  // (1C0Dh), not Ctrl-M (320Dh).
  switch (code) {
    case 13:
      return 0x1C0D;
    case 27:
      return 0x011B;
    case 8:
      return 0x0E08;
    case 9:
      return 0x0F09;
    case 32:
      return 0x3920;
    default:
      break;
  }
  if (code >= 1 && code <= 26) return uint16_t(kLetters[code - 1] << 8 | code);  // Ctrl + letter
  if (std::isalpha(code)) return uint16_t(LetterScan(char(code)) << 8 | code);
  // Digits and punctuation get scan code 0: '1' becomes 0031h.
  return uint16_t(code & 0xFF);
}

// The scan code is lost when there is a character, so Backspace (0E08h) and Ctrl-H (2308h) both
// read as 8.
int CodeFromWord(uint16_t word) {
  int ch = word & 0xFF;
  return ch ? ch : 256 + (word >> 8);
}

uint16_t WordFromName(const std::string& name) {
  std::string n;
  for (char c : name)
    if (c != '-' && c != '_' && c != ' ') n += char(std::tolower(static_cast<unsigned char>(c)));
  if (n.empty()) return 0;
  if (std::isdigit(static_cast<unsigned char>(n[0]))) {
    char* end = nullptr;
    // Base 0 also takes hex and octal, so "0x1B" is Esc. A bare "1" is code 1, Ctrl-A, not the
    // digit key.
    long code = std::strtol(n.c_str(), &end, 0);
    if (*end || code <= 0 || code > 511) return 0;
    return WordFromCode(int(code));
  }
  for (const Named& k : kNamed)
    if (n == k.name) return k.word;
  // F1..F10 with their Shift, Ctrl and Alt forms.
  for (auto [prefix, base] : {std::pair{"", scan::F1},
                              {"shift", scan::ShiftF1},
                              {"ctrl", scan::CtrlF1},
                              {"alt", scan::AltF1}}) {
    std::string p = std::string(prefix) + "f";
    if (n.size() > p.size() && n.compare(0, p.size(), p) == 0) {
      int f = std::atoi(n.c_str() + p.size());
      // Comparing the number written back rejects "f01" and "f1x", which atoi accepts. "shiftf3"
      // gives 54h + 2, so 5600h.
      if (f >= 1 && f <= 10 && std::to_string(f) == n.substr(p.size()))
        return uint16_t((base + f - 1) << 8);
    }
  }
  if (n.size() == 4 && n.compare(0, 3, "alt") == 0 && LetterScan(n[3]))
    return uint16_t(LetterScan(n[3]) << 8);
  if (n.size() == 5 && n.compare(0, 4, "ctrl") == 0 && LetterScan(n[4]))
    return uint16_t(LetterScan(n[4]) << 8 | (n[4] - 'a' + 1));
  // The scan codes run from 1 to 9 and then 0, so Alt-0 is 78h + 9 = 81h.
  if (n.size() == 4 && n.compare(0, 3, "alt") == 0 &&
      std::isdigit(static_cast<unsigned char>(n[3])))
    return uint16_t((n[3] == '0' ? scan::Alt1 + 9 : scan::Alt1 + n[3] - '1') << 8);
  return 0;
}

}  // namespace bios
