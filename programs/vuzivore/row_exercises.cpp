#include "programs/vuzivore/row_exercises.h"

#include "foundation/events.h"
#include "foundation/helpers.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/vuzivore/move_levels.h"
#include "programs/vuzivore/row_checks.h"
#include "shell/commands.h"
#include "shell/exercise_app.h"
#include "ui/button.h"
#include "ui/dialogs.h"
#include "ui/draw.h"
#include "ui/key_codes.h"
#include "ui/picture_message.h"

namespace {

int RowWidth(const std::string& text) {
  SetTextStyle(DefaultFont, HorizDir, 2);
  const int w = TextWidth(text);
  SetTextStyle(DefaultFont, HorizDir, 1);
  return w;
}

// The second move as written without brackets: its sign turns with a "-" between them.
MovePair Written(MovePair m, bool plusBetween) {
  if (!plusBetween) m.Move2 = int16_t(-m.Move2);
  return m;
}

}  // namespace

RowExercise::RowExercise(const LevelPlace& p, MovePair moves, std::string rowText, int rowX,
                         int inputGap, int inputLength)
    : MoveExercise(p.X, p.Y, p.W, p.H, p.Number, p.Points, p.Penalty, moves),
      Row(int16_t((p.Number - 1) % 10)),
      RowText(std::move(rowText)),
      RowX(rowX) {
  Input =
      new SignedNumberInput(RowWidth(RowText) + inputGap, kRowHeight * (Row + 1) - 3, inputLength);
  Insert(Input);
  Insert(new TextButton(p.W - 84, p.H - 25, cmCheckAnswer, "Vérifier"_cp, kb::Enter));
}

void RowExercise::Draw() {
  BeginPaint();
  if (Row == 0) {
    SetFillStyle(SolidFill, LightGray);
    Bar(0, 0, Width - 1, Height - 1);
    DrawBevel(0, 0, Width, Height, ShadeTable[15], ShadeTable[14], ShadeTable[1], ShadeTable[0]);
  }
  SetColor(ShadeTable[0]);
  for (const auto& [fromBottom, text] : Instructions()) OutTextXY(5, Height - fromBottom, text);
  SetTextStyle(DefaultFont, HorizDir, 2);
  OutTextXY(RowX, kRowHeight * (Row + 1), RowText);
  SetTextStyle(DefaultFont, HorizDir, 1);
  EndPaint();
}

void RowExercise::ShowSolvedRow() {
  BeginPaint();
  SetFillStyle(SolidFill, LightGray);
  Bar(2, kRowHeight * (Row + 1) - 10, Width - 4, kRowHeight * (Row + 2));
  SetColor(ShadeTable[0]);
  SetTextStyle(DefaultFont, HorizDir, 2);
  OutTextXY(RowX, kRowHeight * (Row + 1), Solution());
  SetTextStyle(DefaultFont, HorizDir, 1);
  EndPaint();
}

void RowExercise::OnLastPointsLost() {
  ShowSolvedRow();
}

SumRowExercise::SumRowExercise(const LevelPlace& p, MovePair moves)
    : RowExercise(p, moves, SumRowText(moves.Move1, moves.Move2), 5, 16, 3) {}

std::vector<std::pair<int, std::string>> SumRowExercise::Instructions() const {
  return {{57, "Calcule les expressions"}};
}

std::string SumRowExercise::Solution() const {
  return RowText + " " + std::to_string(Sum());
}

std::string SumRowExercise::CheckAnswer() {
  std::string wrong = CheckRowValue(Input->Text, Move1, Move2);
  if (wrong.empty()) ShowSolvedRow();
  return wrong;
}

SimplifyExercise::SimplifyExercise(const LevelPlace& p, MovePair moves, bool plusBetween)
    : RowExercise(p, Written(moves, plusBetween),
                  BracketRowText(moves.Move1, moves.Move2, plusBetween), 1, 1, 6),
      PlusBetween(plusBetween) {
  Insert(new TextButton(10, p.H - 25, cmShowCourse, "Voir le cours", kb::F1));
}

void SimplifyExercise::HandleEvent(InputEvent& event) {
  RowExercise::HandleEvent(event);
  if (event.What == evCommand && event.Command == cmShowCourse) {
    event.What = 0;
    ShowCourseBox();
  }
}

std::vector<std::pair<int, std::string>> SimplifyExercise::Instructions() const {
  return {{73, "Simplifie l'écriture, mais sans"_cp},
          {57, "la calculer."},
          {41, "Conserve l'ordre des termes"}};
}

std::string SimplifyExercise::Solution() const {
  return RowText + std::to_string(Move1) + (Move2 > 0 ? "+" : "") + std::to_string(Move2);
}

std::string SimplifyExercise::SummaryText() {
  return "Le bilan est donc " + Solution();
}

std::string SimplifyExercise::CheckAnswer() {
  std::string wrong = CheckSimplification(Input->Text, Move1, Move2);
  if (wrong.empty()) ShowSolvedRow();
  return wrong;
}

BracketSumExercise::BracketSumExercise(const LevelPlace& p, MovePair moves, bool plusBetween)
    : RowExercise(p, Written(moves, plusBetween),
                  BracketRowText(moves.Move1, moves.Move2, plusBetween), 5, 5, 3),
      PlusBetween(plusBetween) {}

std::vector<std::pair<int, std::string>> BracketSumExercise::Instructions() const {
  return {{57, "Calcule directement les expressions"}};
}

std::string BracketSumExercise::Solution() const {
  return RowText + std::to_string(Sum());
}

std::string BracketSumExercise::SummaryText() {
  return "Le bilan est donc " + Solution();
}

std::string BracketSumExercise::CheckAnswer() {
  std::string wrong = CheckRowValue(Input->Text, Move1, Move2);
  if (wrong.empty()) ShowSolvedRow();
  return wrong;
}

void ShowCourseBox() {
  const std::string text = "Exemples \rde simplification\r+(+2)= 2\r-(-2)= 2\r+(-2)=-2\r-(+2)=-2";
  std::string picture = ProgramDir + "mirolett.xgf";
  if (!FileExists(picture)) picture = "mirolett.xgf";
  ShowPictureMessage(200, 200, text, picture);
}
