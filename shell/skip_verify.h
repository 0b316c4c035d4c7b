// The exercise window of the programs where the pupil may skip an exercise or have his answer
// checked (regtrois, setform, voreduvizo, cibleok). "Suivant" (cmNext) ends the exercise for no
// point and shows the solution; cmCheckAnswer runs the program's checker, and the exercise ends
// at the first right answer or once a wrong one leaves 2 points or fewer. regtrois's "?"
// buttons post cmHintUsed: the first one costs 2 points.
//
//   class MyView : public SkipVerifyView {
//     int16_t CheckAnswer() override;  // 0 right; else its message and its penalty taken
//   };
#pragma once

#include <cstdint>
#include <string>

#include "shell/commands.h"
#include "shell/exercise_view.h"

// In the programs' range, not the shell's: vuzivore, which has no such window, gives 1872 to a
// command of its own.
enum : uint16_t { cmHintUsed = 1872 };
static_assert(CommandsOf(CommandOwner::Program, {cmHintUsed}));

class SkipVerifyView : public ExerciseView {
 public:
  // `solution` is what the pupil is shown when the exercise ends unsolved (code page 437).
  SkipVerifyView(int x, int y, int w, int h, int16_t number, int16_t points, std::string solution);

  // The children first; then cmNext, cmCheckAnswer and cmHintUsed, each consumed. Every other
  // event is left as it is.
  void HandleEvent(InputEvent& event) override;

  // The program's check: 0 when the answer is accepted (the exercise ends with the points it
  // has), any other value when not. It shows its own message and lowers Points by its penalty
  // before it returns.
  virtual int16_t CheckAnswer() = 0;

  static constexpr int16_t kHintCost = 2;
  // A wrong answer leaves the window open while at least this many points remain.
  static constexpr int16_t kLastTry = 3;

  std::string Solution;
  bool HintCostPending = true;  // cleared by the first hint charged

 private:
  void Skip();
  void Verify();
};
