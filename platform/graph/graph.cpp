// Start-up, viewport, settings and the straight-edged figures of the graphics library.
#include "platform/graph/graph.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/backend/backend.h"
#include "platform/graph/graph_state.h"

namespace gfx::detail {

namespace {

// Draws the straight figures and keeps the settings in one shared state record. InitGraph opens
// the backend display, sizes the pages and sets the defaults. After that, a drawing call passes
// Ready, adds the viewport origin once and goes down to StyledLine, LineAbs or FillSpan, which
// work in absolute coordinates and clip to cx1..cx2, cy1..cy2. The drawing calls finish with Touch
// once their pixels are written. Failures are stored in the result field, where GraphResult
// collects and clears them.
constexpr uint8_t kFillPatterns[12][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // empty
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // solid
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // light slashes
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},  // thick slashes
    {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},  // thick backslashes
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // light backslashes
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // hatch
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // cross hatch
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // interleave
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // wide dots
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // close dots
};
// Indexed by SolidLn to DashedLn. UserBitLn has no entry, so SetLineStyle takes the caller's
// pattern for it and does not index here.
constexpr uint16_t kLinePatterns[4] = {0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};

// Needs s.w and s.h set beforehand, because the viewport and clip corners come from them.
void Reset() {
  State& s = S();
  s.vx1 = s.vy1 = 0;
  s.vx2 = s.w - 1;
  s.vy2 = s.h - 1;
  s.cx1 = s.cy1 = 0;
  s.cx2 = s.w - 1;
  s.cy2 = s.h - 1;
  s.vclip = true;
  s.cpx = s.cpy = 0;
  s.color = White;
  s.fillStyle = SolidFill;
  s.fillColor = White;
  std::memcpy(s.fillBits, kFillPatterns[SolidFill], 8);
  s.lineStyle = SolidLn;
  s.linePattern = 0xFFFF;
  s.thickness = NormWidth;
  s.writeMode = CopyPut;
  s.text = {DefaultFont, HorizDir, 1, LeftText, TopText};
  for (int i = 0; i < 16; ++i) s.palette[i] = DefaultPaletteRegister(i);
  for (int c = 0; c < 256; ++c) {
    // The first 64 colour registers hold the 64 EGA colours (rgbRGB), as the BIOS loads them.
    auto level = [c](int hi, int lo) {
      // Colour 20 has bits 2 and 4 set, which gives red 42, green 21, blue 0. The factor (c < 64)
      // makes the entries from 64 up black.
      return static_cast<uint8_t>((c < 64) * (((c >> hi) & 1) * 42 + ((c >> lo) & 1) * 21));
    };
    s.dac[c] = {level(2, 5), level(1, 4), level(0, 3)};
  }
  s.displayStart = 0;
  s.activePage = s.visualPage = 0;
  ++s.serial;
}

// On failure the caller just returns, and the error waits in the result field. Success leaves an
// earlier error in place.
bool Ready() {
  if (S().active) return true;
  S().result = grNoInitGraph;
  return false;
}

}  // namespace

// The index wraps to 0-15, so 17 reads as 1. The value is a colour table entry, not a colour
// index: index 6 gives 20.
uint8_t DefaultPaletteRegister(int index) {
  static constexpr uint8_t kRegs[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  return kRegs[index & 15];
}

// Bresenham line with both ends included. The pattern counter advances on clipped and skipped
// pixels too, so clipping does not shift the dashes. Skips are compared by position, so they still
// hold after the ends are swapped.
void LineAbs(int x1, int y1, int x2, int y2, uint16_t pattern, bool xorMode, uint8_t color, Skip a,
             Skip b) {
  State& s = S();
  // A fixed direction, top to bottom and then left to right, gives the same pixels and dash phase
  // whichever end comes first. An XOR line can thus be erased with its ends exchanged.
  if (y1 > y2 || (y1 == y2 && x1 > x2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  uint8_t* page = Draw();
  const int w = s.w;
  // Solid horizontal copy: the common case of frames and bevels.
  if (y1 == y2 && pattern == 0xFFFF && !xorMode && a.x == INT32_MIN && b.x == INT32_MIN) {
    if (y1 < s.cy1 || y1 > s.cy2) return;
    int xa = std::max(x1, s.cx1), xb = std::min(x2, s.cx2);
    // A line wholly left or right of the clip leaves xa > xb, which would turn into a huge memset
    // length.
    if (xa <= xb) std::memset(page + y1 * w + xa, color, xb - xa + 1);
    return;
  }
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  // From (0,0) to (4,2): dx = 4, dy = -2, err = 2, and the loop visits (0,0), (1,1), (2,1), (3,2),
  // (4,2). Both tests below use the same e2, so one step can move in x and y together.
  int err = dx + dy, x = x1, y = y1;
  for (unsigned i = 0;; ++i) {
    if (((pattern >> (15 - (i & 15))) & 1) && InClip(x, y) && !(x == a.x && y == a.y) &&
        !(x == b.x && y == b.y)) {
      uint8_t& p = page[y * w + x];
      p = xorMode ? static_cast<uint8_t>(p ^ color) : color;
    }
    if (x == x2 && y == y2) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

// XOR needs both the caller's permission and the XORPut write mode.
void StyledLine(int x1, int y1, int x2, int y2, bool xorAllowed, Skip a, Skip b) {
  State& s = S();
  const bool xorMode = xorAllowed && s.writeMode == XORPut;
  const uint8_t c = static_cast<uint8_t>(s.color & 15);
  if (s.thickness != ThickWidth) {
    LineAbs(x1, y1, x2, y2, s.linePattern, xorMode, c, a, b);
    return;
  }
  // Thick lines: three copies side by side across the major axis (distinct pixels, so XOR
  // still erases the whole line on a second draw).
  const bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
  // A horizontal line at y = 10 covers rows 9, 10 and 11. An exact diagonal counts as x-major and
  // is shifted vertically.
  for (int d = -1; d <= 1; ++d) {
    int ox = xMajor ? 0 : d, oy = xMajor ? d : 0;
    LineAbs(x1 + ox, y1 + oy, x2 + ox, y2 + oy, s.linePattern, xorMode, c);
  }
}

// Both ends are included and may come in either order. The pattern is tied to absolute screen
// positions (x & 7, y & 7), so neighbouring spans join without a seam. Clear pattern bits paint
// colour 0 instead of leaving the old pixel.
void FillSpan(int y, int xa, int xb) {
  State& s = S();
  if (y < s.cy1 || y > s.cy2) return;
  if (xa > xb) std::swap(xa, xb);
  xa = std::max(xa, s.cx1);
  xb = std::min(xb, s.cx2);
  if (xa > xb) return;
  uint8_t* row = Draw() + y * s.w;
  const uint8_t bits = s.fillBits[y & 7];
  const uint8_t fc = static_cast<uint8_t>(s.fillColor & 15);
  if (bits == 0xFF || bits == 0) {
    std::memset(row + xa, bits ? fc : 0, xb - xa + 1);
    return;
  }
  uint8_t colors[8];
  for (int i = 0; i < 8; ++i) colors[i] = ((bits >> (7 - i)) & 1) ? fc : 0;
  int x = xa;
  // For 5..20 this writes 5-7 singly, the next loop copies 8-15 as one cell, and the last writes
  // 16-20. Copying colors whole is right only where x is a multiple of 8.
  for (; x <= xb && (x & 7); ++x) row[x] = colors[x & 7];
  for (; x + 7 <= xb; x += 8) std::memcpy(row + x, colors, 8);  // whole aligned cells
  for (; x <= xb; ++x) row[x] = colors[x & 7];
}

}  // namespace gfx::detail

using namespace gfx::detail;

void InitGraph(int& driver, int& mode, const std::string& /*path*/) {
  State& s = S();
  if (driver == Detect) {
    driver = VGA;
    mode = VGAHi;
  }
  int w = 640, h = 0;
  if (driver == EGA && mode == EGAHi) h = 350;
  if (driver == VGA && mode == VGAHi) h = 480;
  // An unsupported driver and mode pair stops here, before a running session is closed.
  if (h == 0) {
    s.result = grError;
    return;
  }
  // From here on a failure leaves the library inactive, since active is set again only at the end.
  if (s.active) CloseGraph();
  platform::Backend& backend = platform::CurrentBackend();
  if (!backend.OpenDisplay(w, h)) {
    s.result = grNotDetected;
    return;
  }
  for (auto& page : s.pages) {
    if (!page.Reset(static_cast<size_t>(w) * h)) {
      backend.CloseDisplay();
      s.result = grError;
      return;
    }
  }
  s.driver = driver;
  s.mode = mode;
  s.w = w;
  s.h = h;
  // Set only after the display and both pages succeeded. Reset comes last because it reads the new
  // size.
  s.active = true;
  s.result = grOk;
  Reset();
}

// A second call does nothing. The size stays in the state, so GetMaxX and GetMaxY still answer
// afterwards.
void CloseGraph() {
  State& s = S();
  if (!s.active) return;
  s.active = false;
  ++s.serial;
  platform::CurrentBackend().CloseDisplay();
}

int GraphResult() {
  int r = S().result;
  S().result = grOk;
  return r;
}

int GetGraphMode() {
  return S().mode;
}
int GetMaxX() {
  return S().w - 1;
}
int GetMaxY() {
  return S().h - 1;
}

void GetAspectRatio(uint16_t& xasp, uint16_t& yasp) {
  // A 640 x 350 picture fills a 4:3 screen, so its pixels are 1.37 times taller than wide:
  // vertical radii are 350 / 480 of the horizontal ones (7292 / 10000) for round circles.
  xasp = S().h == 350 ? 7292 : 10000;
  yasp = 10000;
}

// Reversed corners give grError and keep the old viewport. A viewport wholly off the screen leaves
// an empty clip: x 700..800 on 640 columns gives cx1 = 700, cx2 = 639. Code that uses the clip
// must therefore cope with cx1 > cx2.
void SetViewPort(int x1, int y1, int x2, int y2, bool clip) {
  if (!Ready()) return;
  State& s = S();
  if (x1 > x2 || y1 > y2) {
    s.result = grError;
    return;
  }
  s.vx1 = x1;
  s.vy1 = y1;
  s.vx2 = x2;
  s.vy2 = y2;
  s.vclip = clip;
  // Clipping is always on; a viewport sticking out keeps its origin and clips to the screen.
  s.cx1 = std::max(x1, 0);
  s.cy1 = std::max(y1, 0);
  s.cx2 = std::min(x2, s.w - 1);
  s.cy2 = std::min(y2, s.h - 1);
  s.cpx = s.cpy = 0;
}

void GetViewSettings(ViewPortType& vp) {
  const State& s = S();
  vp = {s.vx1, s.vy1, s.vx2, s.vy2, s.vclip};
}

void ClearViewPort() {
  if (!Ready()) return;
  State& s = S();
  // The column test keeps an empty clip from giving memset a negative length.
  for (int y = s.cy1; y <= s.cy2 && s.cx1 <= s.cx2; ++y)
    std::memset(Draw() + y * s.w + s.cx1, 0, s.cx2 - s.cx1 + 1);
  s.cpx = s.cpy = 0;
  Touch();
}

// Ignores the viewport for the clearing but leaves it set, so the current point goes to the
// viewport's origin.
void ClearDevice() {
  if (!Ready()) return;
  State& s = S();
  std::memset(Draw(), 0, static_cast<size_t>(s.w) * s.h);
  s.cpx = s.cpy = 0;
  Touch();
}

void SetColor(int color) {
  S().color = color & 15;
}
int GetColor() {
  return S().color;
}

// No pixel changes: what is already drawn in index 0 takes the new colour at once. The serial is
// therefore bumped directly.
void SetBkColor(int color) {
  if (!Ready()) return;
  S().palette[0] = DefaultPaletteRegister(color);
  ++S().serial;
}

void SetFillStyle(int pattern, int color) {
  State& s = S();
  if (pattern < EmptyFill || pattern > UserFill) {
    s.result = grError;
    return;
  }
  s.fillStyle = pattern;
  s.fillColor = color & 15;
  // UserFill is one past the last table row, so it must be tested before the table is indexed.
  std::memcpy(s.fillBits, pattern == UserFill ? s.userFill : kFillPatterns[pattern], 8);
}

void SetFillPattern(const uint8_t pattern[8], int color) {
  State& s = S();
  // The bits must be stored first, because SetFillStyle copies userFill into the active pattern.
  // They stay there for a later SetFillStyle(UserFill, ...).
  std::memcpy(s.userFill, pattern, 8);
  SetFillStyle(UserFill, color);
}

void GetFillSettings(FillSettingsType& fs) {
  fs = {S().fillStyle, S().fillColor};
}

// The pattern argument counts only with UserBitLn. A bad style or thickness changes none of the
// settings.
void SetLineStyle(int style, uint16_t pattern, int thickness) {
  State& s = S();
  if (style < SolidLn || style > UserBitLn || (thickness != NormWidth && thickness != ThickWidth)) {
    s.result = grError;
    return;
  }
  s.lineStyle = style;
  s.linePattern = style == UserBitLn ? pattern : kLinePatterns[style];
  s.thickness = thickness;
}

void GetLineSettings(LineSettingsType& ls) {
  ls = {S().lineStyle, S().linePattern, S().thickness};
}

void SetWriteMode(int mode) {
  // Modes other than XORPut become CopyPut without an error.
  S().writeMode = mode == XORPut ? XORPut : CopyPut;
}

void MoveTo(int x, int y) {
  S().cpx = x;
  S().cpy = y;
}
void MoveRel(int dx, int dy) {
  MoveTo(S().cpx + dx, S().cpy + dy);
}
int GetX() {
  return S().cpx;
}
int GetY() {
  return S().cpy;
}

void Line(int x1, int y1, int x2, int y2) {
  if (!Ready()) return;
  const State& s = S();
  StyledLine(x1 + s.vx1, y1 + s.vy1, x2 + s.vx1, y2 + s.vy1, true);
  Touch();
}

void LineTo(int x, int y) {
  // The line must come before the move, as it starts at the old current point.
  Line(S().cpx, S().cpy, x, y);
  MoveTo(x, y);
}
void LineRel(int dx, int dy) {
  LineTo(S().cpx + dx, S().cpy + dy);
}

void Rectangle(int x1, int y1, int x2, int y2) {
  if (!Ready()) return;
  const State& s = S();
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 += s.vx1;
  x2 += s.vx1;
  y1 += s.vy1;
  y2 += s.vy1;
  if (s.thickness == ThickWidth) {
    StyledLine(x1, y1, x2, y1, true);
    StyledLine(x2, y1, x2, y2, true);
    StyledLine(x2, y2, x1, y2, true);
    StyledLine(x1, y2, x1, y1, true);
  } else {
    // Each pixel once, so that a rectangle in XOR keeps its corners.
    StyledLine(x1, y1, x2, y1, true);
    // Rows and columns that coincide are left out. Corners (0,0) and (3,2) give 4 pixels on top, 4
    // below and one on each side, 10 in all; with y1 == y2 only the top line is drawn.
    if (y2 > y1) StyledLine(x1, y2, x2, y2, true);
    if (y2 - y1 > 1) {
      StyledLine(x1, y1 + 1, x1, y2 - 1, true);
      if (x2 > x1) StyledLine(x2, y1 + 1, x2, y2 - 1, true);
    }
  }
  Touch();
}

void Bar(int x1, int y1, int x2, int y2) {
  if (!Ready()) return;
  const State& s = S();
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // Rows are clipped here so that a very tall bar does not loop over rows off the screen; FillSpan
  // clips the columns.
  int ya = std::max(y1 + s.vy1, s.cy1), yb = std::min(y2 + s.vy1, s.cy2);
  for (int y = ya; y <= yb; ++y) FillSpan(y, x1 + s.vx1, x2 + s.vx1);
  Touch();
}

void Bar3D(int x1, int y1, int x2, int y2, int depth, bool top) {
  if (!Ready()) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // The fill goes first so that the outline stays on top. Both calls add the viewport origin
  // themselves, so the coordinates stay relative here.
  Bar(x1, y1, x2, y2);
  Rectangle(x1, y1, x2, y2);
  if (depth != 0) {
    // The depth runs right and up: for (0,0)-(20,50) with depth 10 the edge goes (20,50), (30,40),
    // (30,-10).
    Line(x2, y2, x2 + depth, y2 - depth);
    Line(x2 + depth, y2 - depth, x2 + depth, y1 - depth);
    if (top) {
      Line(x1, y1, x1 + depth, y1 - depth);
      Line(x1 + depth, y1 - depth, x2 + depth, y1 - depth);
    }
  }
}

void DrawPoly(int count, const PointType* points) {
  if (!Ready() || count < 1 || !points) return;
  const State& s = S();
  auto px = [&](int i) { return points[i].X + s.vx1; };
  auto py = [&](int i) { return points[i].Y + s.vy1; };
  if (count == 1) {
    StyledLine(px(0), py(0), px(0), py(0), true);
    Touch();
    return;
  }
  const bool closed = count > 2 && px(0) == px(count - 1) && py(0) == py(count - 1);
  for (int i = 0; i + 1 < count; ++i) {
    // Shared vertices are drawn once (by the earlier segment), so XOR leaves no holes.
    Skip a, b;
    // In a closed triangle of four points, segment 1 skips its start, and segment 2 skips its
    // start and also the first vertex, where it ends.
    if (i > 0) a = {px(i), py(i)};
    if (closed && i + 2 == count) b = {px(0), py(0)};
    StyledLine(px(i), py(i), px(i + 1), py(i + 1), true, a, b);
  }
  Touch();
}

void FillPoly(int count, const PointType* points) {
  if (!Ready() || count < 1 || !points) return;
  const State& s = S();
  std::vector<std::array<int, 2>> pts;
  for (int i = 0; i < count; ++i) pts.push_back({points[i].X + s.vx1, points[i].Y + s.vy1});
  FillPolygonAbs(pts);
  // The ring keeps relative points because DrawPoly adds the viewport origin, while FillPolygonAbs
  // needed absolute ones. It is closed only if the caller did not close it.
  std::vector<PointType> ring(points, points + count);
  if (ring.front().X != ring.back().X || ring.front().Y != ring.back().Y)
    ring.push_back(ring.front());
  DrawPoly(static_cast<int>(ring.size()), ring.data());
  Touch();
}

void PutPixel(int x, int y, int color) {
  if (!Ready()) return;
  Plot(x + S().vx1, y + S().vy1, static_cast<uint8_t>(color & 15));
  Touch();
}

int GetPixel(int x, int y) {
  const State& s = S();
  if (!s.active) return 0;
  x += s.vx1;
  y += s.vy1;
  // The limit is the screen, not the viewport, so pixels outside the viewport can be read. Off the
  // screen the answer is 0.
  if (x < 0 || y < 0 || x >= s.w || y >= s.h) return 0;
  return Draw()[y * s.w + x];
}

void SetActivePage(int page) {
  if (!Ready()) return;
  if (page < 0 || page >= gfx::kPages) {
    S().result = grError;
    return;
  }
  // The shown picture does not change, so the serial stays.
  S().activePage = page;
}

void SetVisualPage(int page) {
  if (!Ready()) return;
  if (page < 0 || page >= gfx::kPages) {
    S().result = grError;
    return;
  }
  // Choosing the page already shown does not move the serial, which spares the backend a needless
  // present.
  if (S().visualPage != page) ++S().serial;
  S().visualPage = page;
}

int GetActivePage() {
  return S().activePage;
}
int GetVisualPage() {
  return S().visualPage;
}
