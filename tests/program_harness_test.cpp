// The harness itself: what it reports of windows that follow one another at once, of the checks
// made inside a run, of a run that never ends, and its own checks of an outcome.
#include "tests/program_harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace {

// An " INFO " box that always lives at the same address, as the allocator often hands back the
// block of the box just closed to the one that follows it.
class SameSlotBox : public InfoBox {
 public:
  using InfoBox::InfoBox;
  static void* operator new(std::size_t) {
    alignas(std::max_align_t) static unsigned char slot[sizeof(SameSlotBox)];
    return slot;
  }
  static void operator delete(void*) {}
};

// Shows two boxes back to back once it waits for the pupil, then ends.
class TwoBoxesApp : public Application {
 public:
  TwoBoxesApp() : Application(9) {}
  void Idle() override {
    if (shown_) return;
    shown_ = true;
    ExecView(new SameSlotBox("C'est la bonne réponse."_cp), nullptr);
    ExecView(new SameSlotBox("Exercice réussi à 100 %"_cp), nullptr);
    Quit();
  }

 private:
  bool shown_ = false;
};

// Never comes back to wait for the pupil once it has started.
class SpinningApp : public Application {
 public:
  SpinningApp() : Application(9) {}
  void Idle() override {
    volatile unsigned long n = 0;
    for (;;) n = n + 1;
  }
};

harness::Outcome RunTwoBoxes() {
  harness::Launch run;
  run.pupil.AwaitDialog(" INFO ").Key("Enter").AwaitDialog(" INFO ").Key("Enter");
  return harness::RunProgram([] { return std::make_unique<TwoBoxesApp>(); }, run);
}

}  // namespace

TEST(HarnessWindows, ABoxThatReplacesAnotherAtOnceIsSeen) {
  harness::Outcome out = RunTwoBoxes();
  harness::ExpectCleanRun(out);
  ASSERT_EQ(out.dialogs.size(), 2u) << out.Describe();
  EXPECT_EQ(out.Titles(), (std::vector<std::string>{" INFO ", " INFO "}));
  EXPECT_EQ(out.dialogs[0].text, "C'est la bonne réponse.");
  EXPECT_EQ(out.dialogs[1].text, "Exercice réussi à 100 %");
}

TEST(HarnessChecks, AFailedExpectationInsideTheRunFailsTheTest) {
  harness::Launch run;
  run.pupil.AwaitDialog(" INFO ")
      .Then([](harness::Pupil& p) { EXPECT_EQ(p.OpenDialogs().size(), 2u) << "two boxes at once"; })
      .Key("Enter")
      .Key("Enter");
  EXPECT_NONFATAL_FAILURE(harness::RunProgram([] { return std::make_unique<TwoBoxesApp>(); }, run),
                          "in the run: ");
  EXPECT_NONFATAL_FAILURE(harness::RunProgram([] { return std::make_unique<TwoBoxesApp>(); }, run),
                          "two boxes at once");
}

TEST(HarnessChecks, PassedExpectationsInsideTheRunReportNothing) {
  harness::Launch run;
  run.pupil.AwaitDialog(" INFO ")
      .Then([](harness::Pupil& p) {
        ASSERT_EQ(p.OpenDialogs().size(), 1u);
        EXPECT_EQ(p.OpenDialogs()[0].text, "C'est la bonne réponse.");
      })
      .Key("Enter")
      .AwaitDialog(" INFO ")
      .Key("Enter");
  harness::Outcome out = harness::RunProgram([] { return std::make_unique<TwoBoxesApp>(); }, run);
  harness::ExpectCleanRun(out);
  EXPECT_EQ(out.dialogs.size(), 2u) << out.Describe();
}

TEST(HarnessTimeLimit, AProgramThatNeverPollsIsStoppedAndSaysSo) {
  harness::Launch run;
  run.timeLimit = 1;
  harness::Outcome out = harness::RunProgram([] { return std::make_unique<SpinningApp>(); }, run);
  EXPECT_NE(out.exitCode, 0);
  EXPECT_EQ(out.awaitFailed,
            "the run's end: stopped after 1 s (a loop that never waits for the pupil?)");
  EXPECT_NONFATAL_FAILURE(harness::ExpectCleanRun(out), "never came: the run's end: stopped");
}

// The checks of an outcome fail when they should, and name what they found.
TEST(HarnessChecks, TheOutcomeChecksSayWhatIsWrong) {
  harness::Outcome stalled;
  stalled.exitCode = 0;
  stalled.stalled = true;
  EXPECT_NONFATAL_FAILURE(harness::ExpectCleanRun(stalled), "exit 0 (stalled)");
  harness::Outcome lost;
  lost.exitCode = 0;
  lost.awaitFailed = "dialog: CODE";
  EXPECT_NONFATAL_FAILURE(harness::ExpectCleanRun(lost), "never came: dialog: CODE");
  harness::Outcome failed;
  failed.exitCode = 3;
  EXPECT_NONFATAL_FAILURE(harness::ExpectCleanRun(failed), "exit 3");

  harness::Outcome done;
  done.exitCode = 0;
  done.folder = std::filesystem::path(::testing::TempDir()) / "harness-checks";
  std::filesystem::create_directories(done.folder);
  const PupilRecord zoe{"Martin", "Zoé"_cp, "CM2"};
  std::vector<uint8_t> bytes = harness::ScoreFile(zoe, {{"SERIE1", "TESTEXO", 1, 100}});
  std::ofstream(done.folder / "ZOE.sco", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  harness::ExpectCleanRun(done);
  harness::ExpectResult(done, "ZOE", {"SERIE1", "TESTEXO", 1, 100});
  harness::ExpectPupil(done, "ZOE", zoe);
  EXPECT_NONFATAL_FAILURE(
      harness::ExpectResult(done, "ZOE", {"SERIE1", "TESTEXO", 2, 100}),
      R"(ZOE.sco holds the results [{"SERIE1", "TESTEXO", 1, 100}], not [{"SERIE1", "TESTEXO", 2, 100}])");
  EXPECT_NONFATAL_FAILURE(harness::ExpectResults(done, "ZOE", {}), "not []");
  EXPECT_NONFATAL_FAILURE(harness::ExpectResults(done, "LEA", {}), "LEA.sco is missing");
  EXPECT_NONFATAL_FAILURE(harness::ExpectPupil(done, "ZOE", {"Martin", "Léa"_cp, "CM2"}),
                          R"(ZOE.sco is the pupil {"Martin", "Zoé", "CM2"}, not)");
  std::filesystem::remove_all(done.folder);
}
