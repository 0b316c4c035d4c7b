// Whole runs of voreduvizo as a pupil plays them: she reads the expression in the field, finds
// where the brackets go, types them and checks; or skips with "Suivant ".
#include <gtest/gtest.h>

#include <functional>
#include <source_location>
#include <string>

#include "platform/cp437.h"
#include "programs/voreduvizo/brackets.h"
#include "programs/voreduvizo/brackets_view.h"
#include "programs/voreduvizo/tests/find_brackets.h"
#include "programs/voreduvizo/voreduvizo_app.h"
#include "tests/program_harness.h"

using harness::Launch;
using harness::Outcome;
using harness::Pupil;

namespace {

const PupilRecord kZoe{"Martin", "Zoé"_cp, "CM2"};

ApplicationFactory App() {
  return [] { return std::make_unique<VoreduvizoApp>(10); };
}

// The score file starts with no results, so that what a run records is Zoé's first try.
Launch WithZoe(std::vector<std::string> params) {
  Launch run;
  run.params = std::move(params);
  run.programName = "voreduvizo";
  run.files["ZOE.sco"] = harness::ScoreFile(kZoe, {});
  return run;
}

// Null when the running application is not voreduvizo or its current exercise is not a
// BracketsView.
BracketsView* Shown() {
  auto* app = dynamic_cast<VoreduvizoApp*>(TheApplication);
  return app ? dynamic_cast<BracketsView*>(app->CurrentExercise) : nullptr;
}

void OnExercise(Pupil& pupil, int number, std::function<void(Pupil&, BracketsView&)> act) {
  harness::OnExercise<BracketsView>(pupil, number, std::move(act));
}

// Types the brackets of `answer` into the field, from its start, as a pupil does.
void TypeBrackets(Pupil& p, const std::string& answer) {
  p.Key("Home");
  for (char c : answer) {
    if (c == '(' || c == ')')
      p.Type(std::string(1, c));
    else
      p.Key("Right");
  }
}

// This only adds steps to the pupil's script; they are played once RunProgram gets the launch.
void Solve(Pupil& pupil, int from, int to) {
  for (int n = from; n <= to; ++n)
    OnExercise(pupil, n, [](Pupil& p, BracketsView& v) {
      // What she reads: the field as drawn, "3+4*5-6+7=36".
      const std::string shown = v.Field->Text;
      const size_t eq = shown.find('=');
      const int16_t target = int16_t(std::stoi(shown.substr(eq + 1)));
      // The answer may differ from Exercise.Solution: the check accepts any brackets that reach
      // the target with none useless.
      const std::string answer = FindBrackets(shown.substr(0, eq), target);
      EXPECT_FALSE(answer.empty()) << shown;
      TypeBrackets(p, answer);
      // The first Enter presses the check button, the second closes the message with the verdict.
      p.Key("Enter").AwaitDialog(" INFO ").Key("Enter").Wait(1);
    });
}

// Zoé's first try of this exercise, with this score.
void ExpectScore(const Outcome& out, const std::string& name, int16_t score,
                 std::source_location where = std::source_location::current()) {
  harness::ExpectResult(out, "ZOE", {name, "VOREDUVI", 1, score}, where);
}

}  // namespace

// Ten exercises solved at the first check, at 10 points each, make the 100 recorded.
TEST(VoreduvizoRun, TenSolvedInPositiveMode) {
  Launch run = WithZoe({"/1", "ZOE"});
  Solve(run.pupil, 1, 10);
  run.pupil.AwaitText("Exercice réussi à 100 %").Key("Enter");
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("Très bien,\rtu marques 10 points.")) << out.Describe();
  EXPECT_TRUE(out.Saw("Vazorururo: version Positive."));
  ExpectScore(out, "Positive", 100);
}

// "/2" gives "Relative" and no switch gives an empty name, which both the title and the record
// must show. One exercise is solved before leaving, hence the 10 points.
TEST(VoreduvizoRun, TheModeNamesTheRecord) {
  struct Row {
    std::vector<std::string> params;
    std::string name, title;
  } rows[] = {
      {{"/2", "ZOE"}, "Relative", "Vazorururo: version Relative."},
      {{"ZOE"}, "", "Vazorururo: version ."},
  };
  for (const Row& r : rows) {
    Launch run = WithZoe(r.params);
    Solve(run.pupil, 1, 1);
    OnExercise(run.pupil, 2, [](Pupil& p, BracketsView&) {
      // Leaving takes two dialogs: the confirmation, then a message to close.
      p.Key("Alt-Q").AwaitDialog("Confirmation").Key("Enter").AwaitDialog(" INFO ").Key("Enter");
    });
    Outcome out = harness::RunProgram(App(), run);
    harness::ExpectCleanRun(out);
    EXPECT_TRUE(out.Saw(r.title)) << out.Describe();
    ExpectScore(out, r.name, 10);
  }
}

// The first exercise is skipped, the second solved and the third left open, so 10 points are
// expected and not 20.
TEST(VoreduvizoRun, SuivantShowsTheSolutionAndScoresNothing) {
  Launch run = WithZoe({"/1", "ZOE"});
  OnExercise(run.pupil, 1, [](Pupil& p, BracketsView& v) {
    int x = 0, y = 0;
    v.ScreenOrigin(x, y);
    // Copied out of the view, because the inner step runs later and shouldn't depend on the view
    // still being there.
    const std::string solution = v.Exercise.Solution;
    // The click lands 6 pixels below the button's top, which BracketsView puts at 75.
    p.Click(x + 271 - 10 + 20, y + 75 + 6).AwaitDialog(" INFO ").Then([solution](Pupil& q) {
      EXPECT_EQ(q.OpenDialogs().back().text,
                "Passons au suivant,\rtu ne marques pas de point,\rla solution était :" + solution);
      q.Key("Enter");
    });
  });
  Solve(run.pupil, 2, 2);
  OnExercise(run.pupil, 3, [](Pupil& p, BracketsView&) {
    p.Key("Alt-Q").AwaitDialog("Confirmation").Key("Enter").AwaitDialog(" INFO ").Key("Enter");
  });
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  ExpectScore(out, "Positive", 10);
}

TEST(VoreduvizoRun, TheFieldKeepsTheKeysAfterAMessage) {
  Launch run = WithZoe({"/1", "ZOE"});
  OnExercise(run.pupil, 1, [](Pupil& p, BracketsView&) {
    // Brackets around the first digit alone are useless whatever the exercise, so this check is
    // sure to end in a message and not in success.
    p.Key("Home").Type("(").Key("Right").Type(")").Key("Enter").AwaitDialog(" INFO ").Key("Enter");
    p.Wait(2).Key("Home").Key("Del").Wait(2).Then([](Pupil& q) {
      BracketsView* v = Shown();
      // Del took the "(" and left the ")", for example "3)": the keys still reach the field, and
      // its text outlived the message, which a redraw of the view would have reset.
      EXPECT_EQ(v->Field->Text.substr(0, 2), v->Exercise.Plain.substr(0, 1) + ")");
      EXPECT_TRUE(v->Field->State & sfSelected);
      q.Key("Alt-Q").AwaitDialog("Confirmation").Key("Enter");
    });
  });
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
}
