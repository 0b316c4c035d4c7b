#include "programs/zuzedorud/zuzedorud_app.h"

#include "maths/scratchpad.h"
#include "platform/graph/graph.h"
#include "programs/zuzedorud/word_problem_view.h"
#include "shell/random.h"
#include "shell/shuffle.h"
#include "ui/calculator.h"
#include "ui/dialogs.h"
#include "ui/draw.h"

ZuzedorudApp::ZuzedorudApp() {
  Randomize();
  ExerciseCount = 1;
  ExercisesDone = 0;
  Calc = new Calculator(470, 2);
  Insert(Calc);
  Scratchpad = new ScratchpadEditor(2, 224, 50, 10);
  Insert(Scratchpad);
}

void ZuzedorudApp::Draw() {
  DrawBackground(ShadeTable[13], "souris.pcx", 480, 180, 160, 320);
  ExerciseApp::Draw();
}

bool ZuzedorudApp::LoadProblems() {
  // The name as given, found whatever its case; else the sets beside the program.
  std::string name = ScanDataFileParameter(".dat", false, false);
  if (name.empty()) return false;
  WordSet set = ReadWordProblems(name);
  if (!set.Error.empty()) {
    MessageBox(set.Error);
    PostCommand(cmQuit, this);
    return false;
  }
  Problems = std::move(set.Problems);
  CyclicShuffle(Problems);
  const int16_t n = int16_t(Problems.size());
  const int16_t points = int16_t(100 / n);
  for (int16_t i = 0; i < n; ++i) {
    Problems[size_t(i)].Number = int16_t(i + 1);
    Problems[size_t(i)].Points = points;
  }
  ExerciseCount = n;
  // A faultless run makes 100 whatever the count: the remainder is given at once.
  RunRecord.Score = int16_t(RunRecord.Score + 100 - n * points);
  return true;
}

View* ZuzedorudApp::MakeExercise(int16_t) {
  if (!Loaded) {
    Loaded = true;
    if (!LoadProblems()) return nullptr;
    NextProblem = 1;
  }
  if (NextProblem < 1 || NextProblem > int(Problems.size())) return nullptr;
  const int e = ExercisesDone;
  const int x = (e / 5) % 2 == 0 ? 2 + 3 * (e % 5) : 14 - 3 * (e % 5);
  const WordProblem& p = Problems[size_t(NextProblem - 1)];
  return new WordProblemView(x, 2 + 4 * e, 456, 160, p, p.Points);
}

void ZuzedorudApp::HandleEvent(InputEvent& event) {
  ExerciseApp::HandleEvent(event);
  if (event.What != evCommand || event.Command != cmNextProblem) return;
  auto* view = dynamic_cast<WordProblemView*>(CurrentExercise);
  // Only the problem on screen moves on (the command is the program's own).
  if (!view || event.Info != view) return;
  event.What = 0;
  const int16_t k = view->Problem.Number;
  // A problem left for later keeps what it has lost.
  if (k >= 1 && k <= int(Problems.size())) Problems[size_t(k - 1)].Points = view->Points;
  bool last = false;
  NextProblem = FindNextPendingProblem(Problems, k, view->Direction, ExercisesDone, last);
  if (last) MessageBox("C'est le dernier!");
  NextExercise();
}
