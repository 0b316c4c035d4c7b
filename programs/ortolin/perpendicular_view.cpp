/*
 * Turns a click into a verdict and a verdict into a result, in two passes through HandleEvent. The
 * click goes to CheckClick, which posts the verdict as a command carrying this board as Info. When
 * that command comes back, the message is shown and Points is lowered or the exercise ended.
 * EndExercise then reports the points and posts cmNext or cmQuit for the application.
 */
#include "programs/ortolin/perpendicular_view.h"

#include <string>

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "shell/exercise_app.h"
#include "ui/draw.h"
#include "ui/panels.h"

PerpendicularView::PerpendicularView(int x, int y, int w, int h, uint8_t backColour,
                                     uint8_t lineColour, int16_t number)
    : ExerciseView(x, y, w, h, number, 10), BackColour(backColour), LineColour(lineColour) {
  WrongCost = 1;
  PlaceRandomPoints();
}

void PerpendicularView::PlaceRandomPoints() {
  ::PlaceRandomPoints(Width, Height, A, P, Q);
}

void PerpendicularView::Draw() {
  BeginPaint();
  SetFillStyle(SolidFill, BackColour);
  Bar(0, 0, Width - 1, Height - 1);
  SetColor(ShadeTable[7]);
  Rectangle(0, 0, Width - 1, Height - 1);
  EndPaint();
}

void PerpendicularView::Show() {
  // The base comes first: the fill in Draw would otherwise cover the line and the cross.
  ExerciseView::Show();
  BeginPaint();
  SetColor(LineColour);
  Line(P.x, P.y, Q.x, Q.y);
  Line(A.x - 2, A.y, A.x + 2, A.y);
  Line(A.x, A.y - 2, A.x, A.y + 2);
  OutTextXY(A.x + 5, A.y + 5, "A");
  EndPaint();
}

BoardPoint PerpendicularView::ToBoard(int x, int y) const {
  int ox = 0, oy = 0;
  ScreenOrigin(ox, oy);
  // With the board at (10, 10), a click at (109, 71) becomes (99, 61).
  return BoardPoint{int16_t(x - ox), int16_t(y - oy)};
}

void PerpendicularView::CheckClick(int x, int y) {
  BoardPoint m = ToBoard(x, y);
  Post(CheckPerpendicularFoot(A, P, Q, m), m);
}

void PerpendicularView::Post(uint16_t verdict, BoardPoint m) {
  // The verdict waits for a later event, so the segment below is on the screen before the message
  // opens.
  PostCommand(verdict, this);
  if (verdict != cmPointRight) return;
  BeginPaint();
  SetColor(LineColour);
  Line(A.x, A.y, m.x, m.y);
  EndPaint();
}

void PerpendicularView::EndExercise(int16_t points) {
  int16_t remaining = ReportAnswer(points);
  PostCommand(remaining > 0 ? uint16_t(cmNext) : uint16_t(cmQuit), this);
}

void PerpendicularView::HandleEvent(InputEvent& event) {
  ExerciseView::HandleEvent(event);
  // Nothing here is consumed: the application and the shell see every event too.
  switch (event.What) {
    case evLeftDown:
      if (Contains(event.X, event.Y)) CheckClick(event.X, event.Y);
      break;
    case evCommand:
      // Verdicts are taken only from this board itself, not from another sender of the same
      // command.
      if (event.Info != this) break;
      switch (event.Command) {
        case cmPointRight:
          MessageBoxColor("Exercice " + std::to_string(Number) + " réussi!"_cp, ShadeTable[15]);
          EndExercise(Points);
          break;
        case cmPointWrong:
          MessageBoxColor("C'est raté"_cp, ShadeTable[15]);
          // Points starts at 10, so ten wrong clicks bring it to 0 without ending the board. A
          // right click then still succeeds with 0 points; an eleventh wrong one ends it.
          if (Points > 0) {
            Points = int16_t(Points - WrongCost);
          } else {
            MessageBoxColor("On passe au suivant!", ShadeTable[15]);
            EndExercise(0);
          }
          break;
        case cmNotOnLine:
          MessageBoxColor("Il faut cliquer sur la droite", ShadeTable[15]);
          break;
        case cmTooNear:
          MessageBoxColor("Il faut cliquer suffisemment loin", ShadeTable[15]);
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}
