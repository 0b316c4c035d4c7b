/*
 * Loads the problem file on the first call to MakeExercise and then turns each number into a view
 * of one shuffled problem. The constructor only takes the name from the command line and builds
 * the scratchpad; LoadTimeProblems settles the real file and fills Problems and ExerciseCount, on
 * which later calls rely. The command cmNextProblem makes HandleEvent ask for the next exercise. A
 * failed load or a number outside the list posts cmQuit.
 */
#include "programs/dodovur/dodovur_app.h"

#include "foundation/events.h"
#include "maths/scratchpad.h"
#include "platform/dos/dos.h"
#include "programs/dodovur/time_problem_view.h"
#include "shell/commands.h"
#include "shell/data_file.h"
#include "shell/shuffle.h"
#include "ui/dialogs.h"
#include "ui/draw.h"
#include "ui/file_dialog.h"

DodovurApp::DodovurApp() {
  // The name as given: no folder or extension is added.
  DataFile = DataFileParameter();
  Scratchpad = new ScratchpadEditor(158, 255, 40, 10);
  Insert(Scratchpad);
}

void DodovurApp::Draw() {
  DrawBackground(ShadeTable[2], "dodovur.pcx", 0, 190, 160, 320);
  ExerciseApp::Draw();
}

std::string DodovurApp::ResolvedDataFile(const std::string& name) const {
  if (dos::FileExists(name) || !SplitFileName(name).Dir.empty()) return name;
  return dos::FileExists(ProgramDir + name) ? ProgramDir + name : name;
}

std::string DodovurApp::PickerMask() {
  const std::string here = dos::CurrentDir() + "*.dat";
  dos::SearchRec rec;
  for (uint16_t e = dos::FindFirst(here, dos::faReadOnly | dos::faArchive, rec); e == dos::kOk;
       e = dos::FindNext(rec))
    if (!(rec.Attr & dos::faDirectory)) return here;
  // A pupil started from another folder still finds the problems that come with the program.
  return ProgramDir + "*.dat";
}

bool DodovurApp::LoadTimeProblems() {
  std::string name = DataFile.empty() ? ChooseFile(PickerMask()) : ResolvedDataFile(DataFile);
  if (name.empty()) {
    PostCommand(cmQuit, this);
    return false;
  }
  DataFile = name;
  RunRecord.ExerciseName = ExerciseNameOf(name);
  TimeProblemSet set = ReadTimeProblems(name);
  if (!set.Error.empty()) {
    MessageBox(set.Error);
    PostCommand(cmQuit, this);
    return false;
  }
  Problems = std::move(set.Problems);
  CyclicShuffle(Problems);
  // Numbered after the shuffle, so the numbers follow the order in which the pupil meets the
  // problems.
  for (size_t i = 0; i < Problems.size(); ++i) Problems[i].Number = int16_t(i + 1);
  ExerciseCount = int16_t(Problems.size());
  return true;
}

View* DodovurApp::MakeExercise(int16_t number) {
  if (!Loaded) {
    // Set before loading, so a failed load is not tried again.
    Loaded = true;
    if (!LoadTimeProblems()) return nullptr;
  }
  if (number < 1 || number > int(Problems.size())) {
    PostCommand(cmQuit, this);
    return nullptr;
  }
  // Whole division: three problems are worth 33 points each, 99 in all. The range check above has
  // already ruled out an empty list, and so a division by zero.
  return new TimeProblemView(124, 2, Problems[size_t(number - 1)], number,
                             int16_t(100 / ExerciseCount));
}

void DodovurApp::HandleEvent(InputEvent& event) {
  ExerciseApp::HandleEvent(event);
  if (event.What == evCommand && event.Command == cmNextProblem) {
    event.What = 0;
    NextExercise();
  }
}
