/*
 * Shows one word problem and turns what the pupil does into commands. Verifying compares the typed
 * number with the answer and, when the problem is over, posts cmOK, which reports the points and
 * posts either cmQuit or cmNextProblem. The triangles go straight to cmNextProblem. `Direction`
 * has to be set before that command is posted, because the application reads it from the view to
 * choose the next problem. The calculator joins the same path by filling the answer line and
 * posting cmVerify.
 */
#include "programs/zuzedorud/word_problem_view.h"

#include <cmath>

#include "maths/number_text.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "shell/exercise_app.h"
#include "ui/calculator.h"
#include "ui/color_button.h"
#include "ui/dialogs.h"
#include "ui/draw.h"
#include "ui/key_codes.h"

void ProblemAnswerLine::HandleEvent(InputEvent& event) {
  // These two keys bypass InputLine altogether and get only the plain View handling.
  if (event.What == evKeyDown && (event.KeyCode == kb::Up || event.KeyCode == kb::Down)) {
    View::HandleEvent(event);
    return;
  }
  InputLine::HandleEvent(event);
}

WordProblemView::WordProblemView(int x, int y, int w, int h, const WordProblem& problem,
                                 int16_t points)
    : ExerciseView(x, y, w, h, problem.Number, points), Problem(problem) {
  State |= sfClickSelect;
  const int by = h - 22;
  Insert(new ColorButton(10, by, cmVerify, "Verification", kb::Enter, ShadeTable[7]));
  // Characters 31 and 30 are the down and up triangles of code page 437; the matching arrow keys
  // press them.
  Insert(new ColorButton(118, by, cmProblemForward, std::string(1, char(31)), kb::Down,
                         ShadeTable[3]));
  Insert(new ColorButton(138, by, cmProblemBack, std::string(1, char(30)), kb::Up, ShadeTable[3]));
  AnswerLine = new ProblemAnswerLine(w - 116, by);
  Insert(AnswerLine);
  AnswerLine->Select();
}

void WordProblemView::Select() {
  // The view comes first, then its answer line, so that typing goes to the line as soon as the
  // problem is selected.
  ExerciseView::Select();
  AnswerLine->Select();
}

void WordProblemView::Unselect() {
  ExerciseView::Unselect();
  AnswerLine->Unselect();
}

void WordProblemView::Draw() {
  BeginPaint();
  SetFillStyle(SolidFill, ShadeTable[2]);
  Bar(0, 0, Width - 1, Height - 1);
  SetColor(ShadeTable[15]);
  OutTextXY(10, 16, "Exercice n°"_cp + std::to_string(Number));
  for (size_t i = 0; i < Problem.Lines.size(); ++i) OutTextXY(4, 16 * int(i + 2), Problem.Lines[i]);
  EndPaint();
}

bool WordProblemView::IsCorrect() {
  const Real typed = NumberOfText(AnswerLine->Text);
  const Real answer = NumberOfText(Problem.Answer);
  // Values are compared, not texts, so "7.250" is as good as "7.25". The margin only absorbs
  // rounding and is far below any difference a pupil could type on a 12-character line in ordinary
  // use.
  return !(std::fabs(typed.Value() - answer.Value()) > 1e-11);
}

void WordProblemView::HandleEvent(InputEvent& event) {
  ExerciseView::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Command) {
    case cmVerify:
      if (IsCorrect()) {
        MessageBox("c'est bon");
        PostCommand(cmOK, this);
      } else {
        Wrong("c'est faux");
        // `Points` is read after Wrong has run. At 3 or less the problem is closed through cmOK
        // like a solved one, so it counts as done and does not come back.
        if (Points <= 3) PostCommand(cmOK, this);
      }
      break;
    case cmOK: {
      int16_t remaining = ReportAnswer(Points);
      // Clears what a triangle may have left here; 0 makes the application mark the problem
      // solved.
      Direction = 0;
      PostCommand(remaining <= 0 ? uint16_t(cmQuit) : uint16_t(cmNextProblem), this);
      break;
    }
    case cmProblemForward:
    case cmProblemBack:
      Direction = event.Command == cmProblemForward ? 1 : -1;
      PostCommand(cmNextProblem, this);
      break;
    case cmCalcGo: {
      auto* button = static_cast<View*>(event.Info);
      // The command carries the button that sent it. Unless that button belongs to a calculator,
      // the event is left unconsumed.
      if (!button || !dynamic_cast<Calculator*>(button->Owner)) return;
      auto* calc = static_cast<Calculator*>(button->Owner);
      Select();
      AnswerLine->HideCaret();
      // The calculator keeps its sign apart from its digits: '-' and "2.5" become "-2.5". The
      // caret is hidden while text and position change, then shown at the new end.
      AnswerLine->SetText(std::string(1, calc->Sign) + calc->Display);
      AnswerLine->CursorPos = uint16_t(AnswerLine->Text.size());
      AnswerLine->DrawTextFrom(0);
      AnswerLine->ShowCaret();
      PostCommand(cmVerify, this);
      break;
    }
    default:
      return;
  }
  // Reached only by the commands handled above; the others return early and stay available.
  event.What = 0;
}
