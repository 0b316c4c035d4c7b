// The main body every program shares, and what the harness reports of a run.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/graph/graph.h"
#include "shell/command_line.h"
#include "shell/tests/test_program.h"
#include "tests/program_harness.h"

namespace {

ApplicationFactory App() {
  return [] { return std::make_unique<TestExerciseApp>(); };
}

// Records the driver the application was given, in a file of the run's folder.
class DriverApp : public TestExerciseApp {
 public:
  DriverApp() { std::ofstream("driver.txt") << GraphDriver << " " << GetMaxY() + 1; }
};

}  // namespace

TEST(ProgramBody, GraphicsThatCannotStartAreReportedOnStandardOutput) {
  harness::Launch run;
  run.params = {"ZOE"};
  run.display = false;
  harness::Outcome out = harness::RunProgram(App(), run);
  // Ends by itself, and fails: no screen.
  EXPECT_EQ(out.exitCode, 1) << out.Describe();
  EXPECT_FALSE(out.stalled) << out.Describe();
  EXPECT_TRUE(out.awaitFailed.empty()) << out.Describe();
  EXPECT_EQ(out.output, "Erreur d'initialisation du système vidéo.\n");
  EXPECT_TRUE(out.dialogs.empty());
}

TEST(ProgramBody, DriverFromTheCommandLine) {
  struct Case {
    std::vector<std::string> params;
    bool forceEga;
    std::string driver;
  } cases[] = {
      {{}, false, "9 480"},
      {{"/EGA"}, false, "3 350"},
      {{}, true, "3 350"},
      {{"/VGA"}, true, "9 480"},
  };
  for (const Case& c : cases) {
    harness::Launch run;
    run.params = c.params;
    run.forceEga = c.forceEga;
    run.pupil.AwaitDialog("CODE").Key("Esc");
    harness::Outcome out = harness::RunProgram([] { return std::make_unique<DriverApp>(); }, run);
    std::vector<uint8_t> got = out.File("driver.txt");
    EXPECT_EQ(std::string(got.begin(), got.end()), c.driver) << out.Describe();
  }
}

TEST(Harness, ReportsAStalledRunAndAnAwaitThatNeverCame) {
  // Nothing to play at the "CODE" dialog: the harness closes it as a pupil would (Alt-X).
  harness::Launch idle;
  harness::Outcome out = harness::RunProgram(App(), idle);
  EXPECT_TRUE(out.stalled);
  EXPECT_EQ(out.exitCode, 0) << out.Describe();
  EXPECT_EQ(out.Titles(), std::vector<std::string>{"CODE"});

  harness::Launch lost;
  lost.pupil.AwaitDialog("NOWHERE").Key("Esc");
  out = harness::RunProgram(App(), lost);
  EXPECT_EQ(out.awaitFailed, "dialog: NOWHERE");
  EXPECT_TRUE(out.stalled);
}

TEST(Harness, ActsAddedWhileLookingAtTheScreen) {
  harness::Launch run;
  run.params = {"ZOE"};
  run.files["ZOE.sco"] = harness::ScoreFile({"A", "B", "C"}, {});
  // The pupil reads the exercise number and answers "b" as many times as the screen says.
  run.pupil.AwaitText("Exercice 1").Then([](harness::Pupil& next) {
    for (const std::string& t : next.TextsDrawn())
      if (t == "Exercice 1") next.Key("b").AwaitText("Exercice 2").Key("b");
  });
  run.pupil.AwaitText("Exercice 3").Key("m").AwaitDialog(" INFO ").Key("Enter");
  harness::Outcome out = harness::RunProgram(App(), run);
  EXPECT_TRUE(out.SawMessage("tu n'as que 70 %")) << out.Describe();
  harness::ExpectCleanRun(out);
}

TEST(Harness, AwaitNewTextWaitsForTheNextDrawing) {
  // "Exercice 1" was drawn already: only a fresh drawing of it would do, and none comes.
  harness::Launch run;
  run.params = {"ZOE"};
  run.files["ZOE.sco"] = harness::ScoreFile({"A", "B", "C"}, {});
  run.pupil.AwaitText("Exercice 1").AwaitNewText("Exercice 1").Key("Alt-X");
  harness::Outcome out = harness::RunProgram(App(), run);
  EXPECT_EQ(out.awaitFailed, "text: Exercice 1");
  run.pupil = harness::Pupil();
  run.pupil.AwaitText("Exercice 1").Key("m").AwaitNewText("Exercice").Key("Alt-X");
  out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
}
