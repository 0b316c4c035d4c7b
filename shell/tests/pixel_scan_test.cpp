// The board scan of the drawing exercises on the headless framebuffer: every pixel of the
// rectangle read once with its colour, whatever the viewport, and the "Patience" box gone again.
#include "shell/pixel_scan.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/graph/graph.h"

namespace {

std::vector<int> Screen() {
  std::vector<int> out;
  for (int y = 0; y <= GetMaxY(); ++y)
    for (int x = 0; x <= GetMaxX(); ++x) out.push_back(GetPixel(x, y));
  return out;
}

TEST(ScanScreenPixels, ReadsTheRectangleAndPutsTheBoxBack) {
  platform::UseHeadless().SetGuard(false);
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  ASSERT_EQ(GraphResult(), grOk);
  // A pattern under the box and in the scanned rectangle.
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 640; ++x) PutPixel(x, y, (x * 3 + y) % 16);
  const std::vector<int> before = Screen();
  // A viewport of a view: the scan reads screen coordinates all the same, and leaves it alone.
  SetViewPort(42, 42, 300, 300, true);
  std::map<int, long> colours;
  long visited = 0;
  ScanScreenPixels(100, 5, 120, 20, [&](int p) {
    ++colours[p];
    ++visited;
  });
  EXPECT_EQ(visited, 21 * 16);
  std::map<int, long> expected;
  for (int x = 100; x <= 120; ++x)
    for (int y = 5; y <= 20; ++y) ++expected[before[size_t(y * (GetMaxX() + 1) + x)]];
  EXPECT_EQ(colours, expected);
  ViewPortType port;
  GetViewSettings(port);
  EXPECT_EQ(port.X1, 42);
  EXPECT_EQ(port.Y2, 300);
  SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
  EXPECT_EQ(Screen(), before);
  CloseGraph();
}

}  // namespace
