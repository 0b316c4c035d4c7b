#include "programs/demo/demo_app.h"

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/demo/proof_board.h"
#include "programs/demo/proof_file.h"
#include "shell/command_line.h"
#include "shell/data_file.h"
#include "shell/random.h"
#include "ui/dialogs.h"
#include "ui/help.h"
#include "ui/key_codes.h"

namespace {

// A panel's frame: two rectangles, lit at the top left and shaded at the bottom right.
void PanelFrame(int x1, int y1, int x2, int y2) {
  SetColor(8);
  Rectangle(x1, y1, x2, y2);
  Rectangle(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  SetColor(15);
  Line(x1, y1, x2, y1);
  Line(x1, y1, x1, y2);
  SetColor(0);
  Line(x1, y2, x2, y2);
  Line(x2, y1, x2, y2);
}

void TitleBar(int x1, int y1, int x2, int y2, int colour, const std::string& title, int cx, int cy,
              int shadow, int text) {
  SetFillStyle(SolidFill, colour);
  Bar(x1, y1, x2, y2);
  SetTextJustify(CenterText, CenterText);
  SetColor(shadow);
  OutTextXY(cx + 1, cy + 1, title);
  SetColor(text);
  OutTextXY(cx, cy, title);
  SetTextJustify(LeftText, TopText);
}

std::string AtLeastTwo(int value) {
  std::string s = std::to_string(value);
  return s.size() < 2 ? " " + s : s;
}

}  // namespace

DemoApp::DemoApp() {
  if (!Valid()) return;
  // The data file comes first, the pupil's code last.
  DataFile = ParamCount() >= 2 ? ParamStr(1) : "";
  DataDir = SplitFileName(DataFile).Dir;
  if (!DataFile.empty()) RunRecord.ExerciseName = ExerciseNameOf(DataFile);
  ProofLoad load = LoadProofProblems(DataFile);
  if (!load.Error.empty()) {
    // Nothing to play: said, then the run ends before any code is asked.
    MessageBox(load.Error);
    PostCommand(cmQuit, this);
    return;
  }
  Problems = std::move(load.Table);
  ExerciseCount = int16_t(Problems.Count());
  Randomize();
}

void DemoApp::Draw() {
  // DemoPal is an 8 x 1 picture drawn for its palette, which every later picture carries too;
  // the status bar covers it.
  DrawBackground(5, "DemoPal.PCX", 10, 478, 8, 1);
  BeginPaint();
  PanelFrame(2, 2, 317, 449);
  TitleBar(5, 5, 314, 21, 4, "Problème"_cp, 160, 13, 0, 15);
  SetFillStyle(SolidFill, 7);
  Bar(5, 188, 314, 446);
  TitleBar(5, 191, 314, 207, 4, "Solution", 160, 199, 0, 15);
  PanelFrame(323, 188, 637, 449);
  TitleBar(326, 191, 634, 207, 6, "Solution désordonnée"_cp, 480, 199, 0, 9);
  SetFillStyle(SolidFill, 10);
  Bar(326, 211, 634, 446);
  SetColor(8);
  for (int k = 0; k <= 7; ++k) {
    Line(5, 207 + 30 * k, 314, 207 + 30 * k);
    Line(326, 207 + 30 * k, 634, 207 + 30 * k);
  }
  EndPaint();
  ExerciseApp::Draw();
  DrawPupilName();
}

View* DemoApp::MakeExercise(int16_t number) {
  const int n = Problems.Count();
  if (number < 1 || number > n) return nullptr;
  if (number == 1) {
    MessageBox("\r     Un professeur a résolu une série de "_cp + AtLeastTwo(n) + "\r" +
               "     exercices. Ses rédactions ont été désordonnées.    "_cp + "\r" +
               "     A toi de les ordonner !" + "\r" + "\r" +
               "     Lis attentivement l'énoncé et les phrases qui"_cp + "\r" +
               "     sont proposées ."_cp + "\r");
  } else {
    Draw();
  }
  return new ProofBoard(number, int16_t(100 / n), Problems.Problems[size_t(number - 1)], DataDir);
}

void DemoApp::HandleEvent(InputEvent& event) {
  // The help is the data file's own, beside it.
  if (event.What == evCommand && event.Command == cmHelp) {
    const FileNameParts parts = SplitFileName(DataFile);
    ShowHelp(parts.Dir + parts.Base + ".hlp", 1);
    event.What = 0;
    return;
  }
  ExerciseApp::HandleEvent(event);
  if (event.What == evKeyDown) {
    if (event.KeyCode == kb::Enter) PostCommand(cmValidate, this);
    event.What = 0;
  }
}
