/*
 * Sets up the run and hands out its exercises. The constructor finds the data file and loads it,
 * and MakeExercise later picks from the shuffled Problems by number. Without problems, both paths
 * post cmQuit to end the run.
 */
#include "programs/aire/aire_app.h"

#include "maths/scratchpad.h"
#include "platform/graph/graph.h"
#include "programs/aire/area_problem_view.h"
#include "shell/commands.h"
#include "shell/shuffle.h"
#include "ui/dialogs.h"
#include "ui/draw.h"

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
  // Shuffled once per load, so a number keeps its problem for the whole run.
  CyclicShuffle(Problems);
  return true;
}

void AireApp::Draw() {
  DrawBackground(ShadeTable[13], "Aire.pcx", 480, 180, 160, 320);
  ExerciseApp::Draw();
}

View* AireApp::MakeExercise(int16_t number) {
  // No exercise without its problem: a run without a usable set ends instead.
  if (number < 1 || number > int(Problems.size())) {
    PostCommand(cmQuit, this);
    return nullptr;
  }
  // Numbers start at 1: exercise 1 takes Problems[0].
  return new AreaProblemView(10, 10, 450, 320, 10, Problems[size_t(number - 1)], number);
}
