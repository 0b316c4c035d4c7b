#include "programs/chiffrex/chiffrex_app.h"

#include "foundation/events.h"
#include "platform/graph/graph.h"
#include "programs/chiffrex/digit_places_view.h"
#include "shell/random.h"
#include "ui/pcx.h"

ChiffrexApp::ChiffrexApp() {
  Randomize();
  ExerciseCount = 5;
  ExercisesDone = 0;
}

void ChiffrexApp::HandleEvent(InputEvent& event) {
  ExerciseApp::HandleEvent(event);
  if (event.What != evCommand) return;
  if (event.Command != cmNextExercise && event.Command != cmNextProblem) return;
  if (event.Command == cmNextProblem) {
    // Only a card of ours is destroyed; it leaves its picture on the screen.
    for (View* c = First; c; c = c->Next)
      if (c == event.Info && dynamic_cast<DigitPlacesView*>(c)) {
        delete c;
        break;
      }
  }
  int offset = 3 * ExercisesDone + 12;
  InsertView(new DigitPlacesView(offset, offset, 448, 320));
  event.What = 0;
}

void ChiffrexApp::Draw() {
  BeginPaint();
  SetFillStyle(SolidFill, Cyan);
  Bar(0, 0, Width - 1, Height - 1);
  LoadPcx(ProgramDir + "souris2.pcx", 465, 110, 200, 344, 0, false, false);
  EndPaint();
  ExerciseApp::Draw();
}
