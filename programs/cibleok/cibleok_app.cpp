/*
 * Sets up the window of a run and hands out its exercises one at a time. The command line
 * parameter picks the exercise name, which serves both as the title and as the mode given to the
 * puzzle generator, so the constructor must set it before the first exercise is made.
 */
#include "programs/cibleok/cibleok_app.h"

#include "maths/scratchpad.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/cibleok/target_number_view.h"
#include "shell/command_line.h"
#include "shell/ladder_progress.h"
#include "shell/target_screen.h"
#include "ui/draw.h"
#include "ui/pcx.h"

CibleokApp::CibleokApp(int16_t count) {
  ExerciseCount = count;
  Insert(new ScratchpadEditor(100, 155, 19, 8));
  Progress = new LadderProgressView(10, 20, 73, 220);
  // The pointer is kept besides the insertion because MakeExercise redraws the ladder by itself.
  Insert(Progress);
  const std::string mode = ParamCount() >= 1 ? ParamStr(1) : "";
  // GeneratePuzzle compares this name with "Relatif" letter by letter, so the spelling must stay
  // the same in both places. With any other parameter the name is left as it was.
  if (mode == "/1") RunRecord.ExerciseName = "Priorité"_cp;
  if (mode == "/2") RunRecord.ExerciseName = "Relatif";
}

void CibleokApp::Draw() {
  BeginPaint();
  const char* const lines[] = {"Tu dois t'approcher du résultat, en utilisant",
                               "une seule fois les chiffres mentionnés. Tu peux utiliser",
                               "autant de fois que tu veux les signes: + - * / ( )",
                               "Tu peux utiliser l'éditeur qui est dessous."};
  DrawTargetScreen(Width, Height, "cibleok: " + RunRecord.ExerciseName + ".", lines);
  // The scratchpad's label.
  SetFillStyle(SolidFill, ShadeTable[1]);
  Bar(100, 138, 282, 155);
  SetColor(ShadeTable[0]);
  Rectangle(100, 138, 282, 155);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(ShadeTable[15]);
  OutTextXY(150, 143, "Brouillon");
  EndPaint();
  // The base class draws after this paint is closed, so its drawing comes over the background.
  ExerciseApp::Draw();
}

View* CibleokApp::MakeExercise(int16_t number) {
  // Numbers run up to ExerciseCount inclusive; beyond it there is no view to give.
  if (number > ExerciseCount) return nullptr;
  const TargetPuzzle puzzle = GeneratePuzzle(RunRecord.ExerciseName);
  Progress->Draw();
  return new TargetNumberView(10, 300, 290, 140, number, 10, puzzle);
}
