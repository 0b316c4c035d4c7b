#include "programs/vuzivore/move_levels.h"

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/vuzivore/move_checks.h"
#include "shell/commands.h"
#include "ui/button.h"
#include "ui/draw.h"
#include "ui/key_codes.h"

namespace {

void InsertCheckButton(View& window, int x, int y) {
  window.Insert(new TextButton(x, y, cmCheckAnswer, "Vérifier"_cp, kb::Enter));
}

// The grey raised window, then its lines in black from y 16, one every 16 pixels.
void DrawWindow(View& v, std::initializer_list<std::pair<int, std::string>> lines) {
  v.BeginPaint();
  SetFillStyle(SolidFill, LightGray);
  Bar(0, 0, v.Width - 1, v.Height - 1);
  DrawBevel(0, 0, v.Width, v.Height, ShadeTable[15], ShadeTable[14], ShadeTable[1], ShadeTable[0]);
  SetColor(ShadeTable[0]);
  for (const auto& [y, text] : lines) OutTextXY(5, y, text);
  v.EndPaint();
}

UpDownAnswer AnswerOf(const UpDownBox& box) {
  return {box.Direction(), box.Digits->Digits};
}

std::string SumText(MovePair m) {
  return std::to_string(m.Move1) + (m.Move2 > 0 ? "+" : "") + std::to_string(m.Move2);
}

}  // namespace

ArrivalLetterExercise::ArrivalLetterExercise(const LevelPlace& p, MovePair moves)
    : MoveExercise(p.X, p.Y, p.W, p.H, p.Number, p.Points, p.Penalty, moves) {
  Letter = new LetterInput(180, 55, 1);
  Insert(Letter);
  InsertCheckButton(*this, p.W - 84, p.H - 25);
  Total = new UpDownBox(5, 108, p.W - 10, 70, "Finalement\rle mirobal est:");
  Insert(Total);
}

void ArrivalLetterExercise::Draw() {
  DrawWindow(*this, {{16, "Le Mirobal part de I"},
                     {32, MoveText(Move1)},
                     {48, MoveText(Move2)},
                     {64, "Il arrive à la lettre:"_cp},
                     {96, "BILAN"}});
}

std::string ArrivalLetterExercise::CheckAnswer() {
  return CheckArrival({Move1, Move2}, Letter->Text, AnswerOf(*Total));
}

StepSignsExercise::StepSignsExercise(const LevelPlace& p, MovePair moves)
    : MoveExercise(p.X, p.Y, p.W, p.H, p.Number, p.Points, p.Penalty, moves) {
  const std::string captions[3] = {
      "Pour aller de I à "_cp + Floor1() + "\rle mirobal est:",
      std::string("Pour aller de ") + Floor1() + " à "_cp + Floor2() + "\rle mirobal est:",
      "Finalement\rle mirobal est:"};
  for (int i = 0; i < 3; ++i) {
    Boxes[i] = new UpDownBox(5, 5 + 70 * i, p.W - 10, 70, captions[i]);
    Insert(Boxes[i]);
  }
  InsertCheckButton(*this, p.W - 84, p.H - 19);
}

void StepSignsExercise::Draw() {
  DrawWindow(*this, {});
}

std::string StepSignsExercise::CheckAnswer() {
  return CheckStepSigns({Move1, Move2},
                        {AnswerOf(*Boxes[0]), AnswerOf(*Boxes[1]), AnswerOf(*Boxes[2])});
}

EqualityExercise::EqualityExercise(const LevelPlace& p, MovePair moves)
    : MoveExercise(p.X, p.Y, p.W, p.H, p.Number, p.Points, p.Penalty, moves) {
  Equality = new BigInputLine(10, 120, 17);
  Insert(Equality);
  InsertCheckButton(*this, p.W - 84, p.H - 25);
}

void EqualityExercise::Draw() {
  DrawWindow(*this, {{16, "Le Mirobal part de I"},
                     {32, std::string("Il rejoint la lettre ") + Floor1()},
                     {48, std::string("puis la lettre ") + Floor2()},
                     {64, "Traduis ses déplacements par"_cp},
                     {80, "une égalité du style: +5-7=-2 "_cp},
                     {96, "(c'est un exemple !)"}});
}

std::string EqualityExercise::CheckAnswer() {
  return ParseEquality({Move1, Move2}, Equality->Text);
}

OperationChoiceExercise::OperationChoiceExercise(const LevelPlace& p, MovePair moves)
    : MoveExercise(p.X, p.Y, p.W, p.H, p.Number, p.Points, p.Penalty, moves) {
  Operation =
      new TwoChoiceBox(5, 75, p.W - 10, 70, "Les mouvements sont", "identiques, c'est une addition",
                       "différents, c'est une soustraction"_cp);
  Insert(Operation);
  Sign = new TwoChoiceBox(5, 145, p.W - 10, 70, "Le signe du résultat est"_cp, "positif",
                          "négatif"_cp);
  Insert(Sign);
  Result = new SignedNumberInput(180, 225, 3);
  Insert(Result);
  InsertCheckButton(*this, p.W - 84, p.H - 25);
}

void OperationChoiceExercise::Draw() {
  DrawWindow(*this, {{16, "Résumé"_cp},
                     {48, "Ce que tu dois calculer est: " + SumText({Move1, Move2}) + "= ?"},
                     {230, "Le résultat est:"_cp}});
}

std::string OperationChoiceExercise::CheckAnswer() {
  return CheckOperationChoice({Move1, Move2}, Operation->Choice(), Sign->Choice(), Result->Text);
}
