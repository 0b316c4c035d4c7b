/*
 * Reads figures from text and computes their images. A figure is a fixed array where X = -1 marks
 * an unset point, so drawing and measuring go through DrawnPoints, which packs the points to use.
 * ParseFigures accepts the lines only when all ten figures have an x for their first two points.
 */
#include "programs/derurod/figure_file.h"

#include <algorithm>

#include "platform/cp437.h"

Figure ParseFigureLine(const std::string& line) {
  Figure points{};
  int count = 0;  // the current point, from 1; 0 before the first "("
  int number = 0;
  auto current = [&]() -> FigurePoint* {
    // Null for count 0 or 21, so numbers before the first "(" or past the twentieth point are read
    // but stored nowhere.
    return count >= 1 && count <= kFigurePoints ? &points[size_t(count - 1)] : nullptr;
  };
  for (char c : line) {
    if (c >= '0' && c <= '9') {
      // The value stays at or below 9999 and so fits int16_t: "12345" gives 1234.
      if (number <= 999) number = number * 10 + (c - '0');
    } else if (c == '(') {
      // A point beyond the twentieth is dropped, with what follows it.
      if (count <= kFigurePoints) ++count;
      number = 0;
    } else if (c == ',') {
      if (FigurePoint* p = current()) p->X = int16_t(number);
      number = 0;
    } else if (c == ')') {
      if (FigurePoint* p = current()) p->Y = int16_t(number);
    }
  }
  return points;
}

std::vector<FigurePoint> DrawnPoints(const Figure& figure) {
  std::vector<FigurePoint> out;
  // Keeping the first two even when unset means the result is never empty, so DrawClosedLine can
  // read points[0].
  for (int i = 0; i < kFigurePoints; ++i)
    if (i < 2 || figure[size_t(i)].X >= 0) out.push_back(figure[size_t(i)]);
  return out;
}

Figure ImageOf(const Figure& figure, int kind, int vx, int vy) {
  Figure image = figure;
  for (FigurePoint& p : image) {
    if (p.X < 0) continue;
    const int x = p.X, y = p.Y;
    int ix = x, iy = y;
    switch (kind) {
      case dkHorizontal:
        iy = 18 - y;
        break;
      case dkVertical:
        ix = 18 - x;
        break;
      case dkDiagonal:
        // The axis x + y = 18 also swaps the coordinates: (2, 3) goes to (15, 16).
        ix = 18 - y;
        iy = 18 - x;
        break;
      case dkCentral:
        ix = 18 - x;
        iy = 18 - y;
        break;
      case dkTranslation:
        ix = x + vx;
        iy = y + vy;
        break;
      default:
        break;
    }
    p.X = int16_t(ix);
    p.Y = int16_t(iy);
  }
  return image;
}

std::vector<FigurePoint> DrawnImage(const Figure& figure, int kind, int vx, int vy) {
  Figure drawn{};
  const std::vector<FigurePoint> points = DrawnPoints(figure);
  std::copy(points.begin(), points.end(), drawn.begin());
  const Figure image = ImageOf(drawn, kind, vx, vy);
  // The length comes from the points before the transformation; filtering the image instead would
  // lose an x of 30 mirrored to -12.
  return std::vector<FigurePoint>(image.begin(), image.begin() + long(points.size()));
}

int16_t LargestX(const Figure& figure) {
  int16_t most = 0;
  for (const FigurePoint& p : DrawnPoints(figure)) most = std::max(most, p.X);
  return most;
}

int16_t LargestY(const Figure& figure) {
  int16_t most = 0;
  for (const FigurePoint& p : DrawnPoints(figure)) most = std::max(most, p.Y);
  return most;
}

FigureSet ParseFigures(const std::vector<std::string>& lines, const std::string& shownName) {
  FigureSet set;
  int good = 0;
  for (size_t i = 0; i < size_t(kFigureCount); ++i) {
    // A missing line reads as a figure without points, and a blank one uses up its place: an
    // eleventh line cannot make up for it.
    Figure figure = ParseFigureLine(i < lines.size() ? lines[i] : std::string());
    if (figure[0].X >= 0 && figure[1].X >= 0) ++good;
    set.Figures.push_back(figure);
  }
  if (good < kFigureCount) {
    set.Figures.clear();
    set.Error = "Le fichier "_cp + shownName + "\rdoit contenir 10 figures."_cp;
  }
  return set;
}
