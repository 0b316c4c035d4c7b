// The door levels reader on small fixtures in memory, and the shipped series: ten levels whose
// right doors exist and whose texts fit their places on the screen.
#include "programs/portes/door_levels.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "tests/temp_folder.h"
#include "tests/view_fixture.h"

namespace {

using Lines = std::vector<std::string>;
// A string rather than a char, so that a case can append text to it with +.
const std::string kPound(1, char(0x9C));

// A missing list and an empty one both come out empty here, so tests that care about the
// difference look at the pointer itself.
std::vector<std::string> ListOf(const StringList* list) {
  std::vector<std::string> out;
  if (list)
    for (int i = 1; i <= list->Count(); ++i) out.push_back(list->GetString(i));
  return out;
}

// One input passes through every part of the format in order. The text after the pound sign on its
// own line must be dropped, and the closing "#1" shows that a heading ends the explanation.
TEST(DoorLevels, CommentsIntroductionAndAFullLevel) {
  DoorLevels d =
      ParseLevels({"% a comment", "%another", "Bonjour", "Lis bien.", "#2", "Quelle porte ?", "$",
                   "un", "$", "deux", "$", "trois", kPound + " ignored", "Parce que.", "#1"});
  EXPECT_EQ(ListOf(d.Intro.get()), (Lines{"Bonjour", "Lis bien."}));
  const LevelRecord& l = d.Levels[0];
  // The heading names one door, so the other two entries keep their 0.
  EXPECT_EQ(l.CorrectDoors, (std::array<int16_t, 3>{2, 0, 0}));
  EXPECT_EQ(l.Texts[0][0], "Quelle porte ?");
  EXPECT_EQ(l.Texts[0][1], "");
  EXPECT_EQ(l.DoorCount, 3);
  EXPECT_EQ(l.Texts[1][0], "un");
  EXPECT_EQ(l.Texts[2][0], "deux");
  EXPECT_EQ(l.Texts[3][0], "trois");
  EXPECT_EQ(ListOf(l.Explanation.get()), (Lines{"Parce que."}));
  // The next heading was reached: a level without doors.
  EXPECT_EQ(d.HeadingsRead, 2);
  EXPECT_EQ(d.Levels[1].CorrectDoors[0], 1);
  EXPECT_EQ(d.Levels[1].DoorCount, 0);
  EXPECT_FALSE(d.Levels[2].Explanation);
}

// Each case states the whole expected rows of the first level, not just the lines of interest, so
// a line stored in the wrong place fails too.
TEST(DoorLevels, HeadingsQuestionsAndDoorBlocks) {
  struct Case {
    const char* what;
    Lines lines;
    std::array<int16_t, 3> correct;
    int16_t doors;
    // Entries left out of these initialisers are empty strings, which is what the reader must
    // leave in lines it never fills.
    std::array<std::string, 4> question;
    std::array<std::string, 4> door1;
    std::array<std::string, 4> door2;
  };
  const Case cases[] = {
      {"# alone: no right door", {"#", "Q", "$", "a"}, {0, 0, 0}, 1, {"Q"}, {"a"}, {}},
      {"trailing blanks on the heading",
       {"#1,3   ", "Q", "$", "a", "$", "b"},
       {1, 3, 0},
       2,
       {"Q"},
       {"a"},
       {"b"}},
      {"a blank before a number, a word gives 0",
       {"# 2,x,3", "$", "a"},
       {2, 0, 3},
       1,
       {},
       {"a"},
       {}},
      {"numbers after the third are ignored", {"#1,2,3,4", "$", "a"}, {1, 2, 3}, 1, {}, {"a"}, {}},
      {"\"$ \" inside a question is a question line",
       {"#1", "Q1", "$ ", "Q3", "Q4", "$", "a"},
       {1, 0, 0},
       1,
       {"Q1", "$ ", "Q3"},
       {"a"},
       {}},
      {"a question beginning with $ is empty",
       {"#1", "$x", "a", "$", "b"},
       {1, 0, 0},
       2,
       {},
       {"a"},
       {"b"}},
      {"two $ lines in a row make an empty door",
       {"#2", "Q", "$", "$", "b"},
       {2, 0, 0},
       2,
       {"Q"},
       {},
       {"b"}},
      {"lines after the fourth of a block are dropped",
       {"#1", "$", "1", "2", "3", "4", "5", "$", "b"},
       {1, 0, 0},
       2,
       {},
       {"1", "2", "3", "4"},
       {"b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DoorLevels d = ParseLevels(c.lines);
    const LevelRecord& l = d.Levels[0];
    // Every case opens with a heading, so there is nothing before it to become an introduction.
    EXPECT_FALSE(d.Intro);
    EXPECT_EQ(l.CorrectDoors, c.correct);
    EXPECT_EQ(l.DoorCount, c.doors);
    EXPECT_EQ(l.Texts[0], c.question);
    EXPECT_EQ(l.Texts[1], c.door1);
    EXPECT_EQ(l.Texts[2], c.door2);
  }
}

// The fourth "$" must raise neither the door count nor fill a row, yet "d" and "d2" have to be
// consumed. If the reader stopped in front of them, "d" would be taken as the next heading and the
// second level would be wrong.
TEST(DoorLevels, DoorBlocksAfterTheThirdAreSkippedWithTheirLines) {
  DoorLevels d = ParseLevels({"#4", "$", "a", "$", "b", "$", "c", "$", "d", "d2", "#1", "$", "e"});
  EXPECT_EQ(d.Levels[0].DoorCount, 3);
  EXPECT_EQ(d.Levels[0].Texts[3][0], "c");
  EXPECT_EQ(d.Levels[1].DoorCount, 1);
  EXPECT_EQ(d.Levels[1].Texts[1][0], "e");
}

TEST(DoorLevels, TenLevelsAtMostAndFewerLeaveTheRestEmpty) {
  Lines lines;
  // Each level takes three lines, so twelve levels make 36 lines and the last six must stay
  // unread.
  for (int k = 1; k <= 12; ++k)
    lines.insert(lines.end(), {"#1", "$", "porte " + std::to_string(k)});
  DoorLevels d = ParseLevels(lines);
  EXPECT_EQ(d.HeadingsRead, 10);
  EXPECT_EQ(d.Levels[9].Texts[1][0], "porte 10");
  // The first nine lines are exactly three levels, which leaves the fourth record at its defaults.
  DoorLevels three = ParseLevels(Lines(lines.begin(), lines.begin() + 9));
  EXPECT_EQ(three.HeadingsRead, 3);
  EXPECT_EQ(three.Levels[3].DoorCount, 0);
  EXPECT_TRUE(three.AnyDoor());
  EXPECT_FALSE(ParseLevels({"% rien", "% que des commentaires"}).AnyDoor());
}

TEST(DoorLevels, FilesWithCrLfTheirPoundSignOrNone) {
  TempFolder dir;
  {
    // Binary mode puts the line ends on disk exactly as written, and the inner block closes the
    // stream so that the file is complete before it is loaded.
    std::ofstream f(dir / "crlf.dat", std::ios::binary);
    // The blanks after "#2" and the carriage returns must both be gone from the numbers and texts
    // checked below.
    f << "%c\r\nIntro\r\n#2  \r\nQ\r\n$\r\na\r\n$\r\nb\r\n\x9C\r\nx\r\n";
  }
  std::string error;
  DoorLevels d = LoadLevels(dir / "crlf.dat", error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(ListOf(d.Intro.get()), (Lines{"Intro"}));
  EXPECT_EQ(d.Levels[0].CorrectDoors[0], 2);
  EXPECT_EQ(d.Levels[0].Texts[2][0], "b");
  EXPECT_EQ(ListOf(d.Levels[0].Explanation.get()), (Lines{"x"}));

  LoadLevels(dir / "absent.dat", error);
  // The path given includes the temporary folder, but the message is to show the file name alone.
  EXPECT_EQ(error, "Fichier de données inaccessible.\rabsent.dat"_cp);
  {
    std::ofstream f(dir / "vide.dat", std::ios::binary);
    // This file has a comment and an introduction but no heading, so parsing succeeds and the door
    // check is what refuses it.
    f << "% rien\nQuelques mots\n";
  }
  d = LoadLevels(dir / "vide.dat", error);
  EXPECT_EQ(error, "Fichier de données non valide.\rvide.dat"_cp);
  // The parser did store an introduction; it is gone because a refused file returns a fresh, empty
  // result.
  EXPECT_FALSE(d.Intro);
}

class ShippedSeries : public uitest::AppTest {};

// The style is set on each call, so the order of the measurements does not matter, but the last
// style stays selected afterwards.
int WidthIn(int font, int size, const std::string& text) {
  SetTextStyle(font, HorizDir, size);
  return TextWidth(text);
}

// This checks the content of the series rather than the reader: a right door beyond the door count
// could never be clicked, and a text that is too wide would run out of its place.
TEST_F(ShippedSeries, TenLevelsWhoseRightDoorsExistAndWhoseTextsFit) {
  std::string error;
  DoorLevels d = LoadLevels(std::string(QUARMELO_BIN_DIR) + "/logique.dat", error);
  ASSERT_EQ(error, "");
  // These checks stop the test at once, since the code below relies on ten filled levels and on
  // the introduction being there.
  ASSERT_EQ(d.HeadingsRead, 10);
  ASSERT_TRUE(d.Intro);
  // Measured in SimplexFont, the font the introduction panel is given, with 14 of the 640 pixels
  // kept free.
  for (const std::string& line : ListOf(d.Intro.get()))
    EXPECT_LE(WidthIn(SimplexFont, 2, line), 640 - 14) << line;
  // Gathered over the ten levels and checked after the loop: the series as a whole must include a
  // level with two doors, one with two right doors and one with an explanation.
  bool twoDoors = false, twoRight = false, explained = false;
  for (int k = 0; k < kLevelCount; ++k) {
    SCOPED_TRACE("level " + std::to_string(k + 1));
    const LevelRecord& l = d.Levels[size_t(k)];
    ASSERT_GE(l.DoorCount, 2);
    int right = 0;
    for (int16_t door : l.CorrectDoors) {
      // A 0 is an unused place in the heading, not a door, so it does not count as a right one.
      if (door == 0) continue;
      EXPECT_LE(door, l.DoorCount);
      ++right;
    }
    EXPECT_GE(right, 1);
    twoDoors |= l.DoorCount == 2;
    twoRight |= right == 2;
    explained |= l.Explanation != nullptr;
    EXPECT_NE(l.Texts[0][0], "");
    // The bubble writes at x 25 in the 8 x 8 font, inside its 240 pixels.
    for (int q = 0; q < 3; ++q) EXPECT_LE(25 + WidthIn(DefaultFont, 1, l.Texts[0][q]), 235);
    for (int door = 1; door <= l.DoorCount; ++door) {
      EXPECT_NE(l.Texts[door][0], "") << "door " << door;
      EXPECT_EQ(l.Texts[door][3], "") << "door " << door << ": a fourth line is never shown";
      // Door texts start at x 10 on a door 210 pixels wide, so 200 pixels reach exactly to its
      // edge.
      for (int q = 0; q < 3; ++q)
        EXPECT_LE(WidthIn(ScriptFont, 1, l.Texts[door][q]), 200) << l.Texts[door][q];
    }
  }
  EXPECT_TRUE(twoDoors);
  EXPECT_TRUE(twoRight);
  EXPECT_TRUE(explained);
}

}  // namespace
