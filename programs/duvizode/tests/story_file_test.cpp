// The ".chp" reader on its own lines and on files, the shuffle of the stories, and the shipped
// stories: each journey recomputed from the legs its text tells, and each line fits the panel.
#include "programs/duvizode/story_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/duvizode/duvizode_app.h"
#include "shell/random.h"
#include "shell/shuffle.h"
#include "tests/headless_screen.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::pair<int, int>> Given(const Journey& j) {
  std::vector<std::pair<int, int>> out;
  for (const JourneyPoint& p : j)
    if (p.X >= 0) out.emplace_back(p.X, p.Y);
  return out;
}

using Points = std::vector<std::pair<int, int>>;

// Ten stories: `first` then nine of two points with one line each.
std::vector<std::string> TenStories(std::vector<std::string> first, int from = 2) {
  for (int s = from; s <= 10; ++s) {
    first.push_back("#(0," + std::to_string(s) + ";24," + std::to_string(s) + ";)");
    first.push_back("Histoire " + std::to_string(s));
  }
  return first;
}

}  // namespace

TEST(PointsLine, CharacterByCharacter) {
  struct Case {
    const char* line;
    Points points;
  } cases[] = {
      {"(0,0;6,4;12,4;18,0;)", {{0, 0}, {6, 4}, {12, 4}, {18, 0}}},
      {"#(0,2;24,2;)", {{0, 2}, {24, 2}}},
      // The last y, followed by ")", is lost: it keeps its former 0.
      {"(0,0;6,4)", {{0, 0}, {6, 0}}},
      {"( 0 , 3 ; 06 , 004 ; )", {{0, 3}, {6, 4}}},  // blanks and leading zeros
      {"", {}},
      {"pas de points", {}},
      // Nothing counts before the first "(": no point 0, no shift of the points.
      {"7,8;(1,2;3,4;)", {{1, 2}, {3, 4}}},
      // A number stops growing past 999.
      {"(123456,1;)", {{1234, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Given(ParsePointsLine(c.line)), c.points);
  }
}

TEST(PointsLine, TwentyPointsWithTheirFinalSemicolonAndNoMore) {
  std::string line = "(";
  Points want;
  for (int i = 0; i < 22; ++i) {
    line += std::to_string(i) + "," + std::to_string(i % 5) + ";";
    if (i < 20) want.emplace_back(i, i % 5);
  }
  EXPECT_EQ(Given(ParsePointsLine(line + ")")), want);
  EXPECT_EQ(DrawnPoints(ParsePointsLine("(1,1;2,2;)")).size(), 2u);
}

TEST(StoryFile, StoriesAndTheirText) {
  std::vector<std::string> lines = {"(0,0;6,4;12,4;18,0;)", "Une phrase.", "#(0,2;24,2;)"};
  for (int i = 1; i <= 15; ++i) lines.push_back(i == 3 ? "" : "ligne " + std::to_string(i));
  lines = TenStories(lines, 3);
  // The tenth story is the file's last: it ends with the file, without a "#" line.
  lines.push_back("une dernière ligne"_cp);
  StorySet set = ParseStories(lines, "test.chp");
  ASSERT_TRUE(set.Error.empty()) << set.Error;
  ASSERT_EQ(set.Stories.size(), 10u);
  EXPECT_EQ(Given(set.Stories[0].Points), (Points{{0, 0}, {6, 4}, {12, 4}, {18, 0}}));
  EXPECT_EQ(set.Stories[0].Lines, std::vector<std::string>{"Une phrase."});
  EXPECT_EQ(Given(set.Stories[1].Points), (Points{{0, 2}, {24, 2}}));
  // Fifteen lines keep the first thirteen; the empty one is a line of the text.
  ASSERT_EQ(set.Stories[1].Lines.size(), 13u);
  EXPECT_EQ(set.Stories[1].Lines[2], "");
  EXPECT_EQ(set.Stories[1].Lines[12], "ligne 13");
  EXPECT_EQ(Given(set.Stories[2].Points), (Points{{0, 3}, {24, 3}}));
  EXPECT_EQ(set.Stories[9].Lines,
            (std::vector<std::string>{"Histoire 10", "une dernière ligne"_cp}));
}

TEST(StoryFile, TooFewStoriesAreRefused) {
  std::vector<std::string> lines = TenStories({"(0,0;6,4;)", "Un."});
  // The fifth story with a single point, then the file cut after eight stories.
  std::vector<std::string> onePoint = lines;
  onePoint[8] = "#(3,3;)";
  std::vector<std::string> cut(lines.begin(), lines.begin() + 16);
  for (const auto& bad : {onePoint, cut, std::vector<std::string>{}}) {
    StorySet set = ParseStories(bad, "court.chp");
    EXPECT_EQ(set.Error, "Le fichier court.chp\rdoit contenir 10 histoires."_cp);
    EXPECT_TRUE(set.Stories.empty());
  }
}

TEST(StoryFile, FromAFile) {
  fs::path dir = fs::temp_directory_path() / ("duvizode_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  {
    std::ofstream out(dir / "TEST.chp", std::ios::binary);
    for (const std::string& l : TenStories({"#(0,0;6,4;)", "Un."})) out << l << "\r\n";
  }
  StorySet set = ReadStories((dir / "TEST.chp").string());
  EXPECT_TRUE(set.Error.empty()) << set.Error;
  EXPECT_EQ(set.Stories.size(), 10u);
  EXPECT_EQ(set.Stories[0].Lines, std::vector<std::string>{"Un."});
  set = ReadStories((dir / "absent.chp").string());
  EXPECT_EQ(set.Error, "Impossible d'ouvrir le fichier\rabsent.chp."_cp);
  EXPECT_TRUE(set.Stories.empty());
  fs::remove_all(dir);
}

TEST(StoryFile, NoStoryKeepsItsPlaceAfterTheShuffle) {
  for (uint32_t seed = 1; seed <= 50; ++seed) {
    SetFixedSeed(seed);
    Randomize();
    StorySet set = ParseStories(TenStories({"(0,1;24,1;)", "Histoire 1"}), "t.chp");
    CyclicShuffle(set.Stories);
    for (int i = 0; i < 10; ++i)
      EXPECT_NE(set.Stories[size_t(i)].Lines[0], "Histoire " + std::to_string(i + 1)) << seed;
  }
}

// The shipped stories, each recomputed from what its text says: where and when it starts,
// then each leg as a speed in km/h (signed: a return is negative, 0 a pause) and a duration.
struct Leg {
  int kmh;
  int minutes;
};
struct Told {
  int startMinutes;  // from 8 h
  int startKm;
  std::vector<Leg> legs;
};

TEST(ShippedStories, EachJourneyIsTheOneItsTextTells) {
  const Told told[] = {
      {0, 0, {{6, 60}, {0, 30}, {-6, 60}}},                        // Léa
      {30, 0, {{12, 90}, {0, 20}, {-18, 60}}},                     // Tom
      {60, 0, {{30, 20}, {0, 30}, {30, 20}, {-30, 40}}},           // the school coach
      {20, 0, {{4, 90}, {0, 40}, {-6, 60}}},                       // Inès
      {0, 0, {{4, 30}, {0, 10}, {36, 20}, {0, 90}, {-28, 30}}},    // Hugo
      {0, 0, {{24, 30}, {12, 60}, {0, 30}, {-36, 40}}},            // the cyclist
      {0, 0, {{6, 20}, {-6, 20}, {12, 20}, {0, 180}}},             // Sami
      {0, 0, {{3, 120}, {0, 30}, {3, 60}}},                        // the hiker
      {30, 0, {{12, 40}, {0, 10}, {12, 20}, {0, 20}, {-18, 40}}},  // the postman
      {60, 10, {{-10, 30}, {0, 20}, {-10, 30}}},                   // Chloé
  };
  const std::string file = std::string(QUARMELO_BIN_DIR) + "/promenades.chp";
  StorySet set = ReadStories(file);
  ASSERT_TRUE(set.Error.empty()) << set.Error;
  ASSERT_EQ(set.Stories.size(), 10u);
  for (int s = 0; s < 10; ++s) {
    SCOPED_TRACE(s + 1);
    Points want{{told[s].startMinutes / 10, told[s].startKm}};
    int minutes = told[s].startMinutes, metres = told[s].startKm * 1000;
    for (const Leg& leg : told[s].legs) {
      minutes += leg.minutes;
      metres += leg.kmh * 1000 * leg.minutes / 60;
      ASSERT_EQ(minutes % 10, 0);
      ASSERT_EQ(metres % 1000, 0);
      want.emplace_back(minutes / 10, metres / 1000);
    }
    const Points got = Given(set.Stories[size_t(s)].Points);
    EXPECT_EQ(got, want);
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_LE(got[i].first, 24);
      EXPECT_LE(got[i].second, 24);
      EXPECT_GE(got[i].second, 0);
      // The red axes are never counted: no leg runs along one.
      if (i > 0) {
        EXPECT_FALSE(got[i].second == 0 && got[i - 1].second == 0);
      }
    }
  }
}

TEST(ShippedStories, EveryPointEndsWithASemicolonAndEveryLineFitsThePanel) {
  std::ifstream in(std::string(QUARMELO_BIN_DIR) + "/promenades.chp", std::ios::binary);
  std::string line;
  HeadlessScreen screen;
  SetTextStyle(SmallFont, HorizDir, 4);
  EXPECT_EQ(TextHeight("fq"), 15);
  int texts = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '#') {
      EXPECT_LE(texts, 5);
      texts = 0;
      int commas = 0, semicolons = 0;
      for (char c : line) commas += c == ',', semicolons += c == ';';
      EXPECT_EQ(commas, semicolons) << line;
      continue;
    }
    ++texts;
    // The white area of the panel runs from x = 7 to 473; the lines start at 10 and keep a
    // margin on the right too.
    EXPECT_LE(10 + TextWidth(line), 463) << line;
  }
  EXPECT_LE(texts, 5);
}
