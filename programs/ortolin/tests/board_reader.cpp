// The eyes of the window test's pupil: finds board n of ortolin in a screenshot of the real
// window (640 x 480, scale 1): its yellow line PQ and the cross at A on the blue or magenta
// board, and prints where to click, "X Y" in the window: "foot" the foot of the perpendicular
// from A, "off" a point far from the line. Exit code 1 while the board is not clearly in view
// (a message still over it).
// usage: ortolin_board_reader SHOT.png N foot|off
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/graph/font_data.h"
#include "tests/screen_text.h"

namespace {

using screen_text::Shot;

const uint8_t kYellow[3] = {255, 255, 85}, kBlue[3] = {0, 0, 170}, kMagenta[3] = {170, 0, 170};

struct Point {
  int x, y;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || (std::strcmp(argv[3], "foot") != 0 && std::strcmp(argv[3], "off") != 0)) {
    std::fprintf(stderr, "usage: %s SHOT.png N foot|off\n", argv[0]);
    return 2;
  }
  Shot shot;
  if (!screen_text::Load(argv[1], shot)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 2;
  }
  int o = 10 + 3 * (std::atoi(argv[2]) - 1);
  auto yellow = [&](int x, int y) { return shot.Is(o + x, o + y, kYellow); };
  // Inside the frame only the board's colour and yellow: nothing covers it.
  const uint8_t(&back)[3] = shot.Is(o + 150, o + 1, kBlue) ? kBlue : kMagenta;
  if (!shot.Is(o + 150, o + 1, back)) {
    std::fprintf(stderr, "no board at %d\n", o);
    return 1;
  }
  for (int y = 1; y < 299; ++y)
    for (int x = 1; x < 299; ++x)
      if (!shot.Is(o + x, o + y, back) && !yellow(x, y)) {
        std::fprintf(stderr, "something over the board at %d,%d\n", x, y);
        return 1;
      }
  // A: the one pixel with yellow arms two long in the four directions.
  std::vector<Point> crosses;
  for (int y = 3; y < 297; ++y)
    for (int x = 3; x < 297; ++x)
      if (yellow(x, y) && yellow(x - 1, y) && yellow(x - 2, y) && yellow(x + 1, y) &&
          yellow(x + 2, y) && yellow(x, y - 1) && yellow(x, y - 2) && yellow(x, y + 1) &&
          yellow(x, y + 2))
        crosses.push_back({x, y});
  // Where the line meets the cross there may be more: A is the one its letter stands beside.
  auto letter = [&](Point c) {
    int same = 0;
    for (int r = 0; r < 8; ++r)
      for (int b = 0; b < 8; ++b)
        same +=
            yellow(c.x + 5 + b, c.y + 5 + r) == bool(gfx::fontdata::kBitmap['A'][r] & (0x80 >> b));
    return same;
  };
  if (crosses.empty()) {
    std::fprintf(stderr, "no cross\n");
    return 1;
  }
  Point a = crosses[0];
  for (Point c : crosses)
    if (letter(c) > letter(a)) a = c;
  // The line: the yellow pixels away from the cross and from the letter at (A.x + 5, A.y + 5).
  std::vector<Point> line;
  int minX = 300, maxX = -1, minY = 300, maxY = -1;
  for (int y = 1; y < 299; ++y)
    for (int x = 1; x < 299; ++x) {
      if (!yellow(x, y)) continue;
      if (std::abs(x - a.x) <= 2 && std::abs(y - a.y) <= 2) continue;
      if (x >= a.x + 5 && x < a.x + 13 && y >= a.y + 5 && y < a.y + 13) continue;
      line.push_back({x, y});
      minX = x < minX ? x : minX;
      maxX = x > maxX ? x : maxX;
      minY = y < minY ? y : minY;
      maxY = y > maxY ? y : maxY;
    }
  if (line.size() < 20) {
    std::fprintf(stderr, "no line\n");
    return 1;
  }
  // Its ends: one pixel a column (or a row) along its longer extent.
  bool wide = maxX - minX >= maxY - minY;
  Point p{}, q{};
  for (const Point& l : line) {
    if (wide ? l.x == minX : l.y == minY) p = l;
    if (wide ? l.x == maxX : l.y == maxY) q = l;
  }
  double dx = q.x - p.x, dy = q.y - p.y;
  if (std::strcmp(argv[3], "foot") == 0) {
    double t = ((a.x - p.x) * dx + (a.y - p.y) * dy) / (dx * dx + dy * dy);
    std::printf("%ld %ld\n", o + std::lround(p.x + t * dx), o + std::lround(p.y + t * dy));
    return 0;
  }
  // The corner of the board farthest from the line.
  Point best{20, 20};
  double far = -1;
  for (Point c : {Point{20, 20}, Point{279, 20}, Point{20, 279}, Point{279, 279}}) {
    double d = std::fabs((c.x - p.x) * dy - dx * (c.y - p.y)) / std::sqrt(dx * dx + dy * dy);
    if (d > far) {
      far = d;
      best = c;
    }
  }
  std::printf("%d %d\n", o + best.x, o + best.y);
  return 0;
}
