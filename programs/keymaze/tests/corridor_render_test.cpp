// The perspective tables and the frames of the corridor, read off the pages of a headless EGA
// screen.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/backend/headless/headless.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "programs/keymaze/corridor_view.h"
#include "programs/keymaze/key_icon.h"
#include "programs/keymaze/level_file.h"
#include "programs/keymaze/wall_geometry.h"
#include "tests/temp_folder.h"
#include "ui/draw.h"

namespace {

TEST(WallGeometry, HalfSizesAndTheWallsStraightAhead) {
  const int a[kSlices] = {4, 6, 9, 14, 22, 34, 52, 80, 123};
  const int b[kSlices] = {6, 9, 14, 22, 34, 52, 80, 123, 189};
  const int w[kSlices] = {21, 14, 10, 7, 5, 4, 3, 2, 2};
  for (int d = 0; d < kSlices; ++d) {
    EXPECT_EQ(SliceFarHalf(d), a[d]) << d;
    EXPECT_EQ(SliceNearHalf(d), b[d]) << d;
    EXPECT_EQ(SliceWidth(d), w[d]) << d;
  }
  BuildWallGeometry();
  const struct {
    int d, x1, y1, x2, y2;
  } fronts[] = {{8, 39, 15, 285, 261}, {0, 158, 134, 166, 142}};
  for (const auto& f : fronts) {
    const auto& face = WallAt(f.d, 0).FrontFace;
    EXPECT_EQ(face[0].X, f.x1);
    EXPECT_EQ(face[0].Y, f.y1);
    EXPECT_EQ(face[2].X, f.x2);
    EXPECT_EQ(face[2].Y, f.y2);
    EXPECT_EQ(face[4].X, face[0].X);
    EXPECT_EQ(face[4].Y, face[0].Y);
  }
  // One cell to the right at the pupil's row: its near left corner is the pupil's near right.
  EXPECT_EQ(WallAt(8, 1).Floor[1].X, WallAt(8, 0).Floor[2].X);
  // The lines across the front at slice 8 stand at one and two thirds: (2 x 123 + 1) div 3.
  EXPECT_EQ(WallAt(8, 0).FrontLines[0].Y1, 15 + 82);
  EXPECT_EQ(WallAt(8, 0).FrontLines[1].Y1, 15 + 164);
  FreeWallGeometry();
}

// A level of the test's own, drawn on a headless EGA screen.
class CorridorFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::UseHeadless();
    int driver = EGA, mode = EGAHi;
    InitGraph(driver, mode, "");
    BuildWallGeometry();
    ActivePage = 0;
    FirstFrame = false;
    BothPagesPending = false;
    KeyIcon = ClearIcon();
    SmallKeyIcon = ClearIcon();
  }
  void TearDown() override {
    view.reset();
    FreeWallGeometry();
    CloseGraph();
  }

  // rows use '#' for walls.
  void Load(int n, std::initializer_list<std::string> rows, const std::string& texts = "") {
    std::string text = "1\n[1]\n" + std::to_string(n) + ":0\n";
    for (std::string r : rows) {
      for (char& c : r)
        if (c == '#') c = kWall;
      text += r + "\n";
    }
    text += texts;
    MazeFileName = folder / "test.dat";
    std::ofstream(MazeFileName, std::ios::binary) << text;
    view = std::make_unique<CorridorView>(10, 0, 620, 315, 1, 34);
    ASSERT_TRUE(view->Valid());
  }

  // The colour at (x, y) of the 3D view's port on a page.
  int At(int page, int x, int y) const {
    return gfx::Page(page)[(view->Y + 20 + y) * gfx::Width() + view->X + 20 + x];
  }

  TempFolder folder;
  std::unique_ptr<CorridorView> view;
};

TEST_F(CorridorFrames, FacingAWallOnlyItsSquareAndTheSideWallsShow) {
  Load(3, {"...", ".c.", "se."});  // the pupil in the middle of the bottom row, facing north
  view->Map[3][3] = kWall;         // the cell ahead walled up
  view->Draw3D();
  const int wall = ShadeTable[8];
  EXPECT_EQ(At(0, 162, 138), wall);
  EXPECT_EQ(At(0, 40, 16), wall);
  EXPECT_EQ(At(0, 284, 260), wall);
  EXPECT_EQ(At(0, 162, 15 + 82), ShadeTable[15]) << "the line a third down";
  EXPECT_EQ(At(0, 162, 10), ShadeTable[13]) << "sky above the wall, in a band";
  EXPECT_EQ(At(0, 162, 270), ShadeTable[4]) << "floor under it";
  // The cells either side are free: no side wall at the pupil's row, the floor shows there,
  // and beyond them the wall at the end of the side corridors.
  EXPECT_EQ(At(0, 30, 250), ShadeTable[4]);
  EXPECT_EQ(At(0, 295, 250), ShadeTable[4]);
  EXPECT_EQ(At(0, 20, 138), wall);
  EXPECT_EQ(At(0, 324, 100), ShadeTable[0]) << "the frame";
}

TEST_F(CorridorFrames, TwoRedrawsSwapTheSkyColoursAndThePageOnShow) {
  Load(3, {".c.", "...", "se."});
  const int before = GetVisualPage();
  view->RedrawFlipped();
  EXPECT_EQ(ActivePage, 1 - before);
  EXPECT_EQ(GetVisualPage(), ActivePage);
  EXPECT_EQ(At(ActivePage, 162, 30), ShadeTable[13]);
  EXPECT_EQ(At(ActivePage, 162, 10), ShadeTable[15]);
  view->RedrawFlipped();
  EXPECT_EQ(ActivePage, before);
  EXPECT_EQ(GetVisualPage(), before);
  EXPECT_EQ(At(ActivePage, 162, 30), ShadeTable[15]);
  EXPECT_EQ(At(ActivePage, 162, 10), ShadeTable[13]);
}

TEST_F(CorridorFrames, TheClosedDoorGoesAfterALeftTurnAndComesBackWhenFacingItAgain) {
  Load(3, {"...", "ec.", "s.."});
  view->Row = 4;  // on the exit, facing north, the way he came
  view->Col = 2;
  const int door = ShadeTable[9], knob = ShadeTable[13];
  view->Draw3D();
  EXPECT_EQ(At(0, 150, 200), door);
  EXPECT_EQ(At(0, 192, 176), knob);
  EXPECT_EQ(view->ExitFacing, 0);
  // Facing west, the border wall (tinted as the exit's walls are) and no door on it.
  view->Turn(-1);
  view->Draw3D();
  EXPECT_NE(At(0, 192, 176), knob);
  view->Turn(1);
  view->Draw3D();
  EXPECT_EQ(At(0, 192, 176), knob);
  EXPECT_EQ(At(0, 150, 200), door);
  // Opened, the leaf stands aside and the doorway is dark.
  view->Turn(-1);
  view->Turn(1);
  view->ExitOpen = true;
  view->Draw3D();
  EXPECT_EQ(At(0, 205, 200), ShadeTable[1]);
  EXPECT_EQ(At(0, 150, 200), door);
  EXPECT_FALSE(view->ExitOpen);
}

TEST_F(CorridorFrames, TheSmallKeyShowsWhileCarriedAndTheCellsKeyWithItsText) {
  Load(3, {"...", "...", "cse"}, "Textes\nC La cle\nC doree\n");
  SmallKeyIcon[size_t(32 * 31)] = 1;  // its top left pixel, opaque
  SmallKeyIcon[size_t(32 * 32 + 32 * 31)] = 0;
  KeyIcon[size_t(32 * 31 + 4)] = 13;
  KeyIcon[size_t(32 * 32 + 32 * 31 + 4)] = 0;
  view->Draw3D();
  EXPECT_NE(At(0, 5, 5), 1);
  view->CarriedKey = 'f';
  view->Draw3D();
  EXPECT_EQ(At(0, 5, 5), 1);
  // On the key's cell: the key and its text, centred on x 162, seen once from this side.
  view->Col = 2;
  gfx::ClearTextLog();
  view->Draw3D();
  EXPECT_EQ(At(0, 158 + 4, 134), 13);
  int found = 0;
  for (const auto& t : gfx::TextLog()) {
    if (t.text == "La cle" && t.color == ShadeTable[0]) {
      EXPECT_EQ(t.x, view->X + 20 + 162 - 4 * 6);
      EXPECT_EQ(t.y, 20 + 118);
      ++found;
    }
    if (t.text == "doree" && t.color == ShadeTable[0]) {
      EXPECT_EQ(t.y, 20 + 128);
      ++found;
    }
  }
  EXPECT_EQ(found, 2);
  EXPECT_FALSE(view->ContentVisible);
  EXPECT_EQ(view->ContentFacing, 0);
}

TEST_F(CorridorFrames, APupilInTheLastColumnOfAMapWithoutItsBorderSeesHisCorridor) {
  Load(3, {"..s", "..c", "..e"});
  ASSERT_EQ(view->Col, 4);
  view->Draw3D();
  // Two free cells ahead, then the border: its wall faces the pupil at slice 6.
  EXPECT_EQ(At(0, 162, 138), ShadeTable[9]) << "the exit's far wall, tinted";
  // The border to his right is a wall all along.
  EXPECT_EQ(At(0, 300, 60), ShadeTable[8]);
  // Facing west he looks along the bottom row, cut to its three cells.
  view->Turn(-1);
  view->Draw3D();
  EXPECT_EQ(At(0, 162, 138), ShadeTable[8]);
  EXPECT_EQ(gfx::TextLog().back().text, ".Sud . . . . . . .Ouest. . . . . . Nord.");
}

}  // namespace
