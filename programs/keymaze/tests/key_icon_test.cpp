// The key icons: the colour table, the rows bottom first, the see-through pixels, and the
// icons the picture tool writes from our PNGs read back to the same pixels.
#include "programs/keymaze/key_icon.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/backend/headless/headless.h"
#include "platform/graph/graph.h"
#include "tests/temp_folder.h"
#include "tools/picture_convert.h"

namespace {

TEST(KeyIcon, ValuesBecomeEgaColoursWithBitsZeroAndTwoSwapped) {
  const uint8_t colours[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (uint8_t v = 0; v < 16; ++v) {
    EXPECT_EQ(IconColour(v), colours[v]) << int(v);
    EXPECT_EQ(pictures::IconValue(colours[v]), v) << "the tool writes the inverse";
  }
}

TEST(KeyIcon, TheLastStoredRowIsDrawnAtYAndSeeThroughPixelsKeepTheScreen) {
  std::vector<uint8_t> file(kIconFileBytes, 0);
  file[126] = 0x1C;            // first stored row (the bottom one): values 1 and 12
  file[126 + 16 * 31] = 0x90;  // last stored row (the top one): value 9 at its left
  file[638] = 0x20;            // bottom row, column 2 see-through
  IconBuffer icon;
  DecodeIcon(file.data(), file.size(), icon);
  EXPECT_EQ(icon[0], 4);
  EXPECT_EQ(icon[1], 9);
  EXPECT_EQ(icon[2 + 32 * 32], 15);
  EXPECT_EQ(icon[3 + 32 * 32], 0);

  platform::UseHeadless();
  int driver = EGA, mode = EGAHi;
  InitGraph(driver, mode, "");
  SetFillStyle(SolidFill, 7);
  Bar(0, 0, 100, 100);
  DrawIconImage(10, 20, icon);
  EXPECT_EQ(GetPixel(10, 51), 4);
  EXPECT_EQ(GetPixel(11, 51), 9);
  EXPECT_EQ(GetPixel(12, 51), 7) << "see-through";
  EXPECT_EQ(GetPixel(13, 51), 0) << "opaque black";
  EXPECT_EQ(GetPixel(10, 20), 12);
  // The clear icon, as a missing file leaves it, draws nothing.
  DrawIconImage(50, 50, ClearIcon());
  for (int y = 50; y < 82; ++y)
    for (int x = 50; x < 82; ++x) ASSERT_EQ(GetPixel(x, y), 7) << x << "," << y;
  CloseGraph();
}

TEST(KeyIcon, OurIconsReadBackToTheirPngs) {
  for (const char* name : {"cle", "clepte"}) {
    pictures::Indexed png;
    std::vector<uint8_t> clear;
    std::string error;
    ASSERT_TRUE(pictures::ReadPng(
        std::string(QUARMELO_SOURCE_DIR) + "/programs/keymaze/data/" + name + ".png", png, error,
        &clear))
        << error;
    IconBuffer icon = ClearIcon();
    icon[0] = 99;
    ASSERT_TRUE(ReadIconFile(icon, std::string(QUARMELO_BIN_DIR) + "/" + name + ".ico"));
    int opaque = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const size_t at = size_t(32 * (31 - y) + x), p = size_t(32 * y + x);
        EXPECT_EQ(icon[at + 32 * 32], clear[p] ? 15 : 0) << name << " " << x << "," << y;
        EXPECT_EQ(icon[at], clear[p] ? 0 : png.pixels[p]) << name << " " << x << "," << y;
        opaque += !clear[p];
      }
    EXPECT_GT(opaque, 40) << name;
    EXPECT_LT(opaque, 32 * 32 / 2) << name;
  }
  // The headers an icon viewer reads: one icon of 32 x 32 in 16 colours, its image at 22.
  std::ifstream in(std::string(QUARMELO_BIN_DIR) + "/cle.ico", std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(bytes.size(), kIconFileBytes);
  const uint8_t head[] = {0, 0, 1, 0, 1, 0, 32, 32, 16, 0, 1, 0, 4, 0, 0xE8, 2, 0, 0, 22, 0, 0, 0};
  for (size_t i = 0; i < sizeof head; ++i) EXPECT_EQ(bytes[i], head[i]) << i;
  EXPECT_EQ(bytes[22], 40);
  EXPECT_EQ(bytes[30], 64) << "colours and mask";
}

TEST(KeyIcon, AFileThatCannotBeOpenedLeavesTheBufferAlone) {
  TempFolder folder;
  IconBuffer icon = ClearIcon();
  icon[5] = 3;
  EXPECT_FALSE(ReadIconFile(icon, folder / "absent.ico"));
  EXPECT_EQ(icon[5], 3);
  // A short file reads as much as it holds, the rest as zeros.
  std::ofstream(folder / "court.ico", std::ios::binary) << std::string(127, '\x11');
  ASSERT_TRUE(ReadIconFile(icon, folder / "court.ico"));
  EXPECT_EQ(icon[0], 4);
  EXPECT_EQ(icon[1], 4);
  EXPECT_EQ(icon[2], 0);
  EXPECT_EQ(icon[32 * 32], 0) << "opaque";
}

}  // namespace
