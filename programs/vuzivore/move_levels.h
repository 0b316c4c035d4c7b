// The four movement levels: the story of the two moves and the questions of each level.
#pragma once

#include "programs/vuzivore/move_exercise.h"

class TextButton;

// Common to the four: the grey raised window, the exercise's number, points and penalty.
struct LevelPlace {
  int X, Y, W, H;
  int16_t Number, Points, Penalty;
};

// Level 1: the arrival letter and the total move.
class ArrivalLetterExercise : public MoveExercise {
 public:
  ArrivalLetterExercise(const LevelPlace& p, MovePair moves);
  void Draw() override;
  std::string CheckAnswer() override;

  LetterInput* Letter;
  UpDownBox* Total;
};

// Level 2: direction and size of each move and of the total.
class StepSignsExercise : public MoveExercise {
 public:
  StepSignsExercise(const LevelPlace& p, MovePair moves);
  void Draw() override;
  std::string CheckAnswer() override;

  UpDownBox* Boxes[3];
};

// Level 3: the moves written as an equality.
class EqualityExercise : public MoveExercise {
 public:
  EqualityExercise(const LevelPlace& p, MovePair moves);
  void Draw() override;
  std::string CheckAnswer() override;

  BigInputLine* Equality;
};

// Level 4: the kind of operation, the sign and the value of the result.
class OperationChoiceExercise : public MoveExercise {
 public:
  OperationChoiceExercise(const LevelPlace& p, MovePair moves);
  void Draw() override;
  std::string CheckAnswer() override;

  TwoChoiceBox* Operation;
  TwoChoiceBox* Sign;
  SignedNumberInput* Result;
};
