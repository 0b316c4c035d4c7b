// The seven levels of the signed-numbers course: their titles, banners, score names, sizes and
// windows. Levels 1 to 4 move the Mirobal; levels 5 to 7 compute rows.
#pragma once

#include <cstdint>
#include <string>

struct CourseLevel {
  const char* Title;      // in the level choice (UTF-8)
  const char* Banner;     // beside its number over the red bar
  const char* ScoreName;  // before the cut to the record's 8 characters
  int16_t Exercises;
  int16_t FirstDone;  // ExercisesDone at its first exercise
  int16_t Points;
  int16_t Penalty;
  int16_t X, Y, W, H;  // the exercise window
};

constexpr int kLevelCount = 7;
// Level 1 to 7; nullptr outside.
const CourseLevel* CourseLevelOf(int level);
// The level's title in code page 437, "" outside 1 to 7.
std::string LevelTitle(int level);
// The level's record key: its score name in code page 437, cut to 8 ("Parenthè").
std::string LevelScoreName(int level);
