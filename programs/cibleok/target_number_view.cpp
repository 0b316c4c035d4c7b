/*
 * Shows a puzzle and passes the typed formula to CheckFormula. The view holds its own copy of the
 * puzzle, and the points left after one check are the stake of the next. Focus is passed on to the
 * formula line, so the pupil can type as soon as the exercise is selected.
 */
#include "programs/cibleok/target_number_view.h"

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "ui/color_button.h"
#include "ui/dialogs.h"
#include "ui/draw.h"
#include "ui/input_line.h"
#include "ui/key_codes.h"

TargetNumberView::TargetNumberView(int x, int y, int w, int h, int16_t number, int16_t points,
                                   const TargetPuzzle& puzzle)
    : SkipVerifyView(x, y, w, h, number, points, puzzle.Solution), Puzzle(puzzle) {
  Insert(new ColorButton(10, 115, cmCheckAnswer, "Vérifier"_cp, kb::Enter, 13));
  Insert(new ColorButton(110, 115, cmNext, "Suivant F10", kb::F10, 13));
  FormulaLine = new InputLine(140, 85, 15);
  Insert(FormulaLine);
  FormulaLine->Select();
  State |= sfClickSelect;
}

// The base class goes first, then the line follows, so the view and its field change state
// together.
void TargetNumberView::Select() {
  SkipVerifyView::Select();
  FormulaLine->Select();
}

void TargetNumberView::Unselect() {
  SkipVerifyView::Unselect();
  FormulaLine->Unselect();
}

void TargetNumberView::Draw() {
  // Called once before the loop: the five tiles must share one permutation, or a digit could show
  // twice.
  const std::array<int, 5> order = DisplayOrder();
  BeginPaint();
  SetFillStyle(SolidFill, Brown);
  Bar(0, 0, Width - 1, Height - 1);
  DrawBevel(0, 0, Width, Height, ShadeTable[14], ShadeTable[15], ShadeTable[0], ShadeTable[1]);
  SetTextStyle(DefaultFont, HorizDir, 3);
  SetFillStyle(SolidFill, ShadeTable[15]);
  for (int i = 0; i < 5; ++i) {
    SetColor(ShadeTable[0]);
    // Tiles are 30 wide and 50 apart, from x = 25 to 255 for the last.
    Bar3D(i * 50 + 25, 12, i * 50 + 55, 47, 2, true);
    SetColor(ShadeTable[9]);
    OutTextXY(i * 50 + 30, 20, std::to_string(Puzzle.Digits[size_t(order[size_t(i)])]));
  }
  // Back to size 1 for the sentences, which keep the colour set for the last digit.
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(10, 60, cp437::FromUtf8("le résultat à trouver est: ") + std::to_string(Puzzle.Target));
  OutTextXY(10, 90, "Ecris ta formule: ");
  EndPaint();
}

int16_t TargetNumberView::CheckAnswer() {
  FormulaVerdict v = CheckFormula(FormulaLine->Text, Puzzle, Points);
  MessageBox(v.Message);
  // Stored even when the formula is refused, so a second try starts from the reduced points.
  Points = v.Points;
  return v.Result;
}
