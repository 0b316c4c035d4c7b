// ziviva: a series of mazes of arithmetic rooms from a ".lab" file, walked from room a to room
// z; a refused move shakes the screen, the force left at z is the maze's points.
#pragma once

#include <string>

#include "shell/exercise_app.h"

class RoomLattice;

class ZivivaApp : public ExerciseApp {
 public:
  ZivivaApp();

  void HandleEvent(InputEvent& event) override;
  void Draw() override;

  std::string DataFile;  // the maze file, its name completed
  RoomLattice* Lattice = nullptr;
};
