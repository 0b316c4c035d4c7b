// ziviva's maze files (".lab") read from their lines: the word ZIVIVA, the number of mazes, a
// title, then the mazes, each begun by a line starting with "#" and made of the 26 expressions
// of rooms a to z. The from-memory side of the reader: no file, no screen.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kRoomCount = 26;
constexpr size_t kCaptionLength = 40;
constexpr size_t kTitleLength = 40;

// In place: every character of fromSet (its first 10) becomes the character of toSet at the
// same place.
void TranslateChars(std::string& text, const std::string& fromSet, const std::string& toSet);
// The school signs of a room ("3x4", "7:2", "1,5") in the evaluator's ("3*4", "7/2", "1.5").
std::string EvaluatorText(std::string text);

// The count line: a whole 16-bit integer, blanks allowed before and after.
bool ReadMazeCount(const std::string& line, int16_t& count);
// The shell's count of exercises from the lines of a maze file: line 2 when line 1 is exactly
// "ZIVIVA" (0 when it is not a whole integer); else it stays as it is.
void CheckMazeLines(const std::vector<std::string>& lines, int16_t& exerciseCount);

// Maze `index` (from 1) taken from the lines of a maze file.
struct MazeText {
  uint8_t Error = 0;    // 0, or 3 (contents) or 4 (the head of the file), as the lattice keeps it
  std::string Problem;  // what is wrong, for the teacher (code page 437), when Error is set
  int16_t MazeCount = 0;
  std::string Title;
  std::array<std::string, kRoomCount> Rooms;  // the lines of rooms a to z
  std::array<int, kRoomCount> LineNumbers{};  // where each stands in the file, from 1
};
MazeText ReadMaze(const std::vector<std::string>& lines, int16_t index);
