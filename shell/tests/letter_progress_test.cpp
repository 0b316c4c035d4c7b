#include "shell/letter_progress.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/graph/framebuffer.h"
#include "shell/tests/test_program.h"
#include "tests/program_harness.h"

namespace {

// Ten exercises, each with the ladder at (100, 100) above the exercise view.
class LadderApp : public TestExerciseApp {
 public:
  LadderApp() : TestExerciseApp(std::vector<int16_t>(10, 10)) {}
  void HandleEvent(InputEvent& event) override {
    bool next = event.What == evCommand && event.Command == cmNextExercise;
    TestExerciseApp::HandleEvent(event);
    if (!next) return;
    delete Ladder;
    Ladder = new LetterProgressView(100, 100, 222, 55);
    InsertView(Ladder);
  }
  View* Ladder = nullptr;
};

}  // namespace

TEST(LetterProgress, ArrowStandsUnderTheCurrentLetter) {
  for (int done : {0, 9}) {
    SCOPED_TRACE(done);
    harness::Launch run;
    run.params = {"ZOE"};
    run.files["ZOE.sco"] = harness::ScoreFile({"A", "B", "C"}, {});
    for (int i = 1; i <= done; ++i) run.pupil.AwaitText("Exercice " + std::to_string(i)).Key("b");
    run.pupil.AwaitText("Exercice " + std::to_string(done + 1));
    // The filled arrow head of exercise n lies at x = 20 n, just under the letters' row.
    run.pupil.Then([](harness::Pupil&) {
      std::ofstream out("pixels.txt");
      for (int n = 1; n <= 10; ++n)
        out << int(gfx::Page(0)[(100 + 34) * gfx::Width() + 100 + 20 * n]) << " ";
    });
    run.pupil.Key("Alt-X");
    if (done > 0)
      run.pupil.AwaitDialog("Confirmation").Key("Enter").AwaitDialog(" INFO ").Key("Enter");
    harness::Outcome out = harness::RunProgram([] { return std::make_unique<LadderApp>(); }, run);
    std::vector<uint8_t> bytes = out.File("pixels.txt");
    std::string pixels(bytes.begin(), bytes.end());
    std::string want;
    for (int n = 1; n <= 10; ++n) want += (n == done + 1 ? "11 " : "5 ");
    EXPECT_EQ(pixels, want) << out.Describe();
  }
}
