// The curved figures, polygon fills and the flood fill of the graphics library.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/graph/graph.h"
#include "platform/graph/graph_state.h"

namespace gfx::detail {

// Turns curves, polygons and flooded areas into FillSpan rows and single Plot pixels in absolute
// coordinates. The public calls bring in the viewport origin once. Outlines run through ThickArc
// to EllipseArc, which mirrors the points of Quadrant, and pie slices become polygons for
// FillPolygonAbs. Interiors are filled before their outlines, so the outline stays on top. Without
// an active display the public figures return and leave the result code alone.
void FillPolygonAbs(const std::vector<std::array<int, 2>>& pts) {
  const State& s = S();
  if (pts.empty()) return;
  int ymin = pts[0][1], ymax = pts[0][1];
  for (auto& p : pts) {
    ymin = std::min(ymin, p[1]);
    ymax = std::max(ymax, p[1]);
  }
  ymin = std::max(ymin, s.cy1);
  ymax = std::min(ymax, s.cy2);
  std::vector<double> xs;
  const size_t n = pts.size();
  for (int y = ymin; y <= ymax; ++y) {
    xs.clear();
    // An edge counts from its upper end up to, but not including, its lower end. A shared vertex
    // is thus not counted twice, and horizontal edges drop out before the division. A square from
    // row 0 to 10 fills rows 0-9; row 10 is left to the outline.
    for (size_t i = 0; i < n; ++i) {
      auto [x1, y1] = pts[i];
      auto [x2, y2] = pts[(i + 1) % n];
      if ((y1 <= y && y < y2) || (y2 <= y && y < y1))
        xs.push_back(x1 + static_cast<double>(y - y1) * (x2 - x1) / (y2 - y1));
    }
    std::sort(xs.begin(), xs.end());
    // Crossings pair up by the even-odd rule, so areas covered twice stay unfilled.
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      int xa = static_cast<int>(std::ceil(xs[i] - 1e-9));
      int xb = static_cast<int>(std::floor(xs[i + 1] + 1e-9));
      // Crossings at 3.2 and 3.8 give xa = 4, xb = 3. The test is needed because FillSpan would
      // swap them and paint.
      if (xa <= xb) FillSpan(y, xa, xb);
    }
  }
}

namespace {

// The points (dx, dy >= 0) of one quadrant of an ellipse, by the midpoint rule.
std::vector<std::pair<int, int>> Quadrant(int rx, int ry) {
  std::vector<std::pair<int, int>> out;
  rx = std::abs(rx);
  ry = std::abs(ry);
  // A zero radius gives a straight run from the centre; two zero radii give the single point (0,
  // 0).
  if (rx == 0 || ry == 0) {
    for (int d = 0; d <= std::max(rx, ry); ++d)
      out.push_back(rx == 0 ? std::pair{0, d} : std::pair{d, 0});
    return out;
  }
  const double a2 = static_cast<double>(rx) * rx, b2 = static_cast<double>(ry) * ry;
  int x = 0, y = ry;
  double px = 0, py = 2 * a2 * y;
  double p = b2 - a2 * ry + 0.25 * a2;
  // The flat part steps x each time, the steep part below steps y down to 0. Radii 2 and 2 give
  // (0,2), (1,2), then (2,1), (2,0). A row can therefore hold several points.
  while (px < py) {
    out.push_back({x, y});
    ++x;
    px += 2 * b2;
    if (p < 0) {
      p += b2 + px;
    } else {
      --y;
      py -= 2 * a2;
      p += b2 + px - py;
    }
  }
  p = b2 * (x + 0.5) * (x + 0.5) + a2 * (y - 1.0) * (y - 1.0) - a2 * b2;
  while (y >= 0) {
    out.push_back({x, y});
    --y;
    py -= 2 * a2;
    if (p > 0) {
      p += a2 - py;
    } else {
      ++x;
      px += 2 * b2;
      p += a2 - py + px;
    }
  }
  return out;
}

// A radius of 100 becomes 73 in the 350-row mode and stays 100 otherwise.
int AspectY(int r) {
  uint16_t xa, ya;
  GetAspectRatio(xa, ya);
  return static_cast<int>(std::lround(static_cast<double>(r) * xa / ya));
}

// Degrees, with both ends included. When e < s the range passes through 0: 300 to 30 holds 350 and
// 10 but not 90.
struct Range {
  bool full;
  double s, e;
  bool Has(double a) const {
    if (full) return true;
    if (e >= s) return a >= s - 1e-9 && a <= e + 1e-9;
    return a >= s - 1e-9 || a <= e + 1e-9;  // wraps through 0
  }
};

Range MakeRange(int start, int end) {
  // Fullness is decided before the reduction, since 0 and 360 both reduce to 0. The second
  // remainder lifts negative angles: -90 becomes 270.
  Range r{end - start >= 360, static_cast<double>(((start % 360) + 360) % 360),
          static_cast<double>(((end % 360) + 360) % 360)};
  return r;
}

// Plots the part of an ellipse outline within the range, in the current colour (always copy).
void EllipseArc(int cx, int cy, int rx, int ry, Range range) {
  const uint8_t c = static_cast<uint8_t>(S().color & 15);
  auto q = Quadrant(rx, ry);
  for (auto [dx, dy] : q) {
    // Parametric angle, so that on a circle it is the true angle.
    double a = std::atan2(static_cast<double>(dy) * std::max(rx, 1),
                          static_cast<double>(dx) * std::max(ry, 1)) *
               180.0 / M_PI;
    const int sx[4] = {1, -1, -1, 1}, sy[4] = {-1, -1, 1, 1};
    // Angles run counter-clockwise while screen y grows downwards, so the first two mirror images
    // go up. For a = 30 they are 30, 150, 210 and 330.
    const double ang[4] = {a, 180 - a, 180 + a, 360 - a};
    for (int k = 0; k < 4; ++k) {
      double t = ang[k] >= 360 ? ang[k] - 360 : ang[k];
      if (range.Has(t) || (t == 0 && range.Has(360))) Plot(cx + sx[k] * dx, cy + sy[k] * dy, c);
    }
  }
}

void ThickArc(int cx, int cy, int rx, int ry, Range range) {
  if (S().thickness == ThickWidth) {
    // Three outlines with radii one less, equal and one more make the thick line.
    for (int d = -1; d <= 1; ++d) EllipseArc(cx, cy, rx + d, ry + d, range);
  } else {
    EllipseArc(cx, cy, rx, ry, range);
  }
}

std::array<int, 2> ArcPoint(int cx, int cy, int rx, int ry, double deg) {
  double a = deg * M_PI / 180.0;
  return {cx + static_cast<int>(std::lround(rx * std::cos(a))),
          cy - static_cast<int>(std::lround(ry * std::sin(a)))};
}

void Sector(int x, int y, int start, int end, int rx, int ry) {
  if (!S().active) return;
  const State& s = S();
  x += s.vx1;
  y += s.vy1;
  Range range = MakeRange(start, end);
  // The end is unrolled past 360 so that the loop can count upwards: 300 to 30 runs from 300 to
  // 390.
  double a0 = range.s,
         a1 = range.full ? range.s + 360 : (range.e < range.s ? range.e + 360 : range.e);
  std::vector<std::array<int, 2>> pts{{x, y}};
  for (double a = a0; a < a1; a += 1) pts.push_back(ArcPoint(x, y, rx, ry, a));
  // The loop stops short of a1, so the exact end point is added here.
  pts.push_back(ArcPoint(x, y, rx, ry, a1));
  FillPolygonAbs(pts);
  ThickArc(x, y, rx, ry, range);
  if (!range.full) {
    auto p0 = ArcPoint(x, y, rx, ry, a0), p1 = ArcPoint(x, y, rx, ry, a1);
    // The two radii are solid, thin and in copy mode, whatever the line style. A full circle has
    // none.
    LineAbs(x, y, p0[0], p0[1], 0xFFFF, false, static_cast<uint8_t>(s.color));
    LineAbs(x, y, p1[0], p1[1], 0xFFFF, false, static_cast<uint8_t>(s.color));
  }
  Touch();
}

}  // namespace
}  // namespace gfx::detail

using namespace gfx::detail;

void Ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius) {
  if (!S().active) return;
  ThickArc(x + S().vx1, y + S().vy1, xRadius, yRadius, MakeRange(startAngle, endAngle));
  Touch();
}

void Arc(int x, int y, int startAngle, int endAngle, int radius) {
  // The centre stays relative, as Ellipse adds the viewport origin.
  Ellipse(x, y, startAngle, endAngle, radius, AspectY(radius));
}

void Circle(int x, int y, int radius) {
  Arc(x, y, 0, 360, radius);
}

void PieSlice(int x, int y, int startAngle, int endAngle, int radius) {
  Sector(x, y, startAngle, endAngle, radius, AspectY(radius));
}

void FillEllipse(int x, int y, int xRadius, int yRadius) {
  if (!S().active) return;
  const State& s = S();
  x += s.vx1;
  y += s.vy1;
  auto q = Quadrant(xRadius, yRadius);
  // Holds the widest dx of each row, with -1 for rows that have no point.
  std::vector<int> half(std::abs(yRadius) + 1, -1);
  for (auto [dx, dy] : q) half[dy] = std::max(half[dy], dx);
  for (int dy = 0; dy < static_cast<int>(half.size()); ++dy) {
    if (half[dy] < 0) continue;
    FillSpan(y - dy, x - half[dy], x + half[dy]);
    if (dy) FillSpan(y + dy, x - half[dy], x + half[dy]);
  }
  ThickArc(x, y, xRadius, yRadius, MakeRange(0, 360));
  Touch();
}

void FloodFill(int x, int y, int border) {
  if (!S().active) return;
  const State& s = S();
  x += s.vx1;
  y += s.vy1;
  // Besides rejecting a start outside, this ensures that the clip sizes below are positive.
  if (!InClip(x, y)) return;
  const uint8_t* page = Draw();
  const int w = s.w, cw = s.cx2 - s.cx1 + 1, ch = s.cy2 - s.cy1 + 1;
  border &= 15;
  // Filled pixels usually still differ from the border colour, so without this map they would be
  // taken up again endlessly.
  std::vector<uint8_t> seen(static_cast<size_t>(cw) * ch, 0);
  // Takes only points inside the clip, because seen is indexed without a check.
  auto open = [&](int px, int py) {
    return !seen[(py - s.cy1) * cw + (px - s.cx1)] && page[py * w + px] != border;
  };
  std::vector<std::pair<int, int>> stack{{x, y}};
  while (!stack.empty()) {
    auto [sx, sy] = stack.back();
    stack.pop_back();
    // Another span may have covered this seed since it was pushed.
    if (!open(sx, sy)) continue;
    int l = sx, r = sx;
    while (l > s.cx1 && open(l - 1, sy)) --l;
    while (r < s.cx2 && open(r + 1, sy)) ++r;
    for (int i = l; i <= r; ++i) seen[(sy - s.cy1) * cw + (i - s.cx1)] = 1;
    FillSpan(sy, l, r);
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < s.cy1 || ny > s.cy2) continue;
      bool inRun = false;
      for (int i = l; i <= r; ++i) {
        bool o = open(i, ny);
        // One seed for each open run is enough, as it spreads both ways when popped. Open columns
        // 3-5 and 8-9 push 3 and 8.
        if (o && !inRun) stack.push_back({i, ny});
        inRun = o;
      }
    }
  }
  Touch();
}
