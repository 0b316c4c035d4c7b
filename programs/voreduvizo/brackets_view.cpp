/*
 * Shows one exercise in a field where the pupil adds brackets, and has CheckBrackets judge the
 * result. Drawing refills the field with the plain expression and its target; the check later
 * reads that same text back, so a redraw in between wipes the brackets typed.
 */
#include "programs/voreduvizo/brackets_view.h"

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "ui/color_button.h"
#include "ui/dialogs.h"
#include "ui/draw.h"
#include "ui/key_codes.h"

BracketsView::BracketsView(int x, int y, int w, int h, int16_t number, int16_t points,
                           const BracketsExercise& exercise)
    : SkipVerifyView(x, y, w, h, number, points, exercise.Solution), Exercise(exercise) {
  Insert(new ColorButton(10, 75, cmCheckAnswer, "Vérifier"_cp, kb::Enter, 13));
  Insert(new ColorButton(w - TextWidth("Suivant ") - 20, 75, cmNext, "Suivant ", 0, 13));
  Field = new BracketField(8, 30, 20);
  Insert(Field);
  Field->Select();
  State |= sfClickSelect;
}

void BracketsView::Select() {
  SkipVerifyView::Select();
  // Selecting the view passes the selection on to the field, so that typed brackets reach it.
  Field->Select();
}

void BracketsView::Unselect() {
  SkipVerifyView::Unselect();
  Field->Unselect();
}

void BracketsView::Draw() {
  // Every drawing starts the field again from the expression without brackets.
  Field->SetText(Exercise.Plain + "=" + std::to_string(Exercise.Target));
  BeginPaint();
  SetFillStyle(SolidFill, Brown);
  Bar(0, 0, Width - 1, Height - 1);
  DrawBevel(0, 0, Width, Height, ShadeTable[14], ShadeTable[15], ShadeTable[0], ShadeTable[1]);
  EndPaint();
}

int16_t BracketsView::CheckAnswer() {
  BracketsVerdict v = CheckBrackets(Field->Text, Exercise.Target, Points);
  MessageBox(v.Message);
  // The penalty lasts: 10 points less 2 leaves 8 for the next check.
  Points = int16_t(Points - v.Penalty);
  return v.Result;
}
