/*
 * Shows one exercise and judges the typed answer. The button is built with cmVerify; when that
 * command reaches HandleEvent, CheckAnswer compares the text of AnswerLine with Area, shows a
 * verdict and tells whether the exercise goes on. Points, inherited from the base, decides how
 * many wrong answers are allowed.
 */
#include "programs/aire/area_problem_view.h"

#include <cmath>

#include "maths/format_real.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "shell/ladder_progress.h"
#include "ui/color_button.h"
#include "ui/dialogs.h"
#include "ui/draw.h"

// Held as UTF-8 and converted to code page 437 where they are shown.
const char* const kRightAnswer = "C'est la bonne réponse";
const char* const kWrongAnswer = "Ce n'est pas la réponse attendue";
const char* const kTooManyErrors = "Trop d'erreurs, passons à un autre exercice";

bool AnswerMatches(Real answer, Real area) {
  // The difference as the suite's real holds it, so 12,49 for 12.5 is right as it always was.
  Real difference = std::fabs(answer.Value() - area.Value());
  // A difference equal to Real(0.01) still passes; 12.4 for 12.5 does not.
  return !(difference > Real(0.01));
}

AreaProblemView::AreaProblemView(int x, int y, int w, int h, int16_t points,
                                 const AreaProblem& problem, int number)
    : ExerciseView(x, y, w, h, int16_t(number), points), Area(problem.Area) {
  State |= sfClickSelect;
  Insert(new ColorButton(10, h - 22, cmVerify, "Verification", 13, 6));
  AnswerLine = new InputLine(w - 116, h - 22, 12);
  Insert(AnswerLine);
  // The 256-pixel figure sits 2 pixels inside the 260-pixel bevel that Draw puts at (10, 30).
  Figure = new FigureView(12, 32, 256, 256, problem);
  Insert(Figure);
}

// Passes the selection on to the answer line; Unselect takes it back the same way.
void AreaProblemView::Select() {
  View::Select();
  AnswerLine->Select();
}

void AreaProblemView::Unselect() {
  View::Unselect();
  AnswerLine->Unselect();
}

void AreaProblemView::Draw() {
  BeginPaint();
  SetFillStyle(SolidFill, Cyan);
  Bar(0, 0, Width - 1, Height - 1);
  SetColor(ShadeTable[3]);
  Rectangle(0, 0, Width - 1, Height - 1);
  DrawBevel(10, 30, 260, 260, ShadeTable[1], ShadeTable[14], ShadeTable[1], ShadeTable[0]);
  SetFillStyle(SolidFill, LightMagenta);
  Bar(290, 50, 370, 270);
  DrawBevel(290, 50, 81, 221, ShadeTable[1], ShadeTable[14], ShadeTable[1], ShadeTable[0]);

  SetTextStyle(TriplexFont, HorizDir, 2);
  SetTextJustify(CenterText, TopText);
  // Three red copies, offset by 3, 2 and 1 pixels, form the shadow; the yellow one comes last so
  // that it lies on top.
  for (int k = 3; k >= 0; --k) {
    SetColor(k > 0 ? LightRed : Yellow);
    OutTextXY((Width - 1) / 2 + k, 3 + k, "Calcule l'aire de la figure bleue");
  }
  for (int k = 3; k >= 0; --k) {
    SetColor(k > 0 ? Red : Magenta);
    for (int i = 1; i <= 10; ++i) OutTextXY(310 + k, 20 * i + 35 + k, std::to_string(i));
  }
  SetTextJustify(LeftText, TopText);

  // Uses the same 20-pixel step as the numbers, so the arrow follows its row: exercise 4 is
  // written at y 115 and its arrow is placed at 130.
  DrawLadderArrow(320, 20 * Number + 50, Red, LightRed, LightRed, LightRed, Magenta);
  EndPaint();
}

std::string AreaProblemView::AnswerText() const {
  std::string text = FormatFixed(Area, 1);
  while (text.size() < 2) text = " " + text;
  return "la réponse est "_cp + text;
}

bool AreaProblemView::CheckAnswer() {
  const Real answer = NumberOfText(AnswerLine->Text);
  if (AnswerMatches(answer, Area)) {
    MessageBox(cp437::FromUtf8(kRightAnswer));
    return false;
  }
  // Decided before Wrong() is called, because the message depends on it. If Points equals
  // WrongCost, nothing would remain and this was the last try.
  const bool more = Points - WrongCost > 0;
  Wrong(cp437::FromUtf8(more ? kWrongAnswer : kTooManyErrors));
  if (more) return true;
  Points = 0;
  return false;
}

void AreaProblemView::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  if (event.What == evKeyDown && event.KeyCode == 18) {  // Ctrl+R
    MessageBox(AnswerText());
    event.What = 0;
  } else if (event.What == evCommand && event.Command == cmVerify) {
    event.What = 0;
    // False covers both endings, a right answer and no tries left; either one finishes the
    // exercise.
    if (!CheckAnswer()) Finish();
  }
}
