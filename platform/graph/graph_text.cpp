// Text: the 8 x 8 bitmap font, the stroked fonts, justification and the log of texts drawn.
#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/backend/backend.h"
#include "platform/graph/graph.h"
#include "platform/graph/graph_state.h"
#include "platform/graph/text_metrics.h"

namespace gfx::text {

namespace {
using namespace fontdata;
// Several font numbers share one glyph set, so a change to kTriplex, kSimplex or kScript shows in
// each row that names it. The numbers fix the box height: 875 over -12 to 16 gives, at size 4, 28
// x 0.875 = 24.5, rounded to 25, plus 1, so 26 pixels.
constexpr StrokeMetrics kStroke[] = {
    {TriplexFont, &kTriplex, 875, -12, 16},   {SmallFont, &kSmall, 500, -12, 16},
    {SansSerifFont, &kSimplex, 875, -12, 16}, {GothicFont, &kGothic, 875, -12, 16},
    {ScriptFont, &kScript, 875, -12, 21},     {SimplexFont, &kSimplex, 875, -12, 16},
    {TriplexScrFont, &kScript, 875, -12, 21}, {ComplexFont, &kTriplex, 875, -12, 16},
    {EuropeanFont, &kTriplex, 875, -12, 16},  {BoldFont, &kBold, 875, -12, 16},
};
// Indexed by size; entry 0 repeats entry 4, so a stroked font at size 0 draws as at size 4.
constexpr int kSizePermille[11] = {1000, 600, 667, 750, 1000, 1333, 1667, 2000, 2667, 3000, 3333};

// Size 0 becomes 1 here, unlike the stroked fonts, where it stands for 4.
int BitmapSize(int size) {
  return std::clamp(size, 1, 10);
}

// Adding half before the shift rounds to the nearest pixel, with ties going up: 24.5 gives 25,
// -0.5 gives 0.
int Round16(int64_t v) {
  return static_cast<int>((v + 32768) >> 16);
}
}  // namespace

// The pointer is into the static table, so it stays valid and is not to be freed.
const StrokeMetrics* StrokeFont(int font) {
  for (const auto& m : kStroke)
    if (m.font == font) return &m;
  return nullptr;
}

int SizePermille(int size) {
  return kSizePermille[std::clamp(size, 0, 10)];
}

// Both factors are in thousandths, hence the division by a million, with half of it added to
// round. The product passes 32 bits (875 x 1000 x 65536 at size 4), so it is built in 64; the
// result there is 57344, or 0.875 in 16.16.
int32_t Scale16(const StrokeMetrics& m, int size) {
  return static_cast<int32_t>((int64_t{m.basePermille} * SizePermille(size) * 65536 + 500000) /
                              1000000);
}

int Width(int font, int size, const std::string& text) {
  const StrokeMetrics* m = StrokeFont(font);
  if (!m) return 8 * BitmapSize(size) * static_cast<int>(text.size());
  // Each glyph's advance is rounded on its own, so that widths add up: OutText pieces join.
  const int32_t k = Scale16(*m, size);
  int w = 0;
  // Read as unsigned, so that accented letters index glyphs 128 to 255 and not a negative place.
  for (unsigned char c : text)
    w += Round16(int64_t{m->data->glyphs[c].right - m->data->glyphs[c].left} * k);
  return w;
}

int Height(int font, int size) {
  const StrokeMetrics* m = StrokeFont(font);
  if (!m) return 8 * BitmapSize(size);
  // Rows from the top to the bottom line, both drawn.
  return Round16(int64_t{m->bottom - m->top} * Scale16(*m, size)) + 1;
}

// Horizontal justification acts on the screen width and vertical on the screen height, whatever
// way the text runs. With w = 24 and x = 100 across, centred text starts at 88 and right-justified
// text at 76, so its last column is 99: the anchor itself lies just outside the box.
void BoxOrigin(int w, int h, int direction, int horiz, int vert, int x, int y, int& bx, int& by) {
  // On screen the box is w x h, or h x w for vertical text.
  const int sw = direction == VertDir ? h : w, sh = direction == VertDir ? w : h;
  bx = horiz == CenterText ? x - sw / 2 : horiz == RightText ? x - sw : x;
  by = vert == CenterText ? y - sh / 2 : vert == BottomText ? y - sh : y;
}

}  // namespace gfx::text

using namespace gfx::detail;
namespace text = gfx::text;

namespace {

// Maps text-box coordinates (u along the text, v downward) to the screen.
struct Frame {
  int bx, by, w;
  bool vertical;
  int X(int u, int v) const { return vertical ? bx + v : bx + u; }
  // Vertical text starts at the bottom: u = 0 falls on row by + w - 1 and u = w - 1 on row by.
  int Y(int u, int v) const { return vertical ? by + w - 1 - u : by + v; }
};

void DrawBitmap(const Frame& f, int size, const std::string& s, uint8_t color) {
  size = std::clamp(size, 1, 10);
  const int step = 8 * size;
  // Plot with the page and the clip read once for the whole string.
  State& st = S();
  uint8_t* page = st.pages[st.activePage].data();
  const int w = st.w, cx1 = st.cx1, cx2 = st.cx2, cy1 = st.cy1, cy2 = st.cy2;
  if (size == 1 && !f.vertical) {
    // The common case, text of size 1 across: each glyph row straight into its page row.
    int x0 = f.bx;
    for (unsigned char c : s) {
      const uint8_t* rows = gfx::fontdata::kBitmap[c];
      // A glyph wholly between the clip's sides needs no test per pixel; rows are still tested one
      // by one.
      const bool inside = x0 >= cx1 && x0 + 7 <= cx2;
      for (int r = 0; r < 8; ++r) {
        const int y = f.by + r;
        if (!rows[r] || y < cy1 || y > cy2) continue;
        // Visits only the set bits, from the left: 0x18 has 3 leading zeros, so it plots x0 + 3,
        // clears 0x10, then plots x0 + 4. Clear bits leave the background as it was.
        for (unsigned bits = rows[r]; bits;) {
          const int x = x0 + std::countl_zero(uint8_t(bits));
          bits &= ~(0x80u >> (x - x0));
          if (inside || (x >= cx1 && x <= cx2)) page[y * w + x] = color;
        }
      }
      x0 += 8;
    }
    return;
  }
  int u0 = 0;
  for (unsigned char c : s) {
    const uint8_t* rows = gfx::fontdata::kBitmap[c];
    for (int r = 0; r < 8; ++r) {
      uint8_t bits = rows[r];
      // The byte drops its high bit at each shift, so the loop stops after the last set pixel of
      // the row.
      for (int b = 0; bits; ++b, bits <<= 1) {
        if (!(bits & 0x80)) continue;
        // Each font pixel becomes a size x size square, turned by the frame and clipped pixel by
        // pixel.
        for (int dv = 0; dv < size; ++dv)
          for (int du = 0; du < size; ++du) {
            const int u = u0 + b * size + du, v = r * size + dv;
            const int x = f.X(u, v), y = f.Y(u, v);
            if (x >= cx1 && x <= cx2 && y >= cy1 && y <= cy2) page[y * w + x] = color;
          }
      }
    }
    u0 += step;
  }
}

void DrawStroked(const Frame& f, const text::StrokeMetrics& m, int size, const std::string& s,
                 uint8_t color) {
  const int64_t k = text::Scale16(m, size);
  // Must round as Round16 does: the pen and text::Width then agree to the pixel.
  auto px = [k](int64_t units) { return static_cast<int>((units * k + 32768) >> 16); };
  int pen = 0;  // pixels
  for (unsigned char c : s) {
    const auto& g = m.data->glyphs[c];
    // Points are pairs of signed bytes, x then y; an x of -128 lifts the pen and its y is not
    // used.
    const int8_t* p = m.data->points + 2 * g.start;
    bool down = false;
    int lu = 0, lv = 0;
    for (int i = 0; i < g.count; ++i, p += 2) {
      if (p[0] == -128) {
        down = false;
        continue;
      }
      int u = pen + px(p[0] - g.left), v = px(p[1] - m.top);
      // The first point after a lift only sets the start of a line, unless the stroke ends there.
      // The end of the glyph is tested before p[2], which keeps that read within the glyph's
      // points.
      if (down) {
        LineAbs(f.X(lu, lv), f.Y(lu, lv), f.X(u, v), f.Y(u, v), 0xFFFF, false, color);
      } else if (i + 1 == g.count || p[2] == -128) {
        Plot(f.X(u, v), f.Y(u, v), color);  // a stroke of one point
      }
      lu = u;
      lv = v;
      down = true;
    }
    // The advance is rounded before it is added, glyph by glyph, so the pen ends exactly at the
    // measured width.
    pen += px(g.right - g.left);
  }
}

bool LogOn() {
  const State& s = S();
  if (s.logForced >= 0) return s.logForced == 1;
  // Asked on every text (a virtual call), so a backend swapped in after start-up counts too.
  return std::strcmp(platform::CurrentBackend().Name(), "headless") == 0;
}

}  // namespace

// An unknown font is reported through the result but the call still takes effect, with the bitmap
// font and the given direction and size. Size 0 is kept, since its meaning depends on the font.
void SetTextStyle(int font, int direction, int size) {
  State& s = S();
  if (font != DefaultFont && !text::StrokeFont(font)) {
    s.result = grError;
    font = DefaultFont;
  }
  s.text.Font = font;
  s.text.Direction = direction == VertDir ? VertDir : HorizDir;
  s.text.CharSize = std::clamp(size, 0, 10);
}

void SetTextJustify(int horiz, int vert) {
  State& s = S();
  // One bad value refuses both: the former justification stays whole.
  if (horiz < LeftText || horiz > RightText || vert < BottomText || vert > TopText) {
    s.result = grError;
    return;
  }
  s.text.Horiz = horiz;
  s.text.Vert = vert;
}

void GetTextSettings(TextSettingsType& ts) {
  ts = S().text;
}

int TextWidth(const std::string& s) {
  return text::Width(S().text.Font, S().text.CharSize, s);
}
// The text plays no part: an empty string is as high as any other.
int TextHeight(const std::string&) {
  return text::Height(S().text.Font, S().text.CharSize);
}

void OutTextXY(int x, int y, const std::string& str) {
  State& s = S();
  if (!s.active) {
    s.result = grNoInitGraph;
    return;
  }
  const TextSettingsType& t = s.text;
  const int w = TextWidth(str), h = TextHeight(str);
  int bx, by;
  // The caller's point is relative to the viewport; from here on, everything is in absolute
  // coordinates.
  text::BoxOrigin(w, h, t.Direction, t.Horiz, t.Vert, x + s.vx1, y + s.vy1, bx, by);
  Frame f{bx, by, w, t.Direction == VertDir};
  const uint8_t color = static_cast<uint8_t>(s.color & 15);
  if (const text::StrokeMetrics* m = text::StrokeFont(t.Font))
    DrawStroked(f, *m, t.CharSize, str, color);
  else
    DrawBitmap(f, t.CharSize, str, color);
  if (LogOn())
    s.log.push_back({str, bx, by, x + s.vx1, y + s.vy1, s.color, t.Font, t.CharSize, t.Direction,
                     t.Horiz, t.Vert, s.activePage});
  // Comes after the pixels are written, once for the whole string.
  Touch();
}

// The current point moves only where the next piece can join this one: rightward from a left
// anchor, or upward from a bottom anchor. Three characters of the bitmap font at size 1, drawn
// upward from y = 100, fill rows 76 to 99 and leave the point at 76.
void OutText(const std::string& str) {
  State& s = S();
  OutTextXY(s.cpx, s.cpy, str);
  if (s.text.Direction == HorizDir && s.text.Horiz == LeftText) s.cpx += TextWidth(str);
  if (s.text.Direction == VertDir && s.text.Vert == BottomText) s.cpy -= TextWidth(str);
}
