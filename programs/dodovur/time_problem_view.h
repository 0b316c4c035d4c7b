// One dodovur problem: the text of its questions on red bands, a time answer group beside each,
// and "Vérification", which points at the first wrong question and costs 4 points each time.
#pragma once

#include <cstdint>
#include <string>

#include "programs/dodovur/time_answer_group.h"
#include "programs/dodovur/time_problem.h"
#include "shell/exercise_view.h"

enum : uint16_t {
  cmNextProblem = 67,  // a problem was solved: the next one
  cmVerify = 69,       // "Vérification"
};
static_assert(CommandsOf(CommandOwner::Program, {cmNextProblem, cmVerify}));

extern const char* const kWrongPlace;
extern const char* const kWellDone;

class TimeProblemView : public ExerciseView {
 public:
  // 512 x 64 * questions + 40 at (x, y); `number` is the exercise shown, from 1.
  TimeProblemView(int x, int y, const TimeProblem& problem, int16_t number, int16_t points);

  void HandleEvent(InputEvent& event) override;
  void Draw() override;
  void Unselect() override;

  // The number of the first question whose typed time differs from its answer; 0 when all
  // are right (an empty field counts as 0).
  int CompareTimeAnswers();
  // The check of "Vérification": the first wrong question's group gets the focus, or the
  // problem is over.
  void Verify();

  TimeProblem Problem;
  int16_t QuestionCount;
  TimeAnswerGroup* Groups[kMaxQuestions] = {};
  // Once solved, what comes next (cmNextProblem or cmQuit); 0 before. A pupil kept in the run
  // after the end was posted moves on with the next check instead of scoring twice.
  uint16_t After = 0;
};
