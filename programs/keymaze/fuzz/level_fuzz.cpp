// libFuzzer entry: the bytes as the lines of a levels file go to the level reader, and every
// level it takes is drawn from its entrance facing each way; the same bytes as an icon file are
// decoded and drawn. Any crash or sanitizer report is a fault of the readers or the renderer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/graph/graph.h"
#include "programs/keymaze/corridor_view.h"
#include "programs/keymaze/key_icon.h"
#include "programs/keymaze/level_text.h"
#include "programs/keymaze/wall_geometry.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::freopen("/dev/null", "w", stdout);
  platform::UseHeadless();
  int d = EGA, m = EGAHi;
  InitGraph(d, m, "");
  BuildWallGeometry();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1 << 16)) return 0;
  IconBuffer icon;
  DecodeIcon(data, size, icon);
  DrawIconImage(600, 310, icon);
  // Lines as the library's reader gives them: CR, LF or CR LF end one, at most 255 kept.
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < size; ++i) {
    char c = char(data[i]);
    if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < size && data[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else if (c == 0x1A) {
      break;
    } else if (lines.back().size() < 255) {
      lines.back() += c;
    }
  }
  int16_t count = 0;
  std::string problem;
  const bool whole = CheckLevels(lines, count, problem);
  for (int16_t k : {int16_t(1), int16_t(2), count}) {
    LevelData level;
    if (!ParseLevel(lines, k, level, problem)) continue;
    if (!whole) continue;  // the program plays only a file it checked whole
    CorridorView view(10, 0, 620, 315, level, 34);
    view.CarriedKey = 'f';
    for (int turn = 0; turn < 4; ++turn) {
      view.Draw3D();
      view.Turn(1);
    }
  }
  return 0;
}
