// One problem of zuzedorud on screen: its text, " Verification ", the two triangles that leave
// it for a following or a preceding problem, and the answer line.
#pragma once

#include <cstdint>

#include "programs/zuzedorud/word_problems.h"
#include "shell/exercise_view.h"
#include "ui/input_line.h"

enum : uint16_t {
  cmNextProblem = 67,     // the problem is left (Info: its view; see Direction)
  cmVerify = 69,          // " Verification ", Enter
  cmProblemForward = 70,  // the down triangle
  cmProblemBack = 71,     // the up triangle
};
static_assert(CommandsOf(CommandOwner::Program,
                         {cmNextProblem, cmVerify, cmProblemForward, cmProblemBack}));

// The answer line leaves Up and Down to its window, whose triangles they press.
class ProblemAnswerLine : public InputLine {
 public:
  ProblemAnswerLine(int x, int y) : InputLine(x, y, 12) {}
  void HandleEvent(InputEvent& event) override;
};

class WordProblemView : public ExerciseView {
 public:
  // `points`: what the problem is still worth.
  WordProblemView(int x, int y, int w, int h, const WordProblem& problem, int16_t points);

  void HandleEvent(InputEvent& event) override;
  void Draw() override;
  void Select() override;
  void Unselect() override;
  // The answer line, cleaned, within 1e-11 of the problem's answer.
  virtual bool IsCorrect();

  int16_t Direction = 0;  // 0 solved, 1 to a following problem, -1 to a preceding one
  WordProblem Problem;
  ProblemAnswerLine* AnswerLine;
};
