/*
 * Leads the pupil through the boards one at a time. A finished board posts cmNext with itself as
 * Info; HandleEvent then deletes it and asks NextExercise for another, or quits when that fails.
 * The parallels' help and the opening instructions are answered before ExerciseApp sees the event,
 * while cmNext is looked at after.
 */
#include "programs/ortolin/ortolin_app.h"

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/ortolin/parallel_view.h"
#include "programs/ortolin/perpendicular_view.h"
#include "ui/dialogs.h"
#include "ui/draw.h"
#include "ui/help.h"

OrtolinApp::OrtolinApp() {
  // MakeExercise refuses numbers above ExerciseCount, so the count must be set before the first
  // board is made.
  ExerciseCount = 10;
  ExercisesDone = 0;
  CurrentExercise = MakeExercise(1);
  Insert(CurrentExercise);
}

View* OrtolinApp::MakeExercise(int16_t number) {
  if (number < 1 || number > ExerciseCount) return nullptr;
  int k = number - 1;
  // Board 6 has k = 5, so it stands at (25, 25) and is the first parallel one.
  int at = 10 + 3 * k;
  if (k <= 4) return new PerpendicularView(at, at, 300, 300, ShadeTable[2], ShadeTable[13], number);
  return new ParallelView(at, at, 300, 300, Magenta, ShadeTable[13], number);
}

void OrtolinApp::Draw() {
  DrawBackground(ShadeTable[15], "ortolin.pcx", 250, 20, 400, 400);
  BeginPaint();
  SetColor(ShadeTable[11]);
  SetTextStyle(GothicFont, HorizDir, 0);
  OutTextXY(30, 400, "Perpendiculaires et Parallèles"_cp);
  EndPaint();
  ExerciseApp::Draw();
}

void OrtolinApp::HandleEvent(InputEvent& event) {
  if (event.What == evCommand) {
    if (event.Command == cmHelp && ExercisesDone > 4) {
      ShowHelp(ProgramDir + ProgramName + ".hlp", 3);
      event.What = 0;
      return;
    }
    // The first board is already there: the shell must not make another.
    if (event.Command == cmNextExercise) {
      MessageBox("Il faut placer, sur la droite, le pied\rde la perpendiculaire, passant par A");
      event.What = 0;
      return;
    }
  }
  ExerciseApp::HandleEvent(event);
  // cmNext is also the " SUIV " of the help and score windows: only the board turns a page.
  if (event.What != evCommand || event.Command != cmNext || !CurrentExercise ||
      event.Info != CurrentExercise)
    return;
  event.What = 0;
  // The board goes before the message opens, and the null pointer keeps code run meanwhile from
  // reaching it.
  delete CurrentExercise;
  CurrentExercise = nullptr;
  if (ExercisesDone == 5)
    MessageBox("Il faut placer un point de la parallèle\rà la droite, passant par A"_cp);
  if (!NextExercise()) PostCommand(cmQuit, this);
}
