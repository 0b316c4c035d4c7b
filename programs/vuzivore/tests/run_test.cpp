// Whole runs of vuzivore as a pupil plays it: the four movement levels answered from what the
// screen says, the start level chosen from the stored results, and quitting midway.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "programs/vuzivore/vuzivore_app.h"
#include "tests/program_harness.h"

using harness::Launch;
using harness::Outcome;
using harness::Pupil;

namespace {

const PupilRecord kZoe{"Martin", "Zoé"_cp, "CM2"};

ApplicationFactory Vuzivore() {
  return [] { return std::make_unique<VuzivoreApp>(50); };
}

Launch ZoeWith(const std::vector<ScoreRecord>& results) {
  Launch run;
  run.programName = "vuzivore";
  run.params = {"ZOE"};
  run.files["ZOE.sco"] = harness::ScoreFile(kZoe, results);
  return run;
}

bool StartsWith(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }

// The last texts drawn that start with one of the prefixes, oldest first.
std::vector<std::string> LastWith(const std::vector<std::string>& texts,
                                  const std::vector<std::string>& prefixes, size_t count) {
  std::vector<std::string> found;
  for (auto it = texts.rbegin(); it != texts.rend() && found.size() < count; ++it)
    for (const std::string& p : prefixes)
      if (StartsWith(*it, p)) {
        found.insert(found.begin(), *it);
        break;
      }
  return found;
}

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
  p.Click(359, box.y + (value > 0 ? 23 : 46)).Wait(6).Click(477, box.y + 35).Wait(6);
  p.Type(std::to_string(std::abs(value)));
}

void RightVerdict(Pupil& p) { p.AwaitDialog(" INFO ").Key("Enter"); }

void PlayLevel1(Pupil& pupil) {
  pupil.AwaitNewText("Il arrive à la lettre:").Then([](Pupil& p) {
    std::vector<std::string> moves = LastWith(p.TextsDrawn(), {"Il monte", "Il descend"}, 2);
    if (moves.size() != 2) return;
    const int m1 = MoveOf(moves[0]), m2 = MoveOf(moves[1]);
    p.Type(std::string(1, char('I' - m1 - m2)));
    AnswerBox(p, {208}, m1 + m2);
    p.Key("Enter");
  });
  RightVerdict(pupil);
}

void PlayLevel2(Pupil& pupil) {
  pupil.AwaitNewText("Pour aller de I à ").Then([](Pupil& p) {
    std::vector<std::string> c = LastWith(p.TextsDrawn(), {"Pour aller de "}, 2);
    if (c.size() != 2) return;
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
    std::vector<std::string> c =
        LastWith(p.TextsDrawn(), {"Il rejoint la lettre ", "puis la lettre "}, 2);
    if (c.size() != 2) return;
    const char l1 = c[0].back(), l2 = c[1].back();
    const int m1 = 'I' - l1, m2 = l1 - l2;
    p.Type(std::to_string(m1) + (m2 > 0 ? "+" : "") + std::to_string(m2) + "=" +
           std::to_string(m1 + m2));
    p.Key("Enter");
  });
  RightVerdict(pupil);
}

void PlayLevel4(Pupil& pupil) {
  pupil.AwaitNewText("Ce que tu dois calculer est: ").Then([](Pupil& p) {
    std::vector<std::string> c = LastWith(p.TextsDrawn(), {"Ce que tu dois calculer est: "}, 1);
    if (c.size() != 1) return;
    const std::string sum = c[0].substr(29);
    const int m1 = std::atoi(sum.c_str());
    const int m2 = std::atoi(sum.substr(sum.find_first_of("+-", 1)).c_str());
    p.Click(210, m1 * m2 > 0 ? 198 : 221).Wait(6);
    p.Click(210, m1 + m2 > 0 ? 268 : 291).Wait(6);
    p.Click(400, 337).Wait(6).Type(std::to_string(m1 + m2)).Key("Enter");
  });
  RightVerdict(pupil);
}

void ExpectRecords(const Outcome& out, const std::vector<ScoreRecord>& expected) {
  PupilRecord pupil;
  std::vector<ScoreRecord> results;
  ASSERT_TRUE(out.Scores("ZOE", pupil, results)) << out.Describe();
  ASSERT_EQ(results.size(), expected.size()) << out.Describe();
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(results[i].ExerciseName, expected[i].ExerciseName) << i;
    EXPECT_EQ(results[i].ProgramName, "VUZIVORE") << i;
    EXPECT_EQ(results[i].Tries, expected[i].Tries) << i;
    EXPECT_EQ(results[i].Score, expected[i].Score) << i;
  }
}

TEST(VuzivoreRun, TheFourMovementLevelsAnsweredFromTheScreenAreEachRecorded) {
  Launch run = ZoeWith({});
  void (*levels[])(Pupil&) = {PlayLevel1, PlayLevel2, PlayLevel3, PlayLevel4};
  for (auto play : levels) {
    for (int e = 0; e < 5; ++e) play(run.pupil);
    run.pupil.AwaitDialog(" INFO ").Then([](Pupil& p) {
      std::vector<harness::Dialog> open = p.OpenDialogs();
      ASSERT_FALSE(open.empty());
      EXPECT_EQ(open.back().text, "Exercice réussi à 100 %");
    });
    run.pupil.Key("Enter");
  }
  run.pupil.AwaitText("n°5 Test 1").Key("Alt-X");
  Outcome out = harness::RunProgram(Vuzivore(), run);
  EXPECT_EQ(out.exitCode, 0) << out.Describe();
  EXPECT_FALSE(out.stalled) << out.Describe();
  EXPECT_TRUE(out.awaitFailed.empty()) << out.Describe();
  EXPECT_FALSE(out.SawDialog("Choix du niveau"));
  EXPECT_FALSE(out.SawDialog("Confirmation"));
  EXPECT_TRUE(out.Saw("n°1 Lettre"));
  EXPECT_TRUE(out.Saw("n°4 Résumé"));
  ExpectRecords(out, {{"Lettre", "VUZIVORE", 1, 100},
                      {"Valeur", "VUZIVORE", 1, 100},
                      {"Egalit\x82", "VUZIVORE", 1, 100},
                      {"R\x82sum\x82", "VUZIVORE", 1, 100}});
}

}  // namespace
