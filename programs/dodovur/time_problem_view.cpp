/*
 * Runs one problem on screen: it lays out up to three questions with their answer groups and
 * checks the typed times on Enter or the button. The check arrives in HandleEvent as cmVerify and
 * goes to Verify, which asks CompareTimeAnswers for the first wrong question and either moves the
 * focus there or paints the view over and posts what comes next. Once After is set, HandleEvent no
 * longer reaches Verify, so a solved problem is not scored again.
 */
#include "programs/dodovur/time_problem_view.h"

#include <vector>

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "shell/exercise_app.h"
#include "ui/button.h"
#include "ui/dialogs.h"
#include "ui/draw.h"
#include "ui/key_codes.h"

const char* const kWrongPlace = "il y a une erreur à cet endroit";
const char* const kWellDone = "Très bien!";

// The 40 extra rows are 20 above the bands for the heading and 20 below for the button: with two
// questions the view is 168 high and the bands fill rows 20 to 147.
TimeProblemView::TimeProblemView(int x, int y, const TimeProblem& problem, int16_t number,
                                 int16_t points)
    : ExerciseView(x, y, 512, 64 * problem.QuestionCount() + 40, number, points),
      Problem(problem),
      QuestionCount(int16_t(problem.QuestionCount())) {
  State |= sfClickSelect;
  WrongCost = 4;
  for (int i = 1; i <= QuestionCount; ++i) {
    Groups[i - 1] = new TimeAnswerGroup(Width - 160, 64 * i);
    Insert(Groups[i - 1]);
  }
  Insert(new TextButton(Width - 110, Height - 21, cmVerify, "Vérification"_cp, kb::AltV));
  // The focus starts on question 1.
  Groups[0]->Select();
}

void TimeProblemView::Draw() {
  BeginPaint();
  SetFillStyle(SolidFill, ShadeTable[8]);
  Bar(0, 0, Width - 1, Height - 1);
  for (int i = 0; i < QuestionCount; ++i) {
    SetFillStyle(i % 2 == 0 ? InterleaveFill : SolidFill, ShadeTable[8]);
    Bar(0, 64 * i + 20, Width - 1, 64 * i + 83);
  }
  SetColor(ShadeTable[9]);
  Rectangle(0, 0, Width - 1, Height - 1);
  std::string number = std::to_string(Number);
  if (number.size() < 2) number = " " + number;
  OutTextXY(Width - 112, 6, "Exercice n°"_cp + number);
  SetColor(ShadeTable[15]);
  for (int i = 1; i <= kMaxQuestions; ++i)
    for (int j = 1; j <= kMaxTextLines; ++j)
      OutTextXY(4, 64 * (i - 1) + 16 * j + 4, Problem.Texts[size_t(i - 1)][size_t(j - 1)]);
  EndPaint();
}

// The caret belongs to the focused field of the focused group, two levels down. With the button
// focused, the cast gives null and there is no caret to hide.
void TimeProblemView::Unselect() {
  if (View* g = FocusedChild())
    if (auto* group = dynamic_cast<TimeAnswerGroup*>(g))
      if (TwoDigitField* f = group->FocusedField(); f && (f->State & sfVisible)) f->HideCaret();
  View::Unselect();
}

int TimeProblemView::CompareTimeAnswers() {
  std::vector<uint8_t> record(DataSize());
  GetData(record.data());
  for (int i = 1; i <= QuestionCount; ++i) {
    // A question takes 9 bytes, three fields of 3: the minutes of question 2 have their length
    // byte at 9 + 3 = 12 and their digits at 13 and 14.
    const uint8_t* p = record.data() + 9 * (i - 1);
    auto typed = [&](int field) {
      const uint8_t* s = p + 3 * field;
      return FieldNumber(std::string(reinterpret_cast<const char*>(s + 1), s[0]));
    };
    const TimeOfDay want = AnswerTime(Problem.Answers[size_t(i - 1)]);
    if (TimeOfDay{typed(0), typed(1), typed(2)} != want) return i;
  }
  return 0;
}

void TimeProblemView::Verify() {
  if (int k = CompareTimeAnswers(); k != 0) {
    Wrong(cp437::FromUtf8(kWrongPlace));
    Groups[k - 1]->Select();
    return;
  }
  MessageBox(cp437::FromUtf8(kWellDone));
  // Painted over, the fields are no longer shown: no caret comes back on the paint when a box
  // later takes the focus and gives it back.
  if (TimeAnswerGroup* g = dynamic_cast<TimeAnswerGroup*>(FocusedChild()))
    if (TwoDigitField* f = g->FocusedField(); f && (f->State & sfVisible)) f->HideCaret();
  // The caret has to be gone by now: it is drawn in XOR, so hiding it after this fill would leave
  // a mark instead of erasing one.
  BeginPaint();
  SetFillStyle(SolidFill, ShadeTable[2]);
  Bar(0, 0, Width - 1, Height - 1);
  EndPaint();
  for (View* c = First; c; c = c->Next) {
    c->State &= ~sfVisible;
    for (View* f = c->First; f; f = f->Next) f->State &= ~sfVisible;
  }
  After = ReportAnswer(Points) > 0 ? uint16_t(cmNextProblem) : uint16_t(cmQuit);
  PostCommand(After, this);
}

void TimeProblemView::HandleEvent(InputEvent& event) {
  const bool enter = event.What == evKeyDown && event.KeyCode == kb::Enter && InFocusChain();
  const bool verify = event.What == evCommand && event.Command == cmVerify;
  if (After != 0) {
    // Solved and painted over: its fields take nothing more, a check asks for what follows.
    if (enter || verify) {
      event.What = 0;
      PostCommand(After, this);
    }
    return;
  }
  // The children see the event first. A digit field leaves Enter unconsumed, so it is still there
  // for the test below.
  View::HandleEvent(event);
  if (event.What == evKeyDown && event.KeyCode == kb::Enter && InFocusChain()) {
    event.What = 0;
    View* focused = FocusedChild();
    View* next = focused ? focused->Next : nullptr;
    if (next && (next->State & sfSelectable)) {
      next->Select();
    } else {
      PostCommand(cmVerify, this);
    }
  } else if (event.What == evCommand && event.Command == cmVerify) {
    event.What = 0;
    Verify();
  }
}
