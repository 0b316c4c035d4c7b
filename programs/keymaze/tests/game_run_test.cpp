// Whole games of keymaze on the shipped levels: walked by the shortest routes, with a bump, and
// left early; what each exit says and what the score file keeps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "foundation/collections.h"
#include "platform/backend/headless/headless.h"
#include "platform/bios/ports.h"
#include "platform/cp437.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "programs/keymaze/keymaze_app.h"
#include "programs/keymaze/tests/level_routes.h"
#include "tests/program_harness.h"

using harness::Launch;
using harness::Outcome;

namespace {

const PupilRecord kZoe{"Martin", "Zoé"_cp, "CM2"};
const char* const kNorth = ".Ouest . . . . . .Nord . . . . . . .Est.";

ApplicationFactory Keymaze() {
  return [] {
    KeymazeStartUp();
    return std::make_unique<KeymazeApp>();
  };
}

Launch Zoe() {
  Launch run;
  run.programName = "keymaze";
  run.params = {"ZOE"};
  run.files["ZOE.sco"] = harness::ScoreFile(kZoe, {});
  return run;
}

LevelData Shipped(int16_t k) {
  std::unique_ptr<StringList> list =
      StringList::LoadLines(std::string(QUARMELO_BIN_DIR) + "/keymaze.dat");
  std::vector<std::string> lines;
  for (int i = 1; i <= list->Count(); ++i) lines.push_back(list->GetString(i));
  LevelData level;
  std::string problem;
  EXPECT_TRUE(ParseLevel(lines, k, level, problem)) << problem;
  return level;
}

// The pupil presses the keys of a route, one at a time; the exit's box is read and closed.
void Play(harness::Pupil& pupil, const std::string& keys) {
  int enters = 0;
  for (char k : keys) {
    if (k != '\r') {
      pupil.Type(std::string(1, k)).Wait(5);  // one key at a time, as the help says
      continue;
    }
    pupil.Key("Enter").Wait(5);
    if (++enters == 2) pupil.AwaitDialog("INFO").Key("Enter");
  }
}

TEST(KeymazeGame, TheThreeLevelsByTheirShortestRoutesMakeAFullScore) {
  Launch run = Zoe();
  run.pupil.AwaitText(kNorth);
  for (int16_t k = 1; k <= 3; ++k) {
    Play(run.pupil, level_routes::Keys(Shipped(k)));
    if (k < 3) run.pupil.AwaitNewText(kNorth);
  }
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(Keymaze(), run);
  harness::ExpectCleanRun(out);
  int exits = 0;
  for (const harness::Dialog& d : out.dialogs)
    exits += d.text.find("Tu as perdu  0 point(s).") != std::string::npos;
  EXPECT_EQ(exits, 3) << out.Describe();
  EXPECT_TRUE(out.SawMessage("Exercice réussi à 100 %")) << out.Describe();
  harness::ExpectResult(out, "ZOE", {"", "KEYMAZE", 1, 100});
  EXPECT_EQ(out.File("ZOE.sco").size(), 75u);
}

// At the bump's box: the crack on show, the siren's five sweeps heard over about 0.56 s, then
// the shake's six jolts and the picture back in place.
void ExpectCrackSirenAndShake(harness::Pupil&) {
  const int x0 = (gfx::Width() - 620) / 2;
  const uint8_t* page = gfx::Page(GetVisualPage());
  // On the first broken line, from (182, 158) to (202, 138).
  EXPECT_EQ(page[148 * gfx::Width() + x0 + 192], 0);
  const auto& tones = platform::UseHeadless().Tones();
  size_t first = 0;
  while (first < tones.size() && tones[first].hz != 440) ++first;
  ASSERT_LT(first, tones.size());
  // The sweeps' turns: up to down at 1000 Hz, down to up at 440 Hz.
  int peaks = 0, lows = 0, rising = 1;
  size_t last = first;
  for (size_t i = first + 1; i < tones.size() && tones[i].hz >= 440; ++i) {
    const int step = int(tones[i].hz) - int(tones[i - 1].hz);
    EXPECT_LE(std::abs(step), 20) << "the frequency follows the clock, a few hertz at a time";
    if (step < 0 && rising == 1) {
      ++peaks;
      EXPECT_GE(tones[i - 1].hz, 980u);
    }
    if (step > 0 && rising == -1) {
      ++lows;
      EXPECT_LE(tones[i - 1].hz, 460u);
    }
    if (step != 0) rising = step > 0 ? 1 : -1;
    last = i;
  }
  EXPECT_EQ(peaks, 5);
  EXPECT_EQ(lows, 4) << "the fifth sweep ends on its way down to 440";
  const uint64_t took = tones[last].atMicros - tones[first].atMicros;
  EXPECT_GE(took, 540000u);
  EXPECT_LE(took, 570000u);
  std::vector<int> offsets;
  for (const bios::PortWrite& w : bios::PortLog())
    if (w.port == 0x3D5) offsets.push_back(w.value);
  ASSERT_EQ(offsets.size(), 7u);
  EXPECT_EQ(offsets.back(), 0);
  EXPECT_EQ(gfx::DisplayStart() % 0x8000, 0u);
}

// A bump on level 1 costs its point; leaving after it records what was won.
TEST(KeymazeGame, ABumpCostsAPointAndLeavingAfterLevelOneRecordsIt) {
  Launch run = Zoe();
  // Level 1 starts facing a corridor: a right turn faces a wall.
  run.pupil.AwaitText(kNorth)
      .Type("6")
      .Wait(5)
      .Then([](harness::Pupil&) { bios::ClearPortLog(); })
      .Type("8")
      .AwaitDialog("INFO")
      .Then(ExpectCrackSirenAndShake)
      .Key("Enter")
      .Wait(5);
  run.pupil.Type("4").Wait(5);
  Play(run.pupil, level_routes::Keys(Shipped(1)));
  run.pupil.AwaitNewText(kNorth).Key("Alt-Q").AwaitDialog("Confirmation").Key("Enter");
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(Keymaze(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("\rAïeeee ! Le mur ...")) << out.Describe();
  EXPECT_TRUE(out.SawMessage("Tu as perdu  1 point(s).")) << out.Describe();
  EXPECT_TRUE(out.SawMessage("ECHEC tu n'as que 33 %")) << out.Describe();
  harness::ExpectResult(out, "ZOE", {"", "KEYMAZE", 1, 33});
}

TEST(KeymazeGame, AltF1OnALevelShowsTheAboutLinesInKeymazesBox) {
  Launch run = Zoe();
  run.pupil.AwaitText(kNorth).Key("Alt-F1").AwaitDialog("INFO").Key("Enter").Wait(5).Key("Alt-Q");
  run.pupil.AwaitDialog("Confirmation").Key("Esc").Wait(5).Key("Alt-Q").AwaitDialog("Confirmation");
  run.pupil.Key("Enter").AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(Keymaze(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("  Pour Quarmelo\r     keymaze\rVersion ")) << out.Describe();
  EXPECT_TRUE(out.SawMessage("Libre pour l'école et la maison")) << out.Describe();
}

}  // namespace
