// The shipped drawings of maisons.imm: each one serves as a model, and a pupil who draws its
// lines with the mouse on the window's board is told it is exact.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/cp437.h"
#include "programs/vuzarera/drawing_board.h"
#include "programs/vuzarera/drawing_compare.h"
#include "programs/vuzarera/drawing_exercise_view.h"
#include "programs/vuzarera/drawing_file.h"
#include "programs/vuzarera/vuzarera_app.h"
#include "tests/program_harness.h"

namespace {

DrawingFileLoad Shipped() {
  return ReadDrawingFile(std::string(QUARMELO_BIN_DIR) + "/maisons.imm");
}

TEST(Maisons, FiveDrawingsThatKeepEveryLine) {
  DrawingFileLoad load = Shipped();
  ASSERT_TRUE(load.Opened);
  ASSERT_EQ(load.Drawings.size(), 5u);
  const uint8_t grids[5] = {1, 1, 1, 0, 0}, dotted[5] = {1, 1, 0, 0, 0};
  for (size_t i = 0; i < 5; ++i) {
    ExerciseDrawing& d = *load.Drawings[i];
    SCOPED_TRACE(d.PictureName);
    EXPECT_EQ(d.Grid, grids[i]);
    EXPECT_EQ(d.Dotted, dotted[i]);
    EXPECT_LE(d.StartCount, d.Count());
    if (i < 2) {
      EXPECT_GT(d.StartCount, 0);
    }
    EXPECT_TRUE(std::filesystem::exists(std::string(QUARMELO_BIN_DIR) + "/" + d.PictureName));
    ExerciseDrawing copy(10, 10, d.Grid, d.Dotted);
    for (int k = 1; k <= d.Count(); ++k) {
      const LineSegment& s = *d.Line(k);
      copy.AddLine(s);
      // Every vertex is on the board, above its bottom line, and snaps from its pixel to itself.
      for (auto [x, y] : {std::pair{s.X1, s.Y1}, std::pair{s.X2, s.Y2}}) {
        EXPECT_GT(y.Value(), 0.5);
        EXPECT_LT(x.Value(), 30);
        EXPECT_LT(y.Value(), 36);
        Real px = std::lround(10 * x.Value()) / 10.0, py = std::lround(10 * y.Value()) / 10.0;
        SnapToBoard(d.Grid, px, py);
        EXPECT_EQ(px, x) << k;
        EXPECT_EQ(py, y) << k;
      }
    }
    NormalizeDrawing(copy);
    EXPECT_EQ(copy.Count(), d.Count());
  }
}

// Exercise 1 of maisons as a pupil plays it: the visible edges solid, the hidden ones with the
// dotted tool, Enter, the message closed; then Alt-Q and OUI.
TEST(Maisons, TheFirstExerciseIsPlayedWithTheMouse) {
  harness::Launch run;
  run.programName = "vuzarera";
  run.params = {"maisons", "ZOE"};
  run.files["ZOE.sco"] = harness::ScoreFile({"Martin", "Zoé"_cp, "CM2"}, {});
  run.pupil.Then([](harness::Pupil& p) {
    DrawingFileLoad load = Shipped();
    ASSERT_FALSE(load.Drawings.empty());
    const ExerciseDrawing& d = *load.Drawings[0];
    p.Wait(10);
    uint16_t tool = KindSolid;
    for (int k = d.StartCount + 1; k <= d.Count(); ++k) {
      const LineSegment& s = *d.Line(k);
      if (s.Kind != tool) {
        tool = s.Kind;
        p.Wait(10).Click(10 + (tool == KindSolid ? 256 : 394), 40 + 400 - 17).Wait(4);
      }
      const int x1 = 15 + int(std::lround(10 * s.X1.Value())),
                y1 = 405 - int(std::lround(10 * s.Y1.Value()));
      const int x2 = 15 + int(std::lround(10 * s.X2.Value())),
                y2 = 405 - int(std::lround(10 * s.Y2.Value()));
      p.Wait(10).Press(x1, y1).Wait(1);
      p.Script("move " + std::to_string((x1 + x2) / 2) + " " + std::to_string((y1 + y2) / 2))
          .Wait(1);
      p.Script("move " + std::to_string(x2) + " " + std::to_string(y2)).Wait(1);
      p.Release(x2, y2).Wait(1);
    }
  });
  run.pupil.Wait(4).Dump("/tmp/vuzarera_maisons1.png");
  run.pupil.Key("Enter").AwaitText("Félicitation, ton dessin est exact!").Key("Enter").Wait(4);
  run.pupil.Key("Alt-Q").AwaitDialog("Confirmation").Key("Enter");
  harness::Outcome out = harness::RunProgram([] { return std::make_unique<VuzareraApp>(5); }, run);
  harness::ExpectResult(out, "ZOE", {"MAISONS", "VUZARERA", 1, 20});
}

}  // namespace
