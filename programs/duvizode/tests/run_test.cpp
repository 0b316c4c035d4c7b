// Whole runs of duvizode as a pupil plays them: the journeys drawn with the mouse on the graph,
// checked with Enter, and the score file afterwards; the error paths of the story file.
#include <gtest/gtest.h>

#include <functional>
#include <source_location>
#include <string>

#include "platform/cp437.h"
#include "programs/duvizode/duvizode_app.h"
#include "programs/duvizode/journey_view.h"
#include "tests/program_harness.h"

using harness::Launch;
using harness::Outcome;
using harness::Pupil;

namespace {

// The harness takes a factory, so the application is built by the call to this function object and
// not while the test is still writing its script.
ApplicationFactory App() {
  return [] { return std::make_unique<DuvizodeApp>(10); };
}

// Copies the characters one for one, so accents already in code page 437 and the line ends reach
// the file unchanged.
std::vector<uint8_t> Bytes(const std::string& text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

// Ten times the same story, so that every exercise has the same journey.
std::string TenSameStories() {
  // Each story is one points line and one text line. The "#" ends the text of the story before it;
  // on the first line the points reader just skips it.
  std::string file;
  for (int s = 0; s < 10; ++s)
    file += "#(0,0;6,4;12,4;18,0;)\r\nMarie marche, s'arrête, puis revient.\r\n"_cp;
  return file;
}

// The story parameter has no extension, though the file is TEST.chp. ZOE.sco starts without
// results, which is why a recorded run is expected as try 1.
Launch ZoeWith(const std::string& chp) {
  Launch run;
  run.programName = "duvizode";
  run.params = {"./TEST", "ZOE"};
  run.files["TEST.chp"] = Bytes(chp);
  run.files["ZOE.sco"] = harness::ScoreFile({"Martin", "Zoé"_cp, "CM2"}, {});
  return run;
}

// Gives null while there is no application or when it is of another type, so a caller that may run
// early has to test the result.
DuvizodeApp* Running() {
  return dynamic_cast<DuvizodeApp*>(TheApplication);
}

// Runs `act` once exercise `number` (from 1) is on screen.
void OnExercise(Pupil& pupil, int number, std::function<void(Pupil&)> act) {
  // The step runs after this function has returned, so number and act are captured by value.
  pupil.Then([number, act](Pupil& p) {
    DuvizodeApp* app = Running();
    auto* view = app ? dynamic_cast<JourneyView*>(app->CurrentExercise) : nullptr;
    // The view and the counter must agree: exercise 3 needs Number 3 and ExercisesDone 2. A view
    // left from the exercise before does not pass.
    if (!view || view->Number != number || app->ExercisesDone != number - 1) {
      // Not there yet: a short wait and the same test again are queued on the pupil handed to this
      // step.
      p.Wait(1);
      OnExercise(p, number, act);
      return;
    }
    act(p);
  });
}

// A line between two grid points of the graph, as the mouse draws it.
void DrawLine(Pupil& p, int x1, int y1, int x2, int y2) {
  // Grid point (6,4) is screen pixel (115,252): x grows by 10 pixels a step, and y falls by 10 for
  // each kilometre, as screen rows count downwards.
  auto sx = [](int x) { return 55 + 10 * x; };
  auto sy = [](int y) { return 292 - 10 * y; };
  p.Press(sx(x1), sy(y1));
  // The drag goes through the midpoint and then to the end before the button is released; from
  // (0,0) to (6,4) the midpoint is (85,272).
  p.Script("move " + std::to_string((sx(x1) + sx(x2)) / 2) + " " +
           std::to_string((sy(y1) + sy(y2)) / 2) + "\nmove " + std::to_string(sx(x2)) + " " +
           std::to_string(sy(y2)));
  p.Release(sx(x2), sy(y2));
}

// These are the three legs of the points line in TenSameStories; the two must change together, or
// the exact drawings stop being exact.
void DrawJourney(Pupil& p) {
  DrawLine(p, 0, 0, 6, 4);
  DrawLine(p, 6, 4, 12, 4);
  DrawLine(p, 12, 4, 18, 0);
}

// Zoé's first try of the test stories, with this score.
void ExpectRecorded(const Outcome& out, int16_t score,
                    std::source_location where = std::source_location::current()) {
  harness::ExpectResult(out, "ZOE", {"TEST", "DUVIZODE", 1, score}, where);
}

}  // namespace

// Ten exercises at 10 points each make the 100 % of the closing message and of the score file.
TEST(DuvizodeRun, TenExactJourneysRecordAHundred) {
  Launch run = ZoeWith(TenSameStories());
  // The whole script is queued before RunProgram starts, each step waiting for its own exercise.
  for (int n = 1; n <= 10; ++n) {
    OnExercise(run.pupil, n, [](Pupil& p) {
      DrawJourney(p);
      // The first Enter presses "Vérifier"; the second closes the verdict box.
      p.Key("Enter").AwaitDialog(" INFO ").Key("Enter");
    });
  }
  run.pupil.AwaitNewText("Exercice réussi à").Key("Enter");
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("C'est la bonne réponse")) << out.Describe();
  // The verdicts for zero and for part marks both contain these words, so their absence shows that
  // no exercise fell short of 10.
  EXPECT_FALSE(out.SawMessage("sur 10 à cet exercice")) << out.Describe();
  EXPECT_TRUE(out.SawMessage("Exercice réussi à 100 %")) << out.Describe();
  EXPECT_FALSE(out.SawDialog("Confirmation"));
  EXPECT_TRUE(out.Saw("Trace le déplacement de l'histoire"));
  EXPECT_TRUE(out.Saw("Marie marche, s'arrête, puis revient."));
  ExpectRecorded(out, 100);
}

// The first two graphs are checked empty and give 0, the other eight give 10, hence 80.
TEST(DuvizodeRun, TwoChecksOfNothingRecordEighty) {
  Launch run = ZoeWith(TenSameStories());
  for (int n = 1; n <= 10; ++n) {
    // n is captured by value because the step is played after the loop has ended.
    OnExercise(run.pupil, n, [n](Pupil& p) {
      if (n > 2) DrawJourney(p);
      p.Key("Enter").AwaitDialog(" INFO ").Key("Enter");
    });
  }
  run.pupil.AwaitNewText("Exercice réussi à").Key("Enter");
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("Tout est faux, \rtu obtiens 0 sur 10 à cet exercice."))
      << out.Describe();
  EXPECT_TRUE(out.SawMessage("Exercice réussi à 80 %")) << out.Describe();
  ExpectRecorded(out, 80);
}

// Had the wrong line survived the erasing, its pixels would spoil the check and the full-mark
// verdict would not appear.
TEST(DuvizodeRun, EraseGivesTheSameStoryOnACleanGraph) {
  Launch run = ZoeWith(TenSameStories());
  OnExercise(run.pupil, 1, [](Pupil& p) {
    DrawLine(p, 0, 0, 6, 12);  // wrong
    p.Key("Backspace");
    // The view is looked up in a step of its own, after Backspace, since the one from before may
    // have been replaced.
    p.Then([](Pupil& q) {
      // The same story, ten points to win, and the wrong line gone.
      auto* view = dynamic_cast<JourneyView*>(Running()->CurrentExercise);
      ASSERT_NE(view, nullptr);
      EXPECT_EQ(view->Number, 1);
      EXPECT_EQ(view->Points, 10);
      EXPECT_EQ(Running()->ExercisesDone, 0);
      DrawJourney(q);
      q.Key("Enter").AwaitDialog(" INFO ").Key("Enter");
      // Leaving at exercise 2 keeps the 10 points of the first out of a possible 100, so the run
      // ends with 10 %.
      OnExercise(q, 2, [](Pupil& r) {
        r.Key("Alt-Q").AwaitDialog("Confirmation").Key("Enter").AwaitDialog(" INFO ").Key("Enter");
      });
    });
  });
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("C'est la bonne réponse")) << out.Describe();
  EXPECT_TRUE(out.SawMessage("tu n'as que 10 %")) << out.Describe();
  ExpectRecorded(out, 10);
}

TEST(DuvizodeRun, AStoryFileThatCannotServeEndsTheRunWithNothingRecorded) {
  struct Case {
    const char* name;
    bool present;
    std::string chp;
    const char* message;
  } cases[] = {
      {"missing", false, "", "Impossible d'ouvrir le fichier\rTEST.chp."},
      {"three stories", true, "(0,0;6,4;)\nUn.\n#(0,1;6,4;)\nDeux.\n#(0,2;6,4;)\nTrois.\n",
       "Le fichier TEST.chp\rdoit contenir 10 histoires."},
  };
  // Both ways to fail end alike: one message box, no exercise, no result.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Launch run = ZoeWith(c.chp);
    // ZoeWith writes TEST.chp even for empty text, so the missing file has to be taken out again.
    if (!c.present) run.files.erase("TEST.chp");
    run.pupil.AwaitDialog(" INFO ").Key("Enter");
    Outcome out = harness::RunProgram(App(), run);
    harness::ExpectCleanRun(out);
    EXPECT_TRUE(out.SawMessage(c.message)) << out.Describe();
    // The title is painted by JourneyView, so its absence shows that no exercise was opened.
    EXPECT_FALSE(out.Saw("Trace le déplacement de l'histoire"));
    harness::ExpectResults(out, "ZOE", {});
  }
}
