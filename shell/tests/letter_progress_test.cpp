#include "shell/letter_progress.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/graph/framebuffer.h"
#include "shell/ladder_progress.h"
#include "shell/tests/test_program.h"
#include "tests/program_harness.h"

namespace {

// Ten exercises, each with a progress view made anew: the letter strip at (100, 100) above the
// exercise view, or the ladder at (10, 20) beside it.
template <class Progress>
class LadderApp : public TestExerciseApp {
 public:
  LadderApp(int x, int y, int w, int h)
      : TestExerciseApp(std::vector<int16_t>(10, 10)), X(x), Y(y), W(w), H(h) {}
  void HandleEvent(InputEvent& event) override {
    bool next = event.What == evCommand && event.Command == cmNextExercise;
    TestExerciseApp::HandleEvent(event);
    if (!next) return;
    delete Ladder;
    Ladder = new Progress(X, Y, W, H);
    InsertView(Ladder);
  }
  int X, Y, W, H;
  View* Ladder = nullptr;
};

// The arrow's fill colour at each letter's place (n from 1 to 10), as the run saw them.
template <class Progress>
std::string ArrowPixels(int done, int x, int y, int w, int h, int px, int py, int dx, int dy) {
  harness::Launch run;
  run.params = {"ZOE"};
  run.files["ZOE.sco"] = harness::ScoreFile({"A", "B", "C"}, {});
  for (int i = 1; i <= done; ++i) run.pupil.AwaitText("Exercice " + std::to_string(i)).Key("b");
  run.pupil.AwaitText("Exercice " + std::to_string(done + 1));
  run.pupil.Then([px, py, dx, dy](harness::Pupil&) {
    std::ofstream out("pixels.txt");
    for (int n = 1; n <= 10; ++n)
      out << int(gfx::Page(0)[(py + dy * n) * gfx::Width() + px + dx * n]) << " ";
  });
  run.pupil.Key("Alt-X");
  if (done > 0)
    run.pupil.AwaitDialog("Confirmation").Key("Enter").AwaitDialog(" INFO ").Key("Enter");
  harness::Outcome out =
      harness::RunProgram([=] { return std::make_unique<LadderApp<Progress>>(x, y, w, h); }, run);
  std::vector<uint8_t> bytes = out.File("pixels.txt");
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

TEST(LetterProgress, ArrowStandsUnderTheCurrentLetter) {
  for (int done : {0, 9}) {
    SCOPED_TRACE(done);
    // The filled arrow head of exercise n lies at x = 20 n, just under the letters' row.
    std::string want;
    for (int n = 1; n <= 10; ++n) want += (n == done + 1 ? "11 " : "5 ");
    EXPECT_EQ(ArrowPixels<LetterProgressView>(done, 100, 100, 222, 55, 100, 134, 20, 0), want);
  }
}

TEST(LadderProgress, ArrowStandsBesideTheCurrentLetter) {
  for (int done : {0, 9}) {
    SCOPED_TRACE(done);
    // The arrow of exercise n points at letter n from the right: its filled shaft at y = 20 n.
    std::string want;
    for (int n = 1; n <= 10; ++n) want += (n == done + 1 ? "11 " : "5 ");
    EXPECT_EQ(ArrowPixels<LadderProgressView>(done, 10, 20, 73, 220, 10 + 34, 20, 0, 20), want);
  }
}
