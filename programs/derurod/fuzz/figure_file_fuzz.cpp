// libFuzzer entry of the ".tfo" reader: the bytes as the lines of a file, then the figures read
// and their images under every kind.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "programs/derurod/figure_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 20) return 0;
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < size; ++i) {
    char c = char(data[i]);
    if (c == '\n')
      lines.emplace_back();
    else if (lines.back().size() < 255)
      lines.back() += c;
  }
  FigureSet set = ParseFigures(lines, "fuzz.tfo");
  if (set.Error.empty() != (set.Figures.size() == 10)) __builtin_trap();
  for (const Figure& figure : set.Figures) {
    const std::vector<FigurePoint> drawn = DrawnPoints(figure);
    if (drawn.size() < 2 || drawn.size() > size_t(kFigurePoints)) __builtin_trap();
    for (const FigurePoint& p : drawn)
      if (p.X < 0 || p.X > 9999 || p.Y < 0 || p.Y > 9999) __builtin_trap();
    for (int kind = dkNone; kind <= dkTranslation + 1; ++kind)
      if (DrawnImage(figure, kind, 9, 9).size() != drawn.size()) __builtin_trap();
  }
  return 0;
}
