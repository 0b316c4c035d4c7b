/*
 * Turns the hint, skip and check commands into changes of Points and into the end of the exercise.
 * A skip sets Points to 0 and finishes; a check lets CheckAnswer take its penalty first, then
 * decides from what is left.
 */
#include "shell/skip_verify.h"

#include <utility>

#include "platform/cp437.h"
#include "shell/exercise_app.h"
#include "ui/dialogs.h"

SkipVerifyView::SkipVerifyView(int x, int y, int w, int h, int16_t number, int16_t points,
                               std::string solution)
    : ExerciseView(x, y, w, h, number, points), Solution(std::move(solution)) {}

void SkipVerifyView::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Command) {
    case cmHintUsed:
      event.What = 0;
      // Later hints are consumed too, but cost nothing.
      if (HintCostPending) {
        Points = int16_t(Points - kHintCost);
        HintCostPending = false;
      }
      break;
    case cmNext:
      event.What = 0;
      Skip();
      break;
    case cmCheckAnswer:
      event.What = 0;
      Verify();
      break;
  }
}

void SkipVerifyView::Skip() {
  MessageBox("Passons au suivant,\rtu ne marques pas de point,\rla solution était :"_cp + Solution);
  Points = 0;
  Finish();
}

void SkipVerifyView::Verify() {
  const bool wrong = CheckAnswer() != 0;
  // Points already carry the penalty here: from 5 points, a penalty of 2 leaves 3 and another try,
  // and a second one leaves 1 and ends the exercise.
  if (wrong && Points >= kLastTry) return;  // the pupil tries again in the same window
  const int16_t remaining = ReportAnswer(Points);
  // Points as they stand after the checker's penalty; they may be below zero after a hint.
  if (wrong)
    MessageBox("Passons au suivant,\rtu marques "_cp + std::to_string(Points) +
               " points,\rla solution était :"_cp + Solution + ".");
  PostCommand(remaining > 0 ? uint16_t(cmNextExercise) : uint16_t(cmQuit), this);
}
