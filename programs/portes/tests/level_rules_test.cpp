// The rules of a level: which door is wrong, and what the failure box says at each level.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/cp437.h"
#include "programs/portes/level_view.h"

namespace {

// With two right doors and a 0 filler, only door 2 is wrong, which shows that any of the listed
// numbers is accepted.
TEST(LevelRules, WrongDoorIsNoneOfTheRightOnes) {
  LevelRecord level;
  level.CorrectDoors = {1, 3, 0};
  EXPECT_FALSE(WrongDoor(level, 1));
  EXPECT_TRUE(WrongDoor(level, 2));
  EXPECT_FALSE(WrongDoor(level, 3));
  LevelRecord none;  // a heading of "#" alone
  // All three entries are 0 here, so no door number can match.
  for (int16_t door = 1; door <= 3; ++door) EXPECT_TRUE(WrongDoor(none, door));
}

TEST(LevelRules, TheCommentOfEachLevelThenTheScore) {
  using L = std::array<std::string, 3>;
  struct Case {
    int level, score;
    L lines;
  };
  // Levels 1 and 10 test both ends of the comment table. Levels 1 and 5 have a single comment
  // line, which puts the score second, while 7 and 10 have two and put it third.
  const Case cases[] = {
      {1, 0, {"Concentre-toi!", "Ton score est de: 0%", ""}},
      {5, 40, {"Tu échoue juste à la moitée!", "Ton score est de: 40%", ""}},
      {7, 54, {"De plus en plus difficile,", "et tu as perdu!", "Ton score est de: 54%"}},
      {10, 90, {"Presque arrivé au bout!", "Tu peux ne pas recommencer.", "Ton score est de: 90%"}},
  };
  for (const Case& c : cases) {
    L want;
    // The literals are UTF-8 but the function returns code page 437, so they are converted before
    // the comparison.
    for (size_t k = 0; k < 3; ++k) want[k] = cp437::FromUtf8(c.lines[k]);
    EXPECT_EQ(WrongDoorLines(c.level, c.score), want) << c.level;
  }
}

}  // namespace

namespace {

// Builds a level without the reader: door 2 is the right one, and each door has one line of text
// that carries its number.
LevelRecord Level(int16_t doors, const std::string& question) {
  LevelRecord level;
  level.CorrectDoors = {2, 0, 0};
  level.DoorCount = doors;
  level.Texts[0][0] = question;
  for (int d = 1; d <= doors; ++d) level.Texts[size_t(d)][0] = "porte " + std::to_string(d);
  return level;
}

TEST(LevelLayout, DoorsShareTheWidthAndTheQuestionHasABubbleOnlyWhenAsked) {
  struct Case {
    int16_t doors;
    std::string question;
    // For two doors the gap is (639 - 420) / 3 = 73, so the second starts at 73 + 210 + 73 = 356.
    std::vector<int> doorX;
  } cases[] = {{3, "Q", {2, 214, 426}}, {2, "", {73, 356}}, {1, "Q", {214}}, {0, "Q", {}}};
  for (const Case& c : cases) {
    LevelRecord level = Level(c.doors, c.question);
    // No door is clicked here, so an empty callback will do.
    LevelView view(0, 0, 639, 479, 10, level, "none.xgf", nullptr);
    std::vector<int> doorX;
    int bubbles = 0;
    for (View* v = view.First; v; v = v->Next) {
      if (auto* door = dynamic_cast<DoorView*>(v)) {
        doorX.push_back(door->X);
        EXPECT_EQ(door->Y, 30);
        EXPECT_EQ(door->Shown[0], "porte " + std::to_string(door->DoorNumber));
      } else {
        // Any child that is not a door has to be the question bubble.
        ++bubbles;
        EXPECT_EQ(v->X, 88);
        EXPECT_EQ(v->Y, 479 - 120);
      }
    }
    // Sorted so that the result does not depend on the order in which the view links its children.
    std::sort(doorX.begin(), doorX.end());
    EXPECT_EQ(doorX, c.doorX) << c.doors;
    EXPECT_EQ(bubbles, c.question.empty() ? 0 : 1) << c.doors;
  }
}

// The command is handed straight to the view, without a mouse or a queue. Door 3 is chosen while
// door 2 is right, so the callback can also check the verdict.
TEST(LevelLayout, ADoorsCheckTellsTheLevelWhichDoorWasChosen) {
  LevelRecord level = Level(3, "Q");
  int calls = 0;
  LevelView view(0, 0, 639, 479, 10, level, "none.xgf", [&](LevelView& v) {
    ++calls;
    EXPECT_EQ(v.ChosenDoor, 3);
    EXPECT_TRUE(WrongDoor(v));
  });
  View* third = nullptr;
  for (View* v = view.First; v; v = v->Next)
    if (auto* door = dynamic_cast<DoorView*>(v); door && door->DoorNumber == 3) third = door;
  ASSERT_NE(third, nullptr);
  InputEvent check{};
  check.What = evCommand;
  check.Command = cmCheckAnswer;
  check.Info = third;
  view.HandleEvent(check);
  EXPECT_EQ(check.What, 0);
  EXPECT_EQ(calls, 1);
  // A check from anything but one of its doors is not the level's.
  check.What = evCommand;
  // The view is not among its own children, so the command must stay unconsumed and the callback
  // must not run again.
  check.Info = &view;
  view.HandleEvent(check);
  EXPECT_EQ(check.What, evCommand);
  EXPECT_EQ(calls, 1);
}

}  // namespace
