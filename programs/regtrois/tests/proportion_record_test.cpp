// The ".pcr" reader on small sets: how a block is cut into its record, the comments and
// ";$k" lines, the statement's 13 lines, a block that runs short, and the files that cannot
// serve; then the sets we ship, checked as a pupil's right answer would be.
#include "programs/regtrois/proportion_record.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "programs/regtrois/proportion_table.h"
#include "programs/regtrois/proportion_view.h"
#include "shell/random.h"

namespace {

// A block: header, 4 cells, solution, statement lines.
std::vector<std::string> Block(const std::string& header, const std::string& solution = "10",
                               std::vector<std::string> statement = {"Un énoncé."}) {
  // The order matters more than the labels: the solution is the sixth line and the statement
  // starts at the seventh. With the default statement a block is seven lines long.
  std::vector<std::string> lines = {header, "c1=3", "c2=5", "c3=6", "c4=?", solution};
  lines.insert(lines.end(), statement.begin(), statement.end());
  return lines;
}

// n blocks "# image1" ... and the closing "#".
std::vector<std::string> Set(int n) {
  // Block b starts at index 7*(b-1) and has its solution five lines further, which the tests below
  // rely on to damage a chosen block. Each solution is its block's number, so a record can be
  // traced after the shuffle.
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) {
    std::vector<std::string> b = Block("# image" + std::to_string(i), std::to_string(i));
    lines.insert(lines.end(), b.begin(), b.end());
  }
  // The last block needs this line too: SetsThatCannotServe removes it and ten blocks no longer
  // count as ten.
  lines.push_back("#");
  return lines;
}

// Where the shipped sets pass kExerciseCount, this passes 0, so files of one or two blocks can be
// cut here.
BlockFile FileOf(std::vector<std::string> lines) {
  return ParseBlockFile(std::move(lines), 0, "essai.pcr");
}

}  // namespace

TEST(ProportionFile, CommentLines) {
  EXPECT_TRUE(IsCommentLine("; x"));
  EXPECT_TRUE(IsCommentLine(";"));
  EXPECT_FALSE(IsCommentLine(";$k 12"));
  EXPECT_TRUE(IsCommentLine(";$K"));  // only the lower-case k keeps a line
  EXPECT_FALSE(IsCommentLine(" ; x"));
  EXPECT_FALSE(IsCommentLine(""));
}

// The expected values show that a block is cut by position: after the header come four cells and
// the solution, whatever the lines hold. A cell loses its first three characters, so "c1=3" and
// ";$k7" give "3" and "7", while "c1=" and the shorter "c4" give an empty text. Plain comments do
// not use up a position.
TEST(ProportionFile, ABlockCutIntoItsRecord) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string picture, cell1, cell4, solution;
    std::vector<std::string> statement;  // the first lines; the others are empty
  } cases[] = {
      {"lines before the first header",
       {"; titre", "texte libre", "#", "c1=3", "c2=5", "c3=6", "c4=?", " x = 6*5/3", "Énoncé", "#"},
       "regtrois.pcx",
       "3",
       "?",
       " x = 6*5/3",
       {"Énoncé"}},
      {"a named picture with blanks",
       {"# marche ", "c1=3", "c2=5", "c3=6", "c4=?", "10", "#"},
       "marche.pcx",
       "3",
       "?",
       "10",
       {}},
      {"a header that reaches elsewhere",
       {"#..\\x", "c1=3", "c2=5", "c3=6", "c4=?", "10", "#"},
       "x.pcx",
       "3",
       "?",
       "10",
       {}},
      {"comments before the cells",
       {"#", "; un", "c1=3", ";deux", "c2=5", "c3=6", "; trois", "c4=?", "; quatre", "10", "#"},
       "regtrois.pcx",
       "3",
       "?",
       "10",
       {}},
      {"a label and nothing else",
       {"#", "c1=", "c2=5", "c3=6", "c4", "10", "#"},
       "regtrois.pcx",
       "",
       "",
       "10",
       {}},
      {";$k after the solution, \"; x\" skipped there",
       {"#", "c1=3", "c2=5", "c3=6", "c4=?", "10", "; x", ";$k premier", "", "second", "#"},
       "regtrois.pcx",
       "3",
       "?",
       "10",
       {";$k premier", "", "second"}},
      {"a block with a missing line takes the next header",
       {"#", "c1=3", "c2=5", "c3=6", "c4=?", "#", "c1=1", "#"},
       "regtrois.pcx",
       "3",
       "?",
       "#",
       {"c1=1"}},
      {";$k as a cell",
       {"#", ";$k7", "c2=5", "c3=6", "c4=?", "10", "#"},
       "regtrois.pcx",
       "7",
       "?",
       "10",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines;
    // The cases are written in UTF-8 but the reader works on CP437 lines, so the input is
    // converted here and the expected statement lines below.
    for (const std::string& l : c.lines) lines.push_back(cp437::FromUtf8(l));
    const BlockFile file = FileOf(lines);
    ASSERT_GE(file.Headers.size(), 1u);
    const ProportionRecord r = CutProportionBlock(file, 1);
    EXPECT_EQ(r.Picture, c.picture);
    EXPECT_EQ(r.Cells[0], c.cell1);
    EXPECT_EQ(r.Cells[3], c.cell4);
    EXPECT_EQ(r.Solution, c.solution);
    // Runs over the whole array, so lines the block did not supply are checked to be empty as
    // well.
    for (size_t i = 0; i < r.Statement.size(); ++i)
      EXPECT_EQ(r.Statement[i], i < c.statement.size() ? cp437::FromUtf8(c.statement[i]) : "")
          << "statement line " << i + 1;
  }
}

TEST(ProportionFile, ThirteenStatementLinesAreKept) {
  std::vector<std::string> statement;
  for (int i = 1; i <= 15; ++i) statement.push_back("ligne " + std::to_string(i));
  std::vector<std::string> lines = Block("#", "10", statement);
  std::vector<std::string> next = Block("# suivant", "20");
  lines.insert(lines.end(), next.begin(), next.end());
  lines.push_back("#");
  const BlockFile file = FileOf(lines);
  const ProportionRecord r = CutProportionBlock(file, 1);
  EXPECT_EQ(r.Statement.front(), "ligne 1");
  EXPECT_EQ(r.Statement.back(), "ligne 13");
  EXPECT_EQ(r.SolutionLine, 6);
  const ProportionRecord second = CutProportionBlock(file, 2);
  EXPECT_EQ(second.Picture, "suivant.pcx");  // the lines past 13 are not the next block's
  EXPECT_EQ(second.Solution, "20");
}

TEST(ProportionFile, ElevenHeadersPlayAllTenBlocks) {
  // A fixed seed makes the shuffle repeatable; with a free one the order 1 to 10 could come up by
  // chance and fail the last comparison.
  SetFixedSeed(3);
  Randomize();
  ClearFixedSeed();
  ProportionSet set = ParseProportionFile(Set(10), "dix.pcr");
  ASSERT_TRUE(set.Error.empty()) << set.Error;
  ASSERT_EQ(set.Records.size(), 10u);
  std::vector<std::string> solutions;
  for (const ProportionRecord& r : set.Records) solutions.push_back(r.Solution);
  // Sorting a copy keeps the playing order in solutions for the shuffle check. The comparison is
  // by number, since as text "10" would come before "2".
  std::vector<std::string> sorted = solutions;
  std::sort(sorted.begin(), sorted.end(),
            [](auto& a, auto& b) { return std::stoi(a) < std::stoi(b); });
  std::vector<std::string> all;
  for (int i = 1; i <= 10; ++i) all.push_back(std::to_string(i));
  EXPECT_EQ(sorted, all);
  EXPECT_NE(solutions, all) << "the blocks are shuffled";

  // A larger set still gives ten records, the length of a run.
  ProportionSet more = ParseProportionFile(Set(14), "plus.pcr");
  EXPECT_EQ(more.Records.size(), 10u);
}

TEST(ProportionFile, SetsThatCannotServe) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string error;  // UTF-8
  } cases[] = {
      {"9 blocks", Set(9),
       "Fichier de données non valide.\rIl faut au moins 10 exercices.\rserie.pcr"},
      {"10 blocks without the closing header",
       [] {
         std::vector<std::string> l = Set(10);
         l.pop_back();
         return l;
       }(),
       "Fichier de données non valide.\rIl faut au moins 10 exercices.\rserie.pcr"},
      {"an unreadable solution",
       [] {
         std::vector<std::string> l = Set(10);
         l[7 * 3 + 5] = "?";  // block 4's solution, line 27
         return l;
       }(),
       "Fichier de données non valide.\rSolution illisible à la ligne 27.\rserie.pcr"},
      {"a division by zero",
       [] {
         std::vector<std::string> l = Set(10);
         l[5] = " x = 6*5/0";
         return l;
       }(),
       "Fichier de données non valide.\rSolution illisible à la ligne 6.\rserie.pcr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProportionSet set = ParseProportionFile(c.lines, "serie.pcr");
    EXPECT_EQ(set.Error, cp437::FromUtf8(c.error));
    // One bad block empties the whole set, even when the blocks before it were good.
    EXPECT_TRUE(set.Records.empty());
  }
  // The message names the file without its directory.
  ProportionSet missing = LoadProportionFile("/nowhere/absent.pcr");
  EXPECT_EQ(missing.Error, "Fichier de données inaccessible.\rabsent.pcr"_cp);
}

TEST(ProportionFile, ReadWithItsLineEnds) {
  std::string text;
  for (const std::string& l : Set(10)) text += l + "\r\n";
  // 0x1A is the end-of-file character of DOS text files; the line behind it looks like a header
  // but belongs to no block. The "#" also ends the hex escape, not being a hex digit.
  text += "\x1A# après la fin\r\n";
  // The process id keeps test runs going on at the same time from sharing a file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("regtrois-" + std::to_string(getpid()) + ".pcr");
  // Binary mode writes each CR LF as given. The stream is a temporary, closed at the end of this
  // statement, so the file is complete before it is loaded.
  std::ofstream(path, std::ios::binary) << text;
  ProportionSet set = LoadProportionFile(path.string());
  // Removed before the assertions, which may leave the test early.
  std::filesystem::remove(path);
  ASSERT_TRUE(set.Error.empty()) << set.Error;
  ASSERT_EQ(set.Records.size(), 10u);
  for (const ProportionRecord& r : set.Records) {
    EXPECT_EQ(r.Cells[0], "3");  // no CR left at the end of a line
    // The file holds the bytes of this source and they are expected back unconverted: loading does
    // not change the encoding.
    EXPECT_EQ(r.Statement[0], "Un énoncé.");
  }
}

// Every block of the shipped sets: its cross product, made from the three known cells into the
// "?" one as the table makes it, is accepted by the check; its picture is beside the program.
TEST(ShippedSets, EveryBlockChecksAndShowsItsPicture) {
  for (const char* name : {"prop1.pcr", "prop2.pcr"}) {
    SCOPED_TRACE(name);
    const std::string path = std::string(QUARMELO_BIN_DIR) + "/" + name;
    std::vector<std::string> lines;
    std::string error;
    ASSERT_TRUE(ReadTextLines(path, lines, error)) << error;
    // Blocks are cut straight from the parsed file because LoadProportionFile keeps only the ten
    // it has drawn, which would leave the others of a longer set unchecked.
    const BlockFile file = ParseBlockFile(lines, kExerciseCount, name);
    ASSERT_TRUE(file.Error.empty()) << file.Error;
    EXPECT_TRUE(LoadProportionFile(path).Error.empty());
    for (int b = 1; b <= int(file.Headers.size()); ++b) {
      const ProportionRecord r = CutProportionBlock(file, b);
      SCOPED_TRACE(r.Solution);
      EXPECT_TRUE(std::filesystem::exists(std::string(QUARMELO_BIN_DIR) + "/" + r.Picture))
          << r.Picture;
      // Searches for a cell that is exactly "?"; its index plus 1 is the cell number the formula
      // needs. With cells 3, 5, 6 and "?", that is cell 4, and the formula (5)*(6) over 3 gives
      // 10.
      const auto unknown = std::find(r.Cells.begin(), r.Cells.end(), "?");
      ASSERT_NE(unknown, r.Cells.end()) << "no \"?\" cell";
      std::string numerator, denominator;
      CrossProductFormula(int(unknown - r.Cells.begin()) + 1, r.Cells, numerator, denominator);
      const CrossProductCheck check = CheckCrossProduct(r.Solution, numerator, denominator);
      EXPECT_EQ(check.Result, CrossProductCheck::Right) << numerator << " / " << denominator;
      // The lines are CP437, one byte per character, so size() is the length in characters.
      for (const std::string& line : r.Statement) EXPECT_LE(line.size(), 34u) << line;
      EXPECT_FALSE(r.Statement[0].empty());
    }
  }
}
