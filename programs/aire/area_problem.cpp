/*
 * Turns the lines of a data file into ten checked problems. ReadAreaSet fetches the lines and
 * ParseAreaSet takes them in pairs, area then vertices, leaving the second to ParseVertices. The
 * result is all or nothing: the first bad pair sets Error and empties the list. DrawnVertices and
 * TwiceShoelaceArea work on a problem already parsed.
 */
#include "programs/aire/area_problem.h"

#include <algorithm>

#include "foundation/collections.h"
#include "platform/cp437.h"
#include "shell/data_lines.h"

std::array<AreaVertex, kMaxVertices> ParseVertices(const std::string& line) {
  std::array<AreaVertex, kMaxVertices> vertices{};
  int count = 0;  // vertices started
  int number = 0;
  for (char c : line) {
    if (c == '(') {
      ++count;
      number = 0;
    } else if (c >= '0' && c <= '9') {
      // The cap keeps the int16_t casts below in range: 99999 becomes 32767.
      number = std::min(number * 10 + (c - '0'), 32767);  // a grid has no such size
    } else if (c == ',') {
      if (count >= 1 && count <= kMaxVertices) vertices[count - 1].X = int16_t(number);
      // Without this reset the y of "(3,1)" would be read as 31.
      number = 0;
    } else if (c == ')') {
      if (count >= 1 && count <= kMaxVertices) vertices[count - 1].Y = int16_t(number);
    }
  }
  return vertices;
}

std::vector<AreaVertex> DrawnVertices(const AreaProblem& problem) {
  std::vector<AreaVertex> out;
  for (int i = 0; i < kMaxVertices; ++i)
    if (i < 2 || problem.Vertices[i].X >= 0) out.push_back(problem.Vertices[i]);
  return out;
}

// For (0,0), (4,0), (4,3) the terms are 0, 12 and 0, so the sum is 12 for an area of 6. The
// opposite order of corners gives -12. The modulo joins the last corner to the first.
long TwiceShoelaceArea(const AreaProblem& problem) {
  std::vector<AreaVertex> v = DrawnVertices(problem);
  long sum = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    const AreaVertex& a = v[i];
    const AreaVertex& b = v[(i + 1) % v.size()];
    sum += long(a.X) * b.Y - long(b.X) * a.Y;
  }
  return sum;
}

AreaSet ParseAreaSet(const std::vector<std::string>& lines, const std::string& shownName) {
  AreaSet set;
  // Lines count from 1, as in the messages; one past the end reads as empty.
  auto line = [&](int n) { return n <= int(lines.size()) ? lines[n - 1] : std::string(); };
  for (int k = 1; k <= kProblemCount; ++k) {
    if (2 * k > int(lines.size())) {
      set.Error = "Le fichier "_cp + shownName + "\rne contient que "_cp + std::to_string(k - 1) +
                  " problème(s) complet(s) ; il en faut 10."_cp;
      break;
    }
    AreaProblem p;
    p.Area = NumberOfText(line(2 * k - 1));
    p.Vertices = ParseVertices(line(2 * k));
    int given = 0;
    for (const AreaVertex& v : p.Vertices) given += v.X >= 0;
    // A problem needs a figure of at least three corners and an area to find.
    if (!(p.Area > Real(0)) || given < 3 || p.Vertices[0].X < 0 || p.Vertices[1].X < 0) {
      set.Error = "Le problème "_cp + std::to_string(k) + " du fichier "_cp + shownName +
                  "\rest illisible (lignes "_cp + std::to_string(2 * k - 1) + " et "_cp +
                  std::to_string(2 * k) + ")."_cp;
      break;
    }
    set.Problems.push_back(p);
  }
  if (!set.Error.empty()) set.Problems.clear();
  return set;
}

AreaSet ReadAreaSet(const std::string& fileName) {
  AreaSet set;
  std::unique_ptr<StringList> list = ReadDataLines(fileName, set.Error, 2 * kProblemCount);
  // A null list ends here, with Error as ReadDataLines left it.
  if (!list) return set;
  std::vector<std::string> lines;
  for (int i = 1; i <= std::min<int>(list->Count(), 2 * kProblemCount); ++i)
    lines.push_back(list->GetString(i));
  return ParseAreaSet(lines, ShownFileName(fileName));
}
