// The points of a level, played on small levels of the test's own: what each action says and
// what the opened exit reports lost.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "platform/cp437.h"
#include "programs/keymaze/keymaze_app.h"
#include "tests/program_harness.h"

using harness::Launch;
using harness::Outcome;

namespace {

const PupilRecord kZoe{"Martin", "Zoé"_cp, "CM2"};

ApplicationFactory Keymaze() {
  return [] {
    KeymazeStartUp();
    return std::make_unique<KeymazeApp>();
  };
}

// A levels file of `count` copies of one level ('#' for the walls).
std::vector<uint8_t> LevelsFile(int count, int par, std::vector<std::string> rows) {
  std::string file = std::to_string(count) + "\r\n";
  for (int k = 1; k <= count; ++k) {
    file += "[" + std::to_string(k) + "]\r\n" + std::to_string(rows.size()) + ":" +
            std::to_string(par) + "\r\n";
    for (std::string row : rows) {
      for (char& c : row)
        if (c == '#') c = char(0xB2);
      file += row + "\r\n";
    }
  }
  return {file.begin(), file.end()};
}

// Any "INFO" box the last key opened is read and closed, and any that follows.
void CloseInfo(harness::Pupil& pupil) {
  for (const harness::Dialog& d : pupil.OpenDialogs())
    if (d.title == "INFO") {
      pupil.Key("Enter").Wait(5).Then(CloseInfo);
      return;
    }
}

// The keys one at a time: 8 4 6 walk and turn, "\r" is Enter, Y and N the plan accepted or
// declined.
void Play(harness::Pupil& pupil, const std::string& keys) {
  for (char k : keys) {
    if (k == '\r')
      pupil.Key("Enter");
    else if (k == 'Y' || k == 'N')
      pupil.Type("P").AwaitDialog("Accès au plan").Key(k == 'Y' ? "Enter" : "Esc");
    else
      pupil.Type(std::string(1, k));
    pupil.Wait(5).Then(CloseInfo);
  }
}

// The entrance below the exit, the right key east of the exit, a false key below it.
const std::vector<std::string> kSmall = {"####", "#sc#", "#ef#", "####"};
// Two false keys side by side under the right key.
const std::vector<std::string> kTwoFalse = {"#####", "#s.c#", "#efg#", "#...#", "#####"};

TEST(KeymazeScoring, EachActionSaysWhatItCostsAndTheExitReportsTheLoss) {
  const char* const taken =
      "Tu prends cette clé,\rmais tu déposes ici\rla clé que tu avais\rdéjà "
      "ramassée !";
  struct Case {
    const char* what;
    int count, par;
    std::vector<std::string> rows;
    std::string keys;
    const char* lost;
    std::vector<const char*> messages;
  } cases[] = {
      {"the shortest way", 1, 0, kSmall, "868\r448\r", " 0", {}},
      {"nothing to do at the entrance, the exit without the key",
       1,
       0,
       kSmall,
       "\r8\r68\r448\r",
       " 2",
       {"  Il n'y a pas d'action ici.", "  Pour ouvrir,\rtu dois trouver\rla BONNE clé !"}},
      {"a bump counts a move and costs a point",
       1,
       3,
       kSmall,
       "486868\r448\r",
       " 1",
       {"\rAïeeee ! Le mur ..."}},
      {"two plans looked at, two declined", 1, 0, kSmall, "YN8NY68\r448\r", " 2", {}},
      {"a false key, then the right one in its place", 1, 0, kSmall, "68\r48\r48\r", " 3", {taken}},
      {"the false key taken back costs again", 1, 0, kSmall, "68\r48\r\r\r48\r", " 6", {taken}},
      {"moves over the par: (9 - 1) div 4", 3, 1, kSmall, "866866866866866866868\r448\r", " 2", {}},
      {"no par, no cost for moves", 3, 0, kSmall, "866866866866866866868\r448\r", " 0", {}},
      {"the points never go below 0",
       3,
       0,
       kTwoFalse,
       "68\r8\r\r\r\r\r\r\r\r\r\r\r48\r488\r",
       "34",
       {taken}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Launch run;
    run.programName = "keymaze";
    run.params = {"classe.dat", "ZOE"};
    run.files["ZOE.sco"] = harness::ScoreFile(kZoe, {});
    run.files["classe.dat"] = LevelsFile(c.count, c.par, c.rows);
    run.pupil.AwaitText(".Nord");
    Play(run.pupil, c.keys);
    if (c.count > 1) run.pupil.Key("Alt-Q").AwaitDialog("Confirmation").Key("Enter");
    run.pupil.AwaitDialog(" INFO ").Key("Enter");
    Outcome out = harness::RunProgram(Keymaze(), run);
    harness::ExpectCleanRun(out);
    EXPECT_TRUE(out.SawMessage("La sortie est ouverte !\r\rTu as perdu " + std::string(c.lost) +
                               " point(s)."))
        << out.Describe();
    for (const char* m : c.messages) EXPECT_TRUE(out.SawMessage(m)) << m << "\n" << out.Describe();
  }
}

// The plan shows the cells walked on only, the pupil and the compass; (i) the entrance text,
// here the one a level without texts gets.
TEST(KeymazeScoring, ThePlanShowsOnlyTheCellsWalkedOn) {
  Launch run;
  run.programName = "keymaze";
  run.params = {"classe.dat", "ZOE"};
  run.files["ZOE.sco"] = harness::ScoreFile(kZoe, {});
  run.files["classe.dat"] = LevelsFile(1, 0, kSmall);
  run.pupil.AwaitText(".Nord");
  Play(run.pupil, "Y8Y68YI\r448\r");
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(Keymaze(), run);
  harness::ExpectCleanRun(out);
  // n 4 (the file's border included): cells of 55 x 37 from (370, 45) in the view, which
  // starts at x 10; the exit at row 1 column 1 of the plan, the right key at 1, 2, the false
  // key at 2, 2, the entrance at 2, 1.
  auto count = [&](const std::string& text, int x, int y) {
    int n = 0;
    for (const harness::TextSeen& t : out.texts) n += t.text == text && t.x == x && t.y == y;
    return n;
  };
  auto xc = [](int j) { return 10 + (2 * 370 + 55 * (2 * j + 1)) / 2; };
  auto yc = [](int i) { return (2 * 45 + 37 * (2 * i + 1)) / 2; };
  auto pupil = [&](int i, int j) { return count("Φ", 10 + 55 * j + 27 + 368, 37 * i + 18 + 42); };
  EXPECT_EQ(pupil(2, 1), 1) << "at the entrance";
  EXPECT_EQ(pupil(1, 1), 1) << "on the exit";
  EXPECT_EQ(pupil(1, 2), 1) << "on the key";
  // The exit, seen from the second plan on, the key only on the third.
  EXPECT_EQ(count("■", xc(1) - 3, yc(1) - 3), 2);
  EXPECT_EQ(count("·", xc(1) - 2, yc(1) - 4), 2);
  EXPECT_EQ(count("∞", xc(2) - 2, yc(1) - 3), 1);
  EXPECT_EQ(count("∞", xc(2) - 2, yc(2) - 3), 0) << "the false key unseen";
  for (auto [letter, x, y] :
       {std::tuple{"N", 490, 46}, {"O", 382, 119}, {"S", 490, 185}, {"E", 592, 119}})
    EXPECT_EQ(count(letter, x, y), 3) << letter;
  EXPECT_TRUE(out.SawMessage("Attention, tu vas perdre des points ! Voir le plan ?"));
  EXPECT_GE(count("Trouves la clé.", 384, 55), 1);
  EXPECT_GE(count("         Le Maître du Tunnor.", 384, 70), 1);
  EXPECT_TRUE(out.SawMessage("Tu as perdu  3 point(s).")) << out.Describe();
}

}  // namespace
