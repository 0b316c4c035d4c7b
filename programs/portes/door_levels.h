// The door levels file of portes: comments, a free introduction, then up to ten levels, each a
// heading "#" with the numbers of its right doors, a question, one to three door blocks opened
// by "$" lines, and an optional explanation opened by a "£" line.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/collections.h"

constexpr int kLevelCount = 10;

struct LevelRecord {
  std::array<int16_t, 3> CorrectDoors{};    // 0 where the heading gives fewer numbers
  std::unique_ptr<StringList> Explanation;  // none when the level has no "£" block
  // Row 0 the question, rows 1 to 3 the doors; only lines 1 to 3 are ever shown.
  std::array<std::array<std::string, 4>, 4> Texts{};
  int16_t DoorCount = 0;
};

struct DoorLevels {
  std::unique_ptr<StringList> Intro;  // none when the file has no introduction
  std::array<LevelRecord, kLevelCount> Levels;
  int16_t HeadingsRead = 0;  // the levels the reading came to
  bool AnyDoor() const;
};

// The levels held in the lines of a file (from memory). Input that does not fit the record is
// cut: numbers after the third on a heading, door blocks after the third (with their lines),
// lines after the fourth of a block.
DoorLevels ParseLevels(const std::vector<std::string>& lines);

// Reads the file; `error` is the French message naming the file when it cannot be opened or
// read, or gives no level with a door (then nothing else is used).
DoorLevels LoadLevels(const std::string& fileName, std::string& error);
