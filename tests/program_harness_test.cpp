// The harness itself: what it reports of windows that follow one another at once, and of the
// checks made inside a run.
#include "tests/program_harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstddef>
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

harness::Outcome RunTwoBoxes() {
  harness::Launch run;
  run.pupil.AwaitDialog(" INFO ").Key("Enter").AwaitDialog(" INFO ").Key("Enter");
  return harness::RunProgram([] { return std::make_unique<TwoBoxesApp>(); }, run);
}

}  // namespace

TEST(HarnessWindows, ABoxThatReplacesAnotherAtOnceIsSeen) {
  harness::Outcome out = RunTwoBoxes();
  EXPECT_EQ(out.exitCode, 0) << out.Describe();
  EXPECT_FALSE(out.stalled) << out.Describe();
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
  EXPECT_EQ(out.exitCode, 0) << out.Describe();
  EXPECT_EQ(out.dialogs.size(), 2u) << out.Describe();
}
