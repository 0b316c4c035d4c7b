// Whole runs of vuzarera as a pupil plays them: the lines drawn with the mouse on the board of
// each exercise window, Enter to check, the message closed; the score file afterwards; the
// help of the exercise file; the files that cannot serve.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "programs/vuzarera/drawing_exercise_view.h"
#include "programs/vuzarera/drawing_file.h"
#include "programs/vuzarera/vuzarera_app.h"
#include "tests/program_harness.h"

using harness::Launch;
using harness::Outcome;
using harness::Pupil;

namespace {

// The board of the window (10, 40) stands at (15, 45) on the screen, 300 x 360, 10 pixels a unit.
int Sx(double x) {
  return 15 + int(std::lround(10 * x));
}
int Sy(double y) {
  return 405 - int(std::lround(10 * y));
}
// The dotted tool's button and the solid one's, on the screen.
constexpr int kSolidX = 10 + 256, kDottedX = 10 + 394, kToolsY = 40 + 400 - 17;

ApplicationFactory Vuzarera() {
  return [] { return std::make_unique<VuzareraApp>(5); };
}

std::vector<uint8_t> FileOf(const std::vector<ExerciseDrawing*>& drawings) {
  std::vector<uint8_t> out;
  for (const ExerciseDrawing* d : drawings) {
    std::vector<uint8_t> bytes = EncodeDrawing(*d);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}

// A square of side 6 from (2, 2), on the grid, nothing given at the start.
ExerciseDrawing* Square(int16_t start = 0) {
  auto* d = new ExerciseDrawing(10, 10, 1, 0);
  d->AddLine(LineSegment(2, 2, 8, 2, KindSolid));
  d->AddLine(LineSegment(8, 2, 8, 8, KindSolid));
  d->AddLine(LineSegment(8, 8, 2, 8, KindSolid));
  d->AddLine(LineSegment(2, 8, 2, 2, KindSolid));
  d->StartCount = start;
  d->PictureName = "maison.pcx";
  return d;
}

Launch ZoeWith(std::vector<std::string> params, std::vector<uint8_t> drawings = {}) {
  Launch run;
  run.programName = "vuzarera";
  run.params = std::move(params);
  if (!drawings.empty()) run.files["CARRE.imm"] = std::move(drawings);
  run.files["ZOE.sco"] = harness::ScoreFile({"Martin", "Zoé"_cp, "CM2"}, {});
  return run;
}

Launch Carre(int n = 5) {
  std::vector<std::unique_ptr<ExerciseDrawing>> keep;
  std::vector<ExerciseDrawing*> all;
  for (int i = 0; i < n; ++i) {
    keep.emplace_back(Square());
    all.push_back(keep.back().get());
  }
  return ZoeWith({"./CARRE", "ZOE"}, FileOf(all));
}

// Runs `act` once exercise `number` (from 1) is on screen.
void OnExercise(Pupil& pupil, int number, std::function<void(Pupil&, DrawingExerciseView&)> act) {
  pupil.Then([number, act](Pupil& p) {
    auto* app = dynamic_cast<VuzareraApp*>(TheApplication);
    auto* view = app ? dynamic_cast<DrawingExerciseView*>(app->CurrentExercise) : nullptr;
    if (!view || view->Number != number || app->ExercisesDone != number - 1) {
      p.Wait(1);
      OnExercise(p, number, act);
      return;
    }
    act(p, *view);
  });
}

// A press, drags and a release, as a hand draws a line.
void DrawLine(Pupil& p, double x1, double y1, double x2, double y2) {
  p.Wait(10).Press(Sx(x1), Sy(y1)).Wait(1);
  for (int k = 1; k <= 4; ++k) {
    const double t = k / 4.0;
    p.Script("move " + std::to_string(Sx(x1 + t * (x2 - x1))) + " " +
             std::to_string(Sy(y1 + t * (y2 - y1))))
        .Wait(1);
  }
  p.Release(Sx(x2), Sy(y2)).Wait(1);
}

// The four sides, one backwards and one in two halves.
void DrawSquare(Pupil& p) {
  DrawLine(p, 2, 2, 8, 2);
  DrawLine(p, 8, 8, 8, 2);
  DrawLine(p, 8, 8, 5, 8);
  DrawLine(p, 5, 8, 2, 8);
  DrawLine(p, 2, 8, 2, 2);
}

void CheckExact(Pupil& p) {
  p.Wait(4).Key("Enter").AwaitText("Félicitation, ton dessin est exact!").Key("Enter").Wait(2);
}

TEST(VuzareraRun, FiveExactSquaresScoreOneHundred) {
  Launch run = Carre();
  for (int n = 1; n <= 5; ++n)
    OnExercise(run.pupil, n, [](Pupil& p, DrawingExerciseView& view) {
      EXPECT_EQ(view.Board->Tool, ToolSolid);
      DrawSquare(p);
      CheckExact(p);
    });
  run.pupil.AwaitText("Exercice réussi à 100 %").Key("Enter");
  Outcome out = harness::RunProgram(Vuzarera(), run);
  harness::ExpectCleanRun(out);
  harness::ExpectResult(out, "ZOE", {"CARRE", "VUZARERA", 1, 100});
}

// A failed check first (a side missing): the exercise goes on at 18, the run is tried twice.
TEST(VuzareraRun, AFailedCheckCostsTwoPoints) {
  Launch run = Carre();
  OnExercise(run.pupil, 1, [](Pupil& p, DrawingExerciseView& view) {
    DrawLine(p, 2, 2, 8, 2);
    p.Wait(4).Key("Enter").AwaitDialog(" INFO ").Key("Enter").Wait(2);
    p.Then([&view](Pupil&) { EXPECT_EQ(view.Points, 18); });
    DrawLine(p, 8, 2, 8, 8);
    DrawLine(p, 8, 8, 2, 8);
    DrawLine(p, 2, 8, 2, 2);
    CheckExact(p);
  });
  for (int n = 2; n <= 5; ++n)
    OnExercise(run.pupil, n, [](Pupil& p, DrawingExerciseView&) {
      DrawSquare(p);
      CheckExact(p);
    });
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(Vuzarera(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("Tu as oublié")) << out.Describe();
  harness::ExpectResult(out, "ZOE", {"CARRE", "VUZARERA", 1, 98});
}

// A second run of the same pupil with a failed check first: two tries, the best score kept.
TEST(VuzareraRun, ASecondRunCountsTwoTriesAndKeepsTheBest) {
  Launch first = Carre();
  for (int n = 1; n <= 5; ++n)
    OnExercise(first.pupil, n, [](Pupil& p, DrawingExerciseView&) {
      DrawSquare(p);
      CheckExact(p);
    });
  first.pupil.AwaitText("Exercice réussi à 100 %").Key("Enter");
  Outcome one = harness::RunProgram(Vuzarera(), first);
  harness::ExpectResult(one, "ZOE", {"CARRE", "VUZARERA", 1, 100});

  Launch second = Carre();
  second.files.clear();
  second.folder = one.folder;
  OnExercise(second.pupil, 1, [](Pupil& p, DrawingExerciseView&) {
    DrawLine(p, 2, 2, 8, 2);
    p.Wait(4).Key("Enter").AwaitDialog(" INFO ").Key("Enter").Wait(2);
    DrawLine(p, 8, 2, 8, 8);
    DrawLine(p, 8, 8, 2, 8);
    DrawLine(p, 2, 8, 2, 2);
    CheckExact(p);
  });
  for (int n = 2; n <= 5; ++n)
    OnExercise(second.pupil, n, [](Pupil& p, DrawingExerciseView&) {
      DrawSquare(p);
      CheckExact(p);
    });
  second.pupil.AwaitDialog(" INFO ").Key("Enter");
  Outcome two = harness::RunProgram(Vuzarera(), second);
  harness::ExpectCleanRun(two);
  harness::ExpectResult(two, "ZOE", {"CARRE", "VUZARERA", 2, 100});
}

// F9 gives a new board with the start lines back; the chosen tool and the points stay.
TEST(VuzareraRun, RestartBringsBackTheStartLinesAndKeepsToolAndPoints) {
  std::unique_ptr<ExerciseDrawing> given(Square(2));
  Launch run = ZoeWith({"./CARRE", "ZOE"}, FileOf({given.get()}));
  OnExercise(run.pupil, 1, [](Pupil& p, DrawingExerciseView& view) {
    p.Then([&view](Pupil&) { EXPECT_EQ(view.Board->Lines->Count(), 2); });
    DrawLine(p, 1, 1, 1, 9);
    p.Wait(4).Key("Enter").AwaitDialog(" INFO ").Key("Enter").Wait(2);
    p.Wait(10).Click(kDottedX, kToolsY).Wait(4).Key("F9").Wait(4);
    p.Then([&view](Pupil&) {
      ASSERT_EQ(view.Board->Lines->Count(), 2);
      EXPECT_EQ(view.Board->Tool, ToolDotted);
      EXPECT_EQ(view.Points, 18);
      EXPECT_EQ(dynamic_cast<ExerciseApp*>(TheApplication)->ExercisesDone, 0);
    });
    p.Wait(10).Click(kSolidX, kToolsY).Wait(4);
    DrawLine(p, 8, 8, 2, 8);
    DrawLine(p, 2, 8, 2, 2);
    CheckExact(p);
  });
  run.pupil.Key("Alt-Q").AwaitDialog("Confirmation").Key("Enter");
  Outcome out = harness::RunProgram(Vuzarera(), run);
  // F9 went to the window: only the check messages and the quit question opened.
  EXPECT_EQ(out.Titles(), (std::vector<std::string>{" INFO ", " INFO ", "Confirmation", " INFO "}))
      << out.Describe();
  harness::ExpectResult(out, "ZOE", {"CARRE", "VUZARERA", 1, 18});
}

// A file of two drawings plays them 1, 2, 1, 2, 1.
TEST(VuzareraRun, AShortFilePlaysItsDrawingsAgain) {
  std::unique_ptr<ExerciseDrawing> a(Square()), b(Square());
  b->PictureName = "cube.pcx";
  Launch run = ZoeWith({"./CARRE", "ZOE"}, FileOf({a.get(), b.get()}));
  for (int n = 1; n <= 5; ++n)
    OnExercise(run.pupil, n, [n](Pupil& p, DrawingExerciseView& view) {
      auto* app = dynamic_cast<VuzareraApp*>(TheApplication);
      EXPECT_EQ(view.Model, app->Drawings[size_t((n - 1) % 2)].get()) << n;
      DrawSquare(p);
      CheckExact(p);
    });
  run.pupil.AwaitText("Exercice réussi à 100 %").Key("Enter");
  Outcome out = harness::RunProgram(Vuzarera(), run);
  harness::ExpectCleanRun(out);
  harness::ExpectResult(out, "ZOE", {"CARRE", "VUZARERA", 1, 100});
}

// F1: the help named after the exercise file when there is one, else the program's.
TEST(VuzareraRun, HelpOfTheExerciseFileOrOfTheProgram) {
  struct Case {
    std::vector<std::string> params;
    const char* shown;
  };
  const std::vector<Case> cases = {{{"maisons", "ZOE"}, "MAISONS : cinq"},
                                   {{"./CARRE", "ZOE"}, "VUZARERA : dessiner"}};
  for (const Case& c : cases) {
    Launch run = Carre();
    run.params = c.params;
    OnExercise(run.pupil, 1, [&c](Pupil& p, DrawingExerciseView&) {
      p.Wait(4).Key("F1").AwaitText(c.shown).Key("Esc").Wait(4);
    });
    run.pupil.Key("Alt-Q").Wait(10);
    Outcome out = harness::RunProgram(Vuzarera(), run);
    EXPECT_TRUE(out.Saw(c.shown)) << c.shown << out.Describe();
  }
}

TEST(VuzareraRun, AFileThatCannotServeEndsTheRunWithNothingRecorded) {
  struct Case {
    std::vector<uint8_t> bytes;
    const char* message;
  };
  const std::vector<Case> cases = {{{}, "Ouverture du fichier impossible."},
                                   {std::vector<uint8_t>(100, 1), "Aucun dessin dans le fichier."}};
  for (const Case& c : cases) {
    Launch run = ZoeWith({"./CARRE", "ZOE"}, c.bytes);
    run.pupil.AwaitDialog(" INFO ").Key("Enter");
    Outcome out = harness::RunProgram(Vuzarera(), run);
    EXPECT_TRUE(out.SawMessage(c.message)) << out.Describe();
    harness::ExpectResults(out, "ZOE", {});
  }
}

}  // namespace
