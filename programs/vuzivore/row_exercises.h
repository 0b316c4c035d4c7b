// Levels 5 to 7: one row a window, ten rows a level down the same tall area. The window of row
// 0 clears the area; the later ones draw over it, so the solved rows stay above.
#pragma once

#include <initializer_list>
#include <utility>

#include "foundation/command_ranges.h"
#include "programs/vuzivore/move_exercise.h"

enum : uint16_t { cmShowCourse = 1874 };
static_assert(CommandsOf(CommandOwner::Program, {cmShowCourse}));

struct LevelPlace;

// Rows are written at size 2 in the default font, 33 pixels apart.
constexpr int kRowHeight = 33;

class RowExercise : public MoveExercise {
 public:
  // `number` - 1 gives the row; the input of `inputLength` characters stands `inputGap` after
  // the row text.
  RowExercise(const LevelPlace& p, MovePair moves, std::string rowText, int rowX, int inputGap,
              int inputLength);

  void Draw() override;
  // The instruction lines at size 1, as (y from the bottom, text).
  virtual std::vector<std::pair<int, std::string>> Instructions() const = 0;
  // The completed row.
  virtual std::string Solution() const = 0;
  // The row's input cleared to the grey, the solution in its place.
  void ShowSolvedRow();
  void OnLastPointsLost() override;

  int16_t Row;
  std::string RowText;
  int RowX;
  SignedNumberInput* Input;
};

// Level 5: "-3+5=" computed.
class SumRowExercise : public RowExercise {
 public:
  SumRowExercise(const LevelPlace& p, MovePair moves);
  std::vector<std::pair<int, std::string>> Instructions() const override;
  std::string Solution() const override;
  std::string CheckAnswer() override;
};

// Level 6: "(+5)-(-3)=" rewritten "5+3", with the course box.
class SimplifyExercise : public RowExercise {
 public:
  // `plusBetween` the operator between the brackets.
  SimplifyExercise(const LevelPlace& p, MovePair moves, bool plusBetween);
  void HandleEvent(InputEvent& event) override;
  std::vector<std::pair<int, std::string>> Instructions() const override;
  std::string Solution() const override;
  std::string SummaryText() override;
  std::string CheckAnswer() override;

  bool PlusBetween;
};

// Level 7: "(+5)-(-3)=" computed.
class BracketSumExercise : public RowExercise {
 public:
  BracketSumExercise(const LevelPlace& p, MovePair moves, bool plusBetween);
  std::vector<std::pair<int, std::string>> Instructions() const override;
  std::string Solution() const override;
  std::string SummaryText() override;
  std::string CheckAnswer() override;

  bool PlusBetween;
};

// "Exemples de simplification" beside Mirolette (a plain message box without her picture).
void ShowCourseBox();
