// Whole runs of zezuviro as a pupil plays them: the opening message, then each step answered
// in its fields, Enter from field to field and Enter in the last one to check.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "maths/scratchpad.h"
#include "platform/cp437.h"
#include "programs/zezuviro/tiling_step_view.h"
#include "programs/zezuviro/zezuviro_app.h"
#include "shell/random.h"
#include "tests/program_harness.h"

using harness::Launch;
using harness::Outcome;
using harness::Pupil;

namespace {

ApplicationFactory App() {
  return [] { return std::make_unique<ZezuviroApp>(); };
}

// A seed whose flat has `rooms` rooms (the application draws the plan, then the room count).
uint32_t SeedFor(int rooms) {
  for (uint32_t seed = 1;; ++seed) {
    SetFixedSeed(seed);
    Randomize();
    Random(10);
    if (3 + Random(4) == rooms) return seed;
  }
}

Launch WithZoe(int rooms) {
  Launch run;
  run.params = {"ZOE"};
  run.programName = "zezuviro";
  run.seed = SeedFor(rooms);
  run.files["ZOE.sco"] = harness::ScoreFile({"Martin", "Zoé"_cp, "CM2"}, {});
  return run;
}

ZezuviroApp* Running() {
  return dynamic_cast<ZezuviroApp*>(TheApplication);
}

// Runs `act` once step `number` is on screen.
void OnStep(Pupil& pupil, int number, std::function<void(Pupil&, TilingStepView&)> act) {
  pupil.Then([number, act](Pupil& p) {
    ZezuviroApp* app = Running();
    auto* view = app ? dynamic_cast<TilingStepView*>(app->CurrentExercise) : nullptr;
    if (!view || view->Number != number) {
      p.Wait(1);
      OnStep(p, number, act);
      return;
    }
    act(p, *view);
  });
}

// Clicks into the step's first field and types the answers, Enter after each.
void Answer(Pupil& p, TilingStepView& v, const std::array<std::string, 3>& texts) {
  int ox = 0, oy = 0;
  v.ScreenOrigin(ox, oy);
  int y = v.SavingStep() ? 173 : 109;
  p.Click(ox + v.Width - 95 + 8, oy + y + 4).Wait(6);
  if (!v.SavingStep()) p.Type(texts[0]).Key("Enter").Type(texts[1]).Key("Enter");
  p.Type(texts[2]).Key("Enter");
}

std::array<std::string, 3> Right(const TilingStepView& v) {
  return {std::to_string(v.Expected.Surface), std::to_string(v.Expected.Tiles),
          std::to_string(v.Expected.Packs)};
}

void PlayRight(Pupil& pupil, int from, int to) {
  for (int n = from; n <= to; ++n)
    OnStep(pupil, n, [](Pupil& p, TilingStepView& v) { Answer(p, v, Right(v)); });
}

}  // namespace

TEST(ZezuviroRun, EveryStepRightAtTheFirstCheck) {
  const int score[] = {103, 99, 102, 100};
  for (int rooms = 3; rooms <= 6; ++rooms) {
    SCOPED_TRACE(rooms);
    Launch run = WithZoe(rooms);
    run.pupil.AwaitDialog(" INFO ").Key("Enter");  // "Il faut que tu aides Orvane..."
    PlayRight(run.pupil, 1, rooms + 2);
    run.pupil.AwaitNewText("Exercice réussi à").Key("Enter");
    Outcome out = harness::RunProgram(App(), run);
    harness::ExpectCleanRun(out);
    EXPECT_TRUE(out.SawMessage("Il faut que tu aides Orvane et sabeline")) << out.Describe();
    EXPECT_FALSE(out.SawMessage("il y a une erreur")) << out.Describe();
    EXPECT_TRUE(out.SawMessage("Exercice réussi à " + std::to_string(score[rooms - 3]) + " %"))
        << out.Describe();
    harness::ExpectResult(out, "ZOE", {"", "ZEZUVIRO", 1, int16_t(score[rooms - 3])});
  }
}

TEST(ZezuviroRun, AWrongCheckCostsTwoAndTheStepStays) {
  Launch run = WithZoe(3);
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  OnStep(run.pupil, 1, [](Pupil& p, TilingStepView& v) {
    std::array<std::string, 3> wrong = Right(v);
    wrong[1] = "1";  // the tiles
    Answer(p, v, wrong);
    p.AwaitDialog(" INFO ").Key("Enter");
    p.Then([](Pupil& q) {
      auto* step = dynamic_cast<TilingStepView*>(Running()->CurrentExercise);
      ASSERT_NE(step, nullptr);
      EXPECT_EQ(step->Number, 1) << "the step stays";
      EXPECT_EQ(step->FocusedChild(), step->Field(2)) << "the focus on the wrong field";
      EXPECT_EQ(step->Points, 1 + 100 / 5 - 2);
      // The right tiles now, and Enter in the last field checks again.
      q.Key("Ctrl-Y").Type(std::to_string(step->Expected.Tiles)).Key("Enter").Key("Enter");
    });
  });
  PlayRight(run.pupil, 2, 5);
  run.pupil.AwaitNewText("Exercice réussi à").Key("Enter");
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("il y a une erreur à cet endroit")) << out.Describe();
  EXPECT_TRUE(out.SawMessage("Exercice réussi à 101 %")) << out.Describe();
  harness::ExpectResult(out, "ZOE", {"", "ZEZUVIRO", 1, 101});
}

TEST(ZezuviroRun, TheScratchpadHasTheKeysAfterEachStep) {
  Launch run = WithZoe(4);
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  OnStep(run.pupil, 1, [](Pupil& p, TilingStepView& v) {
    p.Then([](Pupil&) {
      ZezuviroApp* app = Running();
      EXPECT_TRUE(app->Scratchpad->State & sfSelected);
      EXPECT_FALSE(app->CurrentExercise->State & sfSelected);
    });
    // Enter in the scratchpad computes its line and checks nothing.
    p.Type("5*4").Key("Enter").Wait(1);
    Answer(p, v, Right(v));
  });
  OnStep(run.pupil, 2, [](Pupil& p, TilingStepView&) {
    p.Then([](Pupil&) { EXPECT_TRUE(Running()->Scratchpad->State & sfSelected); });
    p.Key("Alt-Q").AwaitDialog("Confirmation").Key("Enter").AwaitDialog(" INFO ").Key("Enter");
  });
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.Saw("5*4= 20")) << out.Describe();
  EXPECT_FALSE(out.SawMessage("il y a une erreur")) << out.Describe();
  EXPECT_TRUE(out.SawMessage("tu n'as que 17 %")) << out.Describe();
}
