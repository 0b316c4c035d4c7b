#include "programs/aire/area_problem.h"

#include <algorithm>

#include "foundation/collections.h"
#include "platform/cp437.h"

void CleanNumberText(std::string& text) {
  size_t last = text.find_last_of("0123456789");
  text.erase(last == std::string::npos ? 0 : last + 1);
  std::string out;
  for (char c : text) {
    if (c == ' ') continue;
    out += c == ',' ? '.' : c;
  }
  text = out;
}

Real NumberOfText(std::string text) {
  CleanNumberText(text);
  Real value;
  if (!Real::Parse(text, value)) return 0;
  return value;
}

std::array<AreaVertex, kMaxVertices> ParseVertices(const std::string& line) {
  std::array<AreaVertex, kMaxVertices> vertices{};
  int count = 0;  // vertices started
  int number = 0;
  for (char c : line) {
    if (c == '(') {
      ++count;
      number = 0;
    } else if (c >= '0' && c <= '9') {
      number = std::min(number * 10 + (c - '0'), 32767);  // a grid has no such size
    } else if (c == ',') {
      if (count >= 1 && count <= kMaxVertices) vertices[count - 1].X = int16_t(number);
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

// The file's name as a message box shows it: one line of the screen, so a long name keeps its
// end (the extension tells the set) behind "...".
static std::string ShownFileName(const std::string& fileName) {
  std::string shown = fileName.substr(fileName.find_last_of("/\\:") + 1);
  const size_t kMaxShown = 56;
  if (shown.size() > kMaxShown) shown = "..." + shown.substr(shown.size() - (kMaxShown - 3));
  return shown;
}

AreaSet ReadAreaSet(const std::string& fileName) {
  std::string shown = ShownFileName(fileName);
  std::unique_ptr<StringList> list = StringList::LoadLines(fileName, 2 * kProblemCount);
  if (list->Status == 3) {
    AreaSet set;
    set.Error = "Impossible d'ouvrir le fichier\r"_cp + shown + "."_cp;
    return set;
  }
  if (list->Status == 8) {
    AreaSet set;
    set.Error = "Le fichier "_cp + shown + "\rest trop volumineux."_cp;
    return set;
  }
  if (!list->OK()) {
    AreaSet set;
    set.Error = "Le fichier "_cp + shown + "\rn'a pas pu être lu."_cp;
    return set;
  }
  std::vector<std::string> lines;
  for (int i = 1; i <= std::min<int>(list->Count(), 2 * kProblemCount); ++i)
    lines.push_back(list->GetString(i));
  return ParseAreaSet(lines, shown);
}
