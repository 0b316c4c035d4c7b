/*
 * Loads pictures into SpriteImage from fixture files, from bytes in memory and from the screen,
 * then draws them on a 640 x 480 VGA page and reads the pixels back. The fixture paints the whole
 * page magenta first, so a pixel that a see-through draw leaves alone can be told from one it
 * writes. A load reports through Error, and the tests look at that before they rely on the size,
 * the pixels or a draw.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "tests/temp_folder.h"
#include "ui/sprite.h"

namespace {

const std::string kDir = QUARMELO_FIXTURES "/";

// The third image of three.xgf, as make_xgf_fixtures.py drew it.
int Third(int x, int y) {
  // Colour 15 appears only at the four corners and at (8, 1), because the formula below stops at
  // 14: (14, 1) gives 15 % 15 = 0.
  if ((x == 0 || x == 15) && (y == 0 || y == 3)) return 15;
  if (x == 8 && y == 1) return 15;
  return (x + y) % 15;
}

class SpriteImages : public ::testing::Test {
 protected:
  void SetUp() override {
    // InitGraph takes driver and mode by reference, so they have to be variables.
    int d = VGA, m = VGAHi;
    InitGraph(d, m, "");
    ASSERT_EQ(GraphResult(), grOk);
    SetFillStyle(SolidFill, Magenta);
    Bar(0, 0, GetMaxX(), GetMaxY());
  }
  void TearDown() override { CloseGraph(); }
  int At(int x, int y) { return gfx::Page(0)[y * gfx::Width() + x]; }
};

TEST_F(SpriteImages, CollectionImagesLoadByIndex) {
  // Indexes count from 1, so 0 and 4 both miss in a file of three. Size is 4 planes of whole-byte
  // rows plus 6 bytes: 9 x 3 gives 2 * 4 * 3 + 6 = 30, and 16 x 4 gives 2 * 4 * 4 + 6 = 38. A file
  // cut in its last image still yields the earlier ones.
  struct Case {
    const char* file;
    int index;
    uint16_t error;
    int w, h;
    uint32_t size;
  } cases[] = {
      {"three.xgf", 1, 0, 9, 3, 30},  // 9 pixels: 2 bytes a plane row
      {"three.xgf", 2, 0, 1, 1, 10},
      {"three.xgf", 3, 0, 16, 4, 38},
      {"three.xgf", 4, imgBadFormat, 0, 0, 0},
      {"three.xgf", 0, imgBadFormat, 0, 0, 0},
      {"cut_last.xgf", 2, 0, 1, 1, 10},
      {"cut_last.xgf", 3, imgBadFormat, 0, 0, 0},
      {"absent.xgf", 1, imgCannotOpen, 0, 0, 0},
      {"wide_32768.xgf", 1, imgBadFormat, 0, 0, 0},  // wider than a screen
  };
  for (const Case& c : cases) {
    // A new image each round, so the zeros expected after a failure are not left over from another
    // case.
    SpriteImage img;
    img.InitLoad(kDir + c.file, c.index);
    EXPECT_EQ(img.Error, c.error) << c.file << " " << c.index;
    EXPECT_EQ(img.Width, c.w) << c.file << " " << c.index;
    EXPECT_EQ(img.Height, c.h) << c.file << " " << c.index;
    EXPECT_EQ(img.Size, c.size) << c.file << " " << c.index;
    EXPECT_EQ(img.OK(), c.error == 0);
  }
  SpriteImage bad;
  bad.InitLoad(kDir + "three.xgf", 4);
  EXPECT_EQ(bad.ErrorText(), "Format du fichier image non valide."_cp);
  bad.InitLoad(kDir + "absent.xgf", 1);
  EXPECT_EQ(bad.ErrorText(), "Ouverture du fichier image impossible."_cp);
  bad.Error = 3000;
  EXPECT_EQ(bad.ErrorText(), "Erreur inconnue."_cp);
}

// A program installed deep in a teacher's folders still finds its pictures: the name is not cut.
TEST_F(SpriteImages, CollectionInAFolderLongerThanADosPathLoads) {
  namespace fs = std::filesystem;
  TempFolder temp;
  const fs::path dir = temp.Path() / "Ecole_primaire_des_Tilleuls" / "Mathematiques" /
                       "Quarmelo_version_1" / "programmes_installes";
  fs::create_directories(dir);
  const fs::path file = dir / "three.xgf";
  fs::copy_file(kDir + "three.xgf", file, fs::copy_options::overwrite_existing);
  // Guards the premise: with a shorter path the test would pass without proving anything.
  ASSERT_GT(file.string().size(), 79u);
  SpriteImage img;
  img.InitLoad(file.string(), 3);
  EXPECT_EQ(img.Error, 0);
  EXPECT_EQ(img.Width, 16);
}

TEST_F(SpriteImages, BlockClaimingMoreThanTheFileIsInvalid) {
  // A header of 65536 x 65536 pixels in a 10-byte file.
  TempFolder temp;
  const std::string path = temp / "huge.xgf";
  FILE* f = std::fopen(path.c_str(), "wb");
  // Each 16-bit field holds the size less one, so FFFFh stands for 65536.
  const unsigned char bytes[10] = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0};
  std::fwrite(bytes, 1, sizeof bytes, f);
  std::fclose(f);
  SpriteImage img;
  img.InitLoad(path, 1);
  EXPECT_EQ(img.Error, imgBadFormat);
  EXPECT_EQ(img.Image, nullptr);
}

// Larger than the screen is refused; the screen's own size loads and draws see-through. 32,768
// pixels, negative in 16 bits, once made the mask be written far past its block.
TEST_F(SpriteImages, BlocksLargerThanTheScreenAreRefused) {
  // Builds a black block whose header holds width and height less one, low byte first: 640 is
  // stored as 639 = 27Fh, bytes 7Fh and 02h.
  auto block = [](uint32_t w, uint32_t h) {
    std::vector<uint8_t> b(SpriteImage::BlockSize(w, h), 0);
    b[0] = uint8_t((w - 1) & 0xFF), b[1] = uint8_t((w - 1) >> 8);
    b[2] = uint8_t((h - 1) & 0xFF), b[3] = uint8_t((h - 1) >> 8);
    return b;
  };
  // Width and height each go one past the limit on their own, so both bounds are checked
  // separately.
  struct Case {
    uint32_t w, h;
    bool ok;
  } cases[] = {
      {640, 480, true}, {641, 1, false}, {1, 481, false}, {32768, 1, false}, {65536, 2, false}};
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = block(c.w, c.h);
    SpriteImage img;
    img.InitLoadBytes(bytes.data(), bytes.size(), 1);
    EXPECT_EQ(img.OK(), c.ok) << c.w << " x " << c.h;
    if (!img.OK()) {
      EXPECT_EQ(img.ErrorText(), "Format du fichier image non valide."_cp);
      EXPECT_EQ(img.Image, nullptr);
    }
    // Refused images are drawn too: Draw has to cope with a null Image.
    img.Draw(0, 0, 5);
  }
  EXPECT_EQ(At(639, 479), Black);  // the black 640 x 480 block, drawn see-through
}

TEST_F(SpriteImages, CopyDrawShowsThePixelsAndTransparentDrawKeepsTheBackgroundUnderWhite) {
  SpriteImage img;
  img.InitLoad(kDir + "three.xgf", 3);
  ASSERT_TRUE(img.OK());
  img.Draw(100, 50, CopyPut);
  img.Draw(200, 50, 5);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 16; ++x) {
      EXPECT_EQ(At(100 + x, 50 + y), Third(x, y)) << x << "," << y;
      // White is the see-through colour: at (0, 0) the copy shows 15 and the second picture shows
      // the magenta below it.
      const int want = Third(x, y) == 15 ? Magenta : Third(x, y);
      EXPECT_EQ(At(200 + x, 50 + y), want) << x << "," << y;
    }
  EXPECT_NE(img.Mask, nullptr);
  // Column 216 is the first one right of the 16-pixel image, so the draw must not spill over its
  // edge.
  EXPECT_EQ(At(216, 50), Magenta);
}

TEST_F(SpriteImages, CaptureRestoresTheScreenAndDrawsInTheViewport) {
  for (int x = 0; x < 30; ++x) PutPixel(40 + x, 60 + x % 5, x % 16);
  SpriteImage saved;
  saved.InitCapture(40, 60, 30, 5);
  ASSERT_TRUE(saved.OK());
  // ImageSize takes inclusive corners, so 30 x 5 pixels end at (29, 4).
  EXPECT_EQ(saved.Size, ImageSize(0, 0, 29, 4));
  SetFillStyle(SolidFill, Yellow);
  Bar(40, 60, 69, 64);
  saved.Draw(40, 60, CopyPut);
  for (int x = 0; x < 30; ++x) EXPECT_EQ(At(40 + x, 60 + x % 5), x % 16);
  SetViewPort(300, 200, 400, 300, true);
  saved.Draw(10, 10, CopyPut);
  // The full viewport has to be back before the draws at (500, 100), which would be clipped away
  // in the small one.
  SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
  for (int x = 0; x < 30; ++x) EXPECT_EQ(At(310 + x, 210 + x % 5), x % 16);
  // XOR twice leaves the screen as it was.
  saved.Draw(500, 100, XORPut);
  saved.Draw(500, 100, XORPut);
  // This point was magenta in the capture as well: 5 xor 5 gives 0 after the first draw, and 0 xor
  // 5 gives 5 again after the second.
  EXPECT_EQ(At(510, 102), Magenta);
}

}  // namespace
