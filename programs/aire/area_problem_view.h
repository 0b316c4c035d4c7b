// One exercise of aire: the title, the figure, the column of exercise numbers with an arrow at
// the current one, the answer line and the "Verification" button, and the check of the answer.
#pragma once

#include <cstdint>
#include <string>

#include "programs/aire/area_problem.h"
#include "programs/aire/figure_view.h"
#include "shell/exercise_view.h"
#include "ui/input_line.h"

enum : uint16_t { cmVerify = 69 };
static_assert(CommandsOf(CommandOwner::Program, {cmVerify}));

// The three verdicts of a check, said to the pupil.
extern const char* const kRightAnswer;
extern const char* const kWrongAnswer;
extern const char* const kTooManyErrors;

class AreaProblemView : public ExerciseView {
 public:
  // `number` is the exercise shown (1 to 10), for the arrow in the column.
  AreaProblemView(int x, int y, int w, int h, int16_t points, const AreaProblem& problem,
                  int number);

  void HandleEvent(InputEvent& event) override;
  void Draw() override;
  void Select() override;
  void Unselect() override;

  // Checks the answer line and says so; true while the exercise goes on.
  bool CheckAnswer();
  // The text of Ctrl+R: the area with one decimal.
  std::string AnswerText() const;

  InputLine* AnswerLine;
  FigureView* Figure;
  Real Area;
};

// The answer is right when it lies within 0.01 of the area (computed on the suite's reals).
bool AnswerMatches(Real answer, Real area);
