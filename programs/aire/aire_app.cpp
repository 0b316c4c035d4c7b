#include "programs/aire/aire_app.h"

#include "maths/scratchpad.h"
#include "platform/graph/graph.h"
#include "programs/aire/area_problem_view.h"
#include "shell/commands.h"
#include "shell/shuffle.h"
#include "ui/dialogs.h"
#include "ui/draw.h"
#include "ui/pcx.h"

AireApp::AireApp(int16_t count) {
  ExerciseCount = count;
  Scratchpad = new ScratchpadEditor(10, 340, 40, 5);
  Insert(Scratchpad);
  if (!Valid()) return;
  DataFile = ScanDataFileParameter(".air");
  if (DataFile.empty()) return;
  if (!LoadProblems()) PostCommand(cmQuit, this);
}

bool AireApp::LoadProblems() {
  AreaSet set = ReadAreaSet(DataFile);
  if (!set.Error.empty()) {
    Problems.clear();
    MessageBox(set.Error);
    return false;
  }
  Problems = std::move(set.Problems);
  CyclicShuffle(Problems);
  return true;
}

void AireApp::Draw() {
  BeginPaint();
  SetFillStyle(SolidFill, ShadeTable[13]);
  Bar(0, 0, Width - 1, Height - 1);
  EndPaint();
  LoadPcx(ProgramDir + "Aire.pcx", 480, 180, 160, 320, 0, false, false);
  ExerciseApp::Draw();
}

void AireApp::NextExercise() {
  delete CurrentView;
  CurrentView = nullptr;
  const int index = ExercisesDone;
  // No exercise without its problem: a run without a usable set ends instead.
  if (index < 0 || index >= int(Problems.size())) {
    PostCommand(cmQuit, this);
    return;
  }
  CurrentView = new AreaProblemView(10, 10, 450, 320, 10, Problems[index], index + 1);
  Insert(CurrentView);
  CurrentView->Show();
  CurrentView->Select();
}

void AireApp::HandleEvent(InputEvent& event) {
  ExerciseApp::HandleEvent(event);
  if (event.What == evCommand && event.Command == cmNextExercise) {
    NextExercise();
    event.What = 0;
  }
}
