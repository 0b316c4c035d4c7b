// Whole runs of keymaze as far as part of it is built: the title, level 1 on both pages, and
// the files that end the run before it starts.
#include <gtest/gtest.h>

#include <cstdio>
#include <source_location>

#include "platform/cp437.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "programs/keymaze/corridor_view.h"
#include "programs/keymaze/keymaze_app.h"
#include "shell/commands.h"
#include "tests/program_harness.h"
#include "tests/temp_folder.h"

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

Launch ZoeWith(std::vector<std::string> params) {
  Launch run;
  run.programName = "keymaze";
  run.params = std::move(params);
  run.files["ZOE.sco"] = harness::ScoreFile(kZoe, {});
  return run;
}

// The run ended by itself, nothing recorded, no question asked.
void ExpectCleanEnd(const Outcome& out,
                    std::source_location where = std::source_location::current()) {
  harness::ExpectCleanRun(out, where);
  harness::ExpectResults(out, "ZOE", {}, where);
  harness::ExpectPupil(out, "ZOE", kZoe, where);
  EXPECT_FALSE(out.SawDialog("Confirmation")) << "from line " << where.line();
}

// Level 1 is on screen: it was drawn on both pages, the same frame on each.
void ExpectLevelOneOnBothPages(harness::Pupil&) {
  bool title = false, pages[2] = {false, false};
  for (const gfx::TextRecord& t : gfx::TextLog()) {
    if (t.text == "DES CLES CACHEES" && t.page == 0) title = true;
    if (t.text == kNorth) {
      EXPECT_TRUE(title) << "the title first";
      pages[t.page & 1] = true;
    }
  }
  EXPECT_TRUE(title);
  EXPECT_TRUE(pages[0] && pages[1]);
  EXPECT_EQ(GetVisualPage(), ActivePage);
  // Below the sky, whose colours differ from page to page, the two pages hold the same.
  const int w = gfx::Width(), x0 = (w - 620) / 2;
  int differ = 0;
  for (int y = 20 + 136; y <= 296; ++y)
    for (int x = x0 + 20; x <= x0 + 344; ++x)
      differ += gfx::Page(0)[y * w + x] != gfx::Page(1)[y * w + x];
  EXPECT_EQ(differ, 0);
  EXPECT_EQ(gfx::Height(), 350) << "the EGA mode";
  // The title's picture left the EGA default registers.
  const int defaults[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(GetPaletteRegister(i), defaults[i]) << i;
}

TEST(KeymazeRun, TheTitleThenLevelOneOnBothPages) {
  Launch run = ZoeWith({"ZOE"});
  run.pupil.AwaitText(kNorth).Then(ExpectLevelOneOnBothPages).Key("Alt-Q");
  Outcome out = harness::RunProgram(Keymaze(), run);
  ExpectCleanEnd(out);
  EXPECT_TRUE(out.Saw("     KEYMAZE"));
  EXPECT_TRUE(out.Saw("MARTIN ZO")) << "the pupil in the status bar";
  EXPECT_TRUE(out.output.empty()) << out.output;
  EXPECT_TRUE(out.dialogs.empty()) << out.Describe();
}

TEST(KeymazeRun, AParameterInCapitalsIsNoLevelsFileTheDefaultOneIsPlayed) {
  Launch run = ZoeWith({"MAZE.DAT", "ZOE"});
  run.pupil.AwaitText(kNorth).Key("Alt-Q");
  Outcome out = harness::RunProgram(Keymaze(), run);
  ExpectCleanEnd(out);
  EXPECT_TRUE(out.dialogs.empty()) << out.Describe();
}

// A teacher's file in the current folder, named in small letters, found in capitals: its level
// 1 faces the exit's wall (tinted light red), where the shipped one opens on a corridor.
TEST(KeymazeRun, ATeachersFileIsPlayedFromTheCurrentFolder) {
  const std::string w(1, char(0xB2));
  const std::string file = "1\r\n[1]\r\n2:0\r\nsc\r\ne" + w + "\r\n";
  Launch run = ZoeWith({"classe.dat", "ZOE"});
  run.files["CLASSE.DAT"] = std::vector<uint8_t>(file.begin(), file.end());
  run.pupil.AwaitText(kNorth)
      .Then([](harness::Pupil&) {
        const int x = (gfx::Width() - 620) / 2 + 20 + 162, y = 20 + 138;
        EXPECT_EQ(gfx::Page(GetVisualPage())[y * gfx::Width() + x], 12);
      })
      .Key("Alt-Q");
  Outcome out = harness::RunProgram(Keymaze(), run);
  ExpectCleanEnd(out);
  EXPECT_TRUE(out.dialogs.empty()) << out.Describe();
}

// The levels file gone between two levels: the next one says so and the run ends, unrecorded.
TEST(KeymazeRun, AFileGoneBeforeTheNextLevelEndsTheRun) {
  const std::string file = "2\n[1]\n2:0\nsc\ne.\n[2]\n2:0\nsc\ne.\n";
  Launch run = ZoeWith({"classe.dat", "ZOE"});
  run.files["classe.dat"] = std::vector<uint8_t>(file.begin(), file.end());
  run.pupil.AwaitText(kNorth)
      .Then([](harness::Pupil&) {
        std::remove("classe.dat");
        PostCommand(cmNextExercise, TheApplication);
      })
      .AwaitDialog(" INFO ")
      .Key("Enter");
  Outcome out = harness::RunProgram(Keymaze(), run);
  ExpectCleanEnd(out);
  EXPECT_TRUE(out.SawMessage("Fichier de données inaccessible.\rclasse.dat")) << out.Describe();
}

TEST(KeymazeRun, FilesThatCannotServeEndTheRunWithTheirMessage) {
  const std::string bad = "; un fichier de la classe\n0\n[1]\n1:0\ne\n";
  struct Case {
    std::vector<std::string> params;
    const char* message;
  } cases[] = {
      {{"absent.dat", "ZOE"}, "Fichier de données inaccessible.\rabsent.dat"},
      {{"mauvais.dat", "ZOE"}, "Fichier de données non valide.\rmauvais.dat\rLe nombre de niveaux"},
  };
  for (const Case& c : cases) {
    Launch run = ZoeWith(c.params);
    run.files["mauvais.dat"] = std::vector<uint8_t>(bad.begin(), bad.end());
    run.pupil.AwaitDialog(" INFO ").Key("Enter");
    Outcome out = harness::RunProgram(Keymaze(), run);
    ExpectCleanEnd(out);
    EXPECT_TRUE(out.SawMessage(c.message)) << out.Describe();
    EXPECT_FALSE(out.Saw(kNorth)) << "no level";
  }
}

TEST(KeymazeRun, WithoutItsFilesTheIconsAreSaidAndTheDefaultLevelsAreMissing) {
  TempFolder empty;
  Launch run = ZoeWith({"ZOE"});
  run.programName = empty / "keymaze";
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(Keymaze(), run);
  ExpectCleanEnd(out);
  EXPECT_NE(out.output.find("Icône cle.ico introuvable."), std::string::npos) << out.output;
  EXPECT_NE(out.output.find("Icône clepte.ico introuvable."), std::string::npos) << out.output;
  EXPECT_TRUE(out.SawMessage("Fichier de données inaccessible.\rkeymaze.dat")) << out.Describe();
}

TEST(KeymazeRun, UnderVgaTheTitlePictureIsRefusedAndTheLevelStillShows) {
  Launch run = ZoeWith({"/VGA", "ZOE"});
  run.pupil.AwaitText(kNorth).Key("Alt-Q");
  Outcome out = harness::RunProgram(Keymaze(), run);
  ExpectCleanEnd(out);
  EXPECT_NE(out.output.find("Le mode vidéo utilisé ne convient pas."), std::string::npos)
      << out.output;
}

}  // namespace
