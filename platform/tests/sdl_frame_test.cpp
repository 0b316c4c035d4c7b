#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/sdl/sdl_backend.h"

namespace {

constexpr int W = 32, H = 24;

mousedrv::Pointer Arrowless(int x, int y) {
  mousedrv::Pointer p{true, x, y, 0, 0, 0, {}};
  for (int r = 0; r < 16; ++r) p.masks[r] = 0xFFFF;  // keep everything, invert nothing
  return p;
}

TEST(SdlFrame, PointerIsScreenAndThenCursorMask) {
  std::vector<uint8_t> page(W * H, 5), frame;
  mousedrv::Pointer p = Arrowless(10, 8);
  p.hotX = 1, p.hotY = 2;
  p.masks[0] = 0x3FFF;       // row 0: the first two pixels cleared
  p.masks[16 + 0] = 0x6000;  // then pixels 1 and 2 inverted
  p.masks[16 + 1] = 0x8000;  // row 1: pixel 0 inverted over the picture
  platform::ComposeFrame(page.data(), W, H, 0, 0, p, frame);
  int x0 = 10 - 1, y0 = 8 - 2;
  EXPECT_EQ(frame[y0 * W + x0], 0);           // AND 0, XOR 0: black
  EXPECT_EQ(frame[y0 * W + x0 + 1], 15);      // AND 0, XOR 1: white
  EXPECT_EQ(frame[y0 * W + x0 + 2], 5 ^ 15);  // kept, then inverted
  EXPECT_EQ(frame[y0 * W + x0 + 3], 5);       // transparent
  EXPECT_EQ(frame[(y0 + 1) * W + x0], 5 ^ 15);
  EXPECT_EQ(page[y0 * W + x0], 5);  // the page itself never holds the pointer
}

TEST(SdlFrame, PointerHiddenOrOnTheOtherPageOrClipped) {
  std::vector<uint8_t> page(W * H, 3), frame;
  mousedrv::Pointer p = Arrowless(0, 0);
  for (int r = 0; r < 16; ++r) p.masks[16 + r] = 0xFFFF;  // a solid inverting square
  p.visible = false;
  platform::ComposeFrame(page.data(), W, H, 0, 0, p, frame);
  EXPECT_EQ(frame, page);
  p.visible = true, p.page = 1;
  platform::ComposeFrame(page.data(), W, H, 0, 0, p, frame);
  EXPECT_EQ(frame, page);
  p.page = 0, p.x = W - 2, p.y = H - 1, p.hotX = 4, p.hotY = 4;  // partly off the screen
  platform::ComposeFrame(page.data(), W, H, 0, 0, p, frame);
  EXPECT_EQ(frame[(H - 5) * W + (W - 6)], 3 ^ 15);
  EXPECT_EQ(frame[(H - 1) * W + (W - 1)], 3 ^ 15);
  EXPECT_EQ(frame[(H - 6) * W + (W - 6)], 3);
}

TEST(SdlFrame, DisplayStartShiftsWholeBytes) {
  std::vector<uint8_t> page(W * H), frame;
  for (int i = 0; i < W * H; ++i) page[i] = uint8_t(i % 16);
  mousedrv::Pointer p = Arrowless(0, 0);
  p.visible = false;
  uint32_t start = (W / 8) * 2 + 1;  // two rows and one byte of 8 pixels
  platform::ComposeFrame(page.data(), W, H, start, 0, p, frame);
  EXPECT_EQ(frame[0], page[2 * W + 8]);
  EXPECT_EQ(frame[W * (H - 3) - 9], page[W * H - 1]);
  EXPECT_EQ(frame[W * H - 1], 0);  // past the page: black
  platform::ComposeFrame(page.data(), W, H, 100000, 0, p, frame);
  EXPECT_EQ(frame, std::vector<uint8_t>(W * H, 0));
}

TEST(SdlFrame, ScalingRepeatsPixelsAndRowsInTheLetterbox) {
  // 640 x 350 at scale 2 in a 1300 x 1000 window: 1280 x 960 at (10, 20), rows repeated
  // 2 or 3 times so that 350 lines fill 960.
  const int w = 640, h = 350, dw = 1300, dh = 1000;
  std::vector<uint8_t> frame(w * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) frame[y * w + x] = uint8_t((x + y) % 16);
  uint32_t colors[16];
  for (int i = 0; i < 16; ++i) colors[i] = 0xFF000000u | uint32_t(i * 0x111111);
  platform::Layout l = platform::ComputeLayout(dw, dh, w, h);
  ASSERT_EQ(l.scale, 2);
  std::vector<uint32_t> dst(dw * dh, 0xDEADBEEF), row;
  platform::ScaleFrame(frame.data(), w, h, colors, l, dw, dh,
                       reinterpret_cast<uint8_t*>(dst.data()), dw * 4, row);
  auto at = [&](int x, int y) { return dst[size_t(y) * dw + x]; };
  EXPECT_EQ(at(9, 20), 0xDEADBEEFu);  // the band is left to the caller
  EXPECT_EQ(at(10, 20), colors[0]);
  EXPECT_EQ(at(11, 20), colors[0]);
  EXPECT_EQ(at(12, 20), colors[1]);
  EXPECT_EQ(at(10 + 2 * 639 + 1, 20 + 959), colors[(639 + 349) % 16]);
  EXPECT_EQ(at(10 + 1280, 20), 0xDEADBEEFu);
  int rowsOfLine1 = 0;
  for (int y = 20; y < 980; ++y) rowsOfLine1 += at(10, y) == colors[1];
  EXPECT_GE(rowsOfLine1, 2 * 22);  // lines 1, 17, 33 ... each 2 or 3 rows high
}

TEST(SdlFrame, APartOfTheFrameIsScaledIntoItsOwnPixelsOnly) {
  // What a present pushes when only a part changed: the rest of the window is left as it is.
  const int w = 64, h = 48, dw = 2 * w + 6, dh = 2 * h + 4;
  std::vector<uint8_t> frame(w * h);
  for (int i = 0; i < w * h; ++i) frame[i] = uint8_t(i * 7 % 16);
  uint32_t colors[16];
  for (int i = 0; i < 16; ++i) colors[i] = 0xFF000000u | uint32_t(i * 0x010203);
  platform::Layout l = platform::ComputeLayout(dw, dh, w, h);
  ASSERT_EQ(l.scale, 2);
  std::vector<uint32_t> whole(dw * dh, 0), part(dw * dh, 0xDEADBEEF), row;
  platform::ScaleFrame(frame.data(), w, h, colors, l, dw, dh,
                       reinterpret_cast<uint8_t*>(whole.data()), dw * 4, row);
  const int r0 = 10, r1 = 17, c0 = 5, c1 = 9;  // output rows, source columns
  platform::ScaleFrame(frame.data(), w, h, colors, l, dw, dh,
                       reinterpret_cast<uint8_t*>(part.data()), dw * 4, row, r0, r1, c0, c1);
  for (int y = 0; y < dh; ++y)
    for (int x = 0; x < dw; ++x) {
      bool inside =
          y >= l.offY + r0 && y < l.offY + r1 && x >= l.offX + 2 * c0 && x < l.offX + 2 * c1;
      ASSERT_EQ(part[y * dw + x], inside ? whole[y * dw + x] : 0xDEADBEEF) << x << "," << y;
    }
}

}  // namespace
