// aire's problems: the polygon of one exercise with its area, and the reader of the ".air"
// sets (ten problems of two lines each: the area, then the vertices "(x,y)" in order).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "maths/number_text.h"
#include "maths/real.h"

constexpr int kProblemCount = 10;
constexpr int kMaxVertices = 20;

struct AreaVertex {
  int16_t X = -1;  // -1: a vertex the line did not give
  int16_t Y = 0;
};

struct AreaProblem {
  Real Area;
  std::array<AreaVertex, kMaxVertices> Vertices;
};

// The vertices of a polygon line: "(" starts a vertex, digits make a number, "," gives x, ")"
// gives y; other characters are ignored. Vertices past the twentieth are dropped.
std::array<AreaVertex, kMaxVertices> ParseVertices(const std::string& line);
// The vertices that are drawn: the first two, then every later one with its x.
std::vector<AreaVertex> DrawnVertices(const AreaProblem& problem);
// Twice the signed area of the drawn polygon (shoelace formula), exact in whole numbers.
long TwiceShoelaceArea(const AreaProblem& problem);

// The set read from a file: the problems in file order, or a French text saying why the file
// cannot be used (it cannot be opened, holds fewer than ten problems, or one is unreadable).
struct AreaSet {
  std::vector<AreaProblem> Problems;
  std::string Error;  // code page 437; empty when the ten problems are good
};
AreaSet ReadAreaSet(const std::string& fileName);
// The same on the lines of a file (the first 20 count).
AreaSet ParseAreaSet(const std::vector<std::string>& lines, const std::string& shownName);
