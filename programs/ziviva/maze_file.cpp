/*
 * Joins the line reader of maze_text to the file on disk and to the lattice's rooms. CheckMazeFile
 * sets the app's exercise count without any message; LoadExercise reads the whole file, fills the
 * rooms and reports the first failure. It reaches the rooms through FindRoom, so they must already
 * be inserted in the lattice.
 */
#include "programs/ziviva/maze_file.h"

#include <memory>

#include "foundation/collections.h"
#include "platform/cp437.h"
#include "programs/ziviva/room_button.h"
#include "programs/ziviva/room_lattice.h"
#include "shell/data_lines.h"
#include "shell/exercise_app.h"
#include "ui/dialogs.h"

namespace {

// StringList counts from 1, the vector from 0.
std::vector<std::string> LinesOf(const StringList& list) {
  std::vector<std::string> lines;
  for (int i = 1; i <= list.Count(); ++i) lines.push_back(list.GetString(i));
  return lines;
}

}  // namespace

void CheckMazeFile(const std::string& fileName, ExerciseApp& app) {
  // Two lines say it all; a file that cannot serve is said when the lattice opens it.
  std::unique_ptr<StringList> list = StringList::LoadLines(fileName, 2);
  if (!list->OK()) return;
  CheckMazeLines(LinesOf(*list), app.ExerciseCount);
}

namespace {

// Returns normally, so a caller must itself return after it, or loading would go on with bad data.
void Fail(RoomLattice& lattice, uint8_t code, const std::string& text) {
  lattice.ErrorCode = code;
  MessageBox(text);
  PostFatalError(&lattice);
}

}  // namespace

void LoadExercise(RoomLattice& lattice) {
  const std::string shown = ShownFileName(lattice.FileName);
  std::unique_ptr<StringList> list = StringList::LoadLines(lattice.FileName);
  if (list->Status == 3) {
    Fail(lattice, 2, "Erreur en ouverture du fichier\r"_cp + shown);
    return;
  }
  if (list->Status == 4) {
    Fail(lattice, 4, "Erreur de lecture du fichier.\r"_cp + shown);
    return;
  }
  if (!list->OK()) {  // far beyond any maze file
    Fail(lattice, 3, "Fichier de données non valide.\r"_cp + shown + "\r" + list->ErrorText());
    return;
  }
  MazeText maze = ReadMaze(LinesOf(*list), lattice.ExerciseIndex);
  if (maze.Error != 0) {
    Fail(lattice, maze.Error, "Fichier de données non valide.\r"_cp + shown + "\r" + maze.Problem);
    return;
  }
  // Set after the check of maze.Error, so a maze that was not found leaves the former count and
  // title.
  lattice.MazeCount = maze.MazeCount;
  lattice.Title = maze.Title;
  for (int r = 0; r < kRoomCount; ++r) {
    char letter = char('a' + r);
    RoomButton* room = FindRoom(lattice, letter);
    if (!room) continue;
    if (letter == 'a') room->Select();
    room->SetExpression(maze.Rooms[r]);
    // The first bad room ends the loading; the rooms after it keep what they held.
    if (!room->Valid()) {
      std::string where =
          "\rLa salle "_cp + letter + " (ligne " + std::to_string(maze.LineNumbers[r]) + ")";
      // An empty line gets its own wording below, as there is nothing to quote.
      std::string line = maze.Rooms[r].substr(0, kCaptionLength);
      Fail(lattice, 3,
           "Fichier de données non valide.\r"_cp + shown + where +
               (line.empty() ? " est vide."_cp : " ne se calcule pas : "_cp + line));
      return;
    }
  }
}
