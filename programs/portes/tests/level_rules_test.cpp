// The rules of a level: which door is wrong, and what the failure box says at each level.
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "programs/portes/level_view.h"

namespace {

TEST(LevelRules, WrongDoorIsNoneOfTheRightOnes) {
  LevelRecord level;
  level.CorrectDoors = {1, 3, 0};
  EXPECT_FALSE(WrongDoor(level, 1));
  EXPECT_TRUE(WrongDoor(level, 2));
  EXPECT_FALSE(WrongDoor(level, 3));
  LevelRecord none;  // a heading of "#" alone
  for (int16_t door = 1; door <= 3; ++door) EXPECT_TRUE(WrongDoor(none, door));
}

TEST(LevelRules, TheCommentOfEachLevelThenTheScore) {
  using L = std::array<std::string, 3>;
  struct Case {
    int level, score;
    L lines;
  };
  const Case cases[] = {
      {1, 0, {"Concentre-toi!", "Ton score est de: 0%", ""}},
      {5, 40, {"Tu échoue juste à la moitée!", "Ton score est de: 40%", ""}},
      {7, 54, {"De plus en plus difficile,", "et tu as perdu!", "Ton score est de: 54%"}},
      {10, 90, {"Presque arrivé au bout!", "Tu peux ne pas recommencer.", "Ton score est de: 90%"}},
  };
  for (const Case& c : cases) {
    L want;
    for (size_t k = 0; k < 3; ++k) want[k] = cp437::FromUtf8(c.lines[k]);
    EXPECT_EQ(WrongDoorLines(c.level, c.score), want) << c.level;
  }
}

}  // namespace
