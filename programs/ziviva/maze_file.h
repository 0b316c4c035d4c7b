// ziviva's maze files (".lab"): the word ZIVIVA, the number of mazes, a title, then the mazes,
// each begun by a line starting with "#" and made of the 26 expressions of rooms a to z.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ExerciseApp;
class RoomLattice;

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

// Sets the app's ExerciseCount from line 2 when line 1 is exactly "ZIVIVA" (0 when line 2 is
// not a whole integer); a file that cannot be opened leaves it as it is.
void CheckMazeFile(const std::string& fileName, ExerciseApp& app);
// The same on the lines of a file already read.
void CheckMazeLines(const std::vector<std::string>& lines, int16_t& exerciseCount);

// Maze `index` (from 1) taken from the lines of a maze file: the from-memory reader.
struct MazeText {
  uint8_t Error = 0;    // 0, or 3 (contents) or 4 (the head of the file), as the lattice keeps it
  std::string Problem;  // what is wrong, for the teacher (code page 437), when Error is set
  int16_t MazeCount = 0;
  std::string Title;
  std::array<std::string, kRoomCount> Rooms;  // the lines of rooms a to z
  std::array<int, kRoomCount> LineNumbers{};  // where each stands in the file, from 1
};
MazeText ReadMaze(const std::vector<std::string>& lines, int16_t index);

// Loads maze lattice.ExerciseIndex of lattice.FileName into its rooms. A failure says so in a
// message box naming the file, sets the lattice's ErrorCode (2 open, 3 contents, 4 read) and
// posts cmFatalError.
void LoadExercise(RoomLattice& lattice);

// The name of a file as a message box shows it: a long one keeps its end behind "...".
std::string ShownFileName(const std::string& fileName);
