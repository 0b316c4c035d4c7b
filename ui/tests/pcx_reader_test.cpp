/*
 * Loads PCX files into a graphics screen and compares the pixels with the formula the pictures
 * were drawn from. Open fills the screen with colour 9 first, so a pixel that still reads 9 just
 * outside a picture shows that the loader stayed within its bounds. Load wraps the loader,
 * returning the text it printed and handing back the error code by reference. The remaining tests
 * cover palettes, refused or cut-off files and reading the header rectangle.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "tests/temp_folder.h"
#include "ui/pcx.h"

namespace {

const std::string kDir = QUARMELO_FIXTURES "/";

// The pattern that make_pcx_fixtures.py drew.
int Pattern(int x, int y) {
  // Blocks of 64 by 32 pixels step through the 16 colours, and the inverted pixels break up the
  // flat areas so that a small shift shows. At (96, 50) the blocks give 1 + 1 = 2, and 35 differs
  // from 50, so it stays 2. At (0, 0) both remainders are 0 and colour 0 becomes 15.
  int c = (x / 64 + y / 32) % 16;
  if (x % 61 == y % 53) c = 15 - c;
  return c;
}

class PcxReader : public ::testing::Test {
 protected:
  void Open(int driver, int mode) {
    InitGraph(driver, mode, "");
    ASSERT_EQ(GraphResult(), grOk);
    Fill(9);
  }
  // Also runs after a test that has already closed its last screen itself.
  void TearDown() override { CloseGraph(); }
  void Fill(int colour) {
    SetFillStyle(SolidFill, colour);
    Bar(0, 0, GetMaxX(), GetMaxY());
  }
  // Reads the colour number from page 0, stored row by row, with no check of the range.
  int At(int x, int y) { return gfx::Page(0)[y * gfx::Width() + x]; }
  // Loads with standard output captured; returns what was written.
  std::string Load(const std::string& name, int16_t x, int16_t y, int16_t w, int16_t h,
                   int16_t mode, uint16_t& error) {
    ::testing::internal::CaptureStdout();
    // With x and y at -1 the picture goes to the position in its header, and a width and height of
    // 0 leave its size uncut.
    error = LoadPcx(kDir + name, x, y, w, h, mode, false, false);
    return ::testing::internal::GetCapturedStdout();
  }
  // Counts the pixels of a rectangle that differ from the pattern shifted by (dx, dy).
  int Mismatches(int x0, int y0, int w, int h, int dx, int dy) {
    int bad = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) bad += At(x, y) != Pattern(x - dx, y - dy);
    return bad;
  }
};

TEST_F(PcxReader, IndependentPicturesDecodeToTheirPixels) {
  uint16_t err;
  Open(VGA, VGAHi);
  EXPECT_EQ(Load("pattern_640x480.pcx", -1, -1, 0, 0, 0, err), "");
  EXPECT_EQ(err, 0);
  EXPECT_EQ(Mismatches(0, 0, 640, 480, 0, 0), 0);
  CloseGraph();

  // An EGA screen takes the 16-colour picture only when the caller names the EGA mode.
  Open(EGA, EGAHi);
  EXPECT_EQ(Load("pattern_640x350.pcx", -1, -1, 0, 0, 0x10, err), "");
  EXPECT_EQ(err, 0);
  EXPECT_EQ(Mismatches(0, 0, 640, 350, 0, 0), 0);
}

TEST_F(PcxReader, OddLinePictureLandsAtItsHeaderPosition) {
  uint16_t err;
  Open(VGA, VGAHi);
  Load("pattern_40x40_at_96_50.pcx", -1, -1, 0, 0, 0, err);
  ASSERT_EQ(err, 0);
  EXPECT_EQ(Mismatches(96, 50, 40, 40, 96, 50), 0);
  // Nothing around it changed.
  EXPECT_EQ(At(95, 50), 9);
  // The picture covers x 96 to 135 and y 50 to 89, so 136 and 90 are the first positions past it.
  EXPECT_EQ(At(136, 50), 9);
  EXPECT_EQ(At(96, 49), 9);
  EXPECT_EQ(At(96, 90), 9);
}

TEST_F(PcxReader, WindowCutsWidthToWholeBytesAndHeight) {
  uint16_t err;
  Open(VGA, VGAHi);
  // x 13 is used as byte 1 (pixel 8); 20 pixels wide becomes 3 bytes, the last 4 cleared.
  Load("pattern_640x480.pcx", 13, 100, 20, 10, 0, err);
  ASSERT_EQ(err, 0);
  // The window shows the picture from its own top left corner, so the shift is the place where it
  // lands: 13 / 8 = 1, times 8, is x 8.
  EXPECT_EQ(Mismatches(8, 100, 20, 10, 8, 100), 0);
  for (int x = 28; x < 32; ++x) EXPECT_EQ(At(x, 105), 0) << x;
  EXPECT_EQ(At(32, 105), 9);
  EXPECT_EQ(At(7, 105), 9);
  EXPECT_EQ(At(10, 99), 9);
  EXPECT_EQ(At(10, 110), 9);
}

TEST_F(PcxReader, PicturePastTheEdgesIsCutAtTheScreen) {
  uint16_t err;
  Open(VGA, VGAHi);
  Load("pattern_640x480.pcx", 600, 450, 0, 0, 0, err);
  ASSERT_EQ(err, 0);
  // From (600, 450) the screen has room for 640 - 600 = 40 columns and 480 - 450 = 30 rows.
  EXPECT_EQ(Mismatches(600, 450, 40, 30, 600, 450), 0);
  EXPECT_EQ(At(599, 479), 9);
  // A window larger than the picture is cut to the picture.
  Fill(9);
  Load("pattern_40x40_at_96_50.pcx", 0, 0, 200, 200, 0, err);
  ASSERT_EQ(err, 0);
  EXPECT_EQ(Mismatches(0, 0, 40, 40, 0, 0), 0);
  EXPECT_EQ(At(48, 10), 9);
  EXPECT_EQ(At(10, 40), 9);
}

TEST_F(PcxReader, PictureStartingLeftOfTheScreenShowsItsVisiblePart) {
  uint16_t err;
  Open(VGA, VGAHi);
  Load("left_of_screen.pcx", -1, -1, 0, 0, 0, err);
  ASSERT_EQ(err, 0);
  // The picture starts at x -16, so screen column 0 shows its column 16 and 40 - 16 = 24 columns
  // remain.
  EXPECT_EQ(Mismatches(0, 50, 24, 40, -16, 50), 0);
  EXPECT_EQ(At(24, 50), 9);
}

TEST_F(PcxReader, VersionFivePaletteSetsColourTableVersionThreeLeavesIt) {
  uint16_t err;
  Open(VGA, VGAHi);
  // Entry 4 is spoiled on purpose, both its colour and its register, so that a load which sets the
  // palette can be told from one that leaves it.
  SetRGBPalette(4, 1, 2, 3);
  SetPalette(4, 7);
  Load("pattern_40x40_at_96_50.pcx", -1, -1, 0, 0, 0, err);
  ASSERT_EQ(err, 0);
  int r, g, b;
  GetRGBPalette(4, r, g, b);
  EXPECT_EQ(GetPaletteRegister(4), 4);
  // The file holds 8 bits for each colour part and the palette takes 6: 170 >> 2 = 42.
  EXPECT_EQ(r, 0xAA >> 2);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(b, 0);

  std::ifstream in(kDir + "pattern_40x40_at_96_50.pcx", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // Byte 1 of a PCX header is the version. The rest stays the same, palette included, so the
  // version alone makes the difference.
  bytes[1] = 3;
  TempFolder temp;
  const std::string v3 = temp / "v3.pcx";
  // The unnamed stream is destroyed at the end of this statement, which writes out and closes the
  // file before it is loaded.
  std::ofstream(v3, std::ios::binary) << bytes;
  SetRGBPalette(4, 1, 2, 3);
  SetPalette(4, 7);
  // Load puts kDir in front of the name, so a file in the temporary folder needs a direct call.
  ASSERT_EQ(LoadPcx(v3, -1, -1, 0, 0, 0, false, false), 0);
  GetRGBPalette(4, r, g, b);
  EXPECT_EQ(GetPaletteRegister(4), 7);
  EXPECT_EQ(r, 1);
}

TEST_F(PcxReader, EgaPaletteRegistersUseTheEgaBitLayout) {
  uint16_t err;
  Open(EGA, EGAHi);
  Load("pattern_640x350.pcx", -1, -1, 0, 0, 0x10, err);
  ASSERT_EQ(err, 0);
  // The standard colours come back as the standard EGA registers.
  const int expected[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(GetPaletteRegister(i), expected[i]) << i;
}

TEST_F(PcxReader, RefusedPicturesSayWhyAndDrawNothing) {
  const std::string format =
      cp437::ToUtf8(
          "Format de fichier PCX non reconnu\nModes CGA, EGA, VGA ou MCGA seuls acceptés."_cp) +
      "\n";
  const std::string mode = "Le mode vidéo utilisé ne convient pas.\n";
  // driver and gmode choose the screen that is opened, mode is what the loader is told, so the two
  // can disagree.
  struct Case {
    const char* file;
    int driver, gmode;
    int16_t mode;
    uint16_t error;
    std::string text;
  } cases[] = {
      {"pattern_640x480.pcx", EGA, EGAHi, 0, pcxWrongMode, mode},  // 16 colours ask for VGA
      {"ramp_256.pcx", VGA, VGAHi, 0, pcxWrongMode, mode},         // 256 colours: MCGA only
      {"pattern_640x350.pcx", VGA, VGAHi, 0x10, pcxWrongMode, mode},
      {"pattern_640x480.pcx", VGA, VGAHi, 0x55, pcxBadFormat, format},
      {"eight_planes.pcx", VGA, VGAHi, 0, pcxBadFormat, format},
      {"tiny.pcx", VGA, VGAHi, 0, pcxBadFormat, format},
      {"huge_line.pcx", VGA, VGAHi, 0, pcxBadFormat, format},
      {"negative_window.pcx", VGA, VGAHi, 0, pcxBadFormat, format},
      {"short_lines.pcx", VGA, VGAHi, 0, pcxBadFormat, format},
      {"absent.pcx", VGA, VGAHi, 0, pcxStreamError,
       "Erreur à l'initialisation. Fichier non trouvé.\n"},
  };
  for (const Case& c : cases) {
    Open(c.driver, c.gmode);
    uint16_t err;
    EXPECT_EQ(Load(c.file, -1, -1, 0, 0, c.mode, err), c.text) << c.file;
    EXPECT_EQ(err, c.error) << c.file;
    bool untouched = true;
    // A sample of the pixels is enough here, and the loops stop at the first row with a change.
    for (int y = 0; y < gfx::Height() && untouched; y += 7)
      for (int x = 0; x < 640; x += 5) untouched = untouched && At(x, y) == 9;
    EXPECT_TRUE(untouched) << c.file;
    CloseGraph();
  }
}

TEST_F(PcxReader, TruncatedPictureDrawsWhatItHoldsThenStops) {
  uint16_t err;
  Open(VGA, VGAHi);
  const std::string out = Load("truncated.pcx", -1, -1, 0, 0, 0, err);
  // A missing file gives the same code; the printed text tells the two apart.
  EXPECT_EQ(err, pcxStreamError);
  EXPECT_EQ(out, "Erreur en cours d'utilisation. Erreur de lecture.\n");
  EXPECT_EQ(Mismatches(0, 0, 640, 4, 0, 0), 0);  // the first lines are in the file
  EXPECT_EQ(At(0, 479), 9);
}

TEST_F(PcxReader, ShowPcxUsesTheCurrentModeAndTheTopLeftCorner) {
  Open(VGA, VGAHi);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(ShowPcx(kDir + "pattern_40x40_at_96_50.pcx"), 0);
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(Mismatches(0, 0, 40, 40, 0, 0), 0);
  // The header position is ignored, and (96, 50) lies outside the 40 by 40 pixels at the corner.
  EXPECT_EQ(At(96, 50), 9);
}

TEST(PcxWindow, HeaderRectangleIsRead) {
  int16_t x0, y0, x1, y1;
  ASSERT_TRUE(ReadPcxWindow(kDir + "pattern_40x40_at_96_50.pcx", x0, y0, x1, y1));
  EXPECT_EQ(x0, 96);
  EXPECT_EQ(y0, 50);
  // The right and bottom edges are inclusive: 96 + 40 - 1 = 135 and 50 + 40 - 1 = 89.
  EXPECT_EQ(x1, 135);
  EXPECT_EQ(y1, 89);
  EXPECT_FALSE(ReadPcxWindow(kDir + "tiny.pcx", x0, y0, x1, y1));
  EXPECT_FALSE(ReadPcxWindow(kDir + "absent.pcx", x0, y0, x1, y1));
}

}  // namespace
