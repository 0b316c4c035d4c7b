// Whole runs of zuzedorud as a pupil plays them: a set named on the command line or chosen in
// the picker, answers typed or pasted from the calculator, problems left with the triangles.
#include <gtest/gtest.h>

#include <functional>
#include <source_location>
#include <string>

#include "platform/cp437.h"
#include "programs/zuzedorud/word_problem_view.h"
#include "programs/zuzedorud/zuzedorud_app.h"
#include "tests/program_harness.h"
#include "ui/calculator.h"
#include "ui/file_dialog.h"

using harness::Launch;
using harness::Outcome;
using harness::Pupil;

namespace {

const PupilRecord kZoe{"Martin", "Zoé"_cp, "CM2"};

ApplicationFactory App() {
  return [] { return std::make_unique<ZuzedorudApp>(); };
}

// The program reads CP437, where an accented letter is one byte, so the UTF-8 of the source is
// converted before it goes into a file.
std::vector<uint8_t> Bytes(const std::string& utf8) {
  std::string cp = cp437::FromUtf8(utf8);
  return std::vector<uint8_t>(cp.begin(), cp.end());
}

// n problems: problem i asks for i + 0.5 ("i,5").
std::string SetOf(int n) {
  std::string text = "' a test set\n";
  // Each problem is a # line, its answer, then its text. The halves make every answer different
  // and none of them 0, so "0" can serve as a wrong answer.
  for (int i = 1; i <= n; ++i)
    text += "# " + std::to_string(i) + "\n" + std::to_string(i) + ",5\nProblème " +
            std::to_string(i) + " : combien ?\n";
  return text;
}

// With no problems asked for, TEST.dat is not created: the test then brings its own, or wants it
// absent.
Launch WithZoe(int problems, std::vector<std::string> params = {"TEST.dat", "ZOE"}) {
  Launch run;
  run.params = std::move(params);
  run.programName = "zuzedorud";
  run.files["ZOE.sco"] = harness::ScoreFile(kZoe, {});
  if (problems > 0) run.files["TEST.dat"] = Bytes(SetOf(problems));
  return run;
}

// Gives null as long as no application runs or no problem view is up, so callers must test it
// before use.
WordProblemView* Shown() {
  auto* app = dynamic_cast<ZuzedorudApp*>(TheApplication);
  return app ? dynamic_cast<WordProblemView*>(app->CurrentExercise) : nullptr;
}

// Runs `act` once the `shown`-th problem view is on screen (after shown - 1 were solved); a
// pupil who waits that long in vain gives up, so the run ends.
void OnProblem(Pupil& pupil, int shown, std::function<void(Pupil&, WordProblemView&)> act,
               int patience = 500) {
  // The check runs when the pupil's script reaches it, not while the test is being written down.
  // If the problem is not there yet, it waits one tick and queues itself again with one less
  // patience, 500 tries by default.
  pupil.Then([shown, act, patience](Pupil& p) {
    auto* app = dynamic_cast<ZuzedorudApp*>(TheApplication);
    WordProblemView* view = Shown();
    // Problems are counted by how many are done, not by their Number, so this works in whatever
    // order they come. A non-null view implies a non-null app, which is why app can be read after
    // the first test.
    if (!view || app->ExercisesDone + 1 < shown) {
      EXPECT_GT(patience, 0) << "problem " << shown << " never came";
      if (patience > 0) p.Wait(1);
      if (patience > 0) OnProblem(p, shown, act, patience - 1);
      return;
    }
    act(p, *view);
  });
}

// The stored answer has a decimal point and the pupil types a comma: "1.5" is typed as "1,5".
std::string RightAnswer(const WordProblemView& v) {
  std::string a = v.Problem.Answer;
  for (char& c : a)
    if (c == '.') c = ',';
  return a;
}

// The answer is taken from the view shown at that moment, because the set does not keep the order
// of its file.
void AnswerRight(Pupil& pupil, int count) {
  for (int n = 1; n <= count; ++n)
    OnProblem(pupil, n, [](Pupil& p, WordProblemView& v) {
      p.Type(RightAnswer(v)).Key("Enter").AwaitDialog(" INFO ").Key("Enter").Wait(1);
    });
}

// Zoé's first try of the set, with this score.
void ExpectScore(const Outcome& out, const std::string& exercise, int16_t score,
                 std::source_location where = std::source_location::current()) {
  harness::ExpectResult(out, "ZOE", {exercise, "ZUZEDORU", 1, score}, where);
}

}  // namespace

// Three problems share 100 as 33 each, and the 1 left over brings the total to 100. Finishing the
// set asks for no confirmation, unlike leaving with Alt-Q.
TEST(ZuzedorudRun, ThreeRightAnswersMakeAHundred) {
  Launch run = WithZoe(3);
  AnswerRight(run.pupil, 3);
  run.pupil.AwaitText("Exercice réussi à 100 %").Key("Enter");
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("c'est bon")) << out.Describe();
  EXPECT_FALSE(out.SawDialog("Confirmation"));
  ExpectScore(out, "TEST", 100);
}

// One problem solved out of three gives 33 and the 1 left over from 100 / 3, hence 34.
TEST(ZuzedorudRun, QuittingAfterOneProblemRecordsItsPointsAndTheCredit) {
  Launch run = WithZoe(3);
  AnswerRight(run.pupil, 1);
  OnProblem(run.pupil, 2, [](Pupil& p, WordProblemView&) {
    p.Key("Alt-Q").AwaitDialog("Confirmation").Key("Enter").AwaitDialog(" INFO ").Key("Enter");
  });
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("tu n'as que 34 %")) << out.Describe();
  ExpectScore(out, "TEST", 34);
}

// The points go 10, 8, 6, 4, 2: at 4 the problem still takes an answer, at 2 it closes. Ctrl-Y
// comes before each try so that the line holds a single "0".
TEST(ZuzedorudRun, WrongAnswersCostTwoAndCloseTheProblemAtThree) {
  // Ten problems of 10: four wrong answers leave 2 points, and the problem closes.
  Launch run = WithZoe(10);
  OnProblem(run.pupil, 1, [](Pupil& p, WordProblemView&) {
    for (int i = 0; i < 4; ++i)
      p.Key("Ctrl-Y").Type("0").Key("Enter").AwaitDialog(" INFO ").Key("Enter").Wait(1);
  });
  // Reaching this step shows that a problem closed by wrong answers counts as done, just like a
  // solved one.
  OnProblem(run.pupil, 2, [](Pupil& p, WordProblemView&) {
    p.Key("Alt-Q").AwaitDialog("Confirmation").Key("Enter").AwaitDialog(" INFO ").Key("Enter");
  });
  Outcome out = harness::RunProgram(App(), run);
  EXPECT_TRUE(out.SawMessage("c'est faux")) << out.Describe();
  EXPECT_TRUE(out.SawMessage("tu n'as que  2 %")) << out.Describe();
  ExpectScore(out, "TEST", 2);
}

TEST(ZuzedorudRun, AProblemLeftForLaterKeepsWhatItLost) {
  // Four problems of 25: down, two wrong answers on problem 2, up, problem 1 solved; problem
  // 2 comes back with 21 points and the run ends at 96.
  Launch run = WithZoe(4);
  OnProblem(run.pupil, 1, [](Pupil& p, WordProblemView&) { p.Key("Down"); });
  // OnProblem cannot wait for problem 2 here: nothing is done yet, so its count would not tell
  // problem 1 from problem 2. A short wait and a look at Number do it instead.
  run.pupil.Wait(2).Then([](Pupil& p) {
    WordProblemView* v = Shown();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Number, 2);
    for (int i = 0; i < 2; ++i)
      p.Key("Ctrl-Y").Type("0").Key("Enter").AwaitDialog(" INFO ").Key("Enter").Wait(1);
    // The steps are nested so that each Shown() is read after the keys before it have acted; a
    // view fetched earlier would be the one just left.
    p.Key("Up").Wait(2).Then([](Pupil& q) {
      WordProblemView* one = Shown();
      ASSERT_NE(one, nullptr);
      EXPECT_EQ(one->Number, 1);
      q.Type(RightAnswer(*one)).Key("Enter").AwaitDialog(" INFO ").Key("Enter").Wait(2);
      q.Then([](Pupil& r) {
        WordProblemView* two = Shown();
        ASSERT_NE(two, nullptr);
        EXPECT_EQ(two->Number, 2);
        // 25 less twice 2: the loss went with the problem while another was on screen.
        EXPECT_EQ(two->Points, 21);
        r.Type(RightAnswer(*two)).Key("Enter").AwaitDialog(" INFO ").Key("Enter").Wait(1);
      });
    });
  });
  OnProblem(run.pupil, 3, [](Pupil& p, WordProblemView& v) {
    p.Type(RightAnswer(v)).Key("Enter").AwaitDialog(" INFO ").Key("Enter").Wait(1);
  });
  OnProblem(run.pupil, 4, [](Pupil& p, WordProblemView& v) {
    p.Type(RightAnswer(v)).Key("Enter").AwaitDialog(" INFO ").Key("Enter");
  });
  // 21 + 25 + 25 + 25 = 96.
  run.pupil.AwaitText("Exercice réussi à 96 %").Key("Enter");
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  ExpectScore(out, "TEST", 96);
}

// The sum 7 * 1,5 is worked out in the calculator, then GO puts the result into the answer line
// and checks it in one press. Enter typed in the calculator must not reach the problem, or it
// would be checked too early.
TEST(ZuzedorudRun, TheCalculatorsGoPastesAndChecks) {
  Launch run = WithZoe(0);
  run.files["TEST.dat"] = Bytes("#\n10,5\nSept fois un et demi ?\n#\n2\nDeux ?\n");
  OnProblem(run.pupil, 1, [](Pupil& p, WordProblemView& v) {
    // Two problems always change places: the one of 10,5 may come second.
    if (v.Problem.Answer != "10.5") p.Key("Down").Wait(2);
    // A new step, so that the view is looked up after Down has changed the problem.
    p.Then([](Pupil& q) {
      auto* app = dynamic_cast<ZuzedorudApp*>(TheApplication);
      ASSERT_EQ(Shown()->Problem.Answer, "10.5");
      // The calculator (470, 2) takes the keys once clicked; Enter there is its "=". Each
      // key presses a button, which empties the keyboard: the pupil types one at a time.
      q.Click(470 + 80, 2 + 10).Wait(6);
      for (const char* k : {"7", "*", "1", ",", "5"}) q.Type(k).Wait(1);
      q.Key("Enter").Wait(1);
      View* go = nullptr;  // GO is the calculator's last button
      for (View* c = app->Calc->First; c; c = c->Next) go = c;
      ASSERT_NE(go, nullptr);
      int x = 0, y = 0;
      // The button's own position is relative to its parent, while the pupil clicks in screen
      // coordinates.
      go->ScreenOrigin(x, y);
      q.Click(x + go->Width / 2, y + go->Height / 2).Wait(6);
      // The answer line is read while the verdict is still open, before Enter lets the program go
      // on. The pasted text has a leading blank and a point where a pupil types a comma, and is
      // accepted all the same.
      q.AwaitDialog(" INFO ").Then([](Pupil& r) {
        EXPECT_EQ(Shown()->AnswerLine->Text, " 10.5");
        r.Key("Enter");
      });
      // The other problem, left behind, is the last one.
      if (Shown()->Number == 2) q.AwaitNewText("C'est le dernier!").Key("Enter");
      q.Wait(2).Key("Alt-Q").AwaitDialog("Confirmation").Key("Enter");
      q.AwaitDialog(" INFO ").Key("Enter");
    });
  });
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("c'est bon")) << out.Describe();
  EXPECT_FALSE(out.SawMessage("c'est faux")) << "Enter in the calculator checks nothing";
  // One problem out of two, 100 / 2.
  ExpectScore(out, "TEST", 50);
}

// A file that cannot be opened and a file without any # line get different messages, and both
// leave the pupil's score file untouched.
TEST(ZuzedorudRun, AFileThatCannotServeIsSaid) {
  struct Row {
    const char* what;
    std::vector<std::string> params;
    std::string content;
    std::string message;
  } rows[] = {
      {"missing", {"NONE.dat", "ZOE"}, "", "Impossible d'ouvrir le fichier\rNONE.dat."},
      {"no problem", {"TEST.dat", "ZOE"}, "rien\n", "Aucun exercice dans le fichier\rTEST.dat."},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Launch run = WithZoe(0, r.params);
    // The "missing" row has no content, so no file is created for it.
    if (!r.content.empty()) run.files["TEST.dat"] = Bytes(r.content);
    run.pupil.AwaitDialog(" INFO ").Key("Enter");
    Outcome out = harness::RunProgram(App(), run);
    harness::ExpectCleanRun(out);
    EXPECT_TRUE(out.SawMessage(r.message)) << r.what << out.Describe();
    EXPECT_EQ(out.File("ZOE.sco"), harness::ScoreFile(kZoe, {})) << r.what;
  }
}

// With the pupil's code as the sole parameter the program has no set to open and shows the picker.
TEST(ZuzedorudRun, TheShippedSetChosenInThePicker) {
  Launch run = WithZoe(0, {"ZOE"});
  run.pupil.AwaitDialog("FICHIERS").Then([](Pupil& p) {
    FileList* list = nullptr;
    // The open dialog is a child of the application, so it is found by type along the chain of
    // views.
    for (View* c = TheApplication->First; c; c = c->Next)
      if (auto* d = dynamic_cast<FileDialog*>(c)) list = d->List;
    ASSERT_NE(list, nullptr);
    int at = 0;
    // Items count from 1 and 0 means not found, so the loop stops at the first match. Comparing
    // the start of the text is enough, because the list may cut the name.
    for (int n = 1; n <= list->Count() && !at; ++n)
      if (list->GetItemText(n).rfind("problemes", 0) == 0) at = n;  // shown shortened
    ASSERT_GT(at, 0);
    // The selection starts on item 1, so item "at" is at - 1 steps down.
    for (int n = 1; n < at; ++n) p.Key("Down");
    p.Key("Enter");
  });
  AnswerRight(run.pupil, 10);
  run.pupil.AwaitText("Exercice réussi à 100 %").Key("Enter");
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  // "problemes" has nine letters and is recorded with the first eight.
  ExpectScore(out, "PROBLEME", 100);
}
