#include "platform/bios/keyboard.h"

#include "platform/backend/backend.h"

namespace bios {

namespace {
// Larger than the BIOS's 15 keys: a pasted or scripted line should not lose letters.
constexpr int kSize = 64;
uint16_t ring[kSize];
int head = 0, count = 0;
}  // namespace

bool KeyAvailable() {
  if (count == 0) platform::PollHost(0);
  return count > 0;
}

uint16_t ReadKey() {
  while (count == 0) platform::WaitHost(0);
  uint16_t w = ring[head];
  head = (head + 1) % kSize;
  --count;
  return w;
}

void PushKey(uint16_t word) {
  if (count == kSize) return;
  ring[(head + count) % kSize] = word;
  ++count;
}

void ClearKeys() {
  head = count = 0;
}

}  // namespace bios
