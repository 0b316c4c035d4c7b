// keymaze's levels file read from its lines: the count of levels, and one level's size, par,
// map and texts. The disk side (level_file.h) gives these lines; the fuzz target does too.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kMaxMazeSize = 30;
// Rows and columns 1 to n + 2: the file's cells at 2 to n + 1 inside a border of walls.
constexpr int kMapSide = kMaxMazeSize + 3;
constexpr char kWall = char(0xB2);  // '▓' in code page 437

using MazeMap = std::array<std::array<char, kMapSide>, kMapSide>;

// What a level gives the maze view.
struct LevelData {
  int16_t Size = 0;  // n
  int16_t Par = 0;   // forward moves allowed before moves cost points; 0: no such cost
  MazeMap Map{};     // all walls outside the file's cells
  std::array<std::string, 26> Texts;  // 'A' to 'Z', each line ended by a line feed
  int16_t Row = 0, Col = 0;           // the entrance
};

// The text without its trailing blanks.
std::string RTrim(const std::string& text);
// Line i (from 0) as the reader takes it, its trailing blanks removed; "" past the end.
std::string ReadLevelLine(const std::vector<std::string>& lines, size_t i);
// The whole number of the text, 0 when it is none (or does not fit 16 bits).
int16_t StrToInt(const std::string& text);
// The smallest P with P x count >= 100.
int16_t LevelPointsFor(int16_t count);

// The count line: the first line after the comment and empty lines, trimmed. 0 when the file
// has none or it is no whole number.
int16_t CountOfLevels(const std::vector<std::string>& lines);
// Level `level` (from 1) as the file holds it. False with `problem` (French, code page 437)
// when the file has no such level or it cannot be played: no header, a size outside 1 to 30, a
// map cut short, no entrance, exit or right key.
bool ParseLevel(const std::vector<std::string>& lines, int16_t level, LevelData& out,
                std::string& problem);
// The whole file checked before any level is played: a count of at least 1, then every level.
// False with `problem` saying what is wrong.
bool CheckLevels(const std::vector<std::string>& lines, int16_t& count, std::string& problem);
