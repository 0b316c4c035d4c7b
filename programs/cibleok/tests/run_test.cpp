// Whole runs of cibleok as a pupil plays them: she reads the five digits and the target off the
// screen, finds a formula and checks it; or skips with F10, or tries her luck.
#include <gtest/gtest.h>

#include <functional>
#include <source_location>
#include <string>

#include "platform/cp437.h"
#include "programs/cibleok/cibleok_app.h"
#include "programs/cibleok/target_number_view.h"
#include "programs/cibleok/tests/find_formula.h"
#include "tests/program_harness.h"
#include "ui/input_line.h"

using harness::Launch;
using harness::Outcome;
using harness::Pupil;

namespace {

const PupilRecord kZoe{"Martin", "Zoé"_cp, "CM2"};
// The trailing blank belongs to the prefix: Read cuts exactly this much off, which leaves the
// number alone for std::stoi.
const std::string kTargetText = "le résultat à trouver est: ";

ApplicationFactory App() {
  return [] { return std::make_unique<CibleokApp>(10); };
}

Launch WithZoe(std::vector<std::string> params) {
  Launch run;
  run.params = std::move(params);
  run.programName = "cibleok";
  run.files["ZOE.sco"] = harness::ScoreFile(kZoe, {});
  return run;
}

// Null while another view, or none, is the current exercise. The tests dereference the result
// directly, so call it only from a step that runs on a TargetNumberView.
TargetNumberView* Shown() {
  auto* app = dynamic_cast<CibleokApp*>(TheApplication);
  return app ? dynamic_cast<TargetNumberView*>(app->CurrentExercise) : nullptr;
}

// What she reads on the screen: the last target written and the five tiles drawn before it.
struct Reading {
  std::array<int16_t, 5> digits{};
  int16_t target = 0;
  bool ok = false;
};
// Searches backwards because the texts of earlier exercises are still in the list: the last target
// is the current one. Without a target, or with fewer than five tiles before it, `ok` stays false.
Reading Read(const Pupil& p) {
  Reading r;
  const std::vector<std::string> texts = p.TextsDrawn();
  for (size_t i = texts.size(); i-- > 0;) {
    if (texts[i].rfind(kTargetText, 0) != 0) continue;
    // std::stoi takes a leading minus, so a negative target is read too; it throws if no number
    // follows the prefix.
    r.target = int16_t(std::stoi(texts[i].substr(kTargetText.size())));
    int found = 0;
    // Tiles are met last first and fill the array from index 4 down, which restores the drawing
    // order: for 2 5 7 9 3 the 3 goes to digits[4] and the 2 to digits[0]. Stopping at five keeps
    // out the tiles of an earlier exercise.
    for (size_t k = i; k-- > 0 && found < 5;)
      if (texts[k].size() == 1 && texts[k][0] >= '1' && texts[k][0] <= '9')
        r.digits[size_t(4 - found++)] = int16_t(texts[k][0] - '0');
    r.ok = found == 5;
    break;
  }
  return r;
}

void OnExercise(Pupil& pupil, int number, std::function<void(Pupil&, const Reading&)> act) {
  harness::OnExercise<TargetNumberView>(pupil, number, [act](Pupil& p, TargetNumberView&) {
    const Reading r = Read(p);
    // A failed EXPECT doesn't stop the step: `act` still runs, with whatever digits were found.
    EXPECT_TRUE(r.ok) << "no digits and target on the screen";
    act(p, r);
  });
}

// Clears the formula line, types `formula` and checks it with Enter.
void Answer(Pupil& p, const std::string& formula) {
  // Backspace erases to the left, so the cursor goes to the end first. Fifteen presses clear at
  // most fifteen characters; a longer line would leave its beginning in front of the new formula.
  p.Key("End");
  for (int i = 0; i < 15; ++i) p.Key("Backspace");
  p.Type(formula).Key("Enter").AwaitDialog(" INFO ");
}

// Both ends are included. The formula is worked out inside the step, since the digits are known
// only once exercise n is on the screen.
void Solve(Pupil& pupil, int from, int to) {
  for (int n = from; n <= to; ++n)
    OnExercise(pupil, n, [](Pupil& p, const Reading& r) {
      const std::string formula = FindFormula(r.digits, r.target);
      EXPECT_FALSE(formula.empty()) << r.target;
      Answer(p, formula);
      p.Key("Enter").Wait(1);
    });
}

// Leaves exercise `number` unanswered, so the score is what the earlier ones earned.
void QuitOn(Pupil& pupil, int number) {
  OnExercise(pupil, number, [](Pupil& p, const Reading&) {
    p.Key("Alt-Q").AwaitDialog("Confirmation").Key("Enter").AwaitDialog(" INFO ").Key("Enter");
  });
}

// Zoé's first try of this exercise, with this score.
void ExpectScore(const Outcome& out, const std::string& name, int16_t score,
                 std::source_location where = std::source_location::current()) {
  // `where` is a default argument, evaluated at the call, so a failure points to the test and not
  // to this helper.
  harness::ExpectResult(out, "ZOE", {name, "CIBLEOK", 1, score}, where);
}

}  // namespace

TEST(CibleokRun, TenTargetsReached) {
  Launch run = WithZoe({"/1", "ZOE"});
  // Ten targets reached at the first check earn 10 points each, hence the score of 100 below.
  Solve(run.pupil, 1, 10);
  run.pupil.AwaitText("Exercice réussi à 100 %").Key("Enter");
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("cibleok,\rtu marques 10 points.")) << out.Describe();
  EXPECT_TRUE(out.Saw("cibleok: Priorité."));
  // \x82 is é in code page 437: the record is compared in that encoding, the texts of the screen
  // in UTF-8.
  ExpectScore(out, "Priorit\x82", 100);
}

TEST(CibleokRun, TheModeNamesTheRecord) {
  struct Row {
    std::vector<std::string> params;
    std::string name, title;
  } rows[] = {
      {{"/2", "ZOE"}, "Relatif", "cibleok: Relatif."},
      {{"ZOE"}, "", "cibleok: ."},
  };
  for (const Row& r : rows) {
    Launch run = WithZoe(r.params);
    Solve(run.pupil, 1, 1);
    QuitOn(run.pupil, 2);
    Outcome out = harness::RunProgram(App(), run);
    harness::ExpectCleanRun(out);
    EXPECT_TRUE(out.Saw(r.title)) << out.Describe();
    ExpectScore(out, r.name, 10);
  }
}

TEST(CibleokRun, F10ShowsTheSolutionAndScoresNothing) {
  Launch run = WithZoe({"/1", "ZOE"});
  OnExercise(run.pupil, 1, [](Pupil& p, const Reading&) {
    // Read before F10, while this puzzle is still the current one, and copied into the later step
    // that compares it.
    const std::string solution = cp437::ToUtf8(Shown()->Solution);
    p.Key("F10").AwaitDialog(" INFO ").Then([solution](Pupil& q) {
      EXPECT_EQ(q.OpenDialogs().back().text,
                "Passons au suivant,\rtu ne marques pas de point,\rla solution était :" + solution);
      q.Key("Enter");
    });
  });
  // A run of 0 points records nothing: the skip's 0 shows beside the next exercise's 10.
  Solve(run.pupil, 2, 2);
  QuitOn(run.pupil, 3);
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  ExpectScore(out, "Priorit\x82", 10);
}

TEST(CibleokRun, RefusalsEndTheExerciseWithOnePoint) {
  Launch run = WithZoe({"/1", "ZOE"});
  OnExercise(run.pupil, 1, [](Pupil& p, const Reading& r) {
    const std::string d(1, char('0' + r.digits[0]));
    const std::string twice = d + "+" + d;
    const std::string solution = cp437::ToUtf8(Shown()->Solution);
    // A repeated digit costs 2 points and nonsense 1, so the 10 points go 8, 6, 4, then 3 after
    // "0", then 1. The order leaves the last refusal to bring them down to 1, which ends the
    // exercise.
    for (const std::string& f : {twice, twice, twice, std::string("0"), twice}) {
      Answer(p, f);
      p.Key("Enter");
    }
    // Answer has already waited for the refusal's own box and Enter has closed it; this is a
    // second box, announcing the end of the exercise.
    p.AwaitDialog(" INFO ").Then([solution](Pupil& q) {
      EXPECT_EQ(q.OpenDialogs().back().text,
                "Passons au suivant,\rtu marques 1 points,\rla solution était :" + solution + ".");
      q.Key("Enter");
    });
  });
  QuitOn(run.pupil, 2);
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  ExpectScore(out, "Priorit\x82", 1);
}

TEST(CibleokRun, EnterInTheScratchpadChecksNothing) {
  Launch run = WithZoe({"/1", "ZOE"});
  OnExercise(run.pupil, 1, [](Pupil& p, const Reading& r) {
    const std::string formula = FindFormula(r.digits, r.target);
    // The three ticks after the sum appears leave time for a check started by mistake to open its
    // box before the step looks for one.
    p.Click(180, 170).Type("2+3").Key("Enter").AwaitText("2+3= 5").Wait(3).Then([](Pupil& q) {
      EXPECT_TRUE(q.OpenDialogs().empty()) << "no check, no message";
      EXPECT_EQ(Shown()->Points, 10);
      // An empty formula line shows that the typed sum went to the scratchpad alone.
      EXPECT_TRUE(Shown()->FormulaLine->Text.empty());
    });
    // A click back in the formula line gives Enter to "Vérifier" again.
    p.Wait(6).Click(200, 393).Type(formula).Key("Enter").AwaitDialog(" INFO ").Key("Enter");
  });
  QuitOn(run.pupil, 2);
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  ASSERT_FALSE(out.dialogs.empty());
  // The first box of the whole run is the one for the right formula, so the scratchpad's Enter
  // opened none before it.
  EXPECT_EQ(out.dialogs[0].text, "cibleok,\rtu marques 10 points.") << out.Describe();
  ExpectScore(out, "Priorit\x82", 10);
}
