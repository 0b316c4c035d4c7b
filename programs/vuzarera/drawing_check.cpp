/*
 * Judges the board against the model, shows the result and keeps the score. CheckDrawing only
 * reports errors and leaves the points alone; CheckDrawingAnswer deducts them and finishes the
 * view on success or when the tries run out.
 */
#include "programs/vuzarera/drawing_check.h"

#include "platform/cp437.h"
#include "programs/vuzarera/drawing_compare.h"
#include "ui/dialogs.h"

namespace {

constexpr uint8_t kWrongColour = 13;
constexpr uint8_t kMissingColour = 4;

}  // namespace

int CheckDrawing(DrawingBoard& board, const ExerciseDrawing& model, int16_t tries) {
  DrawingComparison c;
  CompareDrawings(model, *board.Lines, c);
  const int e = c.Errors();
  if (e == 0) return 0;
  if (tries < 3) {
    board.BeginPaint();
    board.SetPenColor(kWrongColour);
    for (int i = 1; i <= c.Wrong.Count(); ++i) {
      const LineSegment& s = *c.Wrong.Line(i);
      board.DrawStyledTo(s.X1, s.Y1, 0);
      board.DrawStyledTo(s.X2, s.Y2, KindWrong);
    }
    board.SetPenColor(kMissingColour);
    for (int i = 1; i <= c.Missing.Count(); ++i) {
      const LineSegment& s = *c.Missing.Line(i);
      board.DrawStyledTo(s.X1, s.Y1, 0);
      board.DrawStyledTo(s.X2, s.Y2, s.Kind);
    }
    board.EndPaint();
  } else {
    MessageBox(CheckMessage(c.Wrong.Count(), c.Missing.Count()));
  }
  return e;
}

void CheckDrawingAnswer(ExerciseView& view, DrawingBoard& board, const ExerciseDrawing& model) {
  // The points are passed before the deduction. Starting from 20, the tenth failure arrives with
  // 2, which is below 3, so the correction is painted; the score then falls to 0 and the view
  // finishes.
  if (CheckDrawing(board, model, view.Points) == 0) {
    MessageBox("Félicitation, ton dessin est exact!"_cp);
    view.Finish();
    return;
  }
  view.Points = int16_t(view.Points - 2);
  if (view.Points >= 2) return;
  MessageBox("Trop d'erreurs");
  view.Finish();
}
