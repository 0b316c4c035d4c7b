// Whole runs of a tiny exercise program: pupil codes, registration, recording and quitting.
#include <gtest/gtest.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "platform/backend/headless/headless.h"
#include "platform/cp437.h"
#include "platform/dos/dos.h"
#include "platform/graph/graph.h"
#include "shell/tests/test_program.h"
#include "tests/program_harness.h"
#include "ui/edition.h"
#include "ui/sprite.h"

namespace fs = std::filesystem;
using harness::Launch;
using harness::Outcome;

namespace {

const PupilRecord kZoe{"Martin", "Zoé"_cp, "CM2"};
const std::string kSuccess100 = "Exercice réussi à 100 %";

// The factory keeps its own copy of the points, one value per exercise. With the default 40, 30,
// 30 a faultless run makes 100, "bmb" makes 70 and "mbb" makes 60, and the expected scores below
// rest on these sums.
ApplicationFactory App(std::vector<int16_t> points = {40, 30, 30}) {
  return [points] { return std::make_unique<TestExerciseApp>(points); };
}

// Starts from a pupil who is already registered and named on the command line, so the run goes
// straight to the first exercise with neither the code dialog nor the registration.
Launch WithZoe(std::vector<ScoreRecord> results = {}) {
  Launch run;
  run.params = {"ZOE"};
  run.files["ZOE.sco"] = harness::ScoreFile(kZoe, results);
  return run;
}

// Answers the three exercises ("b" right, "m" wrong) and closes the mastery message.
void Answer(harness::Pupil& pupil, const std::string& answers) {
  // The keys are queued here and played during RunProgram. Each one waits for its own exercise
  // title, so that an answer cannot land on the exercise before it. The closing Enter expects the
  // end message, so the answers must cover the whole run.
  int n = 0;
  for (char c : answers) pupil.AwaitText("Exercice " + std::to_string(++n)).Key(std::string(1, c));
  pupil.AwaitDialog(" INFO ").Key("Enter");
}

}  // namespace

TEST(ExerciseRun, CodeFromTheCommandLineAndAFullRun) {
  Launch run = WithZoe();
  // The switch stands first to show that it is passed over in the search for a code.
  run.params = {"/VGA", "ZOE"};
  Answer(run.pupil, "bbb");
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  EXPECT_FALSE(out.SawDialog("CODE"));
  EXPECT_FALSE(out.SawDialog("Confirmation"));
  // Capitals are applied to plain ASCII letters alone, so the é stays small.
  EXPECT_TRUE(out.Saw("MARTIN ZOé CM2")) << "the pupil's name in the status bar";
  EXPECT_TRUE(out.SawMessage(kSuccess100)) << out.Describe();
  // A result reads set, program, number of tries, score; a first run stores 1 try.
  harness::ExpectResults(out, "ZOE", {{"SERIE1", "TESTEXO", 1, 100}});
}

// The identity stands right of the menu buttons ("Au Sujet" ends at x = 313): 39 characters
// fit whole, a longer one is cut with a visible end.
TEST(ExerciseRun, ALongPupilNameKeepsRightOfTheMenuButtons) {
  struct Case {
    PupilRecord pupil;
    std::string shown;
  } cases[] = {
      {{std::string(20, 'n'), std::string(12, 'p'), "CM2-B"},
       std::string(20, 'N') + " " + std::string(12, 'P') + " CM2-B"},
      {{std::string(20, 'n'), std::string(20, 'p'), "CM2-LEMAIR"},
       std::string(20, 'N') + " " + std::string(15, 'P') + "..."},
  };
  for (const Case& c : cases) {
    Launch run;
    run.params = {"ZOE"};
    run.files["ZOE.sco"] = harness::ScoreFile(c.pupil, {});
    // Leaving before any point is earned asks no question, so the script needs no further key.
    run.pupil.AwaitText("Exercice 1").Key("Alt-X");
    Outcome out = harness::RunProgram(App(), run);
    auto name = std::find_if(out.texts.begin(), out.texts.end(),
                             [&](const harness::TextSeen& t) { return t.text == c.shown; });
    // The check must stop the test here, because the lines below read through the iterator.
    ASSERT_NE(name, out.texts.end()) << c.shown << "\n" << out.Describe();
    EXPECT_GE(name->x, 315) << c.shown;
    // The text is right-aligned to end at x = 627. Both shown strings have 39 characters of 8
    // pixels, 312 in all, so they start at 315, just clear of the buttons.
    EXPECT_EQ(name->x + 8 * int(c.shown.size()), 640 - 13) << c.shown;
  }
}

TEST(ExerciseRun, MasteryMessagesAndTheBetterScoreKept) {
  // Each case pairs a stored result with a run. The number of tries goes up even when the score
  // does not, and the stored score changes only if the new one is higher: 80 then 60 keeps 80, 70
  // then 100 gives 100. At 32767, the top of a 16-bit count, the tries stay put instead of
  // wrapping to a negative number.
  struct Case {
    const char* name;
    std::vector<ScoreRecord> stored;
    std::string answers;
    std::string message;
    ScoreRecord after;
  } cases[] = {
      {"first run of 70",
       {},
       "bmb",
       "Exercice toujours en cours d'acquisition,\rtu n'as que 70 %, (il faut 76%)",
       {"SERIE1", "TESTEXO", 1, 70}},
      {"stored 80, run 60",
       {{"SERIE1", "TESTEXO", 2, 80}},
       "mbb",
       "tu n'as que 60 %",
       {"SERIE1", "TESTEXO", 3, 80}},
      {"stored 60, run 60",
       {{"SERIE1", "TESTEXO", 1, 60}},
       "mbb",
       "tu n'as que 60 %",
       {"SERIE1", "TESTEXO", 2, 60}},
      {"stored 70, run 100",
       {{"SERIE1", "TESTEXO", 4, 70}},
       "bbb",
       kSuccess100,
       {"SERIE1", "TESTEXO", 5, 100}},
      {"tries stop at 32767",
       {{"SERIE1", "TESTEXO", 32767, 90}},
       "bbb",
       kSuccess100,
       {"SERIE1", "TESTEXO", 32767, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Launch run = WithZoe(c.stored);
    Answer(run.pupil, c.answers);
    Outcome out = harness::RunProgram(App(), run);
    // Some cases give just a part of the message, so this is a match on a fragment, not on the
    // whole text.
    EXPECT_TRUE(out.SawMessage(c.message)) << out.Describe();
    harness::ExpectCleanRun(out);
    harness::ExpectResults(out, "ZOE", {c.after});
  }
}

TEST(ExerciseRun, OtherResultsOfTheFileStayPut) {
  // Another program's result first, and one of this program under a key differing in case.
  Launch run = WithZoe({{"CM2", "AIRE", 3, 85}, {"serie1", "TESTEXO", 1, 20}});
  Answer(run.pupil, "bbb");
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  // Keys are compared with their case, so "serie1" keeps its 20 points and its single try, and the
  // new result is added behind the two that were there.
  harness::ExpectResults(
      out, "ZOE",
      {{"CM2", "AIRE", 3, 85}, {"serie1", "TESTEXO", 1, 20}, {"SERIE1", "TESTEXO", 1, 100}});
}

TEST(ExerciseRun, CodeTypedInTheCodeDialog) {
  Launch run = WithZoe();
  // Without parameters no code is known at the start, which makes the dialog open.
  run.params = {};
  run.pupil.AwaitDialog("CODE").Type("ZOE").Key("Enter");
  Answer(run.pupil, "bbb");
  Outcome out = harness::RunProgram(App(), run);
  EXPECT_TRUE(out.SawDialog("CODE"));
  // A code that has a score file goes straight to the exercises, without the registration
  // question.
  EXPECT_FALSE(out.SawDialog("INSCRIPTION")) << out.Describe();
  harness::ExpectCleanRun(out);
  harness::ExpectResults(out, "ZOE", {{"SERIE1", "TESTEXO", 1, 100}});
}

TEST(ExerciseRun, CodeListFillsTheLine) {
  Launch run = WithZoe();
  run.params = {};
  // ABEL sorts before ZOE and so is the first row, the one Enter takes. The result landing in
  // ABEL's file proves that the choice reached the code line.
  run.files["ABEL.sco"] = harness::ScoreFile({"Abel", "Jean", "CE2"}, {});
  // " Lister ", then Enter on the first code (ABEL) closes the list; OK still has to be pressed.
  run.pupil.AwaitDialog("CODE").Key("Alt-L").AwaitDialog("Codes").Key("Enter").Key("Enter");
  Answer(run.pupil, "bbb");
  Outcome out = harness::RunProgram(App(), run);
  EXPECT_TRUE(out.SawDialog("Codes")) << out.Describe();
  harness::ExpectCleanRun(out);
  harness::ExpectResults(out, "ABEL", {{"SERIE1", "TESTEXO", 1, 100}});
}

TEST(ExerciseRun, EmptyCodeListSaysSo) {
  Launch run;
  // With no score file in the folder the list is replaced by a message. Closing it leads back to
  // the code dialog, which Esc then leaves.
  run.pupil.AwaitDialog("CODE").Key("Alt-L").AwaitDialog(" INFO ").Key("Enter").Key("Esc");
  Outcome out = harness::RunProgram(App(), run);
  EXPECT_TRUE(out.SawMessage("Pas de codes déjà enregistrés.")) << out.Describe();
  EXPECT_FALSE(out.SawDialog("Codes"));
}

TEST(ExerciseRun, UnknownCodeIsRegistered) {
  Launch run;
  run.pupil.AwaitDialog("CODE").Type("LEA").Key("Enter");
  run.pupil.AwaitDialog("INSCRIPTION").Key("Enter");  // the question: OUI
  // The "Classe" label shows that the form itself is up and not the question before it, so the
  // typed text cannot go to the wrong dialog.
  run.pupil.AwaitText("Classe").Type("Dupont").Key("Tab").Type("Léa").Key("Tab").Type("CM1");
  run.pupil.Key("Enter");
  Answer(run.pupil, "bbb");
  Outcome out = harness::RunProgram(App(), run);
  EXPECT_TRUE(out.SawMessage("Code LEA inconnu! Inscrire ?")) << out.Describe();
  // The file keeps the name as it was typed; capitals are made for the status bar alone.
  harness::ExpectPupil(out, "LEA", {"Dupont", "Léa"_cp, "CM1"});
  EXPECT_TRUE(out.Saw("DUPONT LéA CM1"));
  harness::ExpectCleanRun(out);
  harness::ExpectResults(out, "LEA", {{"SERIE1", "TESTEXO", 1, 100}});
}

TEST(ExerciseRun, RegistrationNeedsTheThreeFields) {
  Launch run;
  run.pupil.AwaitDialog("CODE").Type("LEA").Key("Enter");
  run.pupil.AwaitDialog("INSCRIPTION").Key("Enter");
  // Enter in the first field already confirms the form, with two fields still empty.
  run.pupil.AwaitText("Classe").Type("Dupont").Key("Enter");
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  // Still open with what was typed: the rest is filled in.
  run.pupil.Key("Tab").Type("Léa").Key("Tab").Type("CM1").Key("Enter");
  Answer(run.pupil, "bbb");
  Outcome out = harness::RunProgram(App(), run);
  EXPECT_TRUE(out.SawMessage("Il faut remplir les 3 rubriques !")) << out.Describe();
  harness::ExpectPupil(out, "LEA", {"Dupont", "Léa"_cp, "CM1"});
}

TEST(ExerciseRun, RefusingOrCancellingTheRegistration) {
  // NON brings back the "CODE" dialog; Esc there ends the program without a file.
  Launch refuse;
  refuse.pupil.AwaitDialog("CODE").Type("LEA").Key("Enter");
  refuse.pupil.AwaitDialog("INSCRIPTION").Key("Esc");
  refuse.pupil.AwaitDialog("CODE").Key("Esc");
  Outcome out = harness::RunProgram(App(), refuse);
  harness::ExpectCleanRun(out);
  std::vector<std::string> titles = out.Titles();
  // One dialog comes before the refusal and one after it, hence two.
  EXPECT_EQ(std::count(titles.begin(), titles.end(), "CODE"), 2) << out.Describe();
  EXPECT_TRUE(out.Files().empty());

  // " Annule " in the registration form ends the program.
  Launch cancel;
  cancel.pupil.AwaitDialog("CODE").Type("LEA").Key("Enter");
  cancel.pupil.AwaitDialog("INSCRIPTION").Key("Enter").AwaitText("Classe").Key("Esc");
  out = harness::RunProgram(App(), cancel);
  harness::ExpectCleanRun(out);
  // Cancelling the form leaves nothing on disk for the code: a score file comes only with a
  // completed registration.
  EXPECT_TRUE(out.Files().empty());
  EXPECT_FALSE(out.Saw("Exercice 1"));
}

TEST(ExerciseRun, EmptyCodeEndsWithoutAQuestion) {
  Launch run;
  run.pupil.AwaitDialog("CODE").Key("Enter");
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  // The exact list of titles shows that an empty code leads neither to the registration nor to a
  // message.
  EXPECT_EQ(out.Titles(), std::vector<std::string>{"CODE"}) << out.Describe();
}

TEST(ExerciseRun, HostileCodesAreRefusedAndCreateNothing) {
  // The codes hold path separators, a blank or accented letters; none of these may appear in a
  // code, since the code becomes the name of a file.
  for (std::string code : {"../x", "a/b", "..\\x", "a b", "é", "zoé", "/tmp/q"}) {
    SCOPED_TRACE(code);
    // mkdtemp writes the final name over the X's, so it needs a writable array and not a literal.
    char tmpl[] = "/tmp/quarmelo-hostile-XXXXXX";
    fs::path root = mkdtemp(tmpl);
    fs::create_directories(root / "cwd" / "a");
    // Score files where the hostile names point: none may be taken, emptied or rewritten.
    const std::string bytes(53, 'A');
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // program starts.
    std::ofstream(root / "x.sco").write(bytes.data(), 53);
    std::ofstream(root / "cwd" / "a" / "b.sco").write(bytes.data(), 53);

    // Typed: refused at once, before the pupil fills a registration form for nothing.
    Launch typed;
    // The program runs one level below root, so that "../x" names the x.sco prepared there and
    // "a/b" the one in the subfolder.
    typed.folder = root / "cwd";
    typed.pupil.AwaitDialog("CODE").Type(code).Key("Enter");
    typed.pupil.AwaitDialog(" INFO ").Key("Enter");
    typed.pupil.AwaitDialog("CODE").Key("Esc");
    Outcome out = harness::RunProgram(App(), typed);
    // The exact sequence shows that no registration question came between the refusal and the
    // second code dialog.
    EXPECT_EQ(out.Titles(), (std::vector<std::string>{"CODE", " INFO ", "CODE"})) << out.Describe();
    EXPECT_TRUE(out.SawMessage("Code " + code + " non valide! Désolé.")) << out.Describe();
    harness::ExpectCleanRun(out);

    // On the command line it is simply not a code.
    Launch given;
    given.folder = root / "cwd";
    given.params = {code};
    given.pupil.AwaitDialog("CODE").Key("Esc");
    Outcome out2 = harness::RunProgram(App(), given);
    EXPECT_TRUE(out2.SawDialog("CODE")) << out2.Describe();

    std::vector<std::string> entries;
    for (auto& e : fs::recursive_directory_iterator(root)) {
      std::string rel = fs::relative(e.path(), root);
      // Entries at the top of root whose names start with a dot are left out of the comparison.
      if (rel[0] != '.') entries.push_back(rel);
    }
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"cwd", "cwd/a", "cwd/a/b.sco", "x.sco"}));
    // A recorded result would add 22 bytes and a truncation would leave fewer, so the size shows
    // either change.
    EXPECT_EQ(fs::file_size(root / "x.sco"), 53u);
    EXPECT_EQ(fs::file_size(root / "cwd" / "a" / "b.sco"), 53u);
    EXPECT_FALSE(fs::exists("/tmp/q.sco"));
    fs::remove_all(root);
  }
}

TEST(ExerciseRun, QuittingEarlyAsksForConfirmation) {
  // After one exercise with points: "Confirmation"; NON goes on with the same counters.
  Launch run = WithZoe();
  run.pupil.AwaitText("Exercice 1").Key("b").AwaitText("Exercice 2").Key("Alt-Q");
  run.pupil.AwaitDialog("Confirmation").Key("Esc");
  // Exercise 2 is still on the screen after the refusal, so its answer needs no new wait for the
  // title.
  run.pupil.Key("b").AwaitText("Exercice 3").Key("b").AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(App(), run);
  EXPECT_TRUE(out.SawMessage("L'exercice n'est pas terminé ! Veux-tu vraiment quitter ?"))
      << out.Describe();
  EXPECT_TRUE(out.SawMessage(kSuccess100)) << out.Describe();
  harness::ExpectCleanRun(out);
  // The refused exit neither lost the first 40 points nor counted as a try: 40 + 30 + 30 gives 100
  // at try 1.
  harness::ExpectResults(out, "ZOE", {{"SERIE1", "TESTEXO", 1, 100}});

  // OUI records what was done.
  Launch yes = WithZoe();
  yes.pupil.AwaitText("Exercice 1").Key("b").AwaitText("Exercice 2").Key("Alt-Q");
  yes.pupil.AwaitDialog("Confirmation").Key("Enter").AwaitDialog(" INFO ").Key("Enter");
  out = harness::RunProgram(App(), yes);
  EXPECT_TRUE(out.SawMessage("tu n'as que 40 %")) << out.Describe();
  harness::ExpectCleanRun(out);
  // The points earned so far are stored as a full try: 40 for the first exercise alone.
  harness::ExpectResults(out, "ZOE", {{"SERIE1", "TESTEXO", 1, 40}});
}

TEST(ExerciseRun, QuittingWithoutPointsRecordsNothing) {
  Launch run = WithZoe();
  // A wrong answer leaves the total at 0, and it is the points, not the exercises done, that
  // decide whether the exit asks a question and records a result.
  run.pupil.AwaitText("Exercice 1").Key("m").AwaitText("Exercice 2").Key("Alt-X");
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  EXPECT_FALSE(out.SawDialog("Confirmation"));
  EXPECT_FALSE(out.SawDialog(" INFO ")) << out.Describe();
  // The file still holds the pupil record alone; one result would make it 75 bytes.
  EXPECT_EQ(out.File("ZOE.sco").size(), 53u);
}

TEST(ExerciseRun, ScoreBoxBeforeAnyRun) {
  Launch run = WithZoe();
  run.pupil.AwaitText("Exercice 1").Key("Alt-R").AwaitDialog(" INFO ").Key("Enter");
  run.pupil.Key("Alt-X");
  Outcome out = harness::RunProgram(App(), run);
  // The number of tries counts the run in progress, so with nothing stored it shows 1 while both
  // scores are 0.
  EXPECT_TRUE(out.SawMessage("Score actuel:      0\rNombre d'essais:   1\rScore Inscrit:     0"))
      << out.Describe();
}

TEST(ExerciseRun, ScoreBoxWithAStoredResult) {
  Launch run = WithZoe({{"SERIE1", "TESTEXO", 4, 85}});
  run.pupil.AwaitText("Exercice 1").Key("b").AwaitText("Exercice 2").Key("Alt-R");
  run.pupil.AwaitDialog(" INFO ").Key("Enter").Key("Alt-Q");
  run.pupil.AwaitDialog("Confirmation").Key("Enter").AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(App(), run);
  // The 4 stored tries plus the current one make 5. The 40 points come from the first exercise,
  // and the stored 85 is shown beside them unchanged.
  EXPECT_TRUE(out.SawMessage("Score actuel:     40\rNombre d'essais:   5\rScore Inscrit:    85"))
      << out.Describe();
}

TEST(ExerciseRun, DamagedScoreFilesSurvive) {
  // A torn last result: read and written on whole results only.
  Launch torn = WithZoe({{"CM2", "AIRE", 3, 85}, {"CM1", "AIRE", 1, 50}});
  // What stays is the pupil record of 53 bytes, the first result of 22 and 9 bytes of the second.
  torn.files["ZOE.sco"].resize(53 + 22 + 9);
  Answer(torn.pupil, "bbb");
  Outcome out = harness::RunProgram(App(), torn);
  // The new result goes where the torn one began, right after the last whole result, so the size
  // is 53 + 44 = 97 and no stray bytes remain between results.
  EXPECT_EQ(out.File("ZOE.sco").size(), 53u + 2 * 22) << out.Describe();
  harness::ExpectCleanRun(out);
  harness::ExpectResults(out, "ZOE", {{"CM2", "AIRE", 3, 85}, {"SERIE1", "TESTEXO", 1, 100}});

  // Shorter than the pupil record: no code on the command line, registration writes it anew.
  Launch shortFile;
  // The code is given, yet a file too short for a pupil record does not count, so the code dialog
  // opens all the same.
  shortFile.params = {"ZOE"};
  shortFile.files["ZOE.sco"] = {5, 'M', 'a'};
  shortFile.pupil.AwaitDialog("CODE").Type("ZOE").Key("Enter");
  shortFile.pupil.AwaitDialog("INSCRIPTION").Key("Enter");
  shortFile.pupil.AwaitText("Classe").Type("Martin").Key("Tab").Type("Zoé").Key("Tab");
  shortFile.pupil.Type("CM2").Key("Enter");
  Answer(shortFile.pupil, "bbb");
  out = harness::RunProgram(App(), shortFile);
  harness::ExpectCleanRun(out);
  harness::ExpectResults(out, "ZOE", {{"SERIE1", "TESTEXO", 1, 100}});
}

TEST(ExerciseRun, AScoreThatCannotBeWrittenIsSaid) {
  Launch run = WithZoe();
  // The file goes away while the pupil works (a cleaned folder, a removed stick).
  run.pupil.AwaitText("Exercice 1").Key("b").AwaitText("Exercice 2");
  // The step runs inside the program's run and in its folder, which is why the bare name works. It
  // comes after exercise 2 is shown, when the pupil has long been read and just the final write
  // still needs the file.
  run.pupil.Then([](harness::Pupil&) { fs::remove("ZOE.sco"); });
  run.pupil.Key("b").AwaitText("Exercice 3").Key("b").AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(App(), run);
  // The failure is added as a further line of the mastery message, so the pupil still learns the
  // score.
  EXPECT_TRUE(out.SawMessage(kSuccess100 + "\rLe score n'a pas pu être enregistré."))
      << out.Describe();
  // Recording does not make a new file in place of the missing one.
  EXPECT_FALSE(out.HasFile("ZOE.sco"));
}

TEST(ExerciseRun, SecondEditionCapsAndSaysEchec) {
  Launch capped = WithZoe();
  capped.edition = 2;
  Answer(capped.pupil, "bbb");
  // The points add up to 130, which this edition cuts to 100 both in the message and in the file.
  Outcome out = harness::RunProgram(App({60, 40, 30}), capped);
  EXPECT_TRUE(out.SawMessage(kSuccess100)) << out.Describe();
  harness::ExpectCleanRun(out);
  harness::ExpectResults(out, "ZOE", {{"SERIE1", "TESTEXO", 1, 100}});

  Launch low = WithZoe();
  low.edition = 2;
  Answer(low.pupil, "mbb");
  out = harness::RunProgram(App({40, 30, 30}), low);
  // The first answer is wrong, so 30 + 30 = 60 stays under the threshold.
  EXPECT_TRUE(out.SawMessage("ECHEC tu n'as que 60 %")) << out.Describe();
  EXPECT_FALSE(out.SawMessage("acquisition"));
}

TEST(ExerciseRun, FirstEditionDoesNotCap) {
  Launch run = WithZoe();
  Answer(run.pupil, "bbb");
  Outcome out = harness::RunProgram(App({60, 40, 30}), run);
  // The same 60 + 40 + 30 is shown and stored as 130 here.
  EXPECT_TRUE(out.SawMessage("Exercice réussi à 130 %")) << out.Describe();
  harness::ExpectCleanRun(out);
  harness::ExpectResults(out, "ZOE", {{"SERIE1", "TESTEXO", 1, 130}});
}

TEST(ExerciseRun, ScoreListPagesByEight) {
  // Rows are compared at their full width with trailing blanks. The text must not exceed 40 bytes,
  // or the unsigned subtraction would wrap.
  auto padded = [](std::string s) { return s + std::string(40 - s.size(), ' '); };
  for (int count : {8, 9}) {
    SCOPED_TRACE(count);
    std::vector<ScoreRecord> results;
    for (int i = 1; i <= count; ++i)
      results.push_back({"S" + std::to_string(i), "AIRE", int16_t(i), int16_t(80 + i)});
    harness::Launch run = WithZoe(results);
    run.pupil.AwaitText("Exercice 1").Key("Alt-I").AwaitDialog("SCORES");
    // PgUp on the first page must do no harm. PgDn then turns the page with nine results and has
    // nowhere to go with eight.
    run.pupil.Key("PgUp").Key("PgDn").Key("Enter").Key("Alt-X");
    Outcome out = harness::RunProgram(App(), run);
    EXPECT_TRUE(out.Saw(padded("Martin Zoé"))) << out.Describe();
    EXPECT_TRUE(out.Saw(padded(" 1 AIRE     S1         1    81%")));
    EXPECT_TRUE(out.Saw(padded(" 8 AIRE     S8         8    88%")));
    // A ninth result is needed for a second page: it shows it alone, then numbers only.
    EXPECT_EQ(out.Saw(padded(" 9 AIRE     S9         9    89%")), count == 9);
    // The second page runs from row 9 to row 16, and a row without a result shows its number
    // alone, so "16" is seen once that page has been drawn.
    EXPECT_EQ(out.Saw(padded("16")), count == 9);
  }
}

TEST(ExerciseRun, AboutBoxShowsOurCharacter) {
  const std::string start = "  Pour Quarmelo\r     testexo\rVersion 1.0\r";
  auto about = [](harness::Launch& run, const std::string& waitFor) {
    run.pupil.AwaitText("Exercice 1").Key("F9").AwaitText(waitFor).Key("Enter").Key("Alt-X");
  };
  harness::Launch run = WithZoe();
  about(run, "Pour Quarmelo");
  Outcome out = harness::RunProgram(App(), run);
  // The box is found by its picture, which also proves that the picture was loaded.
  auto box = std::find_if(out.dialogs.begin(), out.dialogs.end(),
                          [](const harness::Dialog& d) { return d.picture == "quarmelo.xgf"; });
  ASSERT_NE(box, out.dialogs.end()) << out.Describe();
  // rfind with position 0 tests whether the text begins with start, without searching further.
  EXPECT_EQ(box->text.rfind(start, 0), 0u) << box->text;
  // The date of the running program: day/month/year without leading zeros.
  // The date line of the program file (which the harness only names here), then our rights line.
  std::string rest = box->text.substr(start.size());
  EXPECT_EQ(rest, "Date du programme inconnue\rLibre pour l'école et la maison");

  // Without the picture collection beside the program: the same text in a plain message box.
  harness::Launch bare = WithZoe();
  // The picture is looked for beside the program, so a folder that does not exist makes it
  // unavailable.
  bare.programName = "/nonexistent/testexo";
  about(bare, "Pour Quarmelo");
  out = harness::RunProgram(App(), bare);
  EXPECT_TRUE(out.SawMessage(start)) << out.Describe();
  harness::ExpectCleanRun(out);
}

// The owl is drawn with white see-through: nothing inside its eyes may be white, or the screen
// behind shows through its glasses.
TEST(AboutBox, TheOwlsEyesHideWhatLiesBehind) {
  // This test draws straight on the headless screen, with no program run around it.
  platform::SetBackend(std::make_unique<platform::HeadlessBackend>());
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  // The background has a colour of its own, so that a pixel where the sprite is see-through can be
  // told apart once the owl is drawn over it.
  SetFillStyle(SolidFill, Magenta);
  Bar(0, 0, GetMaxX(), GetMaxY());
  SpriteImage owl;
  owl.InitLoad(std::string(QUARMELO_BIN_DIR) + "/quarmelo.xgf", 1);
  ASSERT_TRUE(owl.OK()) << owl.ErrorText();
  owl.Draw(0, 0, 5);
  int behind = 0;
  for (int cx : {37, 59})  // the eyes' centres, 8 pixels of eye round them
    for (int y = 36; y <= 52; ++y)
      for (int x = cx - 8; x <= cx + 8; ++x)
        if ((x - cx) * (x - cx) + (y - 44) * (y - 44) <= 64) behind += GetPixel(x, y) == Magenta;
  EXPECT_EQ(behind, 0);
  CloseGraph();
}

TEST(ExerciseRun, SecondEditionHasNoAboutBox) {
  harness::Launch run = WithZoe();
  run.edition = 2;
  // The score box is opened last on purpose: keys are handled in order, so once it appears the two
  // keys before it have been dealt with and have opened nothing.
  run.pupil.AwaitText("Exercice 1").Key("AltF1").Key("F9").Key("Alt-R").AwaitDialog(" INFO ");
  run.pupil.Key("Enter").Key("Alt-X");
  Outcome out = harness::RunProgram(App(), run);
  EXPECT_FALSE(out.Saw("Au Sujet"));
  EXPECT_FALSE(out.SawMessage("Pour Quarmelo")) << out.Describe();
  EXPECT_EQ(out.Titles(), std::vector<std::string>{" INFO "}) << out.Describe();
}

TEST(ExerciseRun, DataFileNamesTheSet) {
  auto withData = [] {
    // The second argument turns on the use of a data file, which then names the set.
    return std::make_unique<TestExerciseApp>(std::vector<int16_t>{40, 30, 30}, true);
  };
  harness::Launch run = WithZoe();
  run.params = {"cm1", "cm2", "ZOE"};
  Answer(run.pupil, "bbb");
  Outcome out = harness::RunProgram(withData, run);
  // The run works on cm2.tst, not on the "cm1" given first, and the remaining parameter is taken
  // as the code.
  EXPECT_TRUE(out.Saw("Fichier " + std::string(QUARMELO_BIN_DIR) + "/cm2.tst")) << out.Describe();
  harness::ExpectCleanRun(out);
  // The key is the name of the data file in capitals, without its folder or extension; ce1.tst
  // below gives CE1 in the same way.
  harness::ExpectResults(out, "ZOE", {{"CM2", "TESTEXO", 1, 100}});

  // A teacher's set named by its absolute path without the extension: completed, not ignored.
  char tmpl[] = "/tmp/quarmelo-set-XXXXXX";
  const fs::path sets = mkdtemp(tmpl);
  std::ofstream(sets / "ce1.tst") << "x";
  harness::Launch absolute = WithZoe();
  absolute.params = {(sets / "ce1").string(), "ZOE"};
  Answer(absolute.pupil, "bbb");
  out = harness::RunProgram(withData, absolute);
  // The folder goes as soon as the run is over, so a failed check below cannot leave it behind;
  // the checks use the path just as text.
  fs::remove_all(sets);
  EXPECT_FALSE(out.SawDialog("FICHIERS")) << out.Describe();
  EXPECT_TRUE(out.Saw("Fichier " + (sets / "ce1.tst").string())) << out.Describe();
  ExpectResults(out, "ZOE", {{"CE1", "TESTEXO", 1, 100}});

  // Only the code: the file picker opens; cancelling it ends the program before the code.
  harness::Launch picker = WithZoe();
  picker.pupil.AwaitDialog("FICHIERS").Key("Esc");
  out = harness::RunProgram(withData, picker);
  // The data file is settled before the code, so the cancelled picker is the one dialog seen,
  // although ZOE was given.
  EXPECT_EQ(out.Titles(), std::vector<std::string>{"FICHIERS"}) << out.Describe();
  harness::ExpectCleanRun(out);
  EXPECT_EQ(out.File("ZOE.sco").size(), 53u);
}

TEST(ExeDate, DayMonthYearWithoutLeadingZeros) {
  char tmpl[] = "/tmp/quarmelo-exe-XXXXXX";
  fs::path dir = mkdtemp(tmpl);
  fs::path exe = dir / "aire";
  std::ofstream(exe) << "x";
  std::tm when{};
  // tm_year counts from 1900 and tm_mon from 0, so 96 and 2 mean March 1996. Noon leaves room for
  // an hour's shift of summer time without changing the day.
  when.tm_year = 96;
  when.tm_mon = 2;
  when.tm_mday = 5;
  when.tm_hour = 12;
  // Access and modification time are both set, from a local time, which has to match the local
  // date that is expected.
  utimbuf times{std::mktime(&when), std::mktime(&when)};
  ASSERT_EQ(utime(exe.c_str(), &times), 0);
  dos::SetProgramPath(exe.string());
  EXPECT_EQ(ExeDateText(), "5/3/1996");
  // A program file that cannot be read: the line says so and nothing stops.
  dos::SetProgramPath((dir / "gone").string());
  EXPECT_EQ(ExeDateText(), "Date du programme inconnue");
  // The program path is global, so it is cleared for the tests that follow.
  dos::SetProgramPath("");
  fs::remove_all(dir);
}

TEST(ExerciseRun, SecondEditionCodeListScrollsAndCancelsBeside) {
  auto withCodes = [] {
    harness::Launch run;
    run.edition = 2;
    for (char c = 'A'; c <= 'L'; ++c)  // 12 codes: 10 rows and a list to scroll
      run.files[std::string("CODE") + c + ".sco"] =
          harness::ScoreFile({std::string("Eleve") + c, "P", "C"}, {});
    return run;
  };
  // Holding the down triangle (at the window's lower right) moves the selection on.
  harness::Launch held = withCodes();
  held.pupil.AwaitDialog("CODE").Key("Alt-L").AwaitDialog("Codes");
  // The button is held for eight steps so that the scrolling repeats. The first Enter then takes
  // the selected code and the second confirms the code dialog.
  held.pupil.Press(580, 178).Wait(8).Release(580, 178).Key("Enter").Key("Enter");
  held.pupil.AwaitText("Exercice 1").Key("Alt-X");
  Outcome out = harness::RunProgram(App(), held);
  // The status bar names the pupil of the code taken: two lines on at least.
  char taken = 0;
  // The loop recovers the chosen code from the name drawn on the screen. With no match taken stays
  // 0 and the check below fails.
  for (char c = 'A'; c <= 'L'; ++c)
    if (out.Saw(std::string("ELEVE") + c + " P C")) taken = c;
  // How many lines the hold moves depends on the repeat rate, so just a lower bound is checked:
  // from A, two lines on is C.
  EXPECT_GE(taken, 'C') << out.Describe();

  // A left press beside the window cancels it: back in "CODE" with nothing chosen.
  harness::Launch beside = withCodes();
  beside.pupil.AwaitDialog("CODE").Key("Alt-L").AwaitDialog("Codes").Click(100, 100);
  // Enter on a line still empty ends the program, which shows that the cancelled list put no code
  // there.
  beside.pupil.Key("Enter");
  out = harness::RunProgram(App(), beside);
  // "CODE" is listed once because that dialog stayed open under the list.
  EXPECT_EQ(out.Titles(), (std::vector<std::string>{"CODE", "Codes"})) << out.Describe();
  harness::ExpectCleanRun(out);
}

TEST(ExerciseRun, WhichParameterGivesTheCode) {
  struct Case {
    std::vector<std::string> params;
    std::string file;  // the score file that receives the run
  } cases[] = {
      {{"ABEL", "ZOE"}, "ABEL.sco"},  // the first with a score file wins
      {{"/EGA", "nobody", "ZOE"}, "ZOE.sco"},
      {{"ZOEMARTINXYZ"}, "ZOEMARTI.SCO"},  // DOS names files by their first 8 characters
      {{"zoemarti"}, "ZOEMARTI.SCO"},      // found whatever the case
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // All three score files are there in each case, so the choice depends on the parameters alone.
    harness::Launch run;
    run.params = c.params;
    run.files["ZOE.sco"] = harness::ScoreFile(kZoe, {});
    run.files["ABEL.sco"] = harness::ScoreFile({"Abel", "Jean", "CE2"}, {});
    run.files["ZOEMARTI.SCO"] = harness::ScoreFile({"Martin", "Zoe", "CM1"}, {});
    // One right answer gives points, so leaving asks for confirmation and then records a result.
    run.pupil.AwaitText("Exercice 1").Key("b").Key("Alt-X").AwaitDialog("Confirmation");
    run.pupil.Key("Enter").AwaitDialog(" INFO ").Key("Enter");
    Outcome out = harness::RunProgram(App(), run);
    EXPECT_FALSE(out.SawDialog("CODE")) << out.Describe();
    // The pupil record and one result: the run reached the file expected for these parameters.
    EXPECT_EQ(out.File(c.file).size(), 53u + 22) << out.Describe();
    // A code that is too long or in small letters must lead to the existing file and not to a
    // second one beside it.
    EXPECT_EQ(out.Files().size(), 3u) << "no other file made";
  }
}

TEST(ExerciseRun, HelpAndSoundKeys) {
  harness::Launch run = WithZoe();
  run.pupil.AwaitText("Exercice 1").Key("F1").AwaitDialog(" INFO ").Key("Enter");
  // The flag is read while the program runs and written to a file in its folder, where the test
  // can fetch it afterwards. This first write starts the file and the next one appends to it.
  run.pupil.Key("Alt-S").Then([](harness::Pupil&) { std::ofstream("sound.txt") << SoundOn; });
  run.pupil.Key("Alt-S").Then(
      [](harness::Pupil&) { std::ofstream("sound.txt", std::ios::app) << SoundOn; });
  run.pupil.Key("Alt-X");
  Outcome out = harness::RunProgram(App(), run);
  // No help file beside this program: the help viewer says so.
  EXPECT_EQ(out.Titles(), std::vector<std::string>{" INFO "}) << out.Describe();
  std::vector<uint8_t> sound = out.File("sound.txt");
  // Sound is on at the start, so the first Alt-S gives 0 and the second gives 1 again.
  EXPECT_EQ(std::string(sound.begin(), sound.end()), "01");
}

TEST(MasteryText, ThresholdIs76InBothEditions) {
  // 75 and 76 stand on either side of the threshold, and 76 itself counts as a success. In the
  // failure texts the score is padded to two places, hence the double space before 5 and 7.
  struct Case {
    int edition, score;
    std::string text;
  } cases[] = {
      {1, 75, "Exercice toujours en cours d'acquisition,\rtu n'as que 75 %, (il faut 76%)"},
      {1, 76, "Exercice réussi à 76 %"},
      {1, 5, "Exercice toujours en cours d'acquisition,\rtu n'as que  5 %, (il faut 76%)"},
      {2, 75, "ECHEC tu n'as que 75 %"},
      {2, 7, "ECHEC tu n'as que  7 %"},
      {2, 100, "Exercice réussi à 100 %"},
  };
  for (const Case& c : cases) {
    SetEdition(c.edition);
    // The text comes back in CP437, so it is converted before it is compared with the UTF-8
    // literal.
    EXPECT_EQ(cp437::ToUtf8(ExerciseApp::MasteryText(c.score)), c.text);
  }
  // The first edition is put back, since the setting is shared by the tests that follow.
  SetEdition(1);
}

TEST(ExerciseRun, ProgramCommandSixtyEightLeavesTheShellAlone) {
  // Programs' views post 68 for their own use (a checked step) to the application.
  harness::Launch run = WithZoe();
  run.pupil.AwaitText("Exercice 1").Then([](harness::Pupil&) {
    // The command goes in from within the running program, and the flag is noted right after it,
    // before the wait below.
    PostCommand(68, nullptr);
    std::ofstream("sound.txt") << SoundOn;
  });
  // The wait lets the event loop take up the posted command before the flag is read again; an
  // immediate read could miss its effect.
  run.pupil.Wait(2).Then(
      [](harness::Pupil&) { std::ofstream("sound.txt", std::ios::app) << SoundOn; });
  run.pupil.Key("Alt-X");
  Outcome out = harness::RunProgram(App(), run);
  std::vector<uint8_t> sound = out.File("sound.txt");
  // Both readings are 1, so the command did not switch the sound, and the check after this one
  // shows that it opened no dialog either.
  EXPECT_EQ(std::string(sound.begin(), sound.end()), "11") << out.Describe();
  EXPECT_TRUE(out.dialogs.empty()) << out.Describe();
}
