// The key codes views read in InputEvent::KeyCode: the character of a key that types one, else
// 256 + the key's scan code.
#pragma once

#include <cstdint>

namespace kb {
enum : uint16_t {
  Backspace = 8,
  Tab = 9,
  Enter = 13,
  CtrlY = 25,
  Esc = 27,
  ShiftTab = 271,
  AltQ = 272,
  AltR = 275,
  AltI = 279,
  AltS = 287,
  AltF = 289,
  AltL = 294,
  AltX = 301,
  AltV = 303,
  F1 = 315,
  F9 = 323,
  F10 = 324,
  Home = 327,
  Up = 328,
  PgUp = 329,
  Left = 331,
  Right = 333,
  End = 335,
  Down = 336,
  PgDn = 337,
  Ins = 338,
  Del = 339,
  AltF1 = 360,
  CtrlPgDn = 374,
  CtrlPgUp = 388,
};
}  // namespace kb
