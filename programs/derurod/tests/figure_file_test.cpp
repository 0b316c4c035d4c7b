// The ".tfo" reader, the transformations, the parameters that choose them and the names the run
// is recorded under, and the figures we ship.
#include "programs/derurod/figure_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp437.h"
#include "programs/derurod/derurod_app.h"
#include "shell/command_line.h"
#include "shell/random.h"
#include "shell/shuffle.h"
#include "tests/temp_folder.h"

namespace {

using Points = std::vector<std::pair<int, int>>;

// Plain pairs can be compared and printed by the test macros. A figure without points still gives
// two pairs (-1, 0), because DrawnPoints keeps the first two whatever they hold.
Points Given(const Figure& figure) {
  Points out;
  for (const FigurePoint& p : DrawnPoints(figure)) out.emplace_back(p.X, p.Y);
  return out;
}

std::vector<std::string> Lines(int count, const std::string& line) {
  return std::vector<std::string>(size_t(count), line);
}

TEST(FigureLine, PointsCharacterByCharacter) {
  std::string twentyOne;
  // i % 19 keeps x within 0 to 18. The twentieth point is (1,1) and the next would be (2,1), so
  // the comparison fails both if the extra point is added and if it overwrites the twentieth.
  for (int i = 1; i <= 21; ++i) twentyOne += "(" + std::to_string(i % 19) + ",1)";
  Points twenty;
  for (int i = 1; i <= 20; ++i) twenty.emplace_back(i % 19, 1);
  struct Case {
    const char* name;
    std::string line;
    Points points;
  } cases[] = {
      {"signs are lost", "(10,2)(16,2)(16,-4)", {{10, 2}, {16, 2}, {16, 4}}},
      {"blanks, zeros and words", " ( 02 , 3 )x(8,  03) coin (8,7)", {{2, 3}, {8, 3}, {8, 7}}},
      {"before the first (", "5,6) 7,(1,2)(3,4)", {{1, 2}, {3, 4}}},
      {"a 21st point", twentyOne, twenty},
      {"empty", "", {{-1, 0}, {-1, 0}}},
      {"no digits", "(,)(,)", {{0, 0}, {0, 0}}},
  };
  // In the third case the 7 before "(" is emptied by the bracket, so it does not run into the 1
  // that follows. Without digits the number is still 0 at "," and ")", which makes (0, 0) a given
  // point, unlike the -1 of an empty line.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Given(ParseFigureLine(c.line)), c.points);
  }
}

TEST(FigureFile, TenFiguresOfTwoPointsOrTheMessage) {
  // Two lines more than needed: they are ignored, not refused.
  FigureSet good = ParseFigures(Lines(12, "(1,1)(6,1)(1,5)"), "CM2.tfo");
  EXPECT_TRUE(good.Error.empty());
  EXPECT_EQ(good.Figures.size(), 10u);
  struct Case {
    const char* name;
    std::vector<std::string> lines;
  } refused[] = {
      {"seven lines", Lines(7, "(1,1)(6,1)(1,5)")},
      {"one figure of one point",
       [] {
         auto l = Lines(10, "(1,1)(6,1)");
         // The fifth figure keeps X = -1 in its second point, so only nine are good and the whole
         // set is refused, not just that figure.
         l[4] = "(1,1)";
         return l;
       }()},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    FigureSet set = ParseFigures(c.lines, "CM2.tfo");
    EXPECT_TRUE(set.Figures.empty());
    EXPECT_EQ(set.Error, "Le fichier CM2.tfo\rdoit contenir 10 figures."_cp);
  }
  TempFolder folder;
  // The file is never created in the folder, and the message names it without its path.
  EXPECT_EQ(ReadFigures(folder / "absent.tfo").Error,
            "Impossible d'ouvrir le fichier\rabsent.tfo."_cp);
}

TEST(Transformations, ImagesOfAPoint) {
  Figure f = ParseFigureLine("(2,3)(8,5)");
  struct Case {
    int kind;
    Points image;
  } cases[] = {
      {dkHorizontal, {{2, 15}, {8, 13}}},   {dkVertical, {{16, 3}, {10, 5}}},
      {dkDiagonal, {{15, 16}, {13, 10}}},   {dkCentral, {{16, 15}, {10, 13}}},
      {dkTranslation, {{5, 10}, {11, 12}}},
  };
  // The vector (3, 7) is passed for every kind, but only the translation may use it: (2, 3) goes
  // to (5, 10), while the central symmetry still gives (16, 15).
  for (const Case& c : cases) EXPECT_EQ(Given(ImageOf(f, c.kind, 3, 7)), c.image) << c.kind;
  // Index 2 is the first point the line does not give. Mirrored like the others, its -1 would
  // become 18 + 1 = 19 and pass for a real point.
  EXPECT_EQ(ImageOf(f, dkVertical)[2].X, -1);  // unset points stay unset
  // A teacher's point beyond the board keeps its place in the image's closed line.
  const std::vector<FigurePoint> far = DrawnImage(ParseFigureLine("(2,3)(30,5)(4,4)"), dkVertical);
  // Stops the test here if a point was dropped, since far[2] below would then be read past the
  // end.
  ASSERT_EQ(far.size(), 3u);
  EXPECT_EQ(far[1].X, -12);
  EXPECT_EQ(far[2].X, 14);
}

TEST(KindParameters, TheLastOptionWinsAndAFileIsNoOption) {
  TempFolder folder;
  const std::string file = folder / "cm2.tfo";
  // The unnamed stream closes at the end of the statement, so the file exists with its content
  // before KindParameter looks for it.
  std::ofstream(file) << "(1,1)(2,2)\n";
  struct Case {
    std::vector<std::string> params;
    int16_t kind;
  } cases[] = {
      {{"CM2.tfo", "/3", "ZOE"}, dkDiagonal},
      {{"/2", "/VGA", "ZOE"}, dkNone},
      {{"/7", "ZOE"}, 7},
      {{"CM2.tfo", "ZOE"}, dkNone},
      {{"/5", file, "ZOE"}, dkTranslation},
      {{"/4"}, dkNone},  // the pupil code's place
  };
  // "/VGA" after "/2" sets the kind back to 0, and "/7" comes back as 7, with no check against the
  // five kinds. Where the temporary path starts with "/", the file after "/5" would also reset the
  // kind if it were taken for an option.
  for (const Case& c : cases) {
    SetParams(c.params);
    EXPECT_EQ(KindParameter(), c.kind) << c.params[0];
  }
  // The parameters outlive the loop, so they are emptied for whatever runs next.
  SetParams({});
  // Recorded spelt as the Part gives them, in code page 437.
  EXPECT_EQ(KindProgramName(dkHorizontal), std::string("\x53\x79\x6D\x82\x74\x72\x69\x65"));
  EXPECT_EQ(KindProgramName(dkTranslation), "Isométri"_cp);
  const char* names[] = {"Horizont", "Vertical", "Diagonal", "Centrale", "Translat"};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(KindExerciseName(int16_t(k)), names[k - 1]);
}

TEST(FigureFile, NoFigureKeepsItsPlaceAfterTheShuffle) {
  TempFolder folder;
  std::ofstream out(folder / "ten.tfo");
  // The x of the first point is the line number, which lets a figure be recognised after the
  // shuffle.
  for (int i = 1; i <= 10; ++i) out << "(" << i << ",1)(" << i << ",2)\n";
  out.close();
  // A plain shuffle leaves no figure in place only about 37 times in 100, so a hundred seeds would
  // almost surely expose one.
  for (uint32_t seed = 1; seed <= 100; ++seed) {
    RandSeed = seed;
    FigureSet set = ReadFigures(folder / "ten.tfo");
    ASSERT_TRUE(set.Error.empty());
    std::vector<Figure> figures = set.Figures;
    CyclicShuffle(figures);  // as DerurodApp::ReadFigureFile
    for (int i = 0; i < 10; ++i) EXPECT_NE(figures[size_t(i)][0].X, i + 1) << seed;
  }
}

TEST(ShippedFigures, EveryImageFitsTheBoardAndLiesApartFromItsFigure) {
  FigureSet set = ReadFigures(std::string(QUARMELO_BIN_DIR) + "/figures.tfo");
  ASSERT_TRUE(set.Error.empty()) << set.Error;
  for (size_t f = 0; f < set.Figures.size(); ++f) {
    SCOPED_TRACE(f + 1);
    const Figure& figure = set.Figures[f];
    for (const auto& [x, y] : Given(figure)) {
      // With coordinates from 1 to 8, a figure lies wholly on one side of the axes at 9, and of x
      // + y = 18, since its sums reach 16 at most.
      EXPECT_GE(std::min(x, y), 1);
      EXPECT_LE(std::max(x, y), 8);
    }
    for (int kind = dkHorizontal; kind <= dkTranslation; ++kind) {
      // The largest vector a translation of this figure can get.
      const int vx = std::min(9, 18 - LargestX(figure)), vy = std::min(9, 18 - LargestY(figure));
      for (const auto& [x, y] : Given(ImageOf(figure, kind, vx, vy))) {
        EXPECT_GE(std::min(x, y), 0) << kind;
        EXPECT_LE(std::max(x, y), 18) << kind;
        // Under a symmetry the image lies beyond the axis or the centre: off the figure.
        const int beyond = kind == dkHorizontal ? y - 10
                           : kind == dkVertical ? x - 10
                           : kind == dkDiagonal ? x + y - 19
                           : kind == dkCentral  ? std::min(x, y) - 10
                                                : 0;
        // A y of 8 mirrored in y = 9 lands on 10, the nearest allowed, and gives 0 here. On the
        // diagonal, 19 is the first sum past the axis. A translation has a constant 0, so only its
        // place on the board is tested.
        EXPECT_GE(beyond, 0) << kind;
      }
    }
  }
}

}  // namespace
