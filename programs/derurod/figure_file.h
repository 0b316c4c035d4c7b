// derurod's figures and transformations, and the reader of the ".tfo" figure files.
//
// A figure file holds one figure a line, as points "(x,y)" in grid units, for example
// "(2,3)(8,3)(8,7)(2,7)"; the board shows the coordinates 0 to 18.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kFigureCount = 10;
constexpr int kFigurePoints = 20;

struct FigurePoint {
  int16_t X = -1;  // -1: a point the line did not give
  int16_t Y = 0;
};
using Figure = std::array<FigurePoint, kFigurePoints>;

// The transformation a run practises: the symmetries in y = 9, x = 9, x + y = 18 and the
// centre (9, 9), and the translation by the vector AB; 0 while none is chosen.
enum DerurodrmKind : int16_t {
  dkNone = 0,
  dkHorizontal = 1,
  dkVertical = 2,
  dkDiagonal = 3,
  dkCentral = 4,
  dkTranslation = 5,
};

// The points of a line, character by character: "(" starts the next point (at most 20) and
// empties the number, a digit is appended to it, "," gives the current point its x and empties
// it, ")" gives it its y; every other character (spaces, minus signs) is skipped. Nothing counts
// before the first "(", and a number stops growing past 999.
Figure ParseFigureLine(const std::string& line);
// The points of a figure that are drawn: the first two, then every later one with its x.
std::vector<FigurePoint> DrawnPoints(const Figure& figure);
// The image of the figure under the kind (the translation by (vx, vy)); unset points stay unset.
Figure ImageOf(const Figure& figure, int kind, int vx = 0, int vy = 0);
// The images of the figure's drawn points, in order: a point far off the board keeps its place
// in the closed line even where its image has a negative x.
std::vector<FigurePoint> DrawnImage(const Figure& figure, int kind, int vx = 0, int vy = 0);
// The largest x and y of the figure's drawn points (0 for none).
int16_t LargestX(const Figure& figure);
int16_t LargestY(const Figure& figure);

// The figures read from a file, in file order, or a French text saying why the file cannot be
// used (it cannot be opened or read, or holds fewer than ten figures of two points).
struct FigureSet {
  std::vector<Figure> Figures;
  std::string Error;  // code page 437; empty when the ten figures are good
};
// The ten figures on the first ten lines of a file (the from-memory entry; ReadFigures in
// derurod_app.h reads a file); further lines are ignored.
FigureSet ParseFigures(const std::vector<std::string>& lines, const std::string& shownName);
