#include "programs/vuzivore/move_exercise.h"

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "shell/commands.h"
#include "shell/random.h"
#include "ui/dialogs.h"
#include "ui/draw.h"
#include "ui/picture_message.h"

MovePair DrawMoves() {
  for (;;) {
    MovePair p{int16_t(Random(16) - 8), int16_t(Random(30) - 15)};
    const int sum = p.Move1 + p.Move2;
    if (p.Move1 != 0 && p.Move2 != 0 && sum >= -7 && sum <= 7 && sum != 0) return p;
  }
}

MovePair DrawRowMoves() {
  for (;;) {
    MovePair p{int16_t(Random(20) - 10), int16_t(Random(30) - 15)};
    if (p.Move1 != 0 && p.Move2 != 0 && p.Move1 + p.Move2 != 0 && (p.Move1 < 0 || p.Move2 < 0))
      return p;
  }
}

std::string MoveSummary(int move1, int move2) {
  return "Le bilan est donc " + std::to_string(move1) + (move2 > 0 ? "+" : "") +
         std::to_string(move2) + "=" + std::to_string(move1 + move2);
}

MoveExercise::MoveExercise(int x, int y, int w, int h, int16_t number, int16_t points,
                           int16_t penalty, MovePair moves)
    : ExerciseView(x, y, w, h, number, points), Move1(moves.Move1), Move2(moves.Move2) {
  WrongCost = penalty;
  State |= sfClickSelect;
}

char MoveExercise::Floor1() const {
  return char('I' - Move1);
}
char MoveExercise::Floor2() const {
  return char('I' - Move1 - Move2);
}

std::string MoveExercise::SummaryText() {
  return MoveSummary(Move1, Move2);
}

void MoveExercise::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  if (event.What != evCommand || event.Command != cmCheckAnswer) return;
  event.What = 0;
  const std::string wrong = CheckAnswer();
  if (!wrong.empty()) {
    Wrong(wrong);
    if (Points <= 0) OnLastPointsLost();
  } else {
    MessageBox("très bien passons au suivant\r"_cp + SummaryText());
  }
  if (Points <= 0) {
    MessageBox("trop d'erreurs passons au suivant\r" + SummaryText());
    Points = 0;
  }
  if (wrong.empty() || Points == 0) Finish();
}

bool LetterInput::ValidChar(uint16_t& key) {
  if (key < 32 || key >= 256) return false;
  if (key >= 'a' && key <= 'z') key = uint16_t(key - 'a' + 'A');
  return key >= 'A' && key <= 'Q';
}

bool SignedNumberInput::ValidChar(uint16_t& key) {
  return key == '+' || key == '-' || (key >= '0' && key <= '9');
}

namespace {

// The caption in black, a line at each carriage return.
void DrawBoxCaption(const std::string& caption) {
  SetColor(ShadeTable[0]);
  int i = 1;
  for (const std::string& line : SplitMessageLines(caption)) OutTextXY(0, 16 * i++ - 11, line);
}

void DrawSeparator(const View& box) {
  SetColor(ShadeTable[1]);
  Line(0, box.Height - 2, box.Width - 1, box.Height - 2);
  SetColor(ShadeTable[15]);
  Line(0, box.Height - 1, box.Width - 1, box.Height - 1);
}

// The focused child loses its focus look with the box.
void UnselectFocused(View& box) {
  if (View* f = box.FocusedChild()) f->Unselect();
}

}  // namespace

UpDownBox::UpDownBox(int x, int y, int w, int h, const std::string& caption)
    : View(x, y, w, h), Caption(caption) {
  Up = new RadioButton(w - 136, h / 3, "monté"_cp);
  Down = new RadioButton(w - 136, 2 * (h / 3), "descendu");
  Digits = new DigitCell(w - 30, h / 2 - 8);
  Insert(Up);
  Insert(Down);
  Insert(Digits);
  State |= sfClickSelect;
}

void UpDownBox::Draw() {
  BeginPaint();
  DrawBoxCaption(Caption);
  OutTextXY(Width - 48, Height / 2 - 4, "de");
  DrawSeparator(*this);
  EndPaint();
}

void UpDownBox::Unselect() {
  View::Unselect();
  UnselectFocused(*this);
}

int UpDownBox::Direction() const {
  return Up->Pressed ? 1 : Down->Pressed ? -1 : 0;
}

TwoChoiceBox::TwoChoiceBox(int x, int y, int w, int h, const std::string& caption,
                           const std::string& choice1, const std::string& choice2)
    : View(x, y, w, h), Caption(caption), Choice1(choice1), Choice2(choice2) {
  First1 = new RadioButton(5, h / 3, choice1);
  Second = new RadioButton(5, 2 * (h / 3), choice2);
  Insert(First1);
  Insert(Second);
  State |= sfClickSelect;
}

void TwoChoiceBox::Draw() {
  BeginPaint();
  DrawBoxCaption(Caption);
  DrawSeparator(*this);
  EndPaint();
}

void TwoChoiceBox::Unselect() {
  View::Unselect();
  UnselectFocused(*this);
}

int TwoChoiceBox::Choice() const {
  return First1->Pressed ? 1 : Second->Pressed ? 2 : 0;
}
