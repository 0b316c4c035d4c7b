// Whole runs of setform as a pupil works it: a shipped set answered from the statements drawn,
// the lines of one exercise in a set of our own (refused, accepted, final; the input moving
// down), a skip; the sets and solutions that cannot serve, and the picker cancelled.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "programs/setform/equation_record.h"
#include "programs/setform/equation_view.h"
#include "programs/setform/setform_app.h"
#include "tests/program_harness.h"
#include "tests/screen_text.h"
#include "tests/temp_folder.h"

using harness::Launch;
using harness::Outcome;
using harness::Pupil;

namespace {

const PupilRecord kZoe{"Martin", "Zoé"_cp, "4B"};

// The equation line of a fresh exercise on the screen, and "Suivant ".
constexpr int kLineX = 364, kLineY = 209;
constexpr int kSkipX = 590, kSkipY = 68;

ApplicationFactory Setform() {
  return [] { return std::make_unique<SetformApp>(10); };
}

Launch ZoeWith(std::vector<std::string> params) {
  Launch run;
  run.programName = "setform";
  run.params = std::move(params);
  run.files["ZOE.sco"] = harness::ScoreFile(kZoe, {});
  return run;
}

// Runs `act` once exercise `number` (from 1) is on screen; fails when it never comes.
void OnExercise(Pupil& pupil, int number, std::function<void(Pupil&, EquationView&)> act,
                int tries = 2000) {
  pupil.Then([number, act, tries](Pupil& p) {
    auto* app = dynamic_cast<SetformApp*>(TheApplication);
    auto* view = app ? dynamic_cast<EquationView*>(app->CurrentExercise) : nullptr;
    if (!view || view->Number != number || app->ExercisesDone != number - 1) {
      ASSERT_GT(tries, 0) << "exercise " << number << " never came";
      p.Wait(1);
      OnExercise(p, number, act, tries - 1);
      return;
    }
    act(p, *view);
  });
}

// A refused line keeps its text: the pupil empties the line before he writes the next one.
void Write(Pupil& p, const std::string& line) {
  p.Key("End");
  for (int k = 0; k < 27; ++k) p.Key("Backspace");
  p.Type(line).Key("Enter");
}

// A set of its own: `blocks` blocks, every one with this solution line.
std::string OwnSet(const TempFolder& folder, const std::string& name, int blocks,
                   const std::string& solution) {
  std::ofstream f(folder / name);
  for (int k = 1; k <= blocks; ++k)
    f << "#\n"
      << solution << "\n"
      << "Problème "_cp << k << " : trouve x.\n";
  f << "#\n";
  return folder / name;
}

}  // namespace

// The pupil reads the statement on the screen, finds its problem in the set and writes x.
TEST(SetformRun, TenSolvedProblemsRecordAHundred) {
  Launch run = ZoeWith({"equa1", "ZOE"});
  for (int n = 1; n <= 10; ++n)
    OnExercise(run.pupil, n, [](Pupil& p, EquationView&) {
      std::vector<std::string> lines;
      std::string error;
      ASSERT_TRUE(ReadTextLines(std::string(QUARMELO_BIN_DIR) + "/equa1.mis", lines, error));
      const BlockFile file = ParseBlockFile(lines, kExerciseCount, "equa1.mis");
      const std::vector<std::string> drawn = p.TextsDrawn();
      std::string answer;
      for (auto t = drawn.rbegin(); t != drawn.rend() && answer.empty(); ++t)
        for (int b = 1; b <= int(file.Headers.size()); ++b) {
          const EquationRecord r = CutEquationBlock(file, b);
          if (cp437::ToUtf8(r.Statement[0]) == *t) answer = "x=" + SolutionValueText(r.Solution);
        }
      ASSERT_FALSE(answer.empty()) << "no statement of the set on the screen";
      Write(p, answer);
      p.AwaitDialog(" INFO ").Key("Enter");
    });
  run.pupil.AwaitDialog(" INFO ").Key("Enter");  // the mastery message
  Outcome out = harness::RunProgram(Setform(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("Bonne réponse.\rTu marques 10 points.")) << out.Describe();
  EXPECT_TRUE(out.SawMessage("Exercice réussi à 100 %")) << out.Describe();
  EXPECT_FALSE(out.SawDialog("Confirmation"));
  EXPECT_TRUE(out.Saw("Mise en équation: fichier EQUA1"));
  EXPECT_TRUE(out.Saw("Ecris l'équation et résous-la!"));
  EXPECT_TRUE(out.Saw("tu obtiens: x=...la solution"));
  harness::ExpectResult(out, "ZOE", {"EQUA1", "SETFORM", 1, 100});
}

// Exercise 1 (x = 5): an accepted line stays written above the input, one line lower; a line
// without brackets costs 1 point; the final line scores 9. Exercise 2 is skipped, then the
// pupil quits: 9 points recorded.
TEST(SetformRun, TheLinesOfOneExercise) {
  TempFolder folder;
  Launch run = ZoeWith({OwnSet(folder, "cinq.mis", 10, "x = 5"), "ZOE"});
  OnExercise(run.pupil, 1, [](Pupil& p, EquationView& view) {
    EXPECT_EQ(view.XValue, Real(5));
    Write(p, "x+x=10");
    p.Wait(2).Dump("accepted.png").Then([](Pupil&) {
      auto* v =
          dynamic_cast<EquationView*>(dynamic_cast<SetformApp*>(TheApplication)->CurrentExercise);
      ASSERT_NE(v, nullptr);
      EXPECT_EQ(v->Editor->EquationLine->Y, 124 + 12);
      EXPECT_EQ(v->Editor->EquationLine->Text, "");
      EXPECT_EQ(v->LineCount, 1);
    });
    Write(p, "x+-3=2");
    p.AwaitDialog(" INFO ").Key("Enter");
    Write(p, "x=5");
    p.AwaitDialog(" INFO ").Key("Enter");
  });
  OnExercise(run.pupil, 2, [](Pupil& p, EquationView&) {
    p.Wait(10).Click(kSkipX, kSkipY);
    p.AwaitDialog(" INFO ").Key("Enter");
  });
  OnExercise(run.pupil, 3, [](Pupil& p, EquationView&) {
    p.Key("Alt-X").AwaitDialog("Confirmation").Key("Enter");  // OUI
    p.AwaitDialog(" INFO ").Key("Enter");
  });
  Outcome out = harness::RunProgram(Setform(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("Il manque des parenthèses.")) << out.Describe();
  EXPECT_TRUE(out.SawMessage("Bonne réponse.\rTu marques 9 points.")) << out.Describe();
  EXPECT_TRUE(
      out.SawMessage("Passons au suivant,\rtu ne marques pas de point,\rla solution était :x = 5"))
      << out.Describe();
  // The accepted line, still on the screen above the input that moved down.
  screen_text::Shot shot;
  ASSERT_TRUE(screen_text::Load((out.folder / "accepted.png").c_str(), shot));
  const uint8_t black[3] = {0, 0, 0};
  EXPECT_EQ(screen_text::ReadText(shot, kLineX + 4, kLineY + 4, black, 27), "x+x=10");
  EXPECT_EQ(screen_text::ReadText(shot, kLineX + 4, kLineY + 16, black, 27), "");
  harness::ExpectResult(out, "ZOE", {"CINQ", "SETFORM", 1, 9});
}

TEST(SetformRun, ASolutionWithoutValueEndsTheRun) {
  TempFolder folder;
  Launch run = ZoeWith({OwnSet(folder, "douze.mis", 10, "x = douze"), "ZOE"});
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(Setform(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("erreur d'énoncé")) << out.Describe();
  EXPECT_FALSE(out.SawDialog("Confirmation")) << "no point won: the run ends unasked";
  EXPECT_EQ(out.File("ZOE.sco"), harness::ScoreFile(kZoe, {}));
}

TEST(SetformRun, SetsThatCannotServeAndThePicker) {
  TempFolder folder;
  struct Case {
    std::string set, message;
  } cases[] = {
      {OwnSet(folder, "court.mis", 9, "x = 5"),
       "Fichier de données non valide.\rIl faut au moins 10 exercices.\rcourt.mis"},
      {"perdu", "Fichier de données inaccessible.\rperdu.mis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    Launch run = ZoeWith({c.set, "ZOE"});
    run.pupil.AwaitDialog(" INFO ").Key("Enter");
    Outcome out = harness::RunProgram(Setform(), run);
    harness::ExpectCleanRun(out);
    EXPECT_TRUE(out.SawMessage(c.message)) << out.Describe();
    EXPECT_FALSE(out.Saw("Il faut bien lire l'énoncé,"));
    EXPECT_FALSE(out.SawDialog("CODE"));
    EXPECT_EQ(out.File("ZOE.sco"), harness::ScoreFile(kZoe, {}));
  }
  Launch run = ZoeWith({"ZOE"});
  run.pupil.AwaitDialog("FICHIERS").Key("Esc");
  Outcome out = harness::RunProgram(Setform(), run);
  harness::ExpectCleanRun(out);
  EXPECT_FALSE(out.SawDialog("CODE"));
  EXPECT_EQ(out.File("ZOE.sco"), harness::ScoreFile(kZoe, {}));
}
