// Whole runs of aire as a pupil works it: a shipped set named on the command line, answers
// read from the exercise on screen, the score file afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "maths/format_real.h"
#include "maths/scratchpad.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/aire/aire_app.h"
#include "programs/aire/area_problem_view.h"
#include "tests/program_harness.h"
#include "tests/temp_folder.h"

namespace fs = std::filesystem;
using harness::Launch;
using harness::Outcome;
using harness::Pupil;

namespace {

const PupilRecord kZoe{"Martin", "Zoé"_cp, "CM2"};

ApplicationFactory Aire() {
  return [] { return std::make_unique<AireApp>(10); };
}

Launch ZoeWith(std::vector<std::string> params) {
  Launch run;
  run.programName = "aire";
  run.params = std::move(params);
  run.files["ZOE.sco"] = harness::ScoreFile(kZoe, {});
  return run;
}

AireApp* App() {
  return dynamic_cast<AireApp*>(TheApplication);
}

// Runs `act` once exercise `number` (from 1) is on screen and waits for input.
void OnExercise(Pupil& pupil, int number, std::function<void(Pupil&, AreaProblemView&)> act) {
  pupil.Then([number, act](Pupil& p) {
    AireApp* app = App();
    auto* view = app ? dynamic_cast<AreaProblemView*>(app->CurrentExercise) : nullptr;
    if (!view || view->Number != number || app->ExercisesDone != number - 1) {
      p.Wait(1);
      OnExercise(p, number, act);
      return;
    }
    act(p, *view);
  });
}

std::string RightAnswer(const AreaProblemView& view) {
  // As a pupil writes it: a decimal comma.
  std::string text = FormatReal(view.Area, 2);
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

void AnswerRight(Pupil& pupil, int from, int to) {
  for (int n = from; n <= to; ++n) {
    OnExercise(pupil, n, [](Pupil& p, AreaProblemView& view) {
      p.Type(RightAnswer(view)).Key("Enter").AwaitDialog(" INFO ").Key("Enter");
    });
  }
}

TEST(AireRun, TenRightAnswersRecordAHundred) {
  Launch run = ZoeWith({"niveau1", "ZOE"});
  AnswerRight(run.pupil, 1, 10);
  run.pupil.AwaitDialog(" INFO ").Key("Enter");  // the mastery message
  Outcome out = harness::RunProgram(Aire(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("C'est la bonne réponse")) << out.Describe();
  // The mastery box follows the last answer's box at once, and is drawn.
  ASSERT_GE(out.dialogs.size(), 2u) << out.Describe();
  const harness::Dialog& last = out.dialogs.back();
  const harness::Dialog& before = out.dialogs[out.dialogs.size() - 2];
  EXPECT_EQ(before.title, " INFO ");
  EXPECT_NE(before.text.find("C'est la bonne réponse"), std::string::npos) << out.Describe();
  EXPECT_EQ(last.title, " INFO ");
  EXPECT_EQ(last.text, "Exercice réussi à 100 %") << out.Describe();
  EXPECT_TRUE(out.Saw("Exercice réussi à 100 %")) << out.Describe();
  EXPECT_FALSE(out.SawDialog("Confirmation"));
  EXPECT_TRUE(out.Saw("Calcule l'aire de la figure bleue"));
  harness::ExpectResult(out, "ZOE", {"NIVEAU1", "AIRE", 1, 100});
}

// Wrong answers first, then the right one; five wrong answers end the exercise with nothing.
void AnswerAfter(Pupil& pupil, int number, int wrong, bool thenRight) {
  OnExercise(pupil, number, [wrong, thenRight](Pupil& p, AreaProblemView& view) {
    for (int i = 0; i < wrong; ++i)
      p.Key("Ctrl-Y").Type("0,5").Key("Enter").AwaitDialog(" INFO ").Key("Enter");
    if (thenRight)
      p.Key("Ctrl-Y").Type(RightAnswer(view)).Key("Enter").AwaitDialog(" INFO ").Key("Enter");
  });
}

TEST(AireRun, PointsFallWithEachWrongAnswerAndTheFifthEndsTheExercise) {
  Launch run = ZoeWith({"niveau2", "ZOE"});
  AnswerAfter(run.pupil, 1, 5, false);  // 0
  AnswerAfter(run.pupil, 2, 1, true);   // 8
  AnswerAfter(run.pupil, 3, 4, true);   // 2
  AnswerAfter(run.pupil, 4, 0, true);   // 10
  // Quitting before the end asks; OUI records the 20 points.
  OnExercise(run.pupil, 5, [](Pupil& p, AreaProblemView&) {
    p.Key("Alt-Q").AwaitDialog("Confirmation").Key("Enter").AwaitDialog(" INFO ").Key("Enter");
  });
  Outcome out = harness::RunProgram(Aire(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.Saw("Ce n'est pas la réponse attendue"));
  EXPECT_TRUE(out.Saw("Trop d'erreurs, passons à un autre exercice")) << out.Describe();
  EXPECT_TRUE(out.Saw("tu n'as que 20 %")) << out.Describe();
  EXPECT_TRUE(out.SawMessage("Ce n'est pas la réponse attendue")) << out.Describe();
  EXPECT_TRUE(out.SawMessage("Trop d'erreurs, passons à un autre exercice")) << out.Describe();
  EXPECT_TRUE(out.SawMessage("tu n'as que 20 %")) << out.Describe();
  harness::ExpectResult(out, "ZOE", {"NIVEAU2", "AIRE", 1, 20});
}

TEST(AireRun, ClosingTheWindowAtTooManyErrorsEndsTheRun) {
  // The close comes while "Trop d'erreurs" is up: no next exercise, the quit rule asks.
  Launch run = ZoeWith({"niveau1", "ZOE"});
  AnswerRight(run.pupil, 1, 1);
  OnExercise(run.pupil, 2, [](Pupil& p, AreaProblemView&) {
    for (int i = 0; i < 4; ++i)
      p.Key("Ctrl-Y").Type("0,5").Key("Enter").AwaitDialog(" INFO ").Key("Enter");
    p.Key("Ctrl-Y").Type("0,5").Key("Enter");
    p.AwaitNewText("Trop d'erreurs, passons à un autre exercice").Script("close");
    p.AwaitDialog("Confirmation").Key("Enter").AwaitNewText("tu n'as que 10 %").Key("Enter");
  });
  Outcome out = harness::RunProgram(Aire(), run);
  harness::ExpectCleanRun(out);
  ASSERT_GE(out.dialogs.size(), 3u);
  EXPECT_EQ(out.dialogs[out.dialogs.size() - 3].text,
            "Trop d'erreurs, passons à un autre exercice");
  EXPECT_EQ(out.dialogs[out.dialogs.size() - 2].title, "Confirmation");
  harness::ExpectResult(out, "ZOE", {"NIVEAU1", "AIRE", 1, 10});
}

TEST(AireRun, EnterInTheScratchpadComputesAndChecksNothing) {
  TempFolder shots;
  Launch run = ZoeWith({"niveau3", "ZOE"});
  OnExercise(run.pupil, 1, [png = shots / "aire-run.png"](Pupil& p, AreaProblemView&) {
    // Enter empties the keyboard: the pupil looks at the result before typing on.
    p.Click(40, 350).Type("6*4/2").Key("Enter").Wait(1).Type("7+1").Key("Enter").Wait(1);
    p.Dump(png).Key("Alt-Q");
  });
  Outcome out = harness::RunProgram(Aire(), run);
  harness::ExpectCleanRun(out);
  EXPECT_FALSE(out.SawDialog(" INFO ")) << out.Describe();
  EXPECT_TRUE(out.Saw("6*4/2= 12"));
  EXPECT_TRUE(out.Saw("7+1= 8"));
  // No point, no question, nothing recorded.
  harness::ExpectResults(out, "ZOE", {});
}

// Without a set on the command line the picker offers the shipped ones; a double click on the
// second row of files takes niveau2.
TEST(AireRun, TheFilePickerChoosesASetWithTheMouse) {
  TempFolder shots;
  Launch run = ZoeWith({"ZOE"});
  run.pupil.AwaitDialog("FICHIERS").Dump(shots / "aire-picker.png").Click(200, 216).Click(200, 216);
  AnswerRight(run.pupil, 1, 1);
  OnExercise(run.pupil, 2, [](Pupil& p, AreaProblemView&) {
    p.Key("Alt-Q").AwaitDialog("Confirmation").Key("Enter").AwaitDialog(" INFO ").Key("Enter");
  });
  Outcome out = harness::RunProgram(Aire(), run);
  harness::ExpectCleanRun(out);
  harness::ExpectResult(out, "ZOE", {"NIVEAU2", "AIRE", 1, 10});
}

TEST(AireRun, HelpOpensOnItsFirstPage) {
  TempFolder shots;
  Launch run = ZoeWith({"niveau1", "ZOE"});
  OnExercise(run.pupil, 1, [png = shots / "aire-help.png"](Pupil& p, AreaProblemView&) {
    p.Key("F1").Wait(2).Dump(png).Key("Esc").Wait(2).Key("Alt-Q");
  });
  Outcome out = harness::RunProgram(Aire(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.Saw("AIRE : calculer l'aire d'une figure")) << out.Describe();
  EXPECT_TRUE(out.Saw("quadrillage. Chaque petit carré du")) << out.Describe();
}

TEST(AireRun, ASetThatCannotServeIsSaidAndNothingStarts) {
  TempFolder sets;
  const fs::path dir = sets.Path();
  {
    std::ofstream f(dir / "court.air");
    for (int k = 0; k < 3; ++k) f << "4\n(0,0)(2,0)(2,2)(0,2)\n";
  }
  const std::string longName = "les_problemes_de_la_semaine_du_lundi_au_vendredi_pour_la_classe";
  {
    std::ofstream f(dir / (longName + ".air"));
    f << "4\n(0,0)(2,0)(2,2)(0,2)\n";
  }
  struct Case {
    std::string set, message;
  } cases[] = {
      {(dir / "court.air").string(), "Le fichier court.air\rne contient que 3 problème(s)"},
      {"perdu", "Impossible d'ouvrir le fichier\rperdu.air."},
      // A long name keeps its end, and the box stays on the screen.
      {(dir / longName).string() + ".air",
       "Le fichier ...de_la_semaine_du_lundi_au_vendredi_pour_la_classe.air\r"},
  };
  for (const Case& c : cases) {
    Launch run = ZoeWith({c.set, "ZOE"});
    run.pupil.AwaitDialog(" INFO ").Then([](Pupil&) {
      const View* box = TheApplication ? TheApplication->First : nullptr;
      while (box && box->Next) box = box->Next;
      ASSERT_NE(box, nullptr);
      EXPECT_GE(box->X, 0);
      EXPECT_LE(box->X + box->Width, GetMaxX() + 1);
    });
    run.pupil.Key("Enter");
    Outcome out = harness::RunProgram(Aire(), run);
    harness::ExpectCleanRun(out);
    EXPECT_TRUE(out.SawMessage(c.message)) << out.Describe();
    EXPECT_FALSE(out.Saw("Calcule l'aire de la figure bleue"));
    EXPECT_FALSE(out.SawDialog("CODE"));
    EXPECT_EQ(out.File("ZOE.sco"), harness::ScoreFile(kZoe, {}));
  }
}

}  // namespace

// After computing in the scratchpad, a click on the exercise (its answer line, or beside the
// figure) gives the answer line the keys again. The pupil looks at the result first: a second
// press at once would be a double click.
TEST(AireRun, AClickOnTheExerciseTakesTheKeysBackFromTheScratchpad) {
  struct Case {
    int x, y;
  };
  for (Case c : {Case{364, 316}, Case{420, 100}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Launch run = ZoeWith({"niveau1", "ZOE"});
    OnExercise(run.pupil, 1, [c](Pupil& p, AreaProblemView& view) {
      p.Click(40, 350).Type("3*4").Key("Enter").Wait(10);
      p.Click(c.x, c.y).Type(RightAnswer(view)).Key("Enter").AwaitDialog(" INFO ").Key("Enter");
      p.Key("Alt-Q").AwaitDialog("Confirmation").Key("Enter").AwaitDialog(" INFO ").Key("Enter");
    });
    Outcome out = harness::RunProgram(Aire(), run);
    harness::ExpectCleanRun(out);
    EXPECT_TRUE(out.Saw("3*4= 12"));
    EXPECT_TRUE(out.SawMessage("C'est la bonne réponse"));
    harness::ExpectResult(out, "ZOE", {"NIVEAU1", "AIRE", 1, 10});
  }
}
