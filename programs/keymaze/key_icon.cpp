/*
 * Decodes icon files into buffers of colours followed by masks, and combines these with the screen
 * pixel by pixel. ReadIconFile loads the bytes and hands them to DecodeIcon; DrawIconImage needs
 * only the buffer, so an icon that was never loaded can still be drawn and leaves the screen as it
 * was.
 */
#include "programs/keymaze/key_icon.h"

#include <algorithm>
#include <vector>

#include "foundation/streams.h"
#include "platform/graph/graph.h"

IconBuffer KeyIcon = ClearIcon(), SmallKeyIcon = ClearIcon();

namespace {

constexpr size_t kPixels = 126, kMask = 638;
constexpr size_t kCells = kIconSide * kIconSide;

}  // namespace

IconBuffer ClearIcon() {
  IconBuffer b{};
  std::fill(b.begin() + kCells, b.end(), uint8_t(15));
  return b;
}

uint8_t IconColour(uint8_t value) {
  value &= 15;
  // Bits 1 and 3 stay while bits 0 and 2 change places: 1 becomes 4, and 6 becomes 3.
  return uint8_t((value & 0b1010) | (value & 1) << 2 | (value & 4) >> 2);
}

void DecodeIcon(const uint8_t* bytes, size_t size, IconBuffer& buffer) {
  std::array<uint8_t, kIconFileBytes> file{};
  std::copy_n(bytes, std::min(size, kIconFileBytes), file.begin());
  for (int i = 0; i < kIconSide; ++i)
    for (int j = 0; j < kIconSide; ++j) {
      // Two pixels per byte, the left one in the high half, and eight mask bits per byte, the
      // leftmost highest. Pixel j = 5 is the low half of byte 2 and bit 2 of mask byte 0.
      const uint8_t pair = file[kPixels + 16 * i + j / 2];
      const uint8_t mask = file[kMask + 4 * i + j / 8];
      buffer[size_t(32 * i + j)] = IconColour(j % 2 == 0 ? pair >> 4 : pair);
      buffer[kCells + size_t(32 * i + j)] = uint8_t(15 * ((mask >> (7 - j % 8)) & 1));
    }
}

bool ReadIconFile(IconBuffer& buffer, const std::string& fileName) {
  DosFileStream stream(fileName.substr(0, 79), DosFileStream::OpenRead);
  if (!stream.OK()) return false;
  std::vector<uint8_t> bytes(kIconFileBytes, 0);
  stream.Read(bytes.data(), uint16_t(kIconFileBytes));
  DecodeIcon(bytes.data(), bytes.size(), buffer);
  return true;
}

void DrawIconImage(int x, int y, const IconBuffer& buffer) {
  for (int i = 0; i < kIconSide; ++i)
    for (int j = 0; j < kIconSide; ++j) {
      const size_t at = size_t(32 * i + j);
      const int sx = x + j, sy = y + 31 - i;
      // Mask 0 drops the screen pixel and leaves the icon's colour; mask 15 with colour 0 keeps
      // the screen. A see-through pixel of another colour inverts those bits of the screen.
      PutPixel(sx, sy, buffer[at] ^ (buffer[kCells + at] & GetPixel(sx, sy)));
    }
}
