#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/cp437.h"
#include "platform/tests/graph_fixture.h"

using namespace graphtest;

namespace {

using Rgb = std::array<uint8_t, 3>;

// Tests read the log of texts without asking for it under the headless backend, and a real
// window keeps no log.
TEST(TextLogDefault, OnWhileTheHeadlessBackendIsCurrent) {
  Open();
  OutTextXY(0, 0, "fen\x88tre");
  EXPECT_TRUE(gfx::TextLog().empty());
  CloseGraph();
  platform::UseHeadless();
  int d = VGA, m = VGAHi;
  InitGraph(d, m, "");
  ASSERT_EQ(GraphResult(), grOk);
  OutTextXY(3, 4, "fen\x88tre");
  ASSERT_EQ(gfx::TextLog().size(), 1u);
  EXPECT_EQ(gfx::TextLog()[0].text, "fen\x88tre");
  EXPECT_EQ(gfx::TextLog()[0].anchorX, 3);
  CloseGraph();
}
using FramebufferTest = Screen;

TEST_F(FramebufferTest, DefaultColoursAreTheStandardSixteen) {
  auto c = gfx::ShownColors();
  EXPECT_EQ(c[Black], (Rgb{0, 0, 0}));
  EXPECT_EQ(c[Blue], (Rgb{0, 0, 0xAA}));
  EXPECT_EQ(c[Brown], (Rgb{0xAA, 0x55, 0}));
  EXPECT_EQ(c[LightGray], (Rgb{0xAA, 0xAA, 0xAA}));
  EXPECT_EQ(c[DarkGray], (Rgb{0x55, 0x55, 0x55}));
  EXPECT_EQ(c[Yellow], (Rgb{0xFF, 0xFF, 0x55}));
  EXPECT_EQ(c[White], (Rgb{0xFF, 0xFF, 0xFF}));
}

// Changing a register or a colour table entry recolours what is already on the screen.
TEST_F(FramebufferTest, PaletteRecoloursTheShownImage) {
  SetFillStyle(SolidFill, Red);
  Bar(0, 0, 9, 9);
  std::vector<uint32_t> shown(640 * 480);
  gfx::ShownRgb32(shown.data());
  EXPECT_EQ(shown[0], 0xFFAA0000u);
  SetPalette(Red, Blue);  // register 4 now selects colour table entry 1
  gfx::ShownRgb32(shown.data());
  EXPECT_EQ(shown[0], 0xFF0000AAu);
  SetRGBPalette(1, 63, 32, 0);
  gfx::ShownRgb32(shown.data());
  EXPECT_EQ(shown[0], 0xFFFF8200u);
  EXPECT_EQ(Px(0, 0), Red) << "the pixels keep their colour index";
  int r, g, b;
  GetRGBPalette(1, r, g, b);
  EXPECT_EQ(r * 10000 + g * 100 + b, 633200);
  EXPECT_EQ(GetPaletteRegister(Red), Blue);
  SetPalette(16, 1);
  SetPalette(0, 64);
  EXPECT_EQ(GraphResult(), grError);
  SetBkColor(Blue);
  EXPECT_EQ(gfx::ShownColors()[0], (Rgb{0xFF, 0x82, 0}))
      << "register 0 now selects the changed entry 1";
}

TEST(FramebufferEga, RegistersAreEgaColours) {
  Open(EGA, EGAHi);
  SetPalette(1, 0b111000);  // the three low-intensity guns: dark grey
  EXPECT_EQ(gfx::ShownColors()[1], (Rgb{0x55, 0x55, 0x55}));
  SetPalette(1, 0b000110);  // red and green: brown-less yellow
  EXPECT_EQ(gfx::ShownColors()[1], (Rgb{0xAA, 0xAA, 0}));
  CloseGraph();
}

TEST_F(FramebufferTest, WritePlaneReplacesOneBitAndStaysOnThePage) {
  SetFillStyle(SolidFill, 0b0101);
  Bar(0, 0, 639, 0);
  const uint8_t bits[2] = {0b10100000, 0xFF};
  gfx::WritePlane(8, 0, 1, bits, 2);  // set bit 1 of pixels 8 and 10 and 16..23, clear it elsewhere
  EXPECT_EQ(Px(8, 0), 0b0111);
  EXPECT_EQ(Px(9, 0), 0b0101);
  EXPECT_EQ(Px(10, 0), 0b0111);
  EXPECT_EQ(Px(16, 0), 0b0111);
  EXPECT_EQ(Px(24, 0), 0b0101);
  gfx::WritePlane(0, 0, 0, bits, 1);  // clearing bit 0
  EXPECT_EQ(Px(1, 0), 0b0100);
  // Outside the page: nothing written, nothing crashes.
  const uint8_t ones[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  gfx::WritePlane(624, 479, 3, ones, 4);
  EXPECT_EQ(Px(639, 479), 8);
  gfx::WritePlane(-16, 1, 3, ones, 4);
  EXPECT_EQ(Px(15, 1), 8);
  gfx::WritePlane(0, 480, 3, ones, 4);
  gfx::WritePlane(0, -1, 3, ones, 4);
  gfx::WritePlane(0, 2, 4, ones, 4);
  EXPECT_EQ(Px(0, 2), 0);
}

TEST_F(FramebufferTest, WritePlaneAtAnyOffsetWritesEachPixelItsBit) {
  // Whole bytes go 8 pixels at a time; bytes across an edge of the row pixel by pixel.
  const uint8_t bits[5] = {0b10110010, 0xFF, 0x00, 0b01011101, 0b11100001};
  for (int x : {-11, -8, -3, 0, 5, 600, 603, 608, 635}) {
    SetFillStyle(SolidFill, 0b1010);
    Bar(0, 3, 639, 3);
    gfx::WritePlane(x, 3, 2, bits, 5);
    for (int px = 0; px < 640; ++px) {
      int i = px - x;
      bool on = i >= 0 && i < 40 && ((bits[i / 8] >> (7 - i % 8)) & 1);
      int want = i >= 0 && i < 40 ? (on ? 0b1110 : 0b1010) : 0b1010;
      ASSERT_EQ(Px(px, 3), want) << "x " << x << ", pixel " << px;
    }
  }
}

TEST_F(FramebufferTest, DisplayStartShiftsThePictureAndIsBounded) {
  PutPixel(0, 2, White);
  gfx::SetDisplayStart(160);  // two rows of 80 bytes
  EXPECT_EQ(gfx::DisplayStart(), 160u);
  std::vector<uint32_t> shown(640 * 480);
  gfx::ShownRgb32(shown.data());
  EXPECT_EQ(shown[0], 0xFFFFFFFFu);
  EXPECT_EQ(shown[640 * 479], 0xFF000000u) << "past the page: black";
  gfx::SetDisplayStart(80 * 480);
  EXPECT_EQ(gfx::DisplayStart(), 160u) << "a start beyond the page is refused";
}

// Reads a PNG back through libpng: width, height and the RGB rows.
bool ReadPng(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgb) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  rgb.resize(PNG_IMAGE_SIZE(image));
  w = image.width;
  h = image.height;
  return png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) != 0;
}

// A test screen with every font: written where the build keeps its files, to be looked at.
TEST_F(FramebufferTest, DumpShowsEveryFontThroughThePalette) {
  SetFillStyle(SolidFill, White);
  Bar(0, 0, 639, 479);
  int y = 4;
  const int fonts[] = {DefaultFont, TriplexFont, SmallFont, GothicFont,
                       ScriptFont,  SimplexFont, BoldFont};
  for (int font : fonts) {
    for (int size : {1, 2, 4}) {
      SetTextStyle(font, HorizDir, size);
      SetColor(font == DefaultFont ? Blue : Black);
      const std::string t = "Vérifié: àâçéèêëîïôùûü ÉÇ n°2²"_cp;
      OutTextXY(6, y, t);
      y += TextHeight(t) + 1;
    }
  }
  SetTextStyle(TriplexFont, VertDir, 4);
  SetColor(Red);
  OutTextXY(600, 10, "Réussi"_cp);
  SetPalette(Red, Green);  // the dump goes through the palette
  const std::string path = std::string(QUARMELO_BIN_DIR) + "/../graph_fonts.png";
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  ASSERT_TRUE(platform::DumpPng(path));
  int w = 0, h = 0;
  std::vector<uint8_t> rgb;
  ASSERT_TRUE(ReadPng(path, w, h, rgb));
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  std::vector<uint32_t> shown(640 * 480);
  gfx::ShownRgb32(shown.data());
  int green = 0;
  for (int i = 0; i < 640 * 480; ++i) {
    const uint32_t c = 0xFF000000u | rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2];
    ASSERT_EQ(c, shown[i]) << "pixel " << i;
    green += c == 0xFF00AA00u;
  }
  EXPECT_GT(green, 50) << "the red text shows green";
  EXPECT_FALSE(platform::DumpPng("/nonexistent/folder/x.png"));
  EXPECT_TRUE(platform::DumpPagePng(1, path + ".page1.png"));

  // The rasteriser is integer code: the screen must match the reviewed picture exactly. A
  // missing reference is written (and the test fails, so that a person looks at it first); a
  // different screen is written beside it as -ACTUAL.png.
  const std::string golden = std::string(QUARMELO_FIXTURES) + "/graph_fonts.png";
  if (!std::filesystem::exists(golden)) {
    std::filesystem::copy_file(path, golden);
    FAIL() << "wrote " << golden << ": look at it, then commit it";
  }
  int gw = 0, gh = 0;
  std::vector<uint8_t> want;
  ASSERT_TRUE(ReadPng(golden, gw, gh, want));
  if (want != rgb) {
    std::filesystem::copy_file(path, std::string(QUARMELO_FIXTURES) + "/graph_fonts-ACTUAL.png",
                               std::filesystem::copy_options::overwrite_existing);
    ADD_FAILURE() << "the screen differs from " << golden;
  }
}

}  // namespace
