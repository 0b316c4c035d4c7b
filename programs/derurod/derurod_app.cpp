/*
 * Prepares a run of figure exercises: the kind comes from the command line or a dialog, the
 * figures from a data file, shuffled once. MakeExercise then gives each exercise the figure of its
 * number. Refusing the dialog or failing to load posts cmQuit, so the run ends through the command
 * queue.
 */
#include "programs/derurod/derurod_app.h"

#include "platform/cp437.h"
#include "platform/dos/dos.h"
#include "programs/derurod/derurodrm_view.h"
#include "programs/derurod/kind_dialog.h"
#include "shell/command_line.h"
#include "shell/data_lines.h"
#include "shell/shuffle.h"
#include "ui/dialogs.h"

FigureSet ReadFigures(const std::string& fileName) {
  FigureSet set;
  std::unique_ptr<StringList> list = ReadDataLines(fileName, set.Error);
  if (!list) return set;
  std::vector<std::string> lines;
  // The list counts from 1, and lines past kFigureCount are ignored.
  for (int i = 1; i <= list->Count() && i <= kFigureCount; ++i) lines.push_back(list->GetString(i));
  return ParseFigures(lines, ShownFileName(fileName));
}

int16_t KindParameter() {
  int16_t kind = dkNone;
  for (int i = 1; i < ParamCount(); ++i) {
    const std::string p = ParamStr(i);
    // An existing file whose path begins with a slash is not taken for a switch.
    if (p.empty() || p[0] != '/' || dos::FileExists(p)) continue;
    // Only the first digit counts: "/3" gives 3, "/12" gives 1 and "/x" gives dkNone. A later
    // switch replaces an earlier one.
    kind = p.size() > 1 && p[1] >= '0' && p[1] <= '9' ? int16_t(p[1] - '0') : int16_t(dkNone);
  }
  return kind;
}

std::string KindProgramName(int16_t kind) {
  return kind > dkCentral ? "Isométri"_cp : "Symétrie"_cp;
}

std::string KindExerciseName(int16_t kind) {
  static const char* const kNames[] = {"Horizont", "Vertical", "Diagonal", "Centrale", "Translat"};
  // The range test guards the index, as dkNone and other kinds have no name.
  return kind >= dkHorizontal && kind <= dkTranslation ? kNames[kind - 1] : "";
}

DerurodApp::DerurodApp(int16_t count) {
  ExerciseCount = count;
  if (!Valid()) return;
  Kind = KindParameter();
  // A kind outside the five ("/7") is no choice: the pupil picks one.
  if (Kind < dkHorizontal || Kind > dkTranslation) {
    Kind = AskDerurodrmKind();
    if (Kind == dkNone) {
      PostCommand(cmQuit, this);
      return;
    }
    // The dialog's loop took the pending command.
    PostCommand(PupilCode.empty() ? uint16_t(cmAskCode) : uint16_t(cmCodeGiven), this);
  }
  DataFileName = ScanDataFileParameter(".tfo", false);
  // Figures stays empty here, so MakeExercise would end the run.
  if (DataFileName.empty()) return;
  RunRecord.ProgramName = KindProgramName(Kind);
  RunRecord.ExerciseName = KindExerciseName(Kind);
  if (!ReadFigureFile()) PostCommand(cmQuit, this);
}

bool DerurodApp::ReadFigureFile() {
  FigureSet set = ReadFigures(DataFileName);
  if (!set.Error.empty()) {
    Figures.clear();
    MessageBox(set.Error);
    return false;
  }
  Figures = std::move(set.Figures);
  CyclicShuffle(Figures);
  return true;
}

void DerurodApp::Draw() {
  DrawBackground(14, "Derurod.pcx", 480, 180, 160, 320);
  ExerciseApp::Draw();
}

View* DerurodApp::MakeExercise(int16_t number) {
  // No exercise without its figure: a run without usable figures ends instead.
  if (number < 1 || number > int(Figures.size())) {
    PostCommand(cmQuit, this);
    return nullptr;
  }
  return new DerurodrmView(10, 10, 440, 440, number, 10, Figures[size_t(number - 1)], Kind);
}
