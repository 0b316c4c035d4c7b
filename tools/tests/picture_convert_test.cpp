/*
 * Checks the converters both by direct calls and by running the built tool as a separate process.
 * Inputs are small PNGs that libpng writes into a temporary folder; results are held against
 * netpbm's decoder, a stored collection, or bytes worked out by hand. The build has to define
 * QUARMELO_PICTURES_EXE and QUARMELO_SOURCE_DIR, and pcxtoppm must be found by the shell. Tests
 * share the folder, so those that expect no output file first make sure none is left from an
 * earlier run.
 */
#include "tools/picture_convert.h"

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/temp_folder.h"

namespace {

using pictures::Indexed;

// One folder for the whole test program, removed when it ends.
std::string Temp(const std::string& name) {
  static TempFolder folder;
  return folder / name;
}

// A file that cannot be opened gives an empty vector, which the size checks of the callers then
// catch.
std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

// The first 200 columns change colour every three pixels and shift by one colour a row, which
// fills all four planes with mixed bits. The rest is colour 15, whose plane bytes of 0xFF repeat
// and need the count prefix.
Indexed Pattern(int w, int h) {
  Indexed img{w, h, {}};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.pixels.push_back(uint8_t(x < 200 ? (x / 3 + y) % 16 : 15));
  return img;
}

void WritePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = w;
  image.height = h;
  image.format = PNG_FORMAT_RGBA;
  // A failed ASSERT leaves only this helper; the test goes on and fails later, on the missing
  // picture.
  ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr));
}

// A PNG that keeps its indices: `palette` holds `count` colours, `indices` one byte a pixel.
void WriteIndexedPng(const std::string& path, int w, int h, const std::vector<uint8_t>& indices,
                     const std::vector<uint8_t>& palette) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = w;
  image.height = h;
  image.format = PNG_FORMAT_RGB_COLORMAP;
  // Three bytes a colour, so the length of `palette` alone decides how many entries the PNG
  // declares.
  image.colormap_entries = png_uint_32(palette.size() / 3);
  ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, indices.data(), 0, palette.data()));
}

// netpbm decodes what we wrote: an independent reader of the PCX layout. The pixels as RGB.
std::vector<uint8_t> DecodeWithNetpbm(const std::vector<uint8_t>& bytes, int w, int h) {
  const std::string pcx = Temp("conv.pcx"), ppm = Temp("conv.ppm");
  // The stream is a temporary, closed at the end of the statement, so the decoder started next
  // sees the complete file.
  std::ofstream(pcx, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  EXPECT_EQ(std::system(("pcxtoppm " + pcx + " > " + ppm + " 2>/dev/null").c_str()), 0);
  const auto out = ReadAll(ppm);
  std::remove(pcx.c_str());
  std::remove(ppm.c_str());
  // Guards the 20-byte slice taken for the header just below.
  if (out.size() < 20) return {};
  std::istringstream head(std::string(out.begin(), out.begin() + 20));
  std::string magic;
  int width = 0, height = 0, max = 0;
  head >> magic >> width >> height >> max;
  EXPECT_EQ(magic, "P6");
  EXPECT_EQ(width, w);
  EXPECT_EQ(height, h);
  const size_t size = size_t(w) * h * 3;
  if (width != w || height != h || out.size() < size) return {};
  // Pixels are counted back from the end of the file, so the length of the text header need not be
  // known.
  return std::vector<uint8_t>(out.end() - std::ptrdiff_t(size), out.end());
}

TEST(PictureConvert, NetpbmReadsOurPcxBackToThePixels) {
  // Long white runs past 63 bytes, bytes of C0h and more, an odd width.
  const Indexed img = Pattern(517, 6);
  const auto bytes = pictures::EncodePcx(img);
  EXPECT_EQ(bytes[1], 5);
  EXPECT_EQ(bytes[65], 4);
  // 517 pixels need 65 bytes, rounded up to 66.
  EXPECT_EQ(bytes[66] | bytes[67] << 8, 66);  // even bytes per line
  const auto rgb = DecodeWithNetpbm(bytes, 517, 6);
  ASSERT_EQ(rgb.size(), img.pixels.size() * 3);
  // Wrong channels are counted and reported once, instead of one message for each.
  int bad = 0;
  for (size_t i = 0; i < img.pixels.size(); ++i)
    for (int c = 0; c < 3; ++c) bad += rgb[3 * i + c] != pictures::kStandard[img.pixels[i]][c];
  EXPECT_EQ(bad, 0);
}

TEST(PictureConvert, IndexedPngKeepsItsIndicesAndPaletteInThePcx) {
  // 16 colours far from the standard ones, and an odd width.
  std::vector<uint8_t> palette;
  // The blue values wrap at 256 (entry 7 is 259, stored as 3), but red rises by 15 each time, so
  // no two entries are equal.
  for (int i = 0; i < 16; ++i)
    palette.insert(palette.end(), {uint8_t(10 + 15 * i), uint8_t(200 - 11 * i), uint8_t(37 * i)});
  const int w = 19, h = 3;
  std::vector<uint8_t> indices;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) indices.push_back(uint8_t((x + 5 * y) % 16));
  const std::string png = Temp("own.png"), out = Temp("own.pcx");
  WriteIndexedPng(png, w, h, indices, palette);
  const std::string exe = QUARMELO_PICTURES_EXE;
  ASSERT_EQ(std::system((exe + " pcxpal " + out + " " + png).c_str()), 0);
  const auto bytes = ReadAll(out);
  ASSERT_GE(bytes.size(), 128u);
  // The 48 header bytes from 16 to 63 hold the palette in the PNG's order, which shows that no
  // colour was matched or moved.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 16, bytes.begin() + 64), palette);
  const auto rgb = DecodeWithNetpbm(bytes, w, h);
  ASSERT_EQ(rgb.size(), indices.size() * 3);
  int bad = 0;
  for (size_t i = 0; i < indices.size(); ++i)
    for (int c = 0; c < 3; ++c) bad += rgb[3 * i + c] != palette[3 * indices[i] + c];
  EXPECT_EQ(bad, 0);
  std::remove(out.c_str());

  // A shorter palette: its entries first, the standard colours after them.
  WriteIndexedPng(png, 2, 1, {0, 1}, {1, 2, 3, 4, 5, 6});
  Indexed img;
  pictures::Palette read;
  std::string error;
  ASSERT_TRUE(pictures::ReadIndexedPng(png, img, read, error)) << error;
  EXPECT_EQ(img.pixels, (std::vector<uint8_t>{0, 1}));
  // Entry 1 is the PNG's last; entry 2 comes from the standard palette that was filled in before
  // decoding.
  EXPECT_EQ(read[1], (std::array<uint8_t, 3>{4, 5, 6}));
  EXPECT_EQ(read[2], pictures::StandardPalette()[2]);
  std::remove(png.c_str());
}

TEST(PictureConvert, OwnPaletteFormRefusesPngsWithoutASmallPalette) {
  // One input for each reason: true colour without a palette, 17 entries where 16 is the limit, a
  // file that is no PNG, and a path that does not exist. Each goes through the reader and then the
  // tool, which must fail without creating the output.
  const std::string exe = QUARMELO_PICTURES_EXE, out = Temp("refused.pcx");
  const std::string rgb = Temp("rgb.png"), wide = Temp("wide.png"), junk = Temp("junk.png");
  WritePng(rgb, 2, 1, std::vector<uint8_t>(2 * 4, 0xFF));
  WriteIndexedPng(wide, 17, 1,
                  std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                  std::vector<uint8_t>(17 * 3, 0x40));
  std::ofstream(junk) << "not a picture";
  for (const std::string& in : {rgb, wide, junk, Temp("absent.png")}) {
    Indexed img;
    pictures::Palette palette;
    std::string error;
    EXPECT_FALSE(pictures::ReadIndexedPng(in, img, palette, error)) << in;
    EXPECT_FALSE(error.empty());
    EXPECT_NE(std::system((exe + " pcxpal " + out + " " + in + " 2>/dev/null").c_str()), 0) << in;
    EXPECT_FALSE(std::ifstream(out).good()) << in;
  }
}

// Nine pixels need 2 bytes a plane, so the block is 4 + 3 * 4 * 2 + 2 = 30 bytes, the part of the
// stored file compared here.
TEST(PictureConvert, BlockMatchesTheHandWrittenCollection) {
  Indexed img{9, 3, {}};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 9; ++x) img.pixels.push_back(uint8_t((x + 2 * y) % 16));
  const auto block = pictures::EncodeBlock(img);
  const auto file = ReadAll(QUARMELO_SOURCE_DIR "/ui/tests/fixtures/three.xgf");
  ASSERT_GE(file.size(), 30u);
  EXPECT_EQ(block, std::vector<uint8_t>(file.begin(), file.begin() + 30));
}

TEST(PictureConvert, PngColoursSnapToTheStandardOnesAndTransparencyToWhite) {
  const std::vector<uint8_t> rgba = {
      0x00, 0x00, 0xA0, 0xFF,  // nearly blue
      0xFE, 0xFE, 0x50, 0xFF,  // nearly yellow
      0x12, 0x34, 0x56, 0x00,  // transparent
      0xAA, 0x55, 0x00, 0xFF,  // brown
  };
  const std::string path = Temp("snap.png");
  WritePng(path, 4, 1, rgba);
  Indexed img;
  std::string error;
  ASSERT_TRUE(pictures::ReadPng(path, img, error)) << error;
  // The near yellow is 1 + 1 + 25 = 27 away from entry 14. The third pixel would be 8, dark grey,
  // by its colour alone; alpha 0 makes it 15.
  EXPECT_EQ(img.pixels, (std::vector<uint8_t>{1, 14, 15, 6}));
  std::remove(path.c_str());

  EXPECT_FALSE(pictures::ReadPng(Temp("absent.png"), img, error));
  std::ofstream(Temp("notpng.png")) << "GIF89a";
  EXPECT_FALSE(pictures::ReadPng(Temp("notpng.png"), img, error));
  EXPECT_FALSE(error.empty());
}

TEST(PictureConvert, ToolWritesCollectionsAndRefusesBadInput) {
  const std::string a = Temp("a.png"), b = Temp("b.png"), out = Temp("two.xgf");
  WritePng(a, 9, 2, std::vector<uint8_t>(9 * 2 * 4, 0xFF));
  WritePng(b, 1, 1, {0, 0, 0, 0xFF});
  const std::string exe = QUARMELO_PICTURES_EXE;
  ASSERT_EQ(std::system((exe + " xgf " + out + " " + a + " " + b).c_str()), 0);
  // The first block has 2 rows of 4 planes of 2 bytes plus 6 bytes of framing, 22; the single
  // pixel takes 4 + 6 = 10.
  EXPECT_EQ(ReadAll(out).size(), size_t(2 * 2 * 4 + 6 + 10));
  // Removed so that finding no file after the refused run proves that run wrote none.
  std::remove(out.c_str());
  std::ofstream(Temp("bad.png")) << "not a picture";
  EXPECT_NE(std::system((exe + " pcx " + out + " " + Temp("bad.png") + " 2>/dev/null").c_str()), 0);
  EXPECT_FALSE(std::ifstream(out).good());
}

// An icon's pixels, bottom row first, their values with bits 0 and 2 swapped; transparent ones
// value 0 with their mask bit set. Other sizes than 32 x 32 are refused.
TEST(PictureConvert, IconsKeepTransparencyAndWriteIconValues) {
  const std::string png = Temp("key.png"), ico = Temp("key.ico"), wide = Temp("wide.png");
  std::vector<uint8_t> rgba(32 * 32 * 4, 0);  // all transparent
  // Sets one opaque pixel in exactly a standard colour, so the matching cannot change it.
  auto put = [&](int x, int y, int colour) {
    uint8_t* p = &rgba[size_t(4 * (32 * y + x))];
    for (int c = 0; c < 3; ++c) p[c] = pictures::kStandard[colour][c];
    p[3] = 0xFF;
  };
  put(0, 31, 4);   // red, bottom left: value 1
  put(1, 31, 9);   // light blue: value 12
  put(31, 0, 14);  // yellow, top right: value 11
  WritePng(png, 32, 32, rgba);
  const std::string exe = QUARMELO_PICTURES_EXE;
  ASSERT_EQ(std::system((exe + " ico " + ico + " " + png).c_str()), 0);
  const auto bytes = ReadAll(ico);
  ASSERT_EQ(bytes.size(), 766u);
  // The bottom row comes first in the file: value 1 in the high half, 12 in the low.
  EXPECT_EQ(bytes[126], 0x1C);
  // The top row is the last of the 32, and x = 31 is the low half of its byte 15.
  EXPECT_EQ(bytes[126 + 16 * 31 + 15], 0x0B);
  EXPECT_EQ(bytes[638], 0x3F) << "the two opaque pixels of the bottom row";
  // Only the rightmost pixel of the top row is opaque, so just the lowest mask bit is clear.
  EXPECT_EQ(bytes[638 + 4 * 31 + 3], 0xFE);
  // The second row from the bottom has no opaque pixel.
  EXPECT_EQ(bytes[638 + 4], 0xFF);
  // The colour table in icon order, blue green red: value 1 is the EGA red.
  EXPECT_EQ(bytes[62 + 4 + 2], 0xAA);
  EXPECT_EQ(bytes[62 + 4 + 0], 0x00);
  WritePng(wide, 33, 32, std::vector<uint8_t>(33 * 32 * 4, 0xFF));
  // The good icon has to go first, or the last check would find it.
  std::remove(ico.c_str());
  EXPECT_NE(std::system((exe + " ico " + ico + " " + wide + " 2>/dev/null").c_str()), 0);
  EXPECT_FALSE(std::ifstream(ico).good());
}

}  // namespace
