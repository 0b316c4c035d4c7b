// The exercise protocol as a program meets it: exercises made by number, each ending with its
// points, a wrong answer that costs some, and a pupil's quit that nothing a handler posts can
// lose.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "shell/exercise_app.h"
#include "shell/exercise_view.h"
#include "shell/tests/test_program.h"
#include "tests/program_harness.h"
#include "ui/button.h"
#include "ui/dialogs.h"
#include "ui/draw.h"

using harness::Launch;
using harness::Outcome;

namespace {

enum : uint16_t { cmSkeletonRight = 200 };
static_assert(CommandsOf(CommandOwner::Program, {cmSkeletonRight}));

// What the view's handler posts right after its message box (0: nothing).
uint16_t PostAfterBox = 0;

// One exercise: a " Juste " button ends it; "f" is a wrong answer ("Faux", the default cost);
// "q" shows a message box and then posts PostAfterBox, as program handlers do.
class SkeletonView : public TestExerciseView {
 public:
  SkeletonView(int16_t number, int16_t points) : TestExerciseView(number, points) {
    Insert(new TextButton(200, 10, cmSkeletonRight, " Juste ", 0));
  }

  void HandleEvent(InputEvent& event) override {
    View::HandleEvent(event);  // not the keys of the plain test exercise
    if (event.What == evCommand && event.Command == cmSkeletonRight) {
      event.What = 0;
      Finish();
    } else if (event.What == evKeyDown && event.KeyCode == 'f') {
      event.What = 0;
      Wrong("Faux");
    } else if (event.What == evKeyDown && event.KeyCode == 'q') {
      event.What = 0;
      MessageBox("Une remarque");
      if (PostAfterBox) PostCommand(PostAfterBox, this);
    }
  }
};

class SkeletonApp : public ExerciseApp {
 public:
  SkeletonApp() {
    ExerciseCount = 3;
    RunRecord.ExerciseName = "SQUELET";
  }
  void Draw() override {
    DrawBackground(Blue);
    ExerciseApp::Draw();
  }
  View* MakeExercise(int16_t number) override {
    const int16_t points[] = {40, 30, 30};
    return new SkeletonView(number, points[number - 1]);
  }
};

ApplicationFactory Skeleton() {
  return [] { return std::make_unique<SkeletonApp>(); };
}

Launch WithZoe() {
  Launch run;
  run.params = {"ZOE"};
  run.files["ZOE.sco"] = harness::ScoreFile({"Martin", "Zoé"_cp, "CM2"}, {});
  return run;
}

// The " Juste " button of the exercise on screen, clicked as a pupil does.
void ClickRight(harness::Pupil& pupil) {
  pupil.Click(100 + 200 + 10, 100 + 10 + 5).Wait(6);
}

}  // namespace

TEST(ExerciseProtocol, ASkeletonPlaysToItsScore) {
  Launch run = WithZoe();
  run.pupil.AwaitText("Exercice 1").Key("f").AwaitDialog(" INFO ").Key("Enter");
  ClickRight(run.pupil);
  run.pupil.AwaitText("Exercice 2");
  ClickRight(run.pupil);
  run.pupil.AwaitText("Exercice 3");
  ClickRight(run.pupil);
  run.pupil.AwaitNewText("Exercice réussi à 98 %").Key("Enter");
  Outcome out = harness::RunProgram(Skeleton(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("Faux")) << out.Describe();
  EXPECT_TRUE(out.SawMessage("Exercice réussi à 98 %")) << out.Describe();
  EXPECT_FALSE(out.SawDialog("Confirmation")) << "the last exercise ends the run unasked";
  harness::ExpectResult(out, "ZOE", {"SQUELET", "TESTEXO", 1, 98});
}

TEST(ExerciseProtocol, EachExerciseReplacesTheOneBefore) {
  Launch run = WithZoe();
  run.pupil.AwaitText("Exercice 1");
  ClickRight(run.pupil);
  run.pupil.AwaitText("Exercice 2").Then([](harness::Pupil&) {
    auto* app = dynamic_cast<ExerciseApp*>(TheApplication);
    ASSERT_NE(app, nullptr);
    int views = 0;
    for (View* c = app->First; c; c = c->Next) views += dynamic_cast<SkeletonView*>(c) != nullptr;
    EXPECT_EQ(views, 1);
    auto* current = dynamic_cast<ExerciseView*>(app->CurrentExercise);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->Number, 2);
    EXPECT_TRUE(current->State & sfSelected);
  });
  run.pupil.Key("Alt-X").AwaitDialog("Confirmation").Key("Enter");
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(Skeleton(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("tu n'as que 40 %")) << out.Describe();
}

// A close of the window while a message box is up, then whatever the handler posts after the
// box: the program always ends through its quit rule, and nothing else is shown.
TEST(ExerciseProtocol, AQuitDuringAMessageBoxIsNeverLost) {
  struct Row {
    const char* after;
    uint16_t post;
  } rows[] = {
      {"nothing", 0},       {"the next exercise", cmNextExercise}, {"the code dialog", cmAskCode},
      {"the help", cmHelp}, {"the score box", cmShowScore},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.after);
    PostAfterBox = row.post;  // the run's process is forked from here
    Launch run = WithZoe();
    run.pupil.AwaitText("Exercice 1").Key("q").AwaitDialog(" INFO ").Script("close");
    Outcome out = harness::RunProgram(Skeleton(), run);
    harness::ExpectCleanRun(out);
    // No points yet: the quit rule ends the run at once, with nothing recorded or asked.
    ASSERT_FALSE(out.dialogs.empty());
    EXPECT_EQ(out.dialogs.back().text, "Une remarque") << out.Describe();
    EXPECT_FALSE(out.Saw("Exercice 2")) << out.Describe();
    EXPECT_EQ(out.File("ZOE.sco"), harness::ScoreFile({"Martin", "Zoé"_cp, "CM2"}, {}));
  }
  PostAfterBox = 0;
}

TEST(ExerciseProtocol, AQuitAtTheRegistrationQuestionEndsTheRun) {
  Launch run;
  run.pupil.AwaitDialog("CODE").Type("NEW").Key("Enter");
  run.pupil.AwaitDialog("INSCRIPTION").Script("close");
  Outcome out = harness::RunProgram(Skeleton(), run);
  harness::ExpectCleanRun(out);
  EXPECT_EQ(out.Titles(), (std::vector<std::string>{"CODE", "INSCRIPTION"})) << out.Describe();
  EXPECT_FALSE(out.HasFile("NEW.sco"));
}

TEST(ExerciseProtocol, AQuitWithPointsStillAsks) {
  // The quit rule itself runs: with points and exercises left, the pupil is asked.
  PostAfterBox = cmNextExercise;
  Launch run = WithZoe();
  run.pupil.AwaitText("Exercice 1");
  ClickRight(run.pupil);
  run.pupil.AwaitText("Exercice 2").Key("q").AwaitDialog(" INFO ").Script("close");
  run.pupil.AwaitDialog("Confirmation").Key("Enter").AwaitNewText("tu n'as que 40 %").Key("Enter");
  Outcome out = harness::RunProgram(Skeleton(), run);
  PostAfterBox = 0;
  harness::ExpectCleanRun(out);
  EXPECT_FALSE(out.Saw("Exercice 3")) << out.Describe();
  harness::ExpectResult(out, "ZOE", {"SQUELET", "TESTEXO", 1, 40});
}
