// The base of every vuzivore exercise: two signed moves of the Mirobal, the points still to
// win, and the "Vérifier" command (the level's check, the penalty, the verdict with the
// summary, the report). Also the small answer widgets the levels place in their windows.
#pragma once

#include <cstdint>
#include <string>

#include "shell/exercise_view.h"
#include "ui/big_input_line.h"
#include "ui/digit_cell.h"
#include "ui/radio_button.h"

struct MovePair {
  int16_t Move1 = 0, Move2 = 0;
};

// Levels 1 to 4: -8..7 then -15..14, neither 0, the sum in -7..7 and not 0 (the Mirobal stays
// on the 17 floors).
MovePair DrawMoves();
// Levels 5 to 7: -10..9 then -15..14, neither 0, the sum not 0, at least one negative.
MovePair DrawRowMoves();

// "Le bilan est donc 3-5=-2".
std::string MoveSummary(int move1, int move2);

class MoveExercise : public ExerciseView {
 public:
  // `penalty` is what a wrong check costs (5 at levels 1 to 4, 3 after).
  MoveExercise(int x, int y, int w, int h, int16_t number, int16_t points, int16_t penalty,
               MovePair moves);

  // The children first; then cmCheckAnswer: the check, the verdict, the report.
  void HandleEvent(InputEvent& event) override;
  virtual std::string SummaryText();
  // "" when the answer is right, else the reason shown to the pupil.
  virtual std::string CheckAnswer() = 0;
  // After the message of the wrong check that took the last points.
  virtual void OnLastPointsLost() {}

  int Sum() const { return Move1 + Move2; }
  // The floor after the first move, and the last floor.
  char Floor1() const;
  char Floor2() const;

  int16_t Move1, Move2;
};

// One letter A to Q, typed in either case.
class LetterInput : public BigInputLine {
 public:
  using BigInputLine::BigInputLine;
  bool ValidChar(uint16_t& key) override;
};

// Signs and digits.
class SignedNumberInput : public BigInputLine {
 public:
  using BigInputLine::BigInputLine;
  bool ValidChar(uint16_t& key) override;
};

// A caption, "monté" or "descendu", and a number of two digits after "de".
class UpDownBox : public View {
 public:
  UpDownBox(int x, int y, int w, int h, const std::string& caption);
  void Draw() override;
  void Unselect() override;
  // 1 "monté", -1 "descendu", 0 none chosen.
  int Direction() const;

  std::string Caption;
  RadioButton* Up;
  RadioButton* Down;
  DigitCell* Digits;
};

// A caption and two exclusive choices.
class TwoChoiceBox : public View {
 public:
  TwoChoiceBox(int x, int y, int w, int h, const std::string& caption, const std::string& choice1,
               const std::string& choice2);
  void Draw() override;
  void Unselect() override;
  // 1 or 2, 0 none chosen.
  int Choice() const;

  std::string Caption, Choice1, Choice2;
  RadioButton* First1;
  RadioButton* Second;
};
