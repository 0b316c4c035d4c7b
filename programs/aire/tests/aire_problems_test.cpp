#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "maths/scratchpad.h"
#include "platform/cp437.h"
#include "programs/aire/area_problem.h"
#include "programs/aire/area_problem_view.h"

namespace {

TEST(AireNumbers, AnswersWithinAHundredth) {
  struct Case {
    const char* answer;
    double area;
    bool right;
  } cases[] = {{"12,49", 12.5, true},  {"12,48", 12.5, false},   {"12,51", 12.5, true},
               {"12,52", 12.5, false}, {"12,5 cm²", 12.5, true}, {"12,5 cm2", 12.5, false},
               {"30", 30, true},       {"", 30, false}};
  for (const Case& c : cases)
    EXPECT_EQ(AnswerMatches(NumberOfText(cp437::FromUtf8(c.answer)), c.area), c.right) << c.answer;
}

TEST(AireNumbers, VerticesOfAPolygonLine) {
  struct Case {
    std::string line;
    std::vector<std::pair<int, int>> vertices;  // the first ones, the rest stay unset
  } cases[] = {
      {"( 1,1)(5,1)(5,4)", {{1, 1}, {5, 1}, {5, 4}}},
      {"(-2,3)(4,-1)(0,0)", {{2, 3}, {4, 1}, {0, 0}}},
      {"(1,1)(5,1)(4)(5,4)", {{1, 1}, {5, 1}, {-1, 4}, {5, 4}}},
      {"(1,1) ; (2,2)  (3,3)", {{1, 1}, {2, 2}, {3, 3}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    auto v = ParseVertices(c.line);
    for (size_t i = 0; i < v.size(); ++i) {
      std::pair<int, int> want = i < c.vertices.size() ? c.vertices[i] : std::pair{-1, 0};
      EXPECT_EQ(std::pair(int(v[i].X), int(v[i].Y)), want) << c.line << " vertex " << i + 1;
    }
  }
  // More than twenty vertices: the first twenty are kept.
  std::string many;
  for (int i = 0; i < 25; ++i) many += "(" + std::to_string(i) + "," + std::to_string(i) + ")";
  auto v = ParseVertices(many);
  EXPECT_EQ(v[19].X, 19);
  AreaProblem p;
  p.Vertices = ParseVertices("(1,1)(5,1)(4)(5,4)(1,4)");
  EXPECT_EQ(DrawnVertices(p).size(), 4u);  // the third is skipped, the later ones stay
  EXPECT_EQ(TwiceShoelaceArea(p), 24);
}

TEST(AireNumbers, CtrlRShowsOneDecimal) {
  AreaProblem p;
  p.Area = 7;
  p.Vertices = ParseVertices("(1,1)(2,1)(2,2)");
  struct Case {
    double area;
    const char* text;
  } cases[] = {
      {7, "la réponse est 7.0"}, {12.5, "la réponse est 12.5"}, {0.25, "la réponse est 0.3"}};
  for (const Case& c : cases) {
    p.Area = c.area;
    AreaProblemView view(0, 0, 450, 320, 10, p, 1);
    EXPECT_EQ(view.AnswerText(), cp437::FromUtf8(c.text));
  }
}

TEST(AireSets, UnusableFilesAreSaid) {
  std::vector<std::string> good;
  for (int k = 1; k <= 10; ++k) {
    good.push_back("4");
    good.push_back("(0,0)(2,0)(2,2)(0,2)");
  }
  EXPECT_TRUE(ParseAreaSet(good, "a.air").Error.empty());
  EXPECT_EQ(ParseAreaSet(good, "a.air").Problems.size(), 10u);

  std::vector<std::string> short_(good.begin(), good.begin() + 13);
  AreaSet set = ParseAreaSet(short_, "cm2.air");
  EXPECT_TRUE(set.Problems.empty());
  EXPECT_EQ(set.Error,
            cp437::FromUtf8("Le fichier cm2.air\rne contient que 6 problème(s) complet(s) ; il "
                            "en faut 10."));
  std::vector<std::string> bad = good;
  bad[6] = "quatre";  // problem 4 has no area
  EXPECT_EQ(ParseAreaSet(bad, "x.air").Error,
            cp437::FromUtf8("Le problème 4 du fichier x.air\rest illisible (lignes 7 et 8)."));
  bad = good;
  bad[9] = "(1,1)(2,2)";  // problem 5 is no figure
  EXPECT_NE(ParseAreaSet(bad, "x.air").Error.find("5"), std::string::npos);

  set = ReadAreaSet("/nonexistent/perdu.air");
  EXPECT_TRUE(set.Problems.empty());
  EXPECT_EQ(set.Error, "Impossible d'ouvrir le fichier\rperdu.air.");
}

// Only the first 20 lines make the set: whatever follows them does not matter, however long,
// but a file far beyond any set is refused by its size, before it is read.
TEST(AireSets, TheFirstTwentyLinesMakeTheSet) {
  char tmpl[] = "/tmp/quarmelo-air-XXXXXX";
  const std::filesystem::path dir = mkdtemp(tmpl);
  const std::string name = (dir / "long.air").string();
  {
    std::ofstream out(name, std::ios::binary);
    for (int k = 1; k <= 10; ++k) out << "4\r\n(0,0)(2,0)(2,2)(0,2)\r\n";
    for (int i = 0; i < 20000; ++i) out << "remarque\r\n";
  }
  AreaSet set = ReadAreaSet(name);
  EXPECT_TRUE(set.Error.empty()) << set.Error;
  EXPECT_EQ(set.Problems.size(), 10u);

  std::filesystem::resize_file(name, uintmax_t(1) << 30);
  set = ReadAreaSet(name);
  EXPECT_TRUE(set.Problems.empty());
  EXPECT_EQ(set.Error, cp437::FromUtf8("Le fichier long.air\rest trop volumineux."));
  std::filesystem::remove_all(dir);
}

// The help speaks the scratchpad's language: its example line gives, typed in the scratchpad,
// the result it shows, and no page writes a product with "x" or a number with a comma, which the
// scratchpad does not read.
TEST(AireHelp, ShowsHowToWriteInTheScratchpad) {
  std::ifstream in(std::string(QUARMELO_SOURCE_DIR) + "/programs/aire/data/aire.hlp");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(cp437::FromUtf8(line));
  ASSERT_FALSE(lines.empty());
  const std::regex comma("[0-9],[0-9]"), times("[a-z] x [a-z0-9]");
  ScratchpadEditor pad(0, 0, 40, 5);
  int examples = 0;
  for (const std::string& line : lines) {
    const size_t at = line.find("  devient  ");
    if (at != std::string::npos) {
      std::string typed = line.substr(0, at), shown = line.substr(at + 11);
      EXPECT_NE(typed.find('*'), std::string::npos) << line;
      EXPECT_NE(typed.find('/'), std::string::npos) << line;
      EXPECT_NE(typed.find('.'), std::string::npos) << line;
      pad.AppendResult(typed);
      EXPECT_EQ(typed, shown) << line;
      ++examples;
    }
    // "12,5" may only stand as what not to write.
    if (line.find("(pas ") == std::string::npos) {
      EXPECT_FALSE(std::regex_search(line, comma)) << line;
    }
    EXPECT_FALSE(std::regex_search(line, times)) << line;
  }
  EXPECT_EQ(examples, 1);
}

// Every shipped set: ten problems whose area is the one of its polygon (shoelace formula),
// drawn inside the 12 x 12 grid.
TEST(AireSets, ShippedAreasMatchTheirPolygons) {
  for (const char* name : {"niveau1.air", "niveau2.air", "niveau3.air"}) {
    const std::string path = std::string(QUARMELO_SOURCE_DIR) + "/programs/aire/data/" + name;
    AreaSet set = ReadAreaSet(path);
    ASSERT_TRUE(set.Error.empty()) << name << ": " << set.Error;
    ASSERT_EQ(set.Problems.size(), 10u) << name;
    for (size_t k = 0; k < set.Problems.size(); ++k) {
      const AreaProblem& p = set.Problems[k];
      const long twice = TwiceShoelaceArea(p);
      EXPECT_DOUBLE_EQ(p.Area.Value(), std::labs(twice) / 2.0) << name << " problem " << k + 1;
      for (const AreaVertex& v : DrawnVertices(p)) {
        EXPECT_TRUE(v.X >= 0 && v.X <= 12 && v.Y >= 0 && v.Y <= 12) << name << " problem " << k + 1;
      }
    }
  }
}

}  // namespace
