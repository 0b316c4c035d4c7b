/*
 * Checks the window arithmetic without opening a window. ComputeLayout picks a whole scale and
 * centres the picture, and WindowToLogical turns a window position back into a pixel of the
 * 640-wide picture. The second test feeds the layouts of the first function into the second, so a
 * wrong offset or scale shows in both.
 */
#include <gtest/gtest.h>

#include "platform/backend/sdl/sdl_backend.h"

namespace {

// At 1920 x 1080 the width allows 3 and the height only 2, so 2 is used and the rest is split
// evenly: (1920 - 1280) / 2 = 320 and (1080 - 960) / 2 = 60.
TEST(SdlLayout, WholeFactorLetterboxedAtFourThirds) {
  struct Case {
    int winW, winH, logH;
    platform::Layout want;
  } cases[] = {
      {640, 480, 480, {1, 0, 0, 640, 480}},
      {1280, 960, 480, {2, 0, 0, 1280, 960}},
      {1920, 1080, 480, {2, 320, 60, 1280, 960}},
      {1920, 1440, 350, {3, 0, 0, 1920, 1440}},  // 350 lines stretched to 4:3
      {2000, 1000, 350, {2, 360, 20, 1280, 960}},
      {600, 400, 480, {1, 0, 0, 640, 480}},  // too small: scale 1, cropped
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.winW) + "x" + std::to_string(c.winH));
    platform::Layout l = platform::ComputeLayout(c.winW, c.winH, 640, c.logH);
    EXPECT_EQ(l.scale, c.want.scale);
    EXPECT_EQ(l.offX, c.want.offX);
    EXPECT_EQ(l.offY, c.want.offY);
    EXPECT_EQ(l.outW, c.want.outW);
    EXPECT_EQ(l.outH, c.want.outH);
  }
}

TEST(SdlLayout, PointerPositionsAreLogicalPixels) {
  struct Case {
    int scale, logH, wx, wy, x, y;
  } cases[] = {
      {1, 480, 0, 0, 0, 0},           {1, 480, 639, 479, 639, 479},
      {1, 480, 100, 200, 100, 200},   {2, 480, 201, 401, 100, 200},
      {2, 480, 1279, 959, 639, 479},  {3, 480, 302, 602, 100, 200},
      {3, 480, 1919, 1439, 639, 479}, {1, 350, 100, 480 - 1, 100, 349},
      {2, 350, 200, 480, 100, 175},   {3, 350, 300, 0, 100, 0},
      {3, 350, 1919, 1439, 639, 349}, {2, 480, -5, -5, 0, 0},
      {2, 480, 5000, 5000, 639, 479},  // outside: held at the edge
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("scale " + std::to_string(c.scale) + " at " + std::to_string(c.wx) + "," +
                 std::to_string(c.wy));
    // The window fits the scaled picture exactly, so both offsets are 0. With 350 lines at scale
    // 2, y 480 becomes 480 * 350 / 960 = 175.
    platform::Layout l = platform::ComputeLayout(640 * c.scale, 480 * c.scale, 640, c.logH);
    ASSERT_EQ(l.scale, c.scale);
    // No case expects -1, so a call that leaves x or y unwritten fails.
    int x = -1, y = -1;
    platform::WindowToLogical(l, 640, c.logH, c.wx, c.wy, x, y);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
  // Letterbox bands: the offset is taken off first.
  platform::Layout l = platform::ComputeLayout(1920, 1080, 640, 480);
  int x, y;
  platform::WindowToLogical(l, 640, 480, 320 + 2 * 10, 60 + 2 * 20, x, y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 20);
}

}  // namespace
