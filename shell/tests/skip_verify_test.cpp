// The skip-and-verify window as its programs meet it: a tiny window whose checker follows a
// script, driven by a pupil who skips, checks and takes hints; what is reported, what he reads,
// and which events the window leaves to others.
#include "shell/skip_verify.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "shell/exercise_app.h"
#include "tests/program_harness.h"
#include "ui/dialogs.h"
#include "ui/draw.h"

using harness::Launch;
using harness::Outcome;

namespace {

struct Verdict {
  int16_t result;   // what the checker returns
  int16_t penalty;  // what it takes first
};
// The checker's answers, in order (the run's process is forked from here).
std::deque<Verdict> Verdicts;
int16_t StartPoints = 10;
int16_t Exercises = 2;

// "s" skips, "v" checks, "h" is a hint, as the programs' buttons post them.
class ScriptedView : public SkipVerifyView {
 public:
  ScriptedView(int16_t number, int16_t points)
      : SkipVerifyView(100, 100, 300, 40, number, points, " x = 6*5/3") {}

  void Draw() override {
    BeginPaint();
    SetFillStyle(SolidFill, ShadeTable[14]);
    Bar(0, 0, Width - 1, Height - 1);
    SetColor(ShadeTable[0]);
    OutTextXY(8, 16, "Exercice " + std::to_string(Number));
    EndPaint();
  }

  void HandleEvent(InputEvent& event) override {
    if (event.What == evKeyDown && Owner && InFocusChain()) {
      const uint16_t command = event.KeyCode == 's'   ? cmNext
                               : event.KeyCode == 'v' ? cmCheckAnswer
                               : event.KeyCode == 'h' ? cmHintUsed
                                                      : 0;
      if (command) {
        event.What = 0;
        PostCommand(command, this);
        return;
      }
    }
    SkipVerifyView::HandleEvent(event);
  }

  int16_t CheckAnswer() override {
    Verdict v{0, 0};
    if (!Verdicts.empty()) {
      v = Verdicts.front();
      Verdicts.pop_front();
    }
    Points = int16_t(Points - v.penalty);
    MessageBox(v.result == 0 ? "Juste" : "Faux");
    return v.result;
  }
};

class SkipApp : public ExerciseApp {
 public:
  SkipApp() {
    ExerciseCount = Exercises;
    RunRecord.ExerciseName = "SAUTE";
  }
  View* MakeExercise(int16_t number) override { return new ScriptedView(number, StartPoints); }
};

Launch WithZoe() {
  Launch run;
  run.params = {"ZOE"};
  run.files["ZOE.sco"] = harness::ScoreFile({"Martin", "Zoé"_cp, "CM2"}, {});
  return run;
}

// Ends a run that is still going: Alt-X, and the confirmation when the run has points.
void QuitFromHere(harness::Pupil& pupil) {
  auto* app = dynamic_cast<ExerciseApp*>(TheApplication);
  pupil.Key("Alt-X");
  if (app && app->RunRecord.Score != 0) {
    pupil.AwaitDialog("Confirmation").Key("Enter");
    pupil.AwaitDialog(" INFO ").Key("Enter");
  }
}

// Answers every message box as it comes, until none is open.
void AnswerBoxes(harness::Pupil& pupil) {
  for (const harness::Dialog& d : pupil.OpenDialogs())
    if (d.title == " INFO ") {
      pupil.Key("Enter").Wait(4).Then(AnswerBoxes);
      return;
    }
}

}  // namespace

// Each row plays one exercise of two: keys, each message box answered; then where the run
// stands.
TEST(SkipVerify, EndsAnExerciseByItsRule) {
  struct Row {
    const char* what;
    int16_t points;
    std::vector<Verdict> verdicts;
    std::string keys;     // each key's boxes are answered before the next
    int boxes;            // message boxes seen in all
    bool ended;           // the exercise was reported (exercise 2 is shown)
    int16_t reported;     // the run's score, or the points left when still open
    const char* message;  // the last box's text, UTF-8 ("" for none to check)
  } rows[] = {
      {"a skip",
       7,
       {},
       "s",
       1,
       true,
       0,
       "Passons au suivant,\rtu ne marques pas de point,\rla solution était : x = 6*5/3"},
      {"a right answer", 10, {{0, 0}}, "v", 1, true, 10, "Juste"},
      {"wrong at 4 with 1 point", 4, {{1, 1}}, "v", 1, false, 3, "Faux"},
      {"wrong at 3 with 2",
       3,
       {{1, 2}},
       "v",
       2,
       true,
       1,
       "Passons au suivant,\rtu marques 1 points,\rla solution était : x = 6*5/3."},
      {"a hint at 3, then wrong",
       3,
       {{1, 2}},
       "hv",
       2,
       true,
       -1,
       "Passons au suivant,\rtu marques -1 points,\rla solution était : x = 6*5/3."},
      {"a hint at 4, then right", 4, {{0, 0}}, "hv", 1, true, 2, "Juste"},
      {"two hints, the second free", 10, {{1, 2}, {0, 0}}, "hhvv", 2, true, 6, "Juste"},
      {"a wrong code 3 at 5 with 2", 5, {{3, 2}}, "v", 1, false, 3, "Faux"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Verdicts.assign(row.verdicts.begin(), row.verdicts.end());
    StartPoints = row.points;
    Exercises = 2;
    Launch run = WithZoe();
    run.pupil.AwaitText("Exercice 1");
    for (char key : row.keys) run.pupil.Key(std::string(1, key)).Wait(4).Then(AnswerBoxes);
    run.pupil.Wait(4).Then([row](harness::Pupil& pupil) {
      auto* app = dynamic_cast<ExerciseApp*>(TheApplication);
      ASSERT_NE(app, nullptr);
      EXPECT_EQ(app->ExercisesDone, row.ended ? 1 : 0);
      if (row.ended) {
        EXPECT_EQ(app->RunRecord.Score, row.reported);
      } else {
        auto* view = dynamic_cast<ScriptedView*>(app->CurrentExercise);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Points, row.reported);
        EXPECT_EQ(view->Number, 1);
      }
      QuitFromHere(pupil);
    });
    Outcome out = harness::RunProgram([] { return std::make_unique<SkipApp>(); }, run);
    EXPECT_EQ(out.exitCode, 0) << out.Describe();
    EXPECT_TRUE(out.awaitFailed.empty()) << out.Describe();
    int boxes = 0;
    std::string last;
    for (const harness::Dialog& d : out.dialogs)
      if (d.title == " INFO " && d.text.find("Exercice") == std::string::npos &&
          d.text.find("tu n'as que") == std::string::npos) {
        ++boxes;
        last = d.text;
      }
    EXPECT_EQ(boxes, row.boxes) << out.Describe();
    EXPECT_EQ(last, row.message) << out.Describe();
    EXPECT_EQ(out.Saw("Exercice 2"), row.ended) << out.Describe();
  }
}

TEST(SkipVerify, TheLastExerciseEndsTheRun) {
  Verdicts = {{0, 0}};
  StartPoints = 10;
  Exercises = 1;
  Launch run = WithZoe();
  run.pupil.AwaitText("Exercice 1").Key("v").AwaitDialog(" INFO ").Key("Enter");
  run.pupil.AwaitNewText("tu n'as que 10 %").Key("Enter");
  Outcome out = harness::RunProgram([] { return std::make_unique<SkipApp>(); }, run);
  EXPECT_EQ(out.exitCode, 0) << out.Describe();
  EXPECT_FALSE(out.stalled) << out.Describe();
  EXPECT_FALSE(out.SawDialog("Confirmation")) << out.Describe();
  PupilRecord pupil;
  std::vector<ScoreRecord> results;
  ASSERT_TRUE(out.Scores("ZOE", pupil, results)) << out.Describe();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].ExerciseName, "SAUTE");
  EXPECT_EQ(results[0].Score, 10);
}

// Outside its three commands the window takes nothing: other commands, keys and clicks stay
// for the views after it.
TEST(SkipVerify, LeavesOtherEventsInPlace) {
  class Bare : public SkipVerifyView {
   public:
    Bare() : SkipVerifyView(0, 0, 100, 50, 1, 10, "12") {}
    int16_t CheckAnswer() override { return 0; }
  } view;
  for (uint16_t command :
       {uint16_t(cmOK), uint16_t(cmNextExercise), uint16_t(cmPrevious), uint16_t(cmHelp)}) {
    InputEvent e{};
    e.What = evCommand;
    e.Command = command;
    view.HandleEvent(e);
    EXPECT_EQ(e.What, evCommand) << command;
  }
  InputEvent key{};
  key.What = evKeyDown;
  key.KeyCode = 13;
  view.HandleEvent(key);
  EXPECT_EQ(key.What, evKeyDown);
  InputEvent click{};
  click.What = evLeftDown;
  click.X = 10;
  click.Y = 10;
  view.HandleEvent(click);
  EXPECT_EQ(click.What, evLeftDown);
  EXPECT_EQ(view.Points, 10);
  EXPECT_TRUE(view.HintCostPending);
}
