// Whole runs of derurod as a pupil plays them: the images drawn with the mouse on the board,
// "Verification" clicked, and the score file afterwards; the kind dialog and the error paths
// of the figure file.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <source_location>
#include <string>

#include "platform/cp437.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "programs/derurod/derurod_app.h"
#include "programs/derurod/derurodrm_view.h"
#include "tests/program_harness.h"

using harness::Launch;
using harness::Outcome;
using harness::Pupil;

namespace {

ApplicationFactory App() {
  return [] { return std::make_unique<DerurodApp>(10); };
}

// A file that cannot be opened yields an empty vector here, not a failure, so the run itself has
// to show the problem.
std::vector<uint8_t> OurFigures() {
  std::ifstream in(std::string(QUARMELO_BIN_DIR) + "/figures.tfo", std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The score file starts with Zoé's identity and an empty result list, so any result found after
// the run was written by that run. TEST.tfo holds the shipped figures until a test replaces it.
Launch ZoeWith(const std::vector<std::string>& params) {
  Launch run;
  run.programName = "derurod";
  run.params = params;
  run.files["TEST.tfo"] = OurFigures();
  run.files["ZOE.sco"] = harness::ScoreFile({"Martin", "Zoé"_cp, "CM2"}, {});
  return run;
}

DerurodApp* Running() {
  return dynamic_cast<DerurodApp*>(TheApplication);
}

// Null when no DerurodApp is running and also when the current exercise is of another type, so a
// caller must test the result before using it.
DerurodrmView* Exercise() {
  DerurodApp* app = Running();
  return app ? dynamic_cast<DerurodrmView*>(app->CurrentExercise) : nullptr;
}

// Runs `act` once exercise `number` (from 1) is on screen.
void OnExercise(Pupil& pupil, int number, std::function<void(Pupil&)> act) {
  pupil.Then([number, act](Pupil& p) {
    // Polls: while the wanted exercise is not there, the step waits 1 and queues itself again with
    // the same arguments. ExercisesDone is compared too, so the view's own number is not enough:
    // exercise 2 needs exactly one exercise done.
    DerurodrmView* view = Exercise();
    if (!view || view->Number != number || Running()->ExercisesDone != number - 1) {
      p.Wait(1);
      OnExercise(p, number, act);
      return;
    }
    act(p);
  });
}

using Points = std::vector<std::pair<int, int>>;
// Turns the points that DrawnPoints gives into pairs, which EXPECT_EQ can compare as whole lists.
Points Given(const Figure& figure) {
  Points out;
  for (const FigurePoint& p : DrawnPoints(figure)) out.emplace_back(p.X, p.Y);
  return out;
}

// Grid column to screen pixel: columns are 20 pixels apart and column 0 is at 42, so Sx(13) is
// 302.
int Sx(int x) {
  return 42 + 20 * x;
}
// Grid rows count upwards while screen pixels count downwards, hence the subtraction: Sy(12) is
// 163.
int Sy(int y) {
  return 403 - 20 * y;
}

// A line between two grid points of the board, as the mouse draws it.
void DrawLine(Pupil& p, int x1, int y1, int x2, int y2) {
  // The button goes down on the first point, the mouse passes through the midpoint, and the button
  // comes up on the second point. From (10, 12) to (17, 12) that is a press at (242, 163), moves
  // to (312, 163) and (382, 163), and the release there.
  p.Press(Sx(x1), Sy(y1));
  p.Script("move " + std::to_string((Sx(x1) + Sx(x2)) / 2) + " " +
           std::to_string((Sy(y1) + Sy(y2)) / 2) + "\nmove " + std::to_string(Sx(x2)) + " " +
           std::to_string(Sy(y2)));
  p.Release(Sx(x2), Sy(y2));
}

// The image of the exercise's figure, the translation's by the vector AB the pupil reads off
// the board: "B" is written 2 pixels right of and below B.
void DrawImage(Pupil& p) {
  DerurodrmView* view = Exercise();
  ASSERT_NE(view, nullptr);
  int vx = 0, vy = 0;
  if (view->Kind == dkTranslation) {
    bool found = false;
    // The loop goes on after a match, so if the log holds several such letters the last one
    // counts.
    for (const gfx::TextRecord& t : gfx::TextLog())
      if (t.text == "B" && t.color == 4) {
        // Undoes the 2 pixel offset and the grid scale, then subtracts the vector's start at grid
        // point (1, 9). A "B" anchored at (124, 185) stands at grid point (4, 11), which gives the
        // vector (3, 2).
        vx = (t.anchorX - 2 - 42) / 20 - 1;
        vy = (403 - (t.anchorY - 2)) / 20 - 9;
        found = true;
      }
    ASSERT_TRUE(found);
    // What the pupil can read off the screen must agree with the vector the board holds.
    EXPECT_EQ(vx, view->Board->VectorX);
    EXPECT_EQ(vy, view->Board->VectorY);
  }
  std::vector<FigurePoint> image = DrawnImage(view->Board->Points, view->Kind, vx, vy);
  for (size_t i = 0; i < image.size(); ++i) {
    const FigurePoint a = image[i], b = image[(i + 1) % image.size()];
    DrawLine(p, a.X, a.Y, b.X, b.Y);
  }
}

// The pupil takes a moment to reach the button: no double click with the last line's press.
void Verify(Pupil& p) {
  p.Wait(12).Click(73, 437).AwaitDialog(" INFO ").Key("Enter");
}

// Zoé's first try under that transformation, with this score.
void ExpectRecorded(const Outcome& out, const std::string& exercise, const std::string& program,
                    int16_t score, std::source_location where = std::source_location::current()) {
  // The score file is in CP437, where the é of "Symétrie" is one byte, so the program name is
  // converted before comparing. The default argument is evaluated at the call, so a failure is
  // reported at the test's line, not here.
  harness::ExpectResult(out, "ZOE", {exercise, cp437::FromUtf8(program), 1, score}, where);
}

}  // namespace

TEST(DerurodRun, TenImagesDrawnExactlyRecordAHundred) {
  struct Case {
    const char* kind;
    const char* exercise;
    const char* program;
    const char* title;
  } cases[] = {
      {"/2", "Vertical", "Symétrie", "Trace le Symétrique de la figure"},
      {"/5", "Translat", "Isométri", "par la translation de vecteur AB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Launch run = ZoeWith({"TEST.tfo", c.kind, "ZOE"});
    // The ten steps are queued before the program starts; each waits for its own exercise number,
    // which keeps them in order.
    for (int n = 1; n <= 10; ++n)
      OnExercise(run.pupil, n, [](Pupil& p) {
        p.Then(DrawImage);
        Verify(p);
      });
    run.pupil.AwaitNewText("Exercice réussi à").Key("Enter");
    Outcome out = harness::RunProgram(App(), run);
    harness::ExpectCleanRun(out);
    EXPECT_TRUE(out.SawMessage("C'est la bonne réponse")) << out.Describe();
    EXPECT_FALSE(out.SawMessage("sur 10 à cet exercice")) << out.Describe();
    EXPECT_TRUE(out.SawMessage("Exercice réussi à 100 %")) << out.Describe();
    // The kind came from the command line, so the dialog that asks for it must not appear.
    EXPECT_FALSE(out.SawDialog(" Choix "));
    EXPECT_TRUE(out.Saw(c.title));
    ExpectRecorded(out, c.exercise, c.program, 100);
  }
}

TEST(DerurodRun, EraseGivesTheSameFigureOnACleanBoardWithANewVector) {
  Launch run = ZoeWith({"TEST.tfo", "/5", "ZOE"});
  OnExercise(run.pupil, 1, [](Pupil& p) {
    // Copies taken before Backspace; the view is fetched anew afterwards and these are what it is
    // compared with.
    const int16_t vx = Exercise()->Board->VectorX, vy = Exercise()->Board->VectorY;
    const Figure figure = Exercise()->Board->Points;
    DrawLine(p, 10, 12, 17, 12);  // wrong
    // Pixel (307, 163) lies on the wrong line but 5 pixels beyond a grid point, so it shows the
    // line's colour 6 now and the board's 15 once erased.
    p.Then([](Pupil&) { EXPECT_EQ(GetPixel(Sx(13) + 5, Sy(12)), 6); });
    p.Key("Backspace");
    p.Then([vx, vy, figure](Pupil& q) {
      DerurodrmView* view = Exercise();
      ASSERT_NE(view, nullptr);
      // Erasing is free: still exercise 1, still 10 points, and no exercise counted as done.
      EXPECT_EQ(view->Number, 1);
      EXPECT_EQ(view->Points, 10);
      EXPECT_EQ(Running()->ExercisesDone, 0);
      EXPECT_EQ(Given(view->Board->Points), Given(figure));
      EXPECT_TRUE(view->Board->VectorX != vx || view->Board->VectorY != vy);
      EXPECT_EQ(GetPixel(Sx(13) + 5, Sy(12)), 15);
      q.Then(DrawImage);
      Verify(q);
      OnExercise(q, 2, [](Pupil& r) {
        // Leaves during the second exercise, so that only the first one's 10 points are recorded.
        r.Key("Alt-Q").AwaitDialog("Confirmation").Key("Enter").AwaitDialog(" INFO ").Key("Enter");
      });
    });
  });
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("C'est la bonne réponse")) << out.Describe();
  EXPECT_TRUE(out.SawMessage("tu n'as que 10 %")) << out.Describe();
  ExpectRecorded(out, "Translat", "Isométri", 10);
}

TEST(DerurodRun, TheDialogChoosesTheKindWhenTheLineNamesNone) {
  // The dialog in the middle of the screen; its radio buttons centred at (12, 36 + 16 i).
  const int dx = (639 - 210) / 2, dy = (479 - 176) / 2;
  // /7 and /VGA are options that name no kind, so the dialog must open for them just as it does
  // without an option.
  for (const char* option : {"", "/7", "/VGA"}) {
    SCOPED_TRACE(option);
    Launch run =
        ZoeWith(std::string(option).empty() ? std::vector<std::string>{"TEST.tfo", "ZOE"}
                                            : std::vector<std::string>{"TEST.tfo", option, "ZOE"});
    // Enter with no button chosen brings up a message instead of closing the dialog; once that is
    // dismissed, the choice can still be made.
    run.pupil.AwaitDialog(" Choix ").Key("Enter");
    run.pupil.AwaitDialog(" INFO ").Key("Enter");
    // The dialog's corner is at (214, 151), so this click lands at (226, 235), on the fourth
    // button, which must give dkCentral.
    run.pupil.Click(dx + 12, dy + 36 + 16 * 3).Key("Enter");
    OnExercise(run.pupil, 1, [](Pupil& p) {
      EXPECT_EQ(Exercise()->Kind, dkCentral);
      p.Then(DrawImage);
      Verify(p);
      OnExercise(p, 2, [](Pupil& r) {
        r.Key("Alt-Q").AwaitDialog("Confirmation").Key("Enter").AwaitDialog(" INFO ").Key("Enter");
      });
    });
    Outcome out = harness::RunProgram(App(), run);
    harness::ExpectCleanRun(out);
    EXPECT_TRUE(out.SawMessage("Il faut remplir une rubriques !")) << out.Describe();
    EXPECT_TRUE(out.Saw("Symétrie centrale"));
    ExpectRecorded(out, "Centrale", "Symétrie", 10);
  }
}

TEST(DerurodRun, NoKindOrAFileThatCannotServeEndsTheRunWithNothingRecorded) {
  struct Case {
    const char* name;
    std::vector<std::string> params;
    const char* tfo;  // nullptr: no file
    const char* title;
    const char* message;
  } cases[] = {
      {"the dialog closed", {"TEST.tfo", "ZOE"}, "", " Choix ", nullptr},
      {"missing",
       {"NONE.tfo", "/1", "ZOE"},
       nullptr,
       " INFO ",
       "Impossible d'ouvrir le fichier\rNONE.tfo."},
      {"seven figures",
       {"TEST.tfo", "/1", "ZOE"},
       "(1,1)(2,2)\n(1,1)(2,2)\n(1,1)(2,2)\n",
       " INFO ",
       "Le fichier TEST.tfo\rdoit contenir 10 figures."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Launch run = ZoeWith(c.params);
    // Only a case with text of its own replaces TEST.tfo. The "missing" case keeps the good file
    // there and fails because its command line names NONE.tfo.
    if (c.tfo && *c.tfo) run.files["TEST.tfo"] = std::vector<uint8_t>(c.tfo, c.tfo + strlen(c.tfo));
    run.pupil.AwaitDialog(c.title).Key("Esc");
    Outcome out = harness::RunProgram(App(), run);
    harness::ExpectCleanRun(out);
    if (c.message) {
      EXPECT_TRUE(out.SawMessage(c.message)) << out.Describe();
    }
    // The title would be on screen if a symmetry exercise had started.
    EXPECT_FALSE(out.Saw("Trace le Symétrique de la figure"));
    harness::ExpectResults(out, "ZOE", {});
  }
}
