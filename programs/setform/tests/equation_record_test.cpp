// The ".mis" reader on small sets: how a block is cut into its record, the statement's 13
// lines, ";" lines, the files that cannot serve; the value of x from a solution line; then
// the sets we ship, whose solutions a pupil can reach.
#include "programs/setform/equation_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "maths/parser.h"
#include "platform/cp437.h"
#include "programs/setform/equation_check.h"
#include "shell/random.h"
#include "tests/temp_folder.h"

namespace {

// n blocks "# image1" ... with the solutions "x = 1" ..., and the closing "#".
std::vector<std::string> Set(int n) {
  std::vector<std::string> lines = {"Une série d'essai."};
  for (int i = 1; i <= n; ++i) {
    lines.push_back("# image" + std::to_string(i));
    lines.push_back("x = " + std::to_string(i));
    lines.push_back("Un énoncé.");
  }
  lines.push_back("#");
  return lines;
}

TEST(EquationFile, BlocksAreCutIntoRecords) {
  std::vector<std::string> lines = {
      "#", ";x = 7", "Première ligne.", ";pas un commentaire", "", "#  mon image ", "x = 2"};
  for (int k = 1; k <= 14; ++k) lines.push_back("ligne " + std::to_string(k));
  lines.push_back("#");
  const BlockFile file = ParseBlockFile(lines, 2, "essai.mis");
  ASSERT_EQ(file.Error, "");
  const EquationRecord a = CutEquationBlock(file, 1);
  EXPECT_EQ(a.Picture, "setform2.pcx");
  EXPECT_EQ(a.Solution, ";x = 7");  // a ";" line right after the header is the solution
  EXPECT_EQ(a.Statement[0], "Première ligne.");
  EXPECT_EQ(a.Statement[1], ";pas un commentaire");
  EXPECT_EQ(a.Statement[2], "");
  EXPECT_EQ(a.Statement[3], "");
  const EquationRecord b = CutEquationBlock(file, 2);
  EXPECT_EQ(b.Picture, "monimage.pcx");
  EXPECT_EQ(b.Solution, "x = 2");
  EXPECT_EQ(b.Statement[0], "ligne 1");
  EXPECT_EQ(b.Statement[12], "ligne 13");  // 13 kept; the 14th is not taken for a header
}

TEST(EquationFile, TenBlocksAreDrawnEachOnce) {
  SetFixedSeed(7);
  Randomize();
  const EquationSet set = ParseEquationFile(Set(12), "essai.mis");
  ASSERT_EQ(set.Error, "");
  ASSERT_EQ(set.Records.size(), 10u);
  std::set<std::string> seen;
  for (const EquationRecord& r : set.Records) seen.insert(r.Solution);
  EXPECT_EQ(seen.size(), 10u);
}

TEST(EquationFile, FilesThatCannotServe) {
  EquationSet shortSet = ParseEquationFile(Set(9), "court.mis");
  EXPECT_EQ(shortSet.Error,
            "Fichier de données non valide.\rIl faut au moins 10 exercices.\rcourt.mis"_cp);
  EXPECT_TRUE(shortSet.Records.empty());
  std::vector<std::string> open = Set(10);
  open.pop_back();  // without its closing header, the last block is none
  EXPECT_FALSE(ParseEquationFile(open, "ouvert.mis").Error.empty());
  EXPECT_EQ(LoadEquationFile("/nowhere/absent.mis").Error,
            "Fichier de données inaccessible.\rabsent.mis"_cp);

  TempFolder folder;
  std::string text;
  for (const std::string& l : Set(10)) text += cp437::FromUtf8(l) + "\r\n";
  std::ofstream(folder / "serie.mis", std::ios::binary) << text;
  const EquationSet read = LoadEquationFile(folder / "serie.mis");
  ASSERT_EQ(read.Error, "");
  ASSERT_EQ(read.Records.size(), 10u);
  EXPECT_EQ(read.Records[0].Statement[0], "Un énoncé."_cp);  // no CR left
}

TEST(EquationFile, TheValueOfX) {
  struct Row {
    const char* solution;
    const char* text;
    double value;
  } rows[] = {
      {"x = 12", "12", 12},    {"x = 3/4", "3/4", 0.75}, {"x = 2.5", "2.5", 2.5},
      {"x = -4", "-4", -4},    {"x=-4", "-4", -4},       {"x = - 4", "- 4", -4},
      {"x = -2+6", "-2+6", 4}, {"x = -8/2", "-8/2", -4}, {"x=12 ", "12 ", 12},
      {"-x = 5", "5", 5},  // the "-" is not next to the digit: a label's
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.solution);
    EXPECT_EQ(SolutionValueText(r.solution), r.text);
    bool failed = true;
    EXPECT_EQ(SolutionValue(r.solution, failed), Real(r.value));
    EXPECT_FALSE(failed);
  }
  bool failed = false;
  SolutionValue("x = douze", failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(ParseError(), 0);  // nothing left for the pupil's first line
}

// Every block of the shipped sets: x is worked out, its text is a final form (so writing it
// after "x=" ends the exercise), its picture is beside the program, its statement fits.
TEST(ShippedSets, EverySolutionCanBeReached) {
  for (const char* name : {"equa1.mis", "equa2.mis"}) {
    SCOPED_TRACE(name);
    const std::string path = std::string(QUARMELO_BIN_DIR) + "/" + name;
    std::vector<std::string> lines;
    std::string error;
    ASSERT_TRUE(ReadTextLines(path, lines, error)) << error;
    const BlockFile file = ParseBlockFile(lines, kExerciseCount, name);
    ASSERT_EQ(file.Error, "");
    EXPECT_GE(file.Headers.size(), 10u);
    EXPECT_EQ(LoadEquationFile(path).Error, "");
    for (int b = 1; b <= int(file.Headers.size()); ++b) {
      const EquationRecord r = CutEquationBlock(file, b);
      SCOPED_TRACE(r.Solution);
      EXPECT_EQ(r.Solution.compare(0, 4, "x = "), 0);
      bool failed = true;
      const Real x = SolutionValue(r.Solution, failed);
      EXPECT_FALSE(failed);
      EXPECT_TRUE(IsFinalValue(SolutionValueText(r.Solution)));
      // The pupil's last line, checked as the window does.
      auto symbols = NewBasicSymbolTable();
      SetVariable("X", x, symbols.get());
      int16_t points = 10, count = 0;
      EXPECT_EQ(
          CheckEquationLine("x=" + SolutionValueText(r.Solution), symbols.get(), points, count)
              .Result,
          0);
      EXPECT_TRUE(std::filesystem::exists(std::string(QUARMELO_BIN_DIR) + "/" + r.Picture));
      EXPECT_FALSE(r.Statement[0].empty());
      for (const std::string& line : r.Statement) EXPECT_LE(line.size(), 36u) << line;
    }
  }
}

}  // namespace
