// The checks of the four movement levels, on the pupil's answer as read from the window. Each
// gives "" for a right answer, else the one message the pupil reads.
#pragma once

#include <array>
#include <string>

#include "programs/vuzivore/move_exercise.h"

// A box of "monté" (1) / "descendu" (-1) / none (0) and its digits.
struct UpDownAnswer {
  int Direction = 0;
  std::string Digits;
};

// Level 1: the arrival letter and the total move.
std::string CheckArrival(MovePair moves, const std::string& letter, UpDownAnswer total);
// Level 2: the first move, the second, the total; digits compared as text ("05" is wrong).
std::string CheckStepSigns(MovePair moves, const std::array<UpDownAnswer, 3>& boxes);
// Level 3: the moves written as an equality such as "+5-7=-2".
std::string ParseEquality(MovePair moves, const std::string& text);
// Level 4: the operation (1 addition, 2 subtraction), the sign (1 positive, 2 negative), the
// result typed.
std::string CheckOperationChoice(MovePair moves, int operation, int sign,
                                 const std::string& result);

// "Il monte de 3" / "Il descend de 4".
std::string MoveText(int move);
