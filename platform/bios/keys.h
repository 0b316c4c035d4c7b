// The BIOS key words of the keys the suite reads (scan code << 8 | character), shared by the
// backends that make them and the scripts that name them.
#pragma once

#include <cstdint>
#include <string>

namespace bios {

namespace scan {
enum : uint8_t {
  Esc = 0x01,
  Backspace = 0x0E,
  Tab = 0x0F,
  Enter = 0x1C,
  Space = 0x39,
  F1 = 0x3B,
  F10 = 0x44,
  Home = 0x47,
  Up = 0x48,
  PgUp = 0x49,
  Left = 0x4B,
  Right = 0x4D,
  End = 0x4F,
  Down = 0x50,
  PgDn = 0x51,
  Ins = 0x52,
  Del = 0x53,
  ShiftF1 = 0x54,
  CtrlF1 = 0x5E,
  AltF1 = 0x68,
  CtrlLeft = 0x73,
  CtrlRight = 0x74,
  CtrlEnd = 0x75,
  CtrlPgDn = 0x76,
  CtrlHome = 0x77,
  Alt1 = 0x78,
  CtrlPgUp = 0x84,
  F11 = 0x85,
  F12 = 0x86
};
}  // namespace scan

// Scan code of the key that carries a letter on the PC keyboard (a-z, either case), 0 if none.
uint8_t LetterScan(char letter);

// The word of a key code as programs read it (the character, or 256 + scan code).
uint16_t WordFromCode(int code);
// What programs read from a word: the character, or 256 + the scan code when it is 0.
int CodeFromWord(uint16_t word);

// A key by name, as scripts write it: "Enter", "Esc", "Tab", "ShiftTab", "Backspace", "Space",
// "Up", "Down", "Left", "Right", "Home", "End", "PgUp", "PgDn", "Ins", "Del", "CtrlPgUp",
// "CtrlPgDn", "CtrlLeft", "CtrlRight", "CtrlHome", "CtrlEnd", "F1".."F12", "ShiftF1",
// "CtrlF1", "AltF1" ..., "Alt-X", "Ctrl-Y" (case and dashes ignored), or a key code number.
// 0 when the name is unknown.
uint16_t WordFromName(const std::string& name);

}  // namespace bios
