// Whole runs of dodovur as a pupil works it: a file named or picked, the times typed in the
// fields, the score file afterwards, and the files that cannot serve.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/cp437.h"
#include "programs/dodovur/dodovur_app.h"
#include "programs/dodovur/time_problem_view.h"
#include "tests/program_harness.h"

using harness::Launch;
using harness::Outcome;
using harness::Pupil;

namespace {

ApplicationFactory Dodovur() {
  return [] { return std::make_unique<DodovurApp>(); };
}

// Test texts are written in UTF-8 but the program reads CP437, where é is one byte.
std::vector<uint8_t> Bytes(const std::string& utf8) {
  const std::string cp = cp437::FromUtf8(utf8);
  return {cp.begin(), cp.end()};
}

// Three problems, the second with two questions, four answers in all. The answers fit the texts: 9
// h 40 plus 35 min is 10:15:00, 125 s is 00:02:05, and three times 1 min 30 s is 00:04:30.
const char* const kThree =
    "' Trois problèmes pour les tests\r\n"
    "#\r\nR=01:30:00\r\nUn film commence à 14 h et finit à 15 h 30.\r\nCombien dure-t-il ?\r\n"
    "#\r\nR=10:15:00\r\nLe car part à 9 h 40 et roule 35 min.\r\nA quelle heure arrive-t-il ?\r\n"
    "R=00:02:05\r\nIl s'arrête 125 s.\r\n"
    "#\r\nR=00:04:30\r\nTrois tours de 1 min 30 s.\r\n";

// The score file starts without results, so what a test finds there afterwards comes from its own
// run.
Launch ZoeWith(std::vector<std::string> params) {
  Launch run;
  run.programName = "dodovur";
  run.params = std::move(params);
  run.files["ZOE.sco"] = harness::ScoreFile({"Martin", "Zoé"_cp, "CM2"}, {});
  return run;
}

DodovurApp* Running() {
  return dynamic_cast<DodovurApp*>(TheApplication);
}

// Runs `act` once problem `number` (from 1) is on screen; a problem that never comes ends the
// run.
void OnProblem(Pupil& pupil, int number, std::function<void(Pupil&, TimeProblemView&)> act,
               int patience = 500) {
  // Each failed look waits 1 and queues the step again with one less patience, so the default
  // allows 500 waits. At 0 the test is marked failed and Alt-X ends the program, which keeps a
  // missing problem from hanging the run.
  pupil.Then([number, act, patience](Pupil& p) {
    DodovurApp* app = Running();
    auto* view = app ? dynamic_cast<TimeProblemView*>(app->CurrentExercise) : nullptr;
    if (!view || view->Number != number || view->After != 0) {
      if (patience == 0) {
        ADD_FAILURE() << "problem " << number << " never came";
        p.Key("Alt-X");
        return;
      }
      p.Wait(1);
      OnProblem(p, number, act, patience - 1);
      return;
    }
    act(p, *view);
  });
}

// Each question's time in its six digits, Enter after each; the last Enter checks.
void TypeAnswers(Pupil& p, const TimeProblemView& view, int wrongQuestion = 0) {
  // Questions count from 1, so the default wrongQuestion of 0 matches none and all answers are
  // typed right.
  for (int q = 1; q <= view.QuestionCount; ++q) {
    TimeOfDay t = AnswerTime(view.Problem.Answers[size_t(q - 1)]);
    // One second off is enough to be wrong; the modulo turns 59 into 0, so the field still gets
    // two valid digits.
    if (q == wrongQuestion) t.Seconds = (t.Seconds + 1) % 60;
    char digits[16];
    // Zero padding matters because the digits are typed without moving between the fields: 1 h 30
    // min becomes 013000, two digits for each field.
    std::snprintf(digits, sizeof digits, "%02d%02d%02d", t.Hours, t.Minutes, t.Seconds);
    p.Type(digits).Key("Enter");
  }
  // Right or wrong, the check answers with this dialog, and Enter dismisses it.
  p.AwaitDialog(" INFO ").Key("Enter");
}

// The problems come shuffled, but TypeAnswers takes the times from the view on screen, so the
// order does not matter.
void SolveAll(Pupil& pupil, int count) {
  for (int n = 1; n <= count; ++n)
    OnProblem(pupil, n, [](Pupil& p, TimeProblemView& v) { TypeAnswers(p, v); });
}

TEST(DodovurRun, ThreeProblemsRightRecordNinetyNine) {
  Launch run = ZoeWith({"TROIS.dat", "ZOE"});
  run.files["TROIS.dat"] = Bytes(kThree);
  SolveAll(run.pupil, 3);
  run.pupil.AwaitNewText("Exercice réussi à").Key("Enter");
  Outcome out = harness::RunProgram(Dodovur(), run);
  harness::ExpectCleanRun(out);
  EXPECT_FALSE(out.SawMessage("il y a une erreur")) << out.Describe();
  EXPECT_FALSE(out.SawDialog("FICHIERS"));
  EXPECT_TRUE(out.SawMessage("Très bien!"));
  // Three problems at 100 / 3 = 33 points make 99, not 100.
  EXPECT_EQ(out.dialogs.back().text, "Exercice réussi à 99 %") << out.Describe();
  EXPECT_TRUE(out.Saw("Exercice n° 3"));
  harness::ExpectResult(out, "ZOE", {"TROIS", "DODOVUR", 1, 99});
}

TEST(DodovurRun, AWrongCheckCostsFourAndTheQuitAsksFirst) {
  Launch run = ZoeWith({"horaires.dat", "ZOE"});  // not here: the shipped one
  OnProblem(run.pupil, 1, [](Pupil& p, TimeProblemView& v) {
    // Only the last question is answered wrongly, so the check has to find the error there and not
    // in the first group.
    TypeAnswers(p, v, v.QuestionCount);
    p.Then([](Pupil& q) {
      auto* view = dynamic_cast<TimeProblemView*>(Running()->CurrentExercise);
      ASSERT_NE(view, nullptr);
      // The shipped file has five problems, worth 20 points each; one wrong check takes off 4.
      EXPECT_EQ(view->Points, 20 - 4);
      // After a wrong check the focus must be on the group of the wrong question, which the keys
      // below rely on.
      EXPECT_EQ(view->FocusedChild(), view->Groups[view->QuestionCount - 1]);
      // The seconds of the wrong question again, then the check.
      TimeOfDay t = AnswerTime(view->Problem.Answers[size_t(view->QuestionCount - 1)]);
      char s[4];
      std::snprintf(s, sizeof s, "%02d", t.Seconds);
      // Left leads to the seconds field, Backspace twice empties it, and the right digits replace
      // the wrong ones.
      q.Key("Left").Key("Backspace").Key("Backspace").Type(s).Key("Enter");
      q.AwaitDialog(" INFO ").Key("Enter");
    });
  });
  OnProblem(run.pupil, 2, [](Pupil& p, TimeProblemView&) {
    p.Key("Alt-Q").AwaitDialog("Confirmation").Key("Enter").AwaitNewText("tu n'as que");
    p.Key("Enter");
  });
  Outcome out = harness::RunProgram(Dodovur(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("il y a une erreur à cet endroit")) << out.Describe();
  // The first problem brings its 16 points; the second is left unanswered and adds nothing.
  EXPECT_TRUE(out.SawMessage("tu n'as que 16 %")) << out.Describe();
  harness::ExpectResult(out, "ZOE", {"HORAIRES", "DODOVUR", 1, 16});
}

// The picker shows what the pupil's folder holds; Esc ends the run with nothing recorded.
TEST(DodovurRun, ThePickerOpensOnTheWorkingFolderThenOnTheProgramsOne) {
  for (bool own : {true, false}) {
    SCOPED_TRACE(own);
    Launch run = ZoeWith({"ZOE"});
    if (own) run.files["maison.dat"] = Bytes(kThree);
    // Present in both rounds, to show that the picker's mask keeps other extensions out.
    run.files["notes.txt"] = Bytes("pas un exercice");
    run.pupil.AwaitDialog("FICHIERS").Wait(2).Key("Esc");
    Outcome out = harness::RunProgram(Dodovur(), run);
    harness::ExpectCleanRun(out);
    // True when some text drawn during the run begins with the name; rfind from position 0 can
    // match only at the start.
    auto listed = [&](const std::string& name) {
      for (const auto& t : out.texts)
        if (t.text.rfind(name, 0) == 0) return true;
      return false;
    };
    // The shipped file must be listed exactly when the pupil's folder has no ".dat" file of its
    // own.
    EXPECT_EQ(listed("maison.dat"), own) << out.Describe();
    EXPECT_EQ(listed("horaires.dat"), !own) << out.Describe();
    EXPECT_FALSE(listed("notes.txt"));
    harness::ExpectResults(out, "ZOE", {});
  }
}

TEST(DodovurRun, TheFileChosenInThePickerIsWorked) {
  Launch run = ZoeWith({"ZOE"});
  run.files["maison.dat"] = Bytes(kThree);
  // The folder up comes first, then the file.
  run.pupil.AwaitDialog("FICHIERS").Wait(2).Key("Down").Key("Enter");
  OnProblem(run.pupil, 1, [](Pupil& p, TimeProblemView& v) {
    TypeAnswers(p, v);
    p.Key("Alt-Q").AwaitDialog("Confirmation").Key("Enter").AwaitNewText("tu n'as que");
    p.Key("Enter");
  });
  Outcome out = harness::RunProgram(Dodovur(), run);
  harness::ExpectCleanRun(out);
  // One problem of three solved before quitting gives 33 points, recorded under the picked file's
  // name in capitals, without its extension.
  harness::ExpectResult(out, "ZOE", {"MAISON", "DODOVUR", 1, 33});
}

TEST(DodovurRun, AFileThatCannotServeIsSaidAndNothingRecorded) {
  const struct {
    const char* name;
    const char* text;  // nullptr: no such file
    const char* said;
  } cases[] = {
      {"absent.dat", nullptr, "Impossible d'ouvrir le fichier\rabsent.dat."},
      {"vide.dat", "R=01:00:00\r\nSans dièse\r\n", "Aucun exercice dans le fichier\rvide.dat."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Launch run = ZoeWith({c.name, "ZOE"});
    // A case without text creates no file, so the program has to report that it cannot open it.
    if (c.text) run.files[c.name] = Bytes(c.text);
    run.pupil.AwaitDialog(" INFO ").Key("Enter");
    Outcome out = harness::RunProgram(Dodovur(), run);
    harness::ExpectCleanRun(out);
    ASSERT_FALSE(out.dialogs.empty()) << out.Describe();
    EXPECT_EQ(out.dialogs.back().text, c.said) << out.Describe();
    // No exercise has begun, so the run must end without asking the pupil to confirm.
    EXPECT_FALSE(out.SawDialog("Confirmation"));
    harness::ExpectResults(out, "ZOE", {});
  }
}

}  // namespace
