/*
 * Reads the text line by line: a "dessin" header opens a drawing, and the segment lines after it
 * go to the most recent one. The first line that fails to parse sets Error, discards the drawings
 * already read and ends the parse, so the caller never receives a partial set.
 */
#include "programs/vuzarera/drawing_description.h"

#include <sstream>

DrawingDescription ParseDrawingDescription(const std::string& text) {
  DrawingDescription out;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    out.Error = "line " + std::to_string(number) + ": " + why;
    out.Drawings.clear();
  };
  while (std::getline(lines, line)) {
    ++number;
    // Without a '#', find returns npos and the whole line is kept. Blank and comment-only lines
    // are skipped below but still counted, so error numbers match the text.
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string first;
    if (!(words >> first)) continue;
    if (first == "dessin") {
      std::string grid, picture;
      int dotted = 0, start = 0;
      if (!(words >> grid >> dotted >> start >> picture) ||
          (grid != "grille" && grid != "reseau")) {
        fail("dessin grille|reseau POINTILLES START PICTURE");
        return out;
      }
      auto d = std::make_unique<ExerciseDrawing>(10, 5, grid == "grille" ? 1 : 0, uint8_t(dotted));
      d->StartCount = int16_t(start);
      d->PictureName = picture;
      out.Drawings.push_back(std::move(d));
      continue;
    }
    if (out.Drawings.empty()) {
      fail("segment before any drawing");
      return out;
    }
    ExerciseDrawing& d = *out.Drawings.back();
    int v[4];
    std::string kind;
    // The line is read again from its start because words has already consumed the first
    // coordinate as text.
    std::istringstream all(line);
    if (!(all >> v[0] >> v[1] >> v[2] >> v[3] >> kind) ||
        (kind != "plein" && kind != "pointille")) {
      fail("x1 y1 x2 y2 plein|pointille");
      return out;
    }
    auto y = [&](int n) { return d.Grid == 1 ? Real(n) : LatticeY(n); };
    d.AddLine(LineSegment(Real(v[0]), y(v[1]), Real(v[2]), y(v[3]),
                          kind == "plein" ? KindSolid : KindDotted));
  }
  return out;
}
