/*
 * Turns the file named by MazeFileName into lines and hands them to the parser of level_text,
 * putting together a French message when either step fails. LoadLevel reads the name that
 * ReadLevelCount settled, so ReadLevelCount comes first in a run. The lines themselves are not
 * kept between calls.
 */
#include "programs/keymaze/level_file.h"

#include <memory>

#include "foundation/collections.h"
#include "foundation/events.h"
#include "platform/cp437.h"
#include "shell/command_line.h"
#include "shell/data_lines.h"
#include "shell/exercise_app.h"
#include "ui/dialogs.h"

std::string MazeFileName;
int16_t LevelPoints = 100;

std::string DefaultMazeFileName() {
  return ProgramDir + "keymaze.dat";
}

bool ReadLevelLines(const std::string& fileName, std::vector<std::string>& lines,
                    std::string& message) {
  const std::string shown = ShownFileName(fileName);
  lines.clear();
  std::unique_ptr<StringList> list = StringList::LoadLines(fileName);
  if (list->Status == 3) {
    message = "Fichier de données inaccessible.\r"_cp + shown;
    return false;
  }
  if (!list->OK()) {  // a read error, or far beyond any levels file
    message = "Fichier de données non valide.\r"_cp + shown + "\r" + list->ErrorText();
    return false;
  }
  // The list counts from 1, the vector from 0.
  for (int i = 1; i <= list->Count(); ++i) lines.push_back(list->GetString(i));
  return true;
}

void ReadLevelCount(ExerciseApp& app) {
  // Set before the file is read, so a file that fails leaves one exercise and LevelPoints as it
  // was.
  app.ExerciseCount = 1;
  const std::string first = ParamStr(1);
  MazeFileName = first.find(".dat") != std::string::npos ? first : DefaultMazeFileName();
  std::vector<std::string> lines;
  std::string message, problem;
  int16_t count = 0;
  bool ok = ReadLevelLines(MazeFileName, lines, message);
  if (ok && !CheckLevels(lines, count, problem)) {
    ok = false;
    message = "Fichier de données non valide.\r"_cp + ShownFileName(MazeFileName) + "\r" + problem;
  }
  if (!ok) {
    MessageBox(message);
    PostCommand(cmQuit, &app);
    return;
  }
  app.ExerciseCount = count;
  LevelPoints = LevelPointsFor(count);
}

// Parses the wanted level alone. When parsing fails part way, out may already hold some of the
// level.
bool LoadLevel(int16_t level, LevelData& out, std::string& message) {
  std::vector<std::string> lines;
  if (!ReadLevelLines(MazeFileName, lines, message)) return false;
  std::string problem;
  if (ParseLevel(lines, level, out, problem)) return true;
  message = "Fichier de données non valide.\r"_cp + ShownFileName(MazeFileName) + "\r" + problem;
  return false;
}
