// ziviva's maze files on disk: the count of mazes for the shell at start-up, and the rooms of
// each maze when it begins (the file is read again from its start for every maze).
#pragma once

#include <string>

#include "programs/ziviva/maze_text.h"

class ExerciseApp;
class RoomLattice;

// Sets the app's ExerciseCount from the file (CheckMazeLines); a file that cannot be opened
// leaves it as it is (the lattice says so when it opens the file).
void CheckMazeFile(const std::string& fileName, ExerciseApp& app);

// Loads maze lattice.ExerciseIndex of lattice.FileName into its rooms. A failure says so in a
// message box naming the file, sets the lattice's ErrorCode (2 open, 3 contents, 4 read) and
// posts cmFatalError.
void LoadExercise(RoomLattice& lattice);
