// What the backends and the picture readers see of the graphics library: pages, colours,
// planar writes, the display start and the text log.
#include "platform/graph/framebuffer.h"

#include <array>
#include <bit>
#include <cstring>

#include "platform/graph/graph_state.h"

using namespace gfx::detail;

namespace gfx {

bool Active() {
  return S().active;
}
int Width() {
  return S().w;
}
int Height() {
  return S().h;
}

const uint8_t* Page(int page) {
  if (!S().active || page < 0 || page >= kPages) return nullptr;
  return S().pages[page].data();
}

uint8_t* MutablePage(int page) {
  if (!S().active || page < 0 || page >= kPages) return nullptr;
  if (page == S().visualPage) ++S().serial;  // the caller is about to change what is shown
  return S().pages[page].data();
}

int VisualPage() {
  return S().visualPage;
}

std::array<std::array<uint8_t, 3>, 16> ShownColors() {
  const State& s = S();
  std::array<std::array<uint8_t, 3>, 16> out{};
  for (int i = 0; i < 16; ++i) {
    const int reg = s.palette[i] & 63;
    if (s.h == 350) {
      // EGA: the register is an rgbRGB colour, each gun at 0, 1/3, 2/3 or full.
      auto gun = [reg](int hi, int lo) {
        return static_cast<uint8_t>(((reg >> hi) & 1) * 0xAA + ((reg >> lo) & 1) * 0x55);
      };
      out[i] = {gun(2, 5), gun(1, 4), gun(0, 3)};
    } else {
      for (int c = 0; c < 3; ++c) {
        const uint8_t v = s.dac[reg][c] & 63;
        out[i][c] = static_cast<uint8_t>(v << 2 | v >> 4);
      }
    }
  }
  return out;
}

namespace {
void Compose(const uint8_t* src, size_t skip, uint32_t* out) {
  const auto colors = ShownColors();
  uint32_t lut[16];
  for (int i = 0; i < 16; ++i)
    lut[i] = 0xFF000000u | colors[i][0] << 16 | colors[i][1] << 8 | colors[i][2];
  const size_t n = static_cast<size_t>(S().w) * S().h;
  // Past the end of the page the display shows black, as it would show unused memory.
  for (size_t i = 0; i < n; ++i) out[i] = i + skip < n ? lut[src[i + skip] & 15] : lut[0];
}
}  // namespace

void ShownRgb32(uint32_t* out) {
  if (!S().active) return;
  Compose(S().pages[S().visualPage].data(), size_t{S().displayStart} * 8, out);
}

void PageRgb32(int page, uint32_t* out) {
  if (!S().active || page < 0 || page >= kPages) return;
  Compose(S().pages[page].data(), 0, out);
}

uint64_t ShownSerial() {
  return S().serial;
}

namespace {

// The 8 bits of a byte spread over the 8 bytes of a word, leftmost pixel in the first byte
// in memory: 8 pixels of a plane written at once.
constexpr std::array<uint64_t, 256> kSpread = [] {
  std::array<uint64_t, 256> t{};
  for (int b = 0; b < 256; ++b)
    for (int k = 0; k < 8; ++k)
      if (b & (0x80 >> k))
        t[size_t(b)] |= uint64_t(1)
                        << (std::endian::native == std::endian::little ? 8 * k : 56 - 8 * k);
  return t;
}();

}  // namespace

void WritePlane(int x, int y, int plane, const uint8_t* bits, int count) {
  State& s = S();
  if (!s.active || !bits || plane < 0 || plane > 3 || y < 0 || y >= s.h || count <= 0) return;
  uint8_t* row = s.pages[0].data() + y * s.w;
  const uint8_t mask = static_cast<uint8_t>(1 << plane);
  const uint64_t keep = ~(0x0101010101010101ull << plane);
  for (int j = 0; j < count; ++j) {
    const int at = x + 8 * j;
    if (at >= s.w) break;
    if (at >= 0 && at + 8 <= s.w) {
      uint64_t v;
      std::memcpy(&v, row + at, 8);
      v = (v & keep) | (kSpread[bits[j]] << plane);
      std::memcpy(row + at, &v, 8);
      continue;
    }
    for (int k = 0; k < 8; ++k) {  // a byte across the edge of the row
      const int xx = at + k;
      if (xx < 0 || xx >= s.w) continue;
      const bool on = (bits[j] >> (7 - k)) & 1;
      row[xx] = on ? (row[xx] | mask) : (row[xx] & ~mask);
    }
  }
  if (s.visualPage == 0) ++s.serial;
}

void SetDisplayStart(uint32_t offset) {
  State& s = S();
  if (!s.active || offset >= static_cast<uint32_t>(s.w / 8 * s.h)) return;
  if (s.displayStart != offset) ++s.serial;
  s.displayStart = offset;
}

uint32_t DisplayStart() {
  return S().displayStart;
}

int VideoMode() {
  if (!S().active) return 0x03;
  return S().h == 350 ? 0x10 : 0x12;
}

const std::vector<TextRecord>& TextLog() {
  return S().log;
}
void ClearTextLog() {
  S().log.clear();
}
void SetTextLogEnabled(bool on) {
  S().logForced = on ? 1 : 0;
}

}  // namespace gfx

using gfx::detail::S;

void SetPalette(int index, int color) {
  State& s = S();
  if (index < 0 || index > 15 || color < 0 || color > 63) {
    s.result = grError;
    return;
  }
  s.palette[index] = static_cast<uint8_t>(color);
  ++s.serial;
}

int GetPaletteRegister(int index) {
  return S().palette[index & 15];
}

void SetRGBPalette(int entry, int red, int green, int blue) {
  State& s = S();
  if (entry < 0 || entry > 255) {
    s.result = grError;
    return;
  }
  s.dac[entry] = {static_cast<uint8_t>(red & 63), static_cast<uint8_t>(green & 63),
                  static_cast<uint8_t>(blue & 63)};
  ++s.serial;
}

void GetRGBPalette(int entry, int& red, int& green, int& blue) {
  const auto& e = S().dac[entry & 255];
  red = e[0];
  green = e[1];
  blue = e[2];
}
