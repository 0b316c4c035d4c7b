// Whole runs of portes as a pupil plays it: the shipped series clicked through, a wrong door
// that ends the game with its comment and the score portes records itself, the points that
// shrink with each recorded run, a short series, a file that cannot serve, and the help.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <source_location>

#include "platform/cp437.h"
#include "programs/portes/portes_app.h"
#include "tests/program_harness.h"
#include "tests/temp_folder.h"

namespace fs = std::filesystem;
using harness::Launch;
using harness::Outcome;

namespace {

const PupilRecord kZoe{"Martin", "Zoé"_cp, "CM2"};

ApplicationFactory Portes() {
  return [] { return std::make_unique<PortesApp>(10); };
}

Launch ZoeWith(std::vector<std::string> params, int16_t tries = 0, int16_t score = 0) {
  Launch run;
  run.programName = "portes";
  run.params = std::move(params);
  std::vector<ScoreRecord> results;
  if (tries > 0) results.push_back({"LOGIQUE", "PORTES", tries, score});
  run.files["ZOE.sco"] = harness::ScoreFile(kZoe, results);
  return run;
}

// The right door of each level of logique.dat, and how many doors it has.
const int kRight[10] = {3, 1, 1, 1, 3, 2, 2, 1, 2, 2};
const int kDoors[10] = {3, 3, 3, 2, 3, 3, 3, 3, 3, 3};
const bool kExplained[10] = {true, false, false, false, false, true, true, true, true, false};

// The middle of door `door` of `doors`, below its plaque, on a 640 x 480 screen.
void ClickDoor(harness::Pupil& pupil, int door, int doors) {
  const int gap = (639 - doors * 210) / (doors + 1);
  pupil.Wait(2).Click((gap + 210) * (door - 1) + gap + 105, 250);
}

// Plays level `level` (1 to 10) of logique.dat with its right door, through its messages.
void PassLevel(harness::Pupil& pupil, int level) {
  const int k = level - 1;
  ClickDoor(pupil, kRight[k], kDoors[k]);
  pupil.AwaitNewText("reussi l'étape n° " + std::to_string(level)).Key("Enter");
  if (kExplained[k]) pupil.AwaitNewText("Explication :").Wait(2).Key("Enter");
}

void ExpectResult(const Outcome& out, int16_t tries, int16_t score,
                  std::source_location where = std::source_location::current()) {
  harness::ExpectResult(out, "ZOE", {"LOGIQUE", "PORTES", tries, score}, where);
}

// Ended by itself, and never asked whether to quit.
void ExpectCleanEnd(const Outcome& out,
                    std::source_location where = std::source_location::current()) {
  harness::ExpectCleanRun(out, where);
  EXPECT_FALSE(out.SawDialog("Confirmation")) << out.Describe();
}

TEST(PortesRun, TenRightDoorsMakeAHundredThenASecondRunFailsAtLevelSeven) {
  Launch run = ZoeWith({"logique", "ZOE"});
  run.pupil.AwaitText("Bienvenue au ch").Key("Esc");
  for (int level = 1; level <= 10; ++level) PassLevel(run.pupil, level);
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(Portes(), run);
  ExpectCleanEnd(out);
  ASSERT_FALSE(out.dialogs.empty());
  EXPECT_EQ(out.dialogs.back().text, "Exercice réussi à 100 %") << out.Describe();
  ExpectResult(out, 1, 100);

  // Six right doors worth 9, then a wrong one: portes records 54, the better score stays.
  Launch again = ZoeWith({"logique", "ZOE"});
  again.folder = out.folder;
  again.files.clear();
  again.pupil.AwaitText("Bienvenue au ch").Key("Esc");
  for (int level = 1; level <= 6; ++level) PassLevel(again.pupil, level);
  ClickDoor(again.pupil, 1, 3);
  again.pupil.AwaitText("Ton score est de: 54%").Wait(2).Key("Enter");
  Outcome second = harness::RunProgram(Portes(), again);
  ExpectCleanEnd(second);
  EXPECT_TRUE(second.Saw("De plus en plus difficile,")) << second.Describe();
  EXPECT_TRUE(second.Saw("et tu as perdu!")) << second.Describe();
  EXPECT_FALSE(second.SawMessage("Exercice")) << second.Describe();
  ExpectResult(second, 2, 100);
}

TEST(PortesRun, PointsShrinkWithEveryRecordedRun) {
  // Three runs recorded: 7 a level; a wrong door at level 2 records 7, one more try.
  Launch run = ZoeWith({"logique", "ZOE"}, 3, 5);
  run.pupil.AwaitText("Bienvenue au ch").Key("Esc");
  PassLevel(run.pupil, 1);
  ClickDoor(run.pupil, 2, 3);
  run.pupil.AwaitText("Ton score est de: 7%").Wait(2).Key("Enter");
  Outcome out = harness::RunProgram(Portes(), run);
  ExpectCleanEnd(out);
  EXPECT_TRUE(out.Saw("Hélas, tu échoues déjà...")) << out.Describe();
  ExpectResult(out, 4, 7);

  // Ten runs recorded: told at every level, and nothing to win.
  Launch tired = ZoeWith({"logique", "ZOE"}, 10, 80);
  const std::string tooMany =
      "Tu as fait trop de fois l'exercice,\rtu ne peux plus gagner de point";
  tired.pupil.AwaitText("Bienvenue au ch").Key("Esc").AwaitDialog(" INFO ").Key("Enter");
  PassLevel(tired.pupil, 1);
  tired.pupil.AwaitDialog(" INFO ").Key("Enter");
  ClickDoor(tired.pupil, 2, 3);
  tired.pupil.AwaitText("Ton score est de: 0%").Wait(2).Key("Enter");
  Outcome worn = harness::RunProgram(Portes(), tired);
  ExpectCleanEnd(worn);
  int told = 0;
  for (const harness::Dialog& d : worn.dialogs) told += d.text == tooMany;
  EXPECT_EQ(told, 2) << worn.Describe();
  ExpectResult(worn, 10, 80);
}

TEST(PortesRun, AWrongDoorAtLevelOneRecordsNothing) {
  Launch run = ZoeWith({"logique", "ZOE"});
  run.pupil.AwaitText("Bienvenue au ch").Key("Esc");
  ClickDoor(run.pupil, 1, 3);
  run.pupil.AwaitText("Ton score est de: 0%").Wait(2).Key("Enter");
  Outcome out = harness::RunProgram(Portes(), run);
  ExpectCleanEnd(out);
  EXPECT_TRUE(out.Saw("Concentre-toi!")) << out.Describe();
  harness::ExpectResults(out, "ZOE", {});
}

TEST(PortesRun, TexteShowsTheIntroductionAgain) {
  Launch run = ZoeWith({"logique", "ZOE"});
  run.pupil.AwaitText("Bienvenue au ch").Key("Esc").AwaitText("Une seule porte dit vrai.");
  run.pupil.Wait(2).Click(340, 470).AwaitNewText("Bienvenue au ch").Key("Esc");
  run.pupil.AwaitNewText("Une seule porte dit vrai.").Key("Alt-Q");
  Outcome out = harness::RunProgram(Portes(), run);
  harness::ExpectCleanRun(out);
}

// A teacher's series beside a copy of the program, with or without its own help.
struct Series {
  TempFolder dir;
  Launch Run(const std::string& name, const std::string& text) {
    std::ofstream(dir / (name + ".dat"), std::ios::binary) << text;
    fs::copy_file(fs::path(QUARMELO_BIN_DIR) / "portes.hlp", dir / "portes.hlp",
                  fs::copy_options::overwrite_existing);
    Launch run = ZoeWith({name, "ZOE"});
    run.programName = dir / "portes";
    return run;
  }
};

TEST(PortesRun, AThreeLevelSeriesEndsAfterItsThirdLevel) {
  Series series;
  Launch run = series.Run("trois", "#1\nUn\n$\na\n$\nb\n#2\nDeux\n$\na\n$\nb\n#1\nTrois\n$\na\n");
  for (int level = 1; level <= 3; ++level) {
    ClickDoor(run.pupil, level == 2 ? 2 : 1, level == 3 ? 1 : 2);
    run.pupil.AwaitNewText("reussi l'étape n° " + std::to_string(level)).Key("Enter");
  }
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(Portes(), run);
  ExpectCleanEnd(out);
  ASSERT_FALSE(out.dialogs.empty());
  EXPECT_EQ(out.dialogs.back().text,
            "Exercice toujours en cours d'acquisition,\rtu n'as que 30 %, (il faut 76%)")
      << out.Describe();
  harness::ExpectResult(out, "ZOE", {"TROIS", "PORTES", 1, 30});
}

TEST(PortesRun, ASeriesThatCannotServeIsToldAndEndsWithNothingAsked) {
  struct Case {
    const char* text;  // nullptr: no file
    const char* message;
  } cases[] = {
      {nullptr, "Fichier de données inaccessible.\rabsente.dat"},
      {"% rien que\n% des commentaires\n", "Fichier de données non valide.\rabsente.dat"},
  };
  for (const Case& c : cases) {
    Series series;
    Launch run = c.text ? series.Run("absente", c.text) : series.Run("autre", "#1\n$\na\n");
    run.params = {"absente", "ZOE"};
    run.pupil.AwaitDialog(" INFO ").Key("Enter");
    Outcome out = harness::RunProgram(Portes(), run);
    ExpectCleanEnd(out);
    EXPECT_TRUE(out.SawMessage(c.message)) << out.Describe();
    EXPECT_FALSE(out.SawDialog("CODE")) << out.Describe();
    harness::ExpectResults(out, "ZOE", {});
  }
}

TEST(PortesRun, TheSeriesOwnHelpWhenPresentElseTheProgramsOwn) {
  for (bool own : {false, true}) {
    Series series;
    Launch run = series.Run("essai", "#1\nQuestion\n$\na\n$\nb\n");
    if (own) std::ofstream(series.dir / "essai.hlp", std::ios::binary) << "Aide de la classe\n#\n";
    run.pupil.AwaitText("Question")
        .Key("F1")
        .AwaitText(own ? "Aide de la classe" : "LE CHATEAU")
        .Key("Esc")
        .Wait(2)
        .Key("Alt-Q");
    SCOPED_TRACE(own ? "the series' help" : "portes.hlp");
    Outcome out = harness::RunProgram(Portes(), run);
    harness::ExpectCleanRun(out);
  }
}

}  // namespace
