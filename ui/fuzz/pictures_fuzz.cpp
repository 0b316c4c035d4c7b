// libFuzzer entry: the same bytes go to the PCX reader and to the image collection walker,
// on a headless VGA screen. Any crash or sanitizer report is a fault of the readers.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/backend/headless/headless.h"
#include "platform/graph/graph.h"
#include "ui/pcx.h"
#include "ui/sprite.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::freopen("/dev/null", "w", stdout);  // the readers' messages
  platform::UseHeadless();
  int d = VGA, m = VGAHi;
  InitGraph(d, m, "");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1 << 20)) return 0;
  LoadPcxBytes(data, size, -1, -1, 0, 0, 0);
  LoadPcxBytes(data, size, 600, 470, 100, 100, -1);
  for (int index = 1; index <= 3; ++index) {
    SpriteImage img;
    img.InitLoadBytes(data, size, index);
    if (img.OK() && img.Width <= 640 && img.Height <= 480) img.Draw(-3, 470, 5);
  }
  return 0;
}
