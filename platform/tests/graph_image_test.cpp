#include <cstring>
#include <vector>

#include "platform/tests/graph_fixture.h"

using namespace graphtest;

namespace {

using ImageTest = Screen;

std::vector<uint8_t> Grab(int x1, int y1, int x2, int y2) {
  std::vector<uint8_t> block(ImageSize(x1, y1, x2, y2));
  GetImage(x1, y1, x2, y2, block.data());
  return block;
}

TEST_F(ImageTest, SizeIsTheTrueSizeWithoutA64KCap) {
  struct Case {
    int w, h;
    uint32_t size;
  } cases[] = {
      {1, 1, 10}, {8, 1, 10}, {9, 1, 14}, {16, 2, 22}, {640, 480, 480 * 80 * 4 + 6},
  };
  for (auto c : cases)
    EXPECT_EQ(ImageSize(10, 10, 10 + c.w - 1, 10 + c.h - 1), c.size) << c.w << "x" << c.h;
  EXPECT_GT(ImageSize(0, 0, 639, 479), 65535u);
}

TEST_F(ImageTest, GetImageLaysOutPlaneRowsLeftmostPixelHigh) {
  // A 10 x 2 strip: row 0 holds colours 0..9, row 1 colour 15 everywhere.
  for (int x = 0; x < 10; ++x) {
    PutPixel(100 + x, 50, x);
    PutPixel(100 + x, 51, 15);
  }
  auto b = Grab(100, 50, 109, 51);
  ASSERT_EQ(b.size(), 2u * 2 * 4 + 6);
  const std::vector<uint8_t> header{9, 0, 1, 0};
  EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 4), header);
  // Bit p of colours 0..9 across the row, leftmost pixel in bit 7; pixels 8, 9 in the second byte.
  uint8_t want[4][2] = {};
  for (int x = 0; x < 10; ++x)
    for (int p = 0; p < 4; ++p)
      if ((x >> p) & 1) want[p][x / 8] |= 0x80 >> (x % 8);
  for (int k = 0; k < 4; ++k) {
    const int plane = kImagePlaneOrder[k];
    EXPECT_EQ(b[4 + 2 * k], want[plane][0]) << "plane " << plane;
    EXPECT_EQ(b[5 + 2 * k], want[plane][1]) << "plane " << plane;
    EXPECT_EQ(b[12 + 2 * k], 0xFF);
    EXPECT_EQ(b[13 + 2 * k], 0xC0) << "padding bits are 0";
  }
  EXPECT_EQ(b[20], 0);
  EXPECT_EQ(b[21], 0);
}

TEST_F(ImageTest, PutImageModesCombineWithTheScreen) {
  const uint8_t src = 0b1010, dst = 0b0110;
  struct Case {
    int mode;
    int want;
  } cases[] = {
      {CopyPut, src},      {XORPut, src ^ dst}, {OrPut, src | dst},
      {AndPut, src & dst}, {NotPut, ~src & 15},
  };
  // A 13-pixel wide image: one whole byte of pixels and a part byte with padding.
  SetFillStyle(SolidFill, src);
  Bar(0, 0, 12, 2);
  auto block = Grab(0, 0, 12, 2);
  for (auto c : cases) {
    SetFillStyle(SolidFill, dst);
    Bar(20, 20, 60, 30);
    PutImage(24, 22, block.data(), c.mode);
    for (int y = 22; y <= 24; ++y)
      for (int x = 24; x <= 36; ++x)
        ASSERT_EQ(Px(x, y), c.want) << "mode " << c.mode << " at " << x;
    // Exactly width x height pixels: the padding bits of the last byte draw nothing.
    for (int x = 20; x <= 60; ++x) {
      EXPECT_EQ(Px(x, 21), dst);
      EXPECT_EQ(Px(x, 25), dst);
    }
    for (int y = 22; y <= 24; ++y) {
      EXPECT_EQ(Px(23, y), dst);
      EXPECT_EQ(Px(37, y), dst) << "mode " << c.mode;
    }
  }
}

TEST_F(ImageTest, PaddingBitsInTheBlockAreIgnored) {
  // A hand-made 3 x 1 block whose padding bits are all set.
  std::vector<uint8_t> block{2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0};
  PutImage(10, 10, block.data(), CopyPut);
  EXPECT_EQ(Lit(), (std::vector<std::pair<int, int>>{{10, 10}, {11, 10}, {12, 10}}));
}

TEST_F(ImageTest, FullScreenSaveAndRestoreRoundTrips) {
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) PutPixel(x, y, (x * 7 + y * 3) & 15);
  std::vector<uint8_t> before(gfx::Page(0), gfx::Page(0) + 640 * 480);
  auto block = Grab(0, 0, 639, 479);
  ClearDevice();
  PutImage(0, 0, block.data(), CopyPut);
  EXPECT_EQ(0, std::memcmp(before.data(), gfx::Page(0), before.size()));
}

TEST_F(ImageTest, PutImageClipsToTheViewport) {
  SetFillStyle(SolidFill, 9);
  Bar(0, 0, 19, 19);
  auto block = Grab(0, 0, 19, 19);
  ClearDevice();
  SetViewPort(100, 100, 109, 109, true);
  PutImage(-5, -5, block.data(), CopyPut);
  PutImage(5, 5, block.data(), CopyPut);
  SetViewPort(0, 0, 639, 479, true);
  auto lit = Lit();
  EXPECT_EQ(lit.size(), 100u);
  for (auto [x, y] : lit) {
    EXPECT_TRUE(x >= 100 && x <= 109 && y >= 100 && y <= 109) << x << "," << y;
  }
  // Off the screen entirely: nothing, and no write outside the page.
  PutImage(630, 470, block.data(), CopyPut);
  PutImage(-30, -30, block.data(), CopyPut);
  EXPECT_EQ(Px(639, 479), 9);
  EXPECT_EQ(Px(0, 0), 0);
}

TEST_F(ImageTest, GetImageRelativeToViewportReadsBlackOffScreen) {
  PutPixel(0, 0, 14);
  SetViewPort(-4, 0, 100, 100, true);
  auto b = Grab(0, 0, 7, 0);  // screen x -4 .. 3
  // Screen x 0 is pixel 4 of the row; the four pixels left of the screen read as colour 0.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(b[4 + k], ((14 >> kImagePlaneOrder[k]) & 1) ? 0x08 : 0x00);
}

}  // namespace
