// The maze file: the school signs, the rooms' captions and values, where each maze begins and
// what the reader refuses.
#include "programs/ziviva/maze_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437.h"
#include "programs/ziviva/room_button.h"

namespace {

// Signs are replaced by position in the two sets, wherever they stand: the x of "exp" turns into a
// product too. That is why a lower-case function name with an x fails in the next test while
// "EXP(1)" evaluates. In the twelve-letter sets, k and l lie past the tenth place and stay as they
// are.
TEST(MazeFile, SchoolSignsBecomeTheEvaluatorsEverywhere) {
  std::string text = "2x3:4,5 exp(1)";
  TranslateChars(text, "x:,", "*/.");
  EXPECT_EQ(text, "2*3/4.5 e*p(1)");
  std::string cut = "abcdefghijkl";
  TranslateChars(cut, "abcdefghijkl", "ABCDEFGHIJKL");
  EXPECT_EQ(cut, "ABCDEFGHIJkl") << "only ten characters of the sets are used";
}

// The caption keeps the teacher's signs while the value comes from the translated text: "2,5x2" is
// shown as such and is worth 5. A line that does not evaluate still becomes the caption, with the
// room invalid and its value 0.
TEST(MazeFile, RoomsShowTheLineAndTakeItsValue) {
  struct Case {
    const char* line;
    bool valid;
    double value;
  } cases[] = {
      {"3x4", true, 12},    {"7:2", true, 3.5}, {"1,5", true, 1.5},
      {"1+2x3", true, 7},   {"2,5x2", true, 5}, {"EXP(1)", true, 2.718281828},
      {"exp(1)", false, 0}, {"", false, 0},     {"3x", false, 0},
  };
  for (const Case& c : cases) {
    RoomButton room(0, 0, 'a');
    room.SetExpression(c.line);
    EXPECT_EQ(room.Caption, c.line);
    EXPECT_EQ(room.Valid(), c.valid) << c.line;
    EXPECT_NEAR(room.Value.Value(), c.value, 1e-9) << c.line;
  }
  RoomButton room(0, 0, 'b');
  room.SetExpression(std::string(50, '1'));
  EXPECT_EQ(room.Caption.size(), 40u) << "the caption keeps 40 characters";
}

// Blanks around the number and a sign are accepted, but no other text. 40000 is refused because
// the count is a 16-bit integer, at most 32767. Zero and negative counts pass here; ReadMaze is
// what turns a count of 0 down.
TEST(MazeFile, TheCountLineIsAWholeNumber) {
  struct Case {
    const char* line;
    bool ok;
    int count;
  } cases[] = {{"3", true, 3},        {"  12  ", true, 12}, {"0", true, 0},      {"-2", true, -2},
               {"3 mazes", false, 0}, {"", false, 0},       {"40000", false, 0}, {"+", false, 0}};
  for (const Case& c : cases) {
    int16_t count = -99;
    EXPECT_EQ(ReadMazeCount(c.line, count), c.ok) << c.line;
    // On a refused line, what is left in count is not part of the contract, so it is not compared.
    if (c.ok) {
      EXPECT_EQ(count, c.count) << c.line;
    }
  }
}

TEST(MazeFile, TheShellCountsTheMazesOfAZivivaFileOnly) {
  struct Case {
    std::vector<std::string> lines;
    int16_t count;
  } cases[] = {
      {{"ZIVIVA", "3", "t"}, 3},
      {{"ZIVIVA", " 2  "}, 2},
      {{"ZIVIVA", "deux"}, 0},
      {{"ZIVIVA"}, 1},
      {{"ziviva", "3"}, 1},
      {{"LABYRINTHE", "3"}, 1},
      {{}, 1},
  };
  for (const Case& c : cases) {
    int16_t count = 1;
    CheckMazeLines(c.lines, count);
    EXPECT_EQ(count, c.count) << (c.lines.empty() ? "" : c.lines[0]);
  }
}

// A file of `mazes` mazes whose room lines are "<maze>x<room number>".
std::vector<std::string> File(int mazes, const std::string& third = "Titre") {
  // Four lines come before the first maze: signature, count, title, comment.
  std::vector<std::string> lines = {"ZIVIVA", std::to_string(mazes), third, "Un commentaire"};
  for (int m = 1; m <= mazes; ++m) {
    lines.push_back("# labyrinthe " + std::to_string(m));
    // It takes the place of room a and pushes the others down by one, so room b of maze 2 reads
    // "2x1".
    if (m == 2) lines.push_back("");  // an empty line is no "#" line
    for (int r = 1; r <= kRoomCount; ++r)
      lines.push_back(std::to_string(m) + "x" + std::to_string(r));
    // Text between two mazes has to be skipped by the search for the next # line.
    lines.push_back("entre deux labyrinthes");
  }
  return lines;
}

TEST(MazeFile, EachMazeBeginsAfterItsHashLine) {
  std::vector<std::string> lines = File(3, "# pas un labyrinthe");
  MazeText first = ReadMaze(lines, 1);
  ASSERT_EQ(first.Error, 0);
  EXPECT_EQ(first.MazeCount, 3);
  EXPECT_EQ(first.Title, "# pas un labyrinthe");
  EXPECT_EQ(first.Rooms[0], "1x1") << "a # on line 3 starts no maze";
  EXPECT_EQ(first.Rooms[25], "1x26");
  // Lines count from 1: four heading lines, the # line as the fifth, then room a on the sixth.
  EXPECT_EQ(first.LineNumbers[0], 6);
  MazeText second = ReadMaze(lines, 2);
  ASSERT_EQ(second.Error, 0);
  EXPECT_EQ(second.Rooms[0], "") << "the empty line after the # line is room a";
  EXPECT_EQ(second.Rooms[1], "2x1");
  MazeText third = ReadMaze(lines, 3);
  ASSERT_EQ(third.Error, 0);
  EXPECT_EQ(third.Rooms[0], "3x1");
}

// Error 4 is a count that cannot be read, error 3 a maze that cannot be had from a readable count.
// Each refusal also carries a text in Problem, which stays empty on success.
TEST(MazeFile, WhatTheReaderRefuses) {
  std::vector<std::string> zero = File(1);
  zero[1] = "0";
  std::vector<std::string> words = File(1);
  words[1] = "trois";
  std::vector<std::string> notZiviva = File(2);
  notZiviva[0] = "LABYRINTHE";
  struct Case {
    std::vector<std::string> lines;
    int16_t index;
    uint8_t error;
  } cases[] = {
      {File(2), 3, 3},    // fewer # lines than the maze due
      {zero, 1, 3},       // no maze to share the force among
      {words, 1, 4},      // no count
      {{}, 1, 4},         // an empty file
      {notZiviva, 2, 0},  // line 1 is only the shell's business
  };
  for (const Case& c : cases) {
    MazeText maze = ReadMaze(c.lines, c.index);
    EXPECT_EQ(maze.Error, c.error) << c.index;
    EXPECT_EQ(maze.Problem.empty(), c.error == 0);
  }
  // A short last maze reads its missing lines as empty ones.
  std::vector<std::string> cut = File(1);
  // Ten lines are the four of the heading, the # line and rooms a to e, so room f is the first one
  // missing.
  cut.resize(10);
  MazeText shortMaze = ReadMaze(cut, 1);
  EXPECT_EQ(shortMaze.Error, 0);
  EXPECT_EQ(shortMaze.Rooms[4], "1x5");
  EXPECT_EQ(shortMaze.Rooms[5], "");
}

}  // namespace
