// Whole runs of fraction as a pupil works it: each band's fractions read off the screen (the
// texts drawn), both numerators over the common denominator, then the irreducible sum; the
// score file afterwards, in the three modes; and the screen once three bands are done.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>
#include <string>

#include "platform/cp437.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "programs/fraction/fraction_app.h"
#include "programs/fraction/fraction_sum_view.h"
#include "tests/program_harness.h"
#include "tests/screen_text.h"

using harness::Launch;
using harness::Outcome;
using harness::Pupil;

namespace {

const PupilRecord kZoe{"Martin", "Zoé"_cp, "CM2"};

ApplicationFactory Fraction() {
  return [] { return std::make_unique<FractionApp>(10); };
}

Launch ZoeWith(std::vector<std::string> params) {
  Launch run;
  run.programName = "fraction";
  run.params = std::move(params);
  run.files["ZOE.sco"] = harness::ScoreFile(kZoe, {});
  return run;
}

// Runs `act` once band `number` (from 1) is on the screen.
void OnBand(Pupil& pupil, int number, std::function<void(Pupil&)> act) {
  pupil.Then([number, act](Pupil& p) {
    auto* app = dynamic_cast<FractionApp*>(TheApplication);
    auto* band = app ? dynamic_cast<FractionSumView*>(app->CurrentExercise) : nullptr;
    if (!band || band->Number != number || app->ExercisesDone != number - 1) {
      p.Wait(1);
      OnBand(p, number, act);
      return;
    }
    act(p);
  });
}

// The last number written in white at (x, y), or at x - 4 for two digits; 0 when none.
int WhiteNumberAt(int x, int y) {
  const auto& log = gfx::TextLog();
  for (auto t = log.rbegin(); t != log.rend(); ++t)
    if (t->color == White && t->anchorY == y && (t->anchorX == x || t->anchorX == x - 4))
      return std::atoi(t->text.c_str());
  return 0;
}

// What a pupil who adds well answers to band `number`, from what it shows.
void AnswerBand(Pupil& p, int number) {
  const int y = 45 * (number - 1);
  const int n1 = WhiteNumberAt(10, y + 10), d1 = WhiteNumberAt(10, y + 29);
  const int n2 = WhiteNumberAt(42, y + 10), d2 = WhiteNumberAt(42, y + 29);
  const int common = WhiteNumberAt(80, y + 29);
  ASSERT_TRUE(n1 && d1 && n2 && d2 && common) << "band " << number;
  const int a = n1 * common / d1, b = n2 * common / d2;
  const int g = std::gcd(a + b, common);
  p.Type(std::to_string(a)).Key("Right").Type(std::to_string(b)).Key("Enter");
  p.AwaitDialog(" INFO ").Key("Enter");
  p.Type(std::to_string((a + b) / g)).Key("Right").Type(std::to_string(common / g)).Key("Enter");
  if (number < 10) p.AwaitDialog(" INFO ").Key("Enter");
}

void AnswerAll(Pupil& pupil) {
  for (int n = 1; n <= 10; ++n) OnBand(pupil, n, [n](Pupil& p) { AnswerBand(p, n); });
  pupil.AwaitDialog(" INFO ").Key("Enter");  // the mastery message
}

}  // namespace

TEST(FractionRun, TenSumsRecordAHundredInEachMode) {
  struct Case {
    const char* mode;
    const char* name;
    const char* title;
  } cases[] = {{"/1", "FracComp", "Compliquer"},
               {"/2", "FracSimp", "Simplifier"},
               {"/3", "FracMele", "Mélange"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Launch run = ZoeWith({c.mode, "ZOE"});
    run.seed = 5;
    AnswerAll(run.pupil);
    Outcome out = harness::RunProgram(Fraction(), run);
    harness::ExpectCleanRun(out);
    EXPECT_TRUE(out.Saw(c.title));
    EXPECT_TRUE(out.SawMessage("Exercice réussi à 100 %")) << out.Describe();
    EXPECT_FALSE(out.SawDialog("Confirmation"));
    harness::ExpectResult(out, "ZOE", {c.name, "FRACTION", 1, 100});
  }
}

// After three bands: they stay drawn with the pupil's digits, the staircase is back under their
// right ends (no "ok" left there), the fourth band has its "ok", and the title stands on the
// staircase; the about box names the program's version.
TEST(FractionRun, FinishedBandsStayDrawnOverTheStaircase) {
  Launch run = ZoeWith({"ZOE"});
  for (int n = 1; n <= 3; ++n) OnBand(run.pupil, n, [n](Pupil& p) { AnswerBand(p, n); });
  OnBand(run.pupil, 4, [](Pupil& p) {
    p.Dump("three.png").Key("F9").AwaitText("Pour Quarmelo").Key("Enter").Key("Alt-X");
  });
  run.pupil.AwaitDialog("Confirmation").Key("Enter");
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(Fraction(), run);
  harness::ExpectCleanRun(out);
  bool version = false;
  for (const harness::Dialog& d : out.dialogs)
    version |= d.text.find("\rVersion 1.2\r") != std::string::npos;
  EXPECT_TRUE(version) << "the about box names version 1.2";

  screen_text::Shot shot, picture;
  ASSERT_TRUE(screen_text::Load((out.folder / "three.png").c_str(), shot));
  ASSERT_TRUE(
      screen_text::Load(QUARMELO_SOURCE_DIR "/programs/fraction/pictures/etape.png", picture));
  ASSERT_EQ(shot.w, 640);
  const uint8_t white[3] = {255, 255, 255}, green[3] = {0x55, 0xFF, 0x55};
  auto same = [&](int x, int y) {
    const uint8_t* p = &picture.rgb[(size_t(y) * picture.w + x) * 3];
    return shot.Is(x, y, {p[0], p[1], p[2]});
  };
  for (int band = 0; band < 4; ++band) {
    int differ = 0, digits = 0;
    for (int y = 45 * band; y < 45 * band + 44; ++y)
      for (int x = 609; x < 638; ++x) differ += !same(x, y);
    for (int y = 45 * band; y < 45 * band + 44; ++y)
      for (int x = 0; x < 250; ++x) digits += shot.Is(x, y, green);
    if (band < 3) {
      EXPECT_EQ(differ, 0) << "band " << band + 1 << " keeps something over the staircase";
      EXPECT_GT(digits, 0) << "band " << band + 1 << " lost the pupil's digits";
    } else {
      EXPECT_GT(differ, 100) << "the running band has its \"ok\"";
    }
  }
  int title = 0;
  for (int y = 40; y < 250; ++y)
    for (int x = 536; x < 600; ++x) title += shot.Is(x, y, white);
  EXPECT_GT(title, 100) << "the title on the staircase";
}
