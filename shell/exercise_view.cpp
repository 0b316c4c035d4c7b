/*
 * Keeps the points an exercise can still earn and, at its end, reports them and posts what comes
 * next.
 */
#include "shell/exercise_view.h"

#include "shell/commands.h"
#include "shell/exercise_app.h"
#include "ui/dialogs.h"

ExerciseView::ExerciseView(int x, int y, int w, int h, int16_t number, int16_t points)
    : View(x, y, w, h), Number(number), Points(points) {}

void ExerciseView::Wrong(const std::string& text) {
  Points = int16_t(Points - WrongCost);
  MessageBox(text);
}

void ExerciseView::Finish() {
  // The report comes first because it counts this exercise, and its reply decides between the next
  // one and quitting.
  int16_t remaining = ReportAnswer(Points);
  PostCommand(remaining > 0 ? uint16_t(cmNextExercise) : uint16_t(cmQuit), this);
}
