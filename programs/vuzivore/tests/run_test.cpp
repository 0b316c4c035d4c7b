// Whole runs of vuzivore as a pupil plays it: the four movement levels answered from what the
// screen says, the start level chosen from the stored results, and quitting midway.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/vuzivore/elevator.h"
#include "programs/vuzivore/move_exercise.h"
#include "programs/vuzivore/move_levels.h"
#include "programs/vuzivore/row_exercises.h"
#include "programs/vuzivore/vuzivore_app.h"
#include "tests/program_harness.h"

using harness::Launch;
using harness::Outcome;
using harness::Pupil;

namespace {

// Each test builds a Launch holding a pupil's result file and a script of keys, clicks and waits,
// then hands both to RunProgram and inspects the Outcome. The script is only queued while the test
// body runs; the lambdas given to Then execute later, inside the run, and that is where the live
// application can be read. The Play helpers read the question from the drawn texts, work out the
// answer and type it, so they need no knowledge of the random draws. Their order in the script
// must follow the order of the levels.
const PupilRecord kZoe{"Martin", "Zoé"_cp, "CM2"};

ApplicationFactory Vuzivore() {
  return [] { return std::make_unique<VuzivoreApp>(50); };
}

// The parameter ZOE and the file ZOE.sco must keep the same base name. The stored results decide
// how the run opens: with none there is no level dialog and level 1 starts at once.
Launch ZoeWith(const std::vector<ScoreRecord>& results) {
  Launch run;
  run.programName = "vuzivore";
  run.params = {"ZOE"};
  run.files["ZOE.sco"] = harness::ScoreFile(kZoe, results);
  return run;
}

// The cast is unchecked and needs a running application, so call this only from inside a Then
// step.
VuzivoreApp& App() {
  return *static_cast<VuzivoreApp*>(TheApplication);
}

bool StartsWith(const std::string& s, const std::string& p) {
  return s.rfind(p, 0) == 0;
}

// The last texts drawn that start with one of the prefixes, oldest first.
std::vector<std::string> LastWith(const std::vector<std::string>& texts,
                                  const std::vector<std::string>& prefixes, size_t count) {
  std::vector<std::string> found;
  // Walking backwards finds the newest texts first, so those of earlier exercises are left out
  // once enough are found. The result may be shorter than asked, and callers check its size before
  // indexing.
  for (auto it = texts.rbegin(); it != texts.rend() && found.size() < count; ++it)
    for (const std::string& p : prefixes)
      if (StartsWith(*it, p)) {
        // Inserting at the front restores drawing order; the break keeps a text that matches two
        // prefixes from being counted twice.
        found.insert(found.begin(), *it);
        break;
      }
  return found;
}

// The size is the number after the last space and the direction comes from the prefix: "Il descend
// de 6" gives -6.
int MoveOf(const std::string& text) {
  const bool up = StartsWith(text, "Il monte de ");
  return (up ? 1 : -1) * std::atoi(text.substr(text.rfind(' ') + 1).c_str());
}

// The screen points of the answer widgets: a box's radio buttons and digit cell (clicks 6
// ticks apart, never a double click).
struct BoxAt {
  int y;  // the box's top on screen
};
void AnswerBox(Pupil& p, BoxAt box, int value) {
  // The upper button means up and the lower one down. Zero would be taken as down, but the draws
  // exclude a zero move or sum. The direction lives in the button, so only the absolute value is
  // typed.
  p.Click(359, box.y + (value > 0 ? 23 : 46)).Wait(6).Click(477, box.y + 35).Wait(6);
  p.Type(std::to_string(std::abs(value)));
}

// Every exercise starts with the Mirobal at I.
void ExpectAtI() {
  // Floors are 20 pixels apart with A at 56, so I, eight floors lower, is at 56 + 160 = 216. An
  // ASSERT here leaves only this helper; the calling step goes on.
  LetterButton* pressed = App().Elevator->PressedLetter();
  ASSERT_NE(pressed, nullptr);
  EXPECT_EQ(pressed->Letter, 'I');
  EXPECT_EQ(App().Elevator->Character->PictureY, 216);
}

// Only the title is awaited, not the verdict's text. That the answers were right shows in the
// scores compared at the end of a test.
void RightVerdict(Pupil& p) {
  p.AwaitDialog(" INFO ").Key("Enter");
}

void PlayLevel1(Pupil& pupil) {
  // Waiting for a new text matters because the same sentence was already drawn by the previous
  // exercise, whose moves must not be read again.
  pupil.AwaitNewText("Il arrive à la lettre:").Then([](Pupil& p) {
    ExpectAtI();
    std::vector<std::string> moves = LastWith(p.TextsDrawn(), {"Il monte", "Il descend"}, 2);
    if (moves.size() != 2) return;
    const int m1 = MoveOf(moves[0]), m2 = MoveOf(moves[1]);
    // Going up moves towards A, so moves are subtracted from the letter: up 4 then down 6 gives
    // 'I' - 4 + 6, which is K.
    p.Type(std::string(1, char('I' - m1 - m2)));
    AnswerBox(p, {208}, m1 + m2);
    p.Key("Enter");
  });
  RightVerdict(pupil);
}

void PlayLevel2(Pupil& pupil) {
  pupil.AwaitNewText("Pour aller de I à ").Then([](Pupil& p) {
    ExpectAtI();
    std::vector<std::string> c = LastWith(p.TextsDrawn(), {"Pour aller de "}, 2);
    if (c.size() != 2) return;
    // Each sentence ends with its target letter. With E then K, the first move is 'I' - 'E' = 4,
    // the second 'E' - 'K' = -6 and the sum -2. The three boxes, 70 pixels apart, take them in
    // that order.
    const char l1 = c[0].back(), l2 = c[1].back();
    const int m1 = 'I' - l1, m2 = l1 - l2;
    AnswerBox(p, {105}, m1);
    AnswerBox(p, {175}, m2);
    AnswerBox(p, {245}, m1 + m2);
    p.Key("Enter");
  });
  RightVerdict(pupil);
}

void PlayLevel3(Pupil& pupil) {
  pupil.AwaitNewText("Traduis ses déplacements par").Then([](Pupil& p) {
    ExpectAtI();
    std::vector<std::string> c =
        LastWith(p.TextsDrawn(), {"Il rejoint la lettre ", "puis la lettre "}, 2);
    if (c.size() != 2) return;
    const char l1 = c[0].back(), l2 = c[1].back();
    const int m1 = 'I' - l1, m2 = l1 - l2;
    // to_string writes a minus but no plus, so the plus is added for a positive second move. Moves
    // 4 and -6 give "4-6=-2", and -3 and 5 give "-3+5=2".
    p.Type(std::to_string(m1) + (m2 > 0 ? "+" : "") + std::to_string(m2) + "=" +
           std::to_string(m1 + m2));
    p.Key("Enter");
  });
  RightVerdict(pupil);
}

void PlayLevel4(Pupil& pupil) {
  pupil.AwaitNewText("Ce que tu dois calculer est: ").Then([](Pupil& p) {
    ExpectAtI();
    std::vector<std::string> c = LastWith(p.TextsDrawn(), {"Ce que tu dois calculer est: "}, 1);
    if (c.size() != 1) return;
    // The prefix is 29 characters long, so what remains is the bare sum. If the wording changes,
    // this number must change with it.
    const std::string sum = c[0].substr(29);
    const int m1 = std::atoi(sum.c_str());
    // atoi stops at the second sign, so the first move reads itself. The search for the second
    // starts at index 1 to skip a leading minus: "-2-3" gives -2, then -3.
    const int m2 = std::atoi(sum.substr(sum.find_first_of("+-", 1)).c_str());
    // A positive product means that both moves have the same sign, which selects the upper
    // operation button; below, a positive sum selects the upper sign button.
    p.Click(210, m1 * m2 > 0 ? 198 : 221).Wait(6);
    p.Click(210, m1 + m2 > 0 ? 268 : 291).Wait(6);
    p.Click(400, 337).Wait(6).Type(std::to_string(m1 + m2)).Key("Enter");
  });
  RightVerdict(pupil);
}

// The row being asked: the last text drawn that ends with "=".
std::string CurrentRow(const Pupil& p) {
  std::vector<std::string> texts = p.TextsDrawn();
  // A solved row has its answer after the equals sign, so it does not end with one. The newest
  // text that does is therefore the open question, even with solved rows on screen.
  for (auto it = texts.rbegin(); it != texts.rend(); ++it)
    if (!it->empty() && it->back() == '=') return *it;
  return "";
}

// The answer a pupil writes for a row of level 5, 6 or 7.
std::string RowAnswer(int level, const std::string& row) {
  // Skips the padding in front of the row; the offsets below count from the first real character.
  const size_t at = row.find_first_not_of(' ');
  if (level == 5) {
    const int m1 = std::atoi(row.c_str() + at);
    // Starting one past the first character skips the sign of the first term: in "-3+5=" the
    // search finds the plus, and the answer is 2.
    const int m2 = std::atoi(row.c_str() + row.find_first_of("+-", at + 1));
    return std::to_string(m1 + m2);
  }
  // "(+5)-(-3)="
  const size_t close = row.find(')');
  const int m1 = std::atoi(row.c_str() + at + 1);
  // A minus between the brackets flips the second term. In (+5)-(-3)= the sign follows the closing
  // bracket and the number starts three characters after it, so -3 becomes 3. Level 7 then answers
  // 8 and level 6 answers 5+3.
  const int m2 = (row[close + 1] == '-' ? -1 : 1) * std::atoi(row.c_str() + close + 3);
  if (level == 7) return std::to_string(m1 + m2);
  return std::to_string(m1) + (m2 > 0 ? "+" : "") + std::to_string(m2);
}

// These openings are used as the cue that a row is ready. Any level other than 5 or 6 gets the
// text of level 7.
const char* LevelInstruction(int level) {
  return level == 5   ? "Calcule les expressions"
         : level == 6 ? "Conserve l'ordre des termes"
                      : "Calcule directement les expressions";
}

void PlayRow(Pupil& pupil, int level) {
  // The level is captured by value because the step runs long after this function has returned.
  // The row is read inside the step for the same reason: it is not drawn yet when the script is
  // written.
  pupil.AwaitNewText(LevelInstruction(level)).Then([level](Pupil& p) {
    ExpectAtI();
    p.Type(RowAnswer(level, CurrentRow(p))).Key("Enter");
  });
  RightVerdict(pupil);
}

// Belongs after the last verdict of a level, since it expects the next dialog to be the 100 %
// message. Enter closes it so that the next level can start.
void ExpectMastered(Pupil& pupil) {
  pupil.AwaitDialog(" INFO ").Then([](Pupil& p) {
    std::vector<harness::Dialog> open = p.OpenDialogs();
    ASSERT_FALSE(open.empty());
    EXPECT_EQ(open.back().text, "Exercice réussi à 100 %");
  });
  pupil.Key("Enter");
}

TEST(VuzivoreRun, TheFourMovementLevelsAnsweredFromTheScreenAreEachRecorded) {
  Launch run = ZoeWith({});
  void (*levels[])(Pupil&) = {PlayLevel1, PlayLevel2, PlayLevel3, PlayLevel4};
  for (auto play : levels) {
    // Five exercises make up a movement level, each worth 20 of the 100 points.
    for (int e = 0; e < 5; ++e) play(run.pupil);
    run.pupil.AwaitDialog(" INFO ").Then([](Pupil& p) {
      std::vector<harness::Dialog> open = p.OpenDialogs();
      ASSERT_FALSE(open.empty());
      EXPECT_EQ(open.back().text, "Exercice réussi à 100 %");
    });
    run.pupil.Key("Enter");
  }
  // Leaving level 5 before answering anything brings no confirmation and records nothing for Test
  // 1, so only four results are expected below.
  run.pupil.AwaitText("n°5 Test 1").Key("Alt-X");
  Outcome out = harness::RunProgram(Vuzivore(), run);
  harness::ExpectCleanRun(out);
  EXPECT_FALSE(out.SawDialog("Choix du niveau"));
  EXPECT_FALSE(out.SawDialog("Confirmation"));
  EXPECT_TRUE(out.Saw("n°1 Lettre"));
  EXPECT_TRUE(out.Saw("n°4 Résumé"));
  // The names are compared as stored, in code page 437, where \x82 is é. Each level counts one
  // try.
  harness::ExpectResults(out, "ZOE",
                         {{"Lettre", "VUZIVORE", 1, 100},
                          {"Valeur", "VUZIVORE", 1, 100},
                          {"Egalit\x82", "VUZIVORE", 1, 100},
                          {"R\x82sum\x82", "VUZIVORE", 1, 100}});
}

// The radio button of level i in a dialog offering n levels, on screen.
void ChooseLevel(Pupil& p, int i, int n) {
  // The dialog is n + 5 lines of 16 pixels, centred on the screen height. For level 6 of 7 the top
  // is (479 - 192) / 2 = 143, and the click lands at 143 + 112 = 255. The level i counts from 1.
  const int top = (479 - (n + 5) * 16) / 2;
  p.Click(174, top + 16 * (i + 1)).Wait(6).Key("Enter");
}

ScoreRecord Stored(const char* name, int16_t score) {
  return {name, "VUZIVORE", 1, score};
}

TEST(VuzivoreStart, PassedLevelsUpToTheFirstBelow75AreOffered) {
  // A score of exactly 75 passes. Egalité at 60 does not, but as the first level below the mark it
  // is still offered, which makes three choices and no level 4.
  Launch run = ZoeWith({Stored("Lettre", 80), Stored("Valeur", 75), Stored("Egalit\x82", 60)});
  run.pupil.AwaitDialog("Choix du niveau");
  ChooseLevel(run.pupil, 3, 3);
  run.pupil.AwaitText("n°3 Egalité").Then([](Pupil&) {
    // Starting at level 3 counts the two skipped levels as done, five exercises each.
    EXPECT_EQ(App().ExercisesDone, 10);
    EXPECT_EQ(App().RunRecord.ExerciseName, "Egalit\x82");
  });
  run.pupil.Key("Alt-X");
  Outcome out = harness::RunProgram(Vuzivore(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.Saw("Niveau 3: De combien?"));
  EXPECT_FALSE(out.Saw("Niveau 4"));
}

TEST(VuzivoreStart, Lettre74StartsAtLevel1WithoutADialog) {
  Launch run = ZoeWith({Stored("Lettre", 74)});
  // Two right answers out of five give the 40 % named in the closing message.
  for (int e = 0; e < 2; ++e) PlayLevel1(run.pupil);
  run.pupil.AwaitNewText("Il arrive à la lettre:").Key("Alt-X").AwaitDialog("Confirmation");
  // Esc cancels the first request and the run goes on. The second one is awaited as new text so
  // that the dialog just closed cannot satisfy the wait.
  run.pupil.Key("Esc").Wait(4).Key("Alt-X").AwaitNewText("Confirmation");
  run.pupil.AwaitDialog("Confirmation").Key("Enter").AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(Vuzivore(), run);
  harness::ExpectCleanRun(out);
  EXPECT_FALSE(out.SawDialog("Choix du niveau"));
  EXPECT_TRUE(out.SawMessage("tu n'as que 40 %")) << out.Describe();
  // The try is counted, but the stored 74 stays because 40 is lower.
  harness::ExpectResults(out, "ZOE", {{"Lettre", "VUZIVORE", 2, 74}});
}

TEST(VuzivoreStart, AllPassedOffersSevenAndLevel6IsKeyedParenthe) {
  Launch run = ZoeWith({Stored("Lettre", 75), Stored("Valeur", 90), Stored("Egalit\x82", 100),
                        Stored("R\x82sum\x82", 80), Stored("Test 1", 75), Stored("Parenth\x8a", 75),
                        Stored("Test 2", 99)});
  run.pupil.AwaitDialog("Choix du niveau");
  ChooseLevel(run.pupil, 6, 7);
  run.pupil.AwaitText("n°6 Simplifie").Then([](Pupil&) {
    // Four levels of five exercises and one of ten rows come before level 6: 20 + 10 = 30. The
    // running score starts at 0 whatever result is stored.
    EXPECT_EQ(App().ExercisesDone, 30);
    EXPECT_EQ(App().RunRecord.ExerciseName, "Parenth\x8a");
    EXPECT_EQ(App().RunRecord.Score, 0);
  });
  run.pupil.Key("Alt-X");
  Outcome out = harness::RunProgram(Vuzivore(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.Saw("Niveau 7: Test 2"));
  EXPECT_FALSE(out.SawDialog("Confirmation"));
}

TEST(VuzivoreStart, OkWithoutALevelKeepsTheDialogAndEscStartsLevel1) {
  Launch run = ZoeWith({Stored("Lettre", 80)});
  // Enter with no level chosen brings a message and leaves the choice dialog open, so Esc still
  // reaches it. Esc then starts level 1 although level 2 was on offer.
  run.pupil.AwaitDialog("Choix du niveau").Key("Enter");
  run.pupil.AwaitDialog(" INFO ").Key("Enter").Wait(4).Key("Esc");
  run.pupil.AwaitText("n°1 Lettre").Key("Alt-X");
  Outcome out = harness::RunProgram(Vuzivore(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("Il faut remplir une rubriques !"));
}

TEST(VuzivoreRun, FourWrongChecksAtLevel2EndTheExerciseWithNothing) {
  Launch run = ZoeWith({Stored("Lettre", 80)});
  run.pupil.AwaitDialog("Choix du niveau");
  ChooseLevel(run.pupil, 2, 2);
  run.pupil.AwaitText("Pour aller de I à ");
  // An exercise at this level is worth 20 points and a wrong check costs 5. Pressing Enter on
  // empty fields counts as one.
  for (int16_t left : {15, 10, 5}) {
    run.pupil.Key("Enter").AwaitDialog(" INFO ").Then([left](Pupil&) {
      auto* ex = static_cast<MoveExercise*>(App().CurrentExercise);
      EXPECT_EQ(ex->Points, left);
    });
    run.pupil.Key("Enter").Wait(4);
  }
  // The fourth check shows its own message first; the summary follows in a second dialog, which is
  // why two are awaited.
  run.pupil.Key("Enter").AwaitDialog(" INFO ").Key("Enter");  // the fourth: no points left
  run.pupil.AwaitDialog(" INFO ").Then([](Pupil& p) {
    auto* ex = static_cast<MoveExercise*>(App().CurrentExercise);
    EXPECT_EQ(ex->Points, 0);
    std::vector<harness::Dialog> open = p.OpenDialogs();
    ASSERT_FALSE(open.empty());
    EXPECT_EQ(open.back().text,
              "trop d'erreurs passons au suivant\r" + cp437::ToUtf8(ex->SummaryText()));
  });
  run.pupil.Key("Enter").AwaitNewText("Pour aller de I à ").Then([](Pupil&) {
    // Five exercises of the skipped level 1 plus this failed one: a failed exercise counts as done
    // but adds no points.
    EXPECT_EQ(App().ExercisesDone, 6);
    EXPECT_EQ(App().RunRecord.Score, 0);
  });
  run.pupil.Key("Alt-X");
  Outcome out = harness::RunProgram(Vuzivore(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("les champs ne sont pas tous remplis"));
}

TEST(VuzivoreElevator, LettersAndKeysMoveTheMirobalAndHideRestoresTheCable) {
  Launch run = ZoeWith({});
  run.pupil.AwaitText("Il arrive à la lettre:").Then([](Pupil&) {
    ElevatorPanel& e = *App().Elevator;
    ASSERT_NE(e.PressedLetter(), nullptr);
    EXPECT_EQ(e.PressedLetter()->Letter, 'I');
    EXPECT_EQ(e.Character->PictureY, 216);
  });
  // One floor down adds 20 to the picture's position, from 216 to 236, and the pressed letter
  // follows.
  run.pupil.Key("Down").Wait(4).Then([](Pupil&) {
    ElevatorPanel& e = *App().Elevator;
    EXPECT_EQ(e.PressedLetter()->Letter, 'J');
    EXPECT_EQ(e.Character->PictureY, 236);
    EXPECT_EQ(GetPixel(61, 20 * 9 + 57), LightBlue) << "I, the start floor";
    EXPECT_EQ(GetPixel(61, 20 * 10 + 57), Magenta);
  });
  // A letter typed while the elevator has the focus reaches the exercise's field, in upper
  // case; letters after Q are refused.
  run.pupil.Type("zk").Wait(4).Then([](Pupil&) {
    auto* ex = dynamic_cast<ArrivalLetterExercise*>(App().CurrentExercise);
    ASSERT_NE(ex, nullptr);
    EXPECT_EQ(ex->Letter->Text, "K");
    EXPECT_EQ(App().Elevator->PressedLetter()->Letter, 'J') << "the elevator took no letter";
  });
  run.pupil.Click(65, 20 * 10 + 62).Wait(6).Then([](Pupil&) {
    EXPECT_EQ(App().Elevator->PressedLetter()->Letter, 'J') << "the pressed one stays";
  });
  // After the click on A, the Up key has no floor to go to, and the Mirobal stays at the top
  // position, 56.
  run.pupil.Click(65, 20 * 1 + 62).Wait(6).Key("Up").Wait(4).Then([](Pupil&) {
    ElevatorPanel& e = *App().Elevator;
    EXPECT_EQ(e.PressedLetter()->Letter, 'A');
    EXPECT_EQ(e.Character->PictureY, 56);
    // Hiding must put back what the picture covered: the cable's five columns are red down to y
    // 244 and black from 245 on. Checking the whole height also catches leftovers from the floors
    // visited earlier.
    e.Character->Hide();
    for (int y = 60; y < 480; ++y)
      for (int x = 103; x <= 107; ++x)
        ASSERT_EQ(GetPixel(x, y), y < 245 ? Red : Black) << x << "," << y;
  });
  run.pupil.Key("Alt-X");
  Outcome out = harness::RunProgram(Vuzivore(), run);
  harness::ExpectCleanRun(out);
}

}  // namespace

namespace {

TEST(VuzivoreRun, TheWholeCourseAnsweredFromTheScreenRecordsTheSevenLevels) {
  Launch run = ZoeWith({});
  void (*levels[])(Pupil&) = {PlayLevel1, PlayLevel2, PlayLevel3, PlayLevel4};
  for (auto play : levels) {
    for (int e = 0; e < 5; ++e) play(run.pupil);
    ExpectMastered(run.pupil);
  }
  // Row levels have ten exercises instead of five, each worth 10 points.
  for (int level = 5; level <= 7; ++level) {
    for (int e = 0; e < 10; ++e) PlayRow(run.pupil, level);
    ExpectMastered(run.pupil);
  }
  // The script has no Alt-X: after the message for level 7 the program is expected to end by
  // itself.
  Outcome out = harness::RunProgram(Vuzivore(), run);
  harness::ExpectCleanRun(out);
  EXPECT_FALSE(out.SawDialog("Confirmation"));
  // Row 9 of each row level at y 330 in the window: its question, then its solution.
  int lastRows = 0;
  // Row 9 stands at 33 * 10 = 330 in a window whose top is at 20. Each of the three row levels
  // draws it twice, as question and as solution, which makes 6.
  for (const harness::TextSeen& t : out.texts)
    if (t.size == 2 && t.y == 20 + 330 && t.text.find('=') != std::string::npos) ++lastRows;
  EXPECT_EQ(lastRows, 6);
  harness::ExpectResults(out, "ZOE",
                         {{"Lettre", "VUZIVORE", 1, 100},
                          {"Valeur", "VUZIVORE", 1, 100},
                          {"Egalit\x82", "VUZIVORE", 1, 100},
                          {"R\x82sum\x82", "VUZIVORE", 1, 100},
                          {"Test 1", "VUZIVORE", 1, 100},
                          {"Parenth\x8a", "VUZIVORE", 1, 100},
                          {"Test 2", "VUZIVORE", 1, 100}});
}

// The results stand in course order, which AtLevel relies on when it cuts the list short.
std::vector<ScoreRecord> AllPassed(int16_t test2) {
  return {Stored("Lettre", 100),       Stored("Valeur", 100), Stored("Egalit\x82", 100),
          Stored("R\x82sum\x82", 100), Stored("Test 1", 100), Stored("Parenth\x8a", 100),
          Stored("Test 2", test2)};
}

TEST(VuzivoreRun, ASecondRunAtLevel7RecordsTest2WithTwoTries) {
  Launch run = ZoeWith(AllPassed(100));
  run.pupil.AwaitDialog("Choix du niveau");
  ChooseLevel(run.pupil, 7, 7);
  for (int e = 0; e < 10; ++e) PlayRow(run.pupil, 7);
  ExpectMastered(run.pupil);
  Outcome out = harness::RunProgram(Vuzivore(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.Saw("n°7 Test 2"));
  std::vector<ScoreRecord> expected = AllPassed(100);
  // Only the replayed level gains a try; its score is already 100 and the other results stay as
  // they were.
  expected.back().Tries = 2;
  harness::ExpectResults(out, "ZOE", expected);
}

TEST(VuzivoreRun, QuittingAfterTwoRowsOfLevel5RecordsOnlyTest1) {
  Launch run = ZoeWith({Stored("Lettre", 75), Stored("Valeur", 75), Stored("Egalit\x82", 75),
                        Stored("R\x82sum\x82", 75)});
  run.pupil.AwaitDialog("Choix du niveau");
  ChooseLevel(run.pupil, 5, 5);
  for (int e = 0; e < 2; ++e) PlayRow(run.pupil, 5);
  run.pupil.AwaitNewText(LevelInstruction(5)).Then([](Pupil&) {
    // The four skipped levels count 20 exercises, and the two rows answered make 22.
    EXPECT_EQ(App().ExercisesDone, 22);
  });
  run.pupil.Key("Alt-X").AwaitDialog("Confirmation").Key("Enter");
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(Vuzivore(), run);
  harness::ExpectCleanRun(out);
  // Two rows of ten are right, so Test 1 gets 20. The levels skipped through the dialog keep their
  // score and their single try.
  harness::ExpectResults(out, "ZOE",
                         {{"Lettre", "VUZIVORE", 1, 75},
                          {"Valeur", "VUZIVORE", 1, 75},
                          {"Egalit\x82", "VUZIVORE", 1, 75},
                          {"R\x82sum\x82", "VUZIVORE", 1, 75},
                          {"Test 1", "VUZIVORE", 1, 20}});
}

}  // namespace

namespace {

// Row r's text at y 33 (r + 1) on screen, the window at (200, 20): row 0 clears the window,
// the solved rows stay above the current one.
TEST(VuzivoreRun, SolvedRowsStayAboveTheCurrentRow) {
  Launch run = ZoeWith({Stored("Lettre", 75), Stored("Valeur", 75), Stored("Egalit\x82", 75),
                        Stored("R\x82sum\x82", 75)});
  run.pupil.AwaitDialog("Choix du niveau");
  ChooseLevel(run.pupil, 5, 5);
  for (int e = 0; e < 3; ++e) PlayRow(run.pupil, 5);
  run.pupil.AwaitNewText(LevelInstruction(5)).Then([](Pupil&) {
    // The window is grey where nothing is written, also beside the solved rows.
    EXPECT_EQ(GetPixel(200 + 290, 20 + 33), LightGray);
    EXPECT_EQ(GetPixel(200 + 290, 20 + 4 * 33 + 20), LightGray);
  });
  run.pupil.Key("Alt-X").AwaitDialog("Confirmation").Key("Enter");
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(Vuzivore(), run);
  harness::ExpectCleanRun(out);
  std::vector<harness::TextSeen> rows;
  // Size 2 together with an equals sign picks out the rows and leaves the instruction lines, drawn
  // at size 1, aside.
  for (const harness::TextSeen& t : out.texts)
    if (t.size == 2 && t.text.find('=') != std::string::npos) rows.push_back(t);
  ASSERT_EQ(rows.size(), 7u);  // four questions, three solutions
  // Questions and solutions alternate in drawing order, so row r has its question at 2r and its
  // solution at 2r + 1; the unanswered fourth question is last, at index 6. A solution repeats its
  // question's text and position, with the answer after a space.
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(rows[size_t(2 * r)].y, 20 + 33 * (r + 1));
    EXPECT_EQ(rows[size_t(2 * r + 1)].text,
              rows[size_t(2 * r)].text + " " + RowAnswer(5, rows[size_t(2 * r)].text));
    EXPECT_EQ(rows[size_t(2 * r + 1)].y, rows[size_t(2 * r)].y);
  }
  EXPECT_EQ(rows[6].y, 20 + 33 * 4);
}

}  // namespace

namespace {

Launch AtLevel(int level) {
  std::vector<ScoreRecord> passed = AllPassed(100);
  // Keeping the results before the wanted level makes it the last one offered: for level 5, four
  // passed results give five choices. The level must be at least 2, since with no result the
  // dialog does not open.
  passed.resize(size_t(level - 1));
  Launch run = ZoeWith(passed);
  run.pupil.AwaitDialog("Choix du niveau");
  ChooseLevel(run.pupil, level, level);
  return run;
}

TEST(VuzivoreRun, F1AtLevel6ShowsTheCourseBesideMirolette) {
  Launch run = AtLevel(6);
  run.pupil.AwaitText(LevelInstruction(6)).Key("F1").AwaitDialog("").Then([](Pupil& p) {
    std::vector<harness::Dialog> open = p.OpenDialogs();
    ASSERT_FALSE(open.empty());
    // F1 on this level opens the course box with its picture; the check for "Aide" further down
    // makes sure that the general help does not open as well.
    EXPECT_EQ(open.back().picture, "mirolett.xgf");
    EXPECT_EQ(open.back().text,
              "Exemples \rde simplification\r+(+2)= 2\r-(-2)= 2\r+(-2)=-2\r-(+2)=-2");
  });
  run.pupil.Key("Enter").Wait(4).Key("Alt-X").AwaitDialog("Confirmation").Key("Enter");
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(Vuzivore(), run);
  harness::ExpectCleanRun(out);
  EXPECT_FALSE(out.SawDialog("Aide"));
}

// Each wrong check costs 3 of the 10 points; the fourth shows the solved row, then the summary.
TEST(VuzivoreRun, FourWrongChecksAtLevel6ShowTheSolvedRowThenTheSummary) {
  Launch run = AtLevel(6);
  run.pupil.AwaitText(LevelInstruction(6));
  for (int16_t left : {7, 4, 1}) {
    run.pupil.Type("0").Key("Enter").AwaitDialog(" INFO ").Then([left](Pupil& p) {
      EXPECT_EQ(static_cast<MoveExercise*>(App().CurrentExercise)->Points, left);
      EXPECT_EQ(p.OpenDialogs().back().text, "il ne faut pas calculer mais simplifier");
    });
    // Backspace removes the refused 0, so the next round types a single 0 again and meets the same
    // message.
    run.pupil.Key("Enter").Wait(4).Key("Backspace");
  }
  run.pupil.Type("0").Key("Enter").AwaitDialog(" INFO ").Key("Enter");
  run.pupil.AwaitDialog(" INFO ").Then([](Pupil& p) {
    auto* ex = static_cast<RowExercise*>(App().CurrentExercise);
    // The fourth check takes 3 from the last point, so the total may fall below zero; the test
    // accepts that instead of asking for exactly 0.
    EXPECT_LE(ex->Points, 0);
    // The solved row is on screen under the verdict.
    std::vector<std::string> texts = p.TextsDrawn();
    // The solution must be among the texts already drawn while the summary is open, which shows
    // that the row is completed before the dialog appears.
    EXPECT_NE(std::find(texts.begin(), texts.end(), cp437::ToUtf8(ex->Solution())), texts.end());
    EXPECT_EQ(p.OpenDialogs().back().text, "trop d'erreurs passons au suivant\rLe bilan est donc " +
                                               cp437::ToUtf8(ex->Solution()));
  });
  run.pupil.Key("Enter").AwaitNewText(LevelInstruction(6)).Then([](Pupil&) {
    // Thirty exercises come before level 6, and the failed row is counted as the next one.
    EXPECT_EQ(App().ExercisesDone, 31);
    EXPECT_EQ(App().RunRecord.Score, 0);
  });
  run.pupil.Key("Alt-X").AwaitDialog("Confirmation").Key("Enter");
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(Vuzivore(), run);
  harness::ExpectCleanRun(out);
}

TEST(VuzivoreRun, ThreeWrongChecksThenARightOneAtLevel5Report1) {
  Launch run = AtLevel(5);
  run.pupil.AwaitText(LevelInstruction(5));
  // An empty answer counts as a wrong check. Three of them cost 9 of the 10 points, so the right
  // answer that follows earns the 1 left.
  for (int i = 0; i < 3; ++i) run.pupil.Key("Enter").AwaitDialog(" INFO ").Key("Enter").Wait(4);
  // The same row is still being asked, so there is no new text to wait for; the step reads the row
  // straight from the screen.
  run.pupil.Then([](Pupil& p) { p.Type(RowAnswer(5, CurrentRow(p))).Key("Enter"); });
  RightVerdict(run.pupil);
  run.pupil.AwaitNewText(LevelInstruction(5)).Then([](Pupil&) {
    EXPECT_EQ(App().RunRecord.Score, 1);
  });
  run.pupil.Key("Alt-X").AwaitDialog("Confirmation").Key("Enter");
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(Vuzivore(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("il faut écrire quelque chose !"));
}

}  // namespace
