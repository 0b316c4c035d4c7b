#include "programs/ziviva/ziviva_app.h"

#include "programs/ziviva/curtain.h"
#include "programs/ziviva/maze_file.h"
#include "programs/ziviva/room_lattice.h"

ZivivaApp::ZivivaApp() {
  if (!Valid()) return;
  DataFile = ScanDataFileParameter(".lab");
  if (DataFile.empty()) return;
  CheckMazeFile(DataFile, *this);
}

void ZivivaApp::Draw() {
  DrawBackground(0, "espace.pcx", 0, 0, Width, Height);
  ExerciseApp::Draw();
}

void ZivivaApp::HandleEvent(InputEvent& event) {
  ExerciseApp::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Command) {
    case cmNextExercise:
      // Posted once, when the pupil is known: the lattice loads every further maze itself.
      if (!Lattice && !DataFile.empty()) {
        Lattice = new RoomLattice(0, 0, Width, Height - 24, RunRecord.ExerciseName, DataFile);
        bool valid = Lattice->Valid();
        InsertView(Lattice);
        if (!valid) Lattice = nullptr;  // InsertView destroyed it; its loader posted the end
      }
      event.What = 0;
      break;
    case cmFatalError:
      PupilCode.clear();  // quitting records nothing and asks nothing
      CurtainEffect(*this);
      PostCommand(cmQuit, this);
      event.What = 0;
      break;
    default:
      break;
  }
}
