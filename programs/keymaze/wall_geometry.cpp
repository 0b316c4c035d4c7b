/*
 * Computes the outlines of the floor and walls for each cell of the corridor view, all drawn
 * towards one vanishing point. `Halves` fixes how large a cell looks at each depth, and
 * `BuildWallGeometry` turns those sizes into a table that has to exist before `WallAt` is used.
 * The near edge of a slice is the far edge of the next, so neighbouring cells meet without gaps.
 */
#include "programs/keymaze/wall_geometry.h"

#include <cmath>

namespace {

// a(0) = 4, each next slice 1.54 times larger, rounded.
std::array<int, kSlices + 1> Halves() {
  std::array<int, kSlices + 1> h{};
  h[0] = 4;
  // Each step starts from the rounded value before it, giving 4, 6, 9, 14, 22, 34, 52, 80, 123,
  // 189. The tenth value is the near edge of the last slice.
  for (int d = 1; d <= kSlices; ++d) h[size_t(d)] = int(std::lround(h[size_t(d - 1)] * 1.54));
  return h;
}

const std::array<int, kSlices + 1> kHalves = Halves();
constexpr int kWidths[kSlices] = {21, 14, 10, 7, 5, 4, 3, 2, 2};

PointType P(int x, int y) {
  return PointType{int16_t(x), int16_t(y)};
}

std::array<PointType, 5> Closed(PointType a, PointType b, PointType c, PointType d) {
  return {a, b, c, d, a};
}

}  // namespace

std::unique_ptr<WallTable> WallGeometry;

int SliceFarHalf(int d) {
  return kHalves[size_t(d)];
}
int SliceNearHalf(int d) {
  return kHalves[size_t(d + 1)];
}
int SliceWidth(int d) {
  return kWidths[d];
}

void BuildWallGeometry() {
  WallGeometry = std::make_unique<WallTable>();
  const int cx = kVanishX, cy = kVanishY;
  for (int d = 0; d < kSlices; ++d) {
    const int a = SliceFarHalf(d), b = SliceNearHalf(d);
    // Two thirds of the half height is one third of the face, rounded to the nearest pixel: 4
    // gives 3 and 14 gives 9.
    const int ta = (2 * a + 1) / 3, tb = (2 * b + 1) / 3;
    for (int l = -kMaxOffset; l <= kMaxOffset; ++l) {
      WallRecord& w = (*WallGeometry)[size_t(d)][size_t(l + kMaxOffset)];
      // A cell is 2 * a wide, so these are the centres of its far and near edges. For d = 0 and l
      // = 1 the far edge runs from x 166 to 174 and the near one from 168 to 180.
      const int xa = 2 * a * l, xb = 2 * b * l;
      w.Floor = Closed(P(xa - a + cx, cy + a), P(xb - b + cx, cy + b), P(xb + b + cx, cy + b),
                       P(xa + a + cx, cy + a));
      w.FrontFace = Closed(P(xa - a + cx, cy - a), P(xa + a + cx, cy - a), P(xa + a + cx, cy + a),
                           P(xa - a + cx, cy + a));
      w.LeftFace = Closed(P(xb - b + cx, cy - b), P(xa - a + cx, cy - a), P(xa - a + cx, cy + a),
                          P(xb - b + cx, cy + b));
      w.RightFace = Closed(P(xa + a + cx, cy - a), P(xb + b + cx, cy - b), P(xb + b + cx, cy + b),
                           P(xa + a + cx, cy + a));
      for (int k = 1; k <= 2; ++k) {
        const int ya = cy - a + k * ta, yb = cy - b + k * tb;
        w.FrontLines[size_t(k - 1)] =
            Segment{int16_t(xa - a + cx), int16_t(ya), int16_t(xa + a + cx), int16_t(ya)};
        w.LeftLines[size_t(k - 1)] =
            Segment{int16_t(xb - b + cx), int16_t(yb), int16_t(xa - a + cx), int16_t(ya)};
        w.RightLines[size_t(k - 1)] =
            Segment{int16_t(xa + a + cx), int16_t(ya), int16_t(xb + b + cx), int16_t(yb)};
      }
    }
  }
}

void FreeWallGeometry() {
  WallGeometry.reset();
}
