// State shared by the units of the graphics library (not for callers: they use graph.h and
// framebuffer.h). Coordinates here are absolute unless a name says otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"

namespace gfx::detail {

// A page of video memory, zeroed by the system as it is first touched: a page the program never
// draws on costs nothing, and none is cleared byte by byte at the start.
class PageMemory {
 public:
  bool Reset(size_t size) {
    bytes_.reset(static_cast<uint8_t*>(std::calloc(size, 1)));
    return bytes_ != nullptr;
  }
  uint8_t* data() { return bytes_.get(); }
  const uint8_t* data() const { return bytes_.get(); }

 private:
  struct Free {
    void operator()(uint8_t* p) const { std::free(p); }
  };
  std::unique_ptr<uint8_t, Free> bytes_;
};

struct State {
  bool active = false;
  int result = grOk;
  int driver = VGA, mode = VGAHi;
  int w = 640, h = 480;
  PageMemory pages[kPages];
  int activePage = 0, visualPage = 0;

  int vx1 = 0, vy1 = 0, vx2 = 639, vy2 = 479;  // viewport
  bool vclip = true;
  int cx1 = 0, cy1 = 0, cx2 = 639, cy2 = 479;  // viewport within the screen (may be empty)
  int cpx = 0, cpy = 0;                        // current point, viewport-relative

  int color = White;
  int fillStyle = SolidFill, fillColor = White;
  uint8_t fillBits[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  uint8_t userFill[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  int lineStyle = SolidLn;
  uint16_t linePattern = 0xFFFF;
  int thickness = NormWidth;
  int writeMode = CopyPut;
  TextSettingsType text{DefaultFont, HorizDir, 1, LeftText, TopText};

  std::array<uint8_t, 16> palette{};
  std::array<std::array<uint8_t, 3>, 256> dac{};
  uint32_t displayStart = 0;
  uint64_t serial = 1;

  int logForced =
      -1;  // -1: on while the headless backend is current, else SetTextLogEnabled's choice
  std::vector<TextRecord> log;
};

// Inline, so the pixel loops of every unit reach the state without a call.
inline State& S() {
  static State state;
  return state;
}

inline uint8_t* Draw() {
  return S().pages[S().activePage].data();
}
// One bump per drawing call (not per pixel): a draw on the shown page must reach the screen.
inline void Touch() {
  State& s = S();
  if (s.activePage == s.visualPage) ++s.serial;
}
inline bool InClip(int x, int y) {
  const State& s = S();
  return x >= s.cx1 && x <= s.cx2 && y >= s.cy1 && y <= s.cy2;
}
inline void Plot(int x, int y, uint8_t c) {
  if (InClip(x, y)) Draw()[y * S().w + x] = c;
}
inline void PlotXor(int x, int y, uint8_t c) {
  if (InClip(x, y)) Draw()[y * S().w + x] ^= c;
}

// A line between absolute points with a 16-bit pattern (first pixel on the high bit). Drawn from
// the same end whichever way it is given, so a line and its reverse set the same pixels. Up to
// two points may be skipped (shared vertices of a polyline, so XOR does not erase them).
struct Skip {
  int x = INT32_MIN, y = INT32_MIN;
};
void LineAbs(int x1, int y1, int x2, int y2, uint16_t pattern, bool xorMode, uint8_t color,
             Skip a = {}, Skip b = {});
// A styled line in the current colour, style, thickness and write mode.
void StyledLine(int x1, int y1, int x2, int y2, bool xorAllowed, Skip a = {}, Skip b = {});
// One row of the current fill pattern from xa to xb (clipped), aligned to the screen.
void FillSpan(int y, int xa, int xb);
// Fills a polygon of absolute points (even-odd, pixel centres) with the current fill.
void FillPolygonAbs(const std::vector<std::array<int, 2>>& pts);

uint8_t DefaultPaletteRegister(int index);

}  // namespace gfx::detail
