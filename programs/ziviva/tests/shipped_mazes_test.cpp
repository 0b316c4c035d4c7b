// The maze file ziviva ships: three mazes whose rooms all evaluate, with short captions, and a
// way from a to z in each under the move rules.
#include <gtest/gtest.h>

#include "foundation/collections.h"
#include "programs/ziviva/maze_text.h"
#include "programs/ziviva/tests/maze_routes.h"

namespace {

std::vector<std::string> Lines(const std::string& name) {
  std::unique_ptr<StringList> list =
      StringList::LoadLines(std::string(QUARMELO_BIN_DIR) + "/" + name);
  EXPECT_TRUE(list->OK()) << name;
  std::vector<std::string> lines;
  for (int i = 1; i <= list->Count(); ++i) lines.push_back(list->GetString(i));
  return lines;
}

TEST(ShippedMazes, Calcul1HasThreeMazesThatCanBeWalked) {
  std::vector<std::string> lines = Lines("calcul1.lab");
  int16_t count = 1;
  CheckMazeLines(lines, count);
  ASSERT_EQ(count, 3);
  for (int16_t k = 1; k <= count; ++k) {
    MazeText maze = ReadMaze(lines, k);
    ASSERT_EQ(maze.Error, 0) << k;
    EXPECT_EQ(maze.MazeCount, 3);
    for (const std::string& room : maze.Rooms) EXPECT_LE(room.size(), 7u) << room;
    std::array<double, kRoomCount> values;
    ASSERT_TRUE(maze_test::RoomValues(maze, values)) << k;
    std::string route = maze_test::Route(values);
    EXPECT_FALSE(route.empty()) << "maze " << k << " has no way from a to z";
  }
  EXPECT_EQ(ReadMaze(lines, 4).Error, 3) << "no fourth maze";
}

TEST(ShippedMazes, ThePriorityTrapsLookBiggerComputedLeftToRight) {
  // Maze 2: from each room of the way down, one neighbour below is smaller, though it would be
  // bigger if its sum were worked out before its product.
  MazeText maze = ReadMaze(Lines("calcul1.lab"), 2);
  std::array<double, kRoomCount> values;
  ASSERT_TRUE(maze_test::RoomValues(maze, values));
  struct Trap {
    char from, trap;
    double leftToRight;
  } traps[] = {{'a', 'd', 9},  {'e', 'h', 18}, {'i', 'l', 18},
               {'m', 'p', 15}, {'q', 'u', 27}, {'t', 'w', 27}};
  for (const Trap& t : traps) {
    EXPECT_LT(values[t.trap - 'a'], values[t.from - 'a']) << t.trap;
    EXPECT_GT(t.leftToRight, values[t.from - 'a']) << t.trap;
  }
}

}  // namespace
