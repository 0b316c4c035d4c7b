// Image blocks: the screen rectangles that windows save and restore and that image collection
// files hold, four bit planes a row.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "platform/graph/graph.h"
#include "platform/graph/graph_state.h"

using namespace gfx::detail;

namespace {

// 8 pixels (one a byte, leftmost in the lowest byte) -> one bit of each, leftmost in bit 7.
inline uint8_t Gather(uint64_t v, int plane) {
  return static_cast<uint8_t>((((v >> plane) & 0x0101010101010101ULL) * 0x8040201008040201ULL) >>
                              56);
}

// The reverse: bit 7 of b -> lowest byte.
const std::array<uint64_t, 256>& SpreadTable() {
  static const std::array<uint64_t, 256> table = [] {
    std::array<uint64_t, 256> t{};
    for (int b = 0; b < 256; ++b)
      for (int i = 0; i < 8; ++i)
        if (b & (0x80 >> i)) t[b] |= uint64_t{1} << (8 * i);
    return t;
  }();
  return table;
}

// The put modes on eight pixels at once, one a byte.
inline uint64_t Apply8(uint64_t dst, uint64_t src, int mode) {
  switch (mode) {
    case XORPut:
      return dst ^ src;
    case OrPut:
      return dst | src;
    case AndPut:
      return dst & src;
    case NotPut:
      return ~src & 0x0F0F0F0F0F0F0F0FULL;
    default:
      return src;
  }
}

// One pixel: the lowest byte of the eight.
inline uint8_t Apply(uint8_t dst, uint8_t src, int mode) {
  return static_cast<uint8_t>(Apply8(dst, src, mode));
}

}  // namespace

uint32_t ImageSize(int x1, int y1, int x2, int y2) {
  const int64_t w = std::abs(int64_t{x2} - x1) + 1, h = std::abs(int64_t{y2} - y1) + 1;
  const int64_t size = h * ((w - 1) / 8 + 1) * 4 + 6;
  return static_cast<uint32_t>(std::min<int64_t>(size, UINT32_MAX));
}

void GetImage(int x1, int y1, int x2, int y2, void* block) {
  const State& s = S();
  if (!s.active || !block) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int w = x2 - x1 + 1, h = y2 - y1 + 1;
  if (w > 65536 || h > 65536) return;  // not representable in the 16-bit header
  auto* out = static_cast<uint8_t*>(block);
  out[0] = static_cast<uint8_t>((w - 1) & 0xFF);
  out[1] = static_cast<uint8_t>((w - 1) >> 8);
  out[2] = static_cast<uint8_t>((h - 1) & 0xFF);
  out[3] = static_cast<uint8_t>((h - 1) >> 8);
  uint8_t* p = out + 4;
  const int bpr = (w - 1) / 8 + 1;
  const uint8_t* page = Draw();
  x1 += s.vx1;
  y1 += s.vy1;
  uint8_t px[8];
  for (int r = 0; r < h; ++r, p += 4 * bpr) {
    const int y = y1 + r;
    const bool rowIn = y >= 0 && y < s.h;
    const uint8_t* row = page + static_cast<std::ptrdiff_t>(y) * s.w;
    for (int j = 0; j < bpr; ++j) {
      const int x = x1 + 8 * j;
      uint64_t v = 0;
      if (rowIn && x >= 0 && x + 8 <= s.w && 8 * j + 8 <= w) {
        std::memcpy(&v, row + x, 8);
      } else {
        for (int i = 0; i < 8; ++i) {
          const int xi = x + i;
          px[i] = (rowIn && 8 * j + i < w && xi >= 0 && xi < s.w) ? row[xi] : 0;
        }
        std::memcpy(&v, px, 8);
      }
      for (int k = 0; k < 4; ++k) p[k * bpr + j] = Gather(v, kImagePlaneOrder[k]);
    }
  }
  p[0] = p[1] = 0;
}

void PutImage(int x, int y, const void* block, int mode) {
  const State& s = S();
  if (!s.active || !block) return;
  if (mode < CopyPut || mode > NotPut) mode = CopyPut;
  const auto* in = static_cast<const uint8_t*>(block);
  const int w = (in[0] | in[1] << 8) + 1, h = (in[2] | in[3] << 8) + 1;
  const int bpr = (w - 1) / 8 + 1;
  const uint8_t* p = in + 4;
  const auto& spread = SpreadTable();
  uint8_t* page = Draw();
  x += s.vx1;
  y += s.vy1;
  for (int r = 0; r < h; ++r, p += 4 * bpr) {
    const int yy = y + r;
    if (yy < s.cy1) continue;
    if (yy > s.cy2) break;
    uint8_t* row = page + yy * s.w;
    for (int j = 0; j < bpr; ++j) {
      const int x0 = x + 8 * j;
      if (x0 > s.cx2) break;
      if (x0 + 7 < s.cx1) continue;
      uint64_t v = 0;
      for (int k = 0; k < 4; ++k) v |= spread[p[k * bpr + j]] << kImagePlaneOrder[k];
      if (x0 >= s.cx1 && x0 + 7 <= s.cx2 && 8 * j + 8 <= w) {
        uint64_t d;
        std::memcpy(&d, row + x0, 8);
        d = Apply8(d, v, mode);
        std::memcpy(row + x0, &d, 8);
        continue;
      }
      // Edges: only the image's own pixels inside the clip (padding bits are never drawn).
      for (int i = 0; i < 8 && 8 * j + i < w; ++i) {
        const int xx = x0 + i;
        if (xx < s.cx1 || xx > s.cx2) continue;
        row[xx] = Apply(row[xx], static_cast<uint8_t>((v >> (8 * i)) & 0xFF), mode);
      }
    }
  }
  Touch();
}
