// Whole runs of regtrois as a pupil works it: a shipped set, the three known values typed into
// the table (the values the "?" buttons give), "Vérification " clicked; the score file
// afterwards; the picker, and the sets that cannot serve.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "programs/regtrois/proportion_view.h"
#include "programs/regtrois/regtrois_app.h"
#include "tests/program_harness.h"

namespace fs = std::filesystem;
using harness::Launch;
using harness::Outcome;
using harness::Pupil;

namespace {

const PupilRecord kZoe{"Martin", "Zoé"_cp, "CM2"};

// Where the window (0, 40) puts the table (330, 70) and the buttons, on the screen.
constexpr int kTableX = 330, kTableY = 110;
constexpr int kCheckX = 448 + 50, kSkipX = 564 + 30, kButtonsY = 425 + 8;

ApplicationFactory Regtrois() {
  return [] { return std::make_unique<RegtroisApp>(10); };
}

// The score file starts without results, so one found after the run was recorded by it.
Launch ZoeWith(std::vector<std::string> params) {
  Launch run;
  run.programName = "regtrois";
  run.params = std::move(params);
  run.files["ZOE.sco"] = harness::ScoreFile(kZoe, {});
  return run;
}

// Runs `act` once exercise `number` (from 1) is on screen.
void OnExercise(Pupil& pupil, int number, std::function<void(Pupil&, ProportionView&)> act) {
  // The step runs during RunProgram, long after this call has returned, hence the captures by
  // copy. Until the wanted window is current and exactly number - 1 exercises are done, it waits a
  // little and queues itself again.
  pupil.Then([number, act](Pupil& p) {
    auto* app = dynamic_cast<RegtroisApp*>(TheApplication);
    auto* view = app ? dynamic_cast<ProportionView*>(app->CurrentExercise) : nullptr;
    if (!view || view->Number != number || app->ExercisesDone != number - 1) {
      p.Wait(1);
      OnExercise(p, number, act);
      return;
    }
    act(p, *view);
  });
}

// A click that is not taken for the second half of a double click.
void ClickAt(Pupil& p, int x, int y) {
  p.Wait(10).Click(x, y).Wait(2);
}

void ClickCell(Pupil& p, int k) {
  const CellPlace& c = kCellPlaces[size_t(k - 1)];
  ClickAt(p, kTableX + c.FieldX + 100, kTableY + c.FieldY + 12);
}

// The known cells, typed in order into their fields; `extra` is added to the last one.
void FillKnownCells(Pupil& p, const ProportionRecord& r, const std::string& extra = "") {
  // Finds the last known cell first, because only that one takes the extra text. With cells 3, 5,
  // 6 and "?", an extra "1" makes the third value 61, and the formula gives 5*61/3, about 101.7,
  // instead of 10.
  int last = 0;
  for (int k = 1; k <= 4; ++k)
    if (r.Cells[size_t(k - 1)] != "?") last = k;
  for (int k = 1; k <= 4; ++k) {
    // The unknown cell gets no typing: once the three others are filled, the table puts the
    // formula in its place.
    if (r.Cells[size_t(k - 1)] == "?") continue;
    ClickCell(p, k);
    p.Type(r.Cells[size_t(k - 1)] + (k == last ? extra : ""));
  }
}

// Right, wrong and unreadable answers all end in an " INFO " dialog, so this serves for each of
// them; the tests tell them apart by the message.
void Check(Pupil& p) {
  ClickAt(p, kCheckX, kButtonsY);
  p.AwaitDialog(" INFO ").Key("Enter");
}

// The bubble shows while the button is held, and the hint is charged on a release inside the
// button, so press and release use the same point.
void Hint(Pupil& p, int k) {
  const CellPlace& c = kCellPlaces[size_t(k - 1)];
  const int x = kTableX + c.ButtonX + 8, y = kTableY + c.ButtonY + 8;
  p.Wait(10).Press(x, y).Wait(3).Release(x, y).Wait(2);
}

// Only queues the steps; each one reads its record from the window on screen, since the shuffle
// decides which block is played.
void AnswerRight(Pupil& pupil, int from, int to) {
  for (int n = from; n <= to; ++n)
    OnExercise(pupil, n, [](Pupil& p, ProportionView& view) {
      FillKnownCells(p, *view.Record);
      Check(p);
    });
}

}  // namespace

TEST(RegtroisRun, TenRightAnswersRecordAHundred) {
  Launch run = ZoeWith({"prop1", "ZOE"});
  AnswerRight(run.pupil, 1, 10);
  // The tenth check has closed its own dialog; this one comes after it and must be closed for the
  // run to end.
  run.pupil.AwaitDialog(" INFO ").Key("Enter");  // the mastery message
  Outcome out = harness::RunProgram(Regtrois(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("Ton résultat est bon,\rtu marques 10 points.\r")) << out.Describe();
  EXPECT_TRUE(out.SawMessage("Exercice réussi à 100 %")) << out.Describe();
  EXPECT_FALSE(out.SawDialog("Confirmation"));
  EXPECT_TRUE(out.Saw("Produit en croix, fichier: PROP1"));
  EXPECT_TRUE(out.Saw("dans la derniere case"));
  harness::ExpectResult(out, "ZOE", {"PROP1", "REGTROIS", 1, 100});
}

// Exercise 1: two hints (the second is free), a check before any formula ("Mauvaise saisie"),
// a wrong value, then the right one: 10 - 2 - 1 - 2 = 5 points, and 9 right exercises after.
TEST(RegtroisRun, HintsAndMistakesCostTheirPoints) {
  Launch run = ZoeWith({"prop2", "ZOE"});
  OnExercise(run.pupil, 1, [](Pupil& p, ProportionView& view) {
    Hint(p, 1);
    Hint(p, 2);
    // Nothing is typed yet, so the table has no formula and the check finds it unreadable, which
    // costs 1 point.
    Check(p);
    FillKnownCells(p, *view.Record, "1");
    Check(p);
    // The same search as in FillKnownCells, to come back to the field that received the extra
    // digit.
    int last = 0;
    for (int k = 1; k <= 4; ++k)
      if (view.Record->Cells[size_t(k - 1)] != "?") last = k;
    ClickCell(p, last);
    // The click may leave the cursor inside the number; End moves it behind the extra "1", so that
    // Backspace deletes that digit and no other.
    p.Key("End").Key("Backspace");
    Check(p);
  });
  AnswerRight(run.pupil, 2, 10);
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(Regtrois(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("Mauvaise saisie")) << out.Describe();
  EXPECT_TRUE(
      out.SawMessage("Tu ne trouves pas la bonne solution\rcherche encore! Tu perds 2 points."))
      << out.Describe();
  EXPECT_TRUE(out.SawMessage("Ton résultat est bon,\rtu marques 5 points.")) << out.Describe();
  // 5 points and nine times 10 make 95 out of 100.
  EXPECT_TRUE(out.SawMessage("Exercice réussi à 95 %")) << out.Describe();
  harness::ExpectResult(out, "ZOE", {"PROP2", "REGTROIS", 1, 95});
}

TEST(RegtroisRun, SkippingShowsTheSolutionAsWritten) {
  Launch run = ZoeWith({"prop1", "ZOE"});
  OnExercise(run.pupil, 1, [](Pupil& p, ProportionView& view) {
    // The solution is expected as the file has it, not its computed value. The text is built in
    // CP437 and converted below, because the harness gives dialog texts in UTF-8.
    const std::string expected =
        "Passons au suivant,\rtu ne marques pas de point,\r"
        "la solution était :"_cp +
        view.Record->Solution;
    ClickAt(p, kSkipX, kButtonsY);
    p.AwaitDialog(" INFO ").Then([expected](Pupil& q) {
      bool seen = false;
      for (const harness::Dialog& d : q.OpenDialogs()) seen |= d.text == cp437::ToUtf8(expected);
      EXPECT_TRUE(seen);
    });
    p.Key("Enter");
  });
  // Leaves at the second exercise with no point earned, so nothing is recorded.
  OnExercise(run.pupil, 2, [](Pupil& p, ProportionView&) { p.Key("Alt-X"); });
  Outcome out = harness::RunProgram(Regtrois(), run);
  harness::ExpectCleanRun(out);
  EXPECT_FALSE(out.SawDialog("Confirmation")) << "a run without points quits unasked";
  harness::ExpectResults(out, "ZOE", {});
}

TEST(RegtroisRun, ThePickerCancelledEndsTheRun) {
  // Without a set among the parameters the program opens its file picker.
  Launch run = ZoeWith({"ZOE"});
  run.pupil.AwaitDialog("FICHIERS").Key("Esc");
  Outcome out = harness::RunProgram(Regtrois(), run);
  harness::ExpectCleanRun(out);
  EXPECT_FALSE(out.SawDialog("CODE"));
  // This text belongs to the instructions beside the table, so its absence shows that no exercise
  // window was drawn.
  EXPECT_FALSE(out.Saw("Tu dois placer les nombres"));
  EXPECT_EQ(out.File("ZOE.sco"), harness::ScoreFile(kZoe, {}));
}

TEST(RegtroisRun, ASetThatCannotServeIsSaidAndNothingStarts) {
  const fs::path dir = fs::temp_directory_path() / ("regtrois-sets-" + std::to_string(getpid()));
  fs::create_directories(dir);
  {
    // The inner braces close the stream, so the file is fully written before a program run reads
    // it.
    std::ofstream f(dir / "court.pcr");
    for (int k = 0; k < 9; ++k) f << "#\nc1=3\nc2=5\nc3=6\nc4=?\n10\nUn problème.\n";
    f << "#\n";
  }
  {
    std::ofstream f(dir / "faux.pcr");
    for (int k = 0; k < 10; ++k)
      f << "#\nc1=3\nc2=5\nc3=6\nc4=?\n" << (k == 2 ? "dix ?" : "10") << "\n";
    f << "#\n";
  }
  struct Case {
    std::string set, message;
  } cases[] = {
      {(dir / "court.pcr").string(),
       "Fichier de données non valide.\rIl faut au moins 10 exercices.\rcourt.pcr"},
      {(dir / "faux.pcr").string(),
       "Fichier de données non valide.\rSolution illisible à la ligne 18.\rfaux.pcr"},
      {"perdu", "Fichier de données inaccessible.\rperdu.pcr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    Launch run = ZoeWith({c.set, "ZOE"});
    // The constructor's message is the only dialog to close; cmQuit then ends the run before a
    // code is asked.
    run.pupil.AwaitDialog(" INFO ").Key("Enter");
    Outcome out = harness::RunProgram(Regtrois(), run);
    harness::ExpectCleanRun(out);
    EXPECT_TRUE(out.SawMessage(c.message)) << out.Describe();
    EXPECT_FALSE(out.Saw("Tu dois placer les nombres"));
    EXPECT_FALSE(out.SawDialog("CODE"));
    // The score file must come out exactly as it went in.
    EXPECT_EQ(out.File("ZOE.sco"), harness::ScoreFile(kZoe, {}));
  }
  fs::remove_all(dir);
}
