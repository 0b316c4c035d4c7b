// The BIOS keyboard: a type-ahead buffer of 16-bit key words (scan code << 8 | character),
// filled by the backend from host key and text events.
#pragma once

#include <cstdint>

namespace bios {

bool KeyAvailable();          // polls the backend once, without waiting
uint16_t ReadKey();           // waits (sleeping) for a key and removes it
void PushKey(uint16_t word);  // backends: put one key word into the buffer (dropped when full)
void ClearKeys();

// Key words of the keys the suite uses, for backends and tests.
constexpr uint16_t KeyWord(uint8_t scan, uint8_t ch) {
  return uint16_t(scan << 8 | ch);
}

}  // namespace bios
