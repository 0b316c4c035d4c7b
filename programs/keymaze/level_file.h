// keymaze's levels file on disk: the count of levels at start-up, after the whole file was
// checked, and the section of one level each time it starts (the file is read again).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "programs/keymaze/level_text.h"

class ExerciseApp;

// The levels file of the run: a first parameter with ".dat" in it, as given; else
// ProgramDir + "keymaze.dat".
extern std::string MazeFileName;
// The points of one level: a faultless run makes 100 or a little more.
extern int16_t LevelPoints;

std::string DefaultMazeFileName();
// The lines of a levels file; false with the message naming the file when it cannot serve.
bool ReadLevelLines(const std::string& fileName, std::vector<std::string>& lines,
                    std::string& message);
// The app's ExerciseCount and LevelPoints from the file, checked whole first. A file that
// cannot serve is said in a message box, and cmQuit is posted.
void ReadLevelCount(ExerciseApp& app);
// Level `level` of MazeFileName; false with the message when the file no longer serves.
bool LoadLevel(int16_t level, LevelData& out, std::string& message);
