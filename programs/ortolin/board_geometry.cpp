#include "programs/ortolin/board_geometry.h"

#include <algorithm>
#include <cmath>

#include "maths/real.h"
#include "shell/random.h"

namespace {

// The products are whole numbers far below 2^40, so 48-bit reals hold them exactly: unlike
// 16-bit words, they never wrap on a board of 300 pixels.
Real Product(int a, int b) {
  return Real(double(a) * double(b));
}

Real Difference(Real a, Real b) {
  return Real(a.Value() - b.Value());
}

Real Sum(Real a, Real b) {
  return Real(a.Value() + b.Value());
}

bool Below(Real v, double limit) {
  return std::fabs(v.Value()) < limit;
}

}  // namespace

void PlaceRandomPoints(int w, int h, BoardPoint& a, BoardPoint& p, BoardPoint& q) {
  int w2 = w / 2, h2 = h / 2;
  a.x = int16_t(Random(w2 - 40) + 20);
  a.y = int16_t(Random(h2 - 40) + 20);
  p.x = int16_t(Random(w2 - 40) + 20);
  p.y = int16_t(Random(h2 - 40) + 20);
  q.x = int16_t(Random(w2 - 40) + 20);
  q.y = int16_t(Random(h2 - 40) + 20);
  auto right = [w2](BoardPoint& b) { b.x = int16_t(b.x + w2); };
  auto down = [h2](BoardPoint& b) { b.y = int16_t(b.y + h2); };
  switch (Random(4)) {
    case 0:  // A top left, P top right, Q bottom left
      right(p);
      down(q);
      break;
    case 1:  // A bottom left, P top left, Q bottom right
      down(a);
      right(q);
      down(q);
      break;
    case 2:  // A top right, P top left, Q bottom right
      right(a);
      right(q);
      down(q);
      break;
    default:  // A bottom right, P top right, Q bottom left
      right(a);
      down(a);
      right(p);
      down(q);
      break;
  }
}

uint16_t CheckPerpendicularFoot(BoardPoint a, BoardPoint p, BoardPoint q, BoardPoint m) {
  Real cross = Difference(Product(m.x - p.x, q.y - p.y), Product(q.x - p.x, m.y - p.y));
  if (!Below(cross, 600)) return cmNotOnLine;
  Real dot = Sum(Product(a.x - m.x, p.x - q.x), Product(a.y - m.y, p.y - q.y));
  if (!Below(dot, 900)) return cmPointWrong;
  return cmPointRight;
}

uint16_t CheckParallelPoint(BoardPoint a, BoardPoint p, BoardPoint q, BoardPoint m) {
  if (std::abs(a.x - m.x) + std::abs(a.y - m.y) <= 40) return cmTooNear;
  Real cross = Difference(Product(a.x - m.x, p.y - q.y), Product(a.y - m.y, p.x - q.x));
  if (!Below(cross, 900)) return cmPointWrong;
  return cmPointRight;
}

bool ParallelLeavesRoom(BoardPoint a, BoardPoint p, BoardPoint q, int w, int h) {
  double dx = q.x - p.x, dy = q.y - p.y;
  if (dx == 0 && dy == 0) return false;
  // A + t (Q - P) stays on the board for t in [low, high], which holds 0 since A is on it.
  double low = -1e9, high = 1e9;
  auto clip = [&](double start, double step, double limit) {
    if (step == 0) return;
    double t1 = (0 - start) / step, t2 = (limit - start) / step;
    low = std::max(low, std::min(t1, t2));
    high = std::min(high, std::max(t1, t2));
  };
  clip(a.x, dx, w - 1);
  clip(a.y, dy, h - 1);
  double reach = std::max(-low, high) * (std::fabs(dx) + std::fabs(dy));
  return reach >= 60;
}
