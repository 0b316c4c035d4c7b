// The check rule in whole headless runs: one exercise of 20 points on a grid board where the
// exercise window puts it (screen (15, 45), 300 x 360); "c" checks, as the window's button will.
#include "programs/vuzarera/drawing_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/cp437.h"
#include "shell/exercise_app.h"
#include "tests/program_harness.h"
#include "tests/view_test_support.h"

namespace {

ExerciseDrawing& Model() {
  static ExerciseDrawing model(10, 10, 1, 1);
  if (model.Count() == 0) model.AddLine(LineSegment(5, 2, 12, 2, KindSolid));
  return model;
}

class CheckView : public ExerciseView {
 public:
  explicit CheckView(int16_t number) : ExerciseView(10, 40, 620, 400, number, 20) {
    Board = new DrawingBoard(5, 5, 300, 360, Model());
    Insert(Board);
  }
  void HandleEvent(InputEvent& event) override {
    ExerciseView::HandleEvent(event);
    if (event.What == evKeyDown && event.KeyCode == 'c') {
      event.What = 0;
      CheckDrawingAnswer(*this, *Board, Model());
    }
  }
  DrawingBoard* Board;
};

class CheckApp : public ExerciseApp {
 public:
  CheckApp() {
    RunRecord.ExerciseName = "CARRE";
    ExerciseCount = Exercises;
  }
  static inline int16_t Exercises = 1;  // the run's process is forked from the test
  View* MakeExercise(int16_t number) override { return new CheckView(number); }
};

CheckView* Current() {
  return dynamic_cast<CheckView*>(dynamic_cast<ExerciseApp&>(*TheApplication).CurrentExercise);
}

void AddLine(harness::Pupil& pupil, const LineSegment& line) {
  pupil.Then([line](harness::Pupil&) {
    ASSERT_NE(Current(), nullptr);
    Current()->Board->Lines->AddLine(line);
  });
}

harness::Launch WithZoe() {
  harness::Launch run;
  run.params = {"ZOE"};
  run.programName = "vuzarera";
  run.files["ZOE.sco"] = harness::ScoreFile({"Martin", "Zoé"_cp, "CM2"}, {});
  return run;
}

harness::Outcome RunCheck(const harness::Launch& run) {
  return harness::RunProgram([] { return std::make_unique<CheckApp>(); }, run);
}

// A failed check with one line missing, and its message closed.
void FailOnce(harness::Pupil& pupil) {
  pupil.Key("c").AwaitDialog(" INFO ").Key("Enter").Wait(2);
}

TEST(DrawingCheck, ExactAtTheFirstCheckReportsTwenty) {
  harness::Launch run = WithZoe();
  run.pupil.Wait(4);
  AddLine(run.pupil, LineSegment(12, 2, 8, 2, KindSolid));  // backwards, in two halves
  AddLine(run.pupil, LineSegment(5, 2, 8, 2, KindSolid));
  run.pupil.Key("c").AwaitDialog(" INFO ").Key("Enter");
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  harness::Outcome out = RunCheck(run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("Félicitation, ton dessin est exact!")) << out.Describe();
  harness::ExpectResult(out, "ZOE", {"CARRE", "VUZARERA", 1, 20});
}

TEST(DrawingCheck, NineFailuresThenExactReportTwo) {
  harness::Launch run = WithZoe();
  run.pupil.Wait(4);
  for (int i = 0; i < 9; ++i) FailOnce(run.pupil);
  AddLine(run.pupil, LineSegment(5, 2, 12, 2, KindSolid));
  run.pupil.Key("c").AwaitDialog(" INFO ").Key("Enter");
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  harness::Outcome out = RunCheck(run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("Tu as oublié un trait.")) << out.Describe();
  EXPECT_TRUE(out.SawMessage("Félicitation, ton dessin est exact!")) << out.Describe();
  harness::ExpectResult(out, "ZOE", {"CARRE", "VUZARERA", 1, 2});
}

// Two exercises: the first fails ten times and reports 0, the second is exact at once.
TEST(DrawingCheck, TheTenthFailureShowsTheCorrection) {
  CheckApp::Exercises = 2;
  harness::Launch run = WithZoe();
  run.pupil.Wait(4);
  AddLine(run.pupil, LineSegment(1, 1, 1, 8, KindSolid));  // wrong; the model's line is missing
  for (int i = 0; i < 9; ++i) run.pupil.Key("c").AwaitDialog(" INFO ").Key("Enter").Wait(2);
  run.pupil.Key("c").AwaitText("Trop d'erreurs").Then([](harness::Pupil&) {
    // The wrong line x = 1 dashed in 13 over the pupil's blue; the missing y = 2 solid in 4.
    int wrong = 0;
    for (int y = 405 - 78; y <= 405 - 12; ++y) wrong += uitest::Pixel(25, y) == 13;
    EXPECT_GT(wrong, 20);
    for (int x = 15 + 52; x <= 15 + 118; x += 6) EXPECT_EQ(uitest::Pixel(x, 385), 4) << x;
  });
  run.pupil.Key("Enter").Wait(4);
  AddLine(run.pupil, LineSegment(5, 2, 12, 2, KindSolid));
  run.pupil.Key("c").AwaitDialog(" INFO ").Key("Enter");
  run.pupil.AwaitText("tu n'as que 20 %").Key("Enter");
  harness::Outcome out = RunCheck(run);
  CheckApp::Exercises = 1;
  harness::ExpectCleanRun(out);
  int messages = 0;
  for (const harness::Dialog& d : out.dialogs) messages += d.text.find("Tu as") == 0;
  EXPECT_EQ(messages, 9) << out.Describe();  // no message at the tenth
  EXPECT_TRUE(out.SawMessage("Tu as oublié un trait.\rTu as un trait faux ou incomplet."))
      << out.Describe();
  EXPECT_TRUE(out.SawMessage("Trop d'erreurs")) << out.Describe();
  harness::ExpectResult(out, "ZOE", {"CARRE", "VUZARERA", 1, 20});
}

}  // namespace
