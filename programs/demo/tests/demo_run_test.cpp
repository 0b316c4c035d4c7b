// Whole runs of demo as a pupil plays them: the introduction, the sentences dragged with the
// mouse into the column "Solution", " Valider " by Enter, the score of the run recorded.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/demo/demo_app.h"
#include "programs/demo/proof_board.h"
#include "tests/program_harness.h"

using harness::Launch;
using harness::Outcome;
using harness::Pupil;

namespace {

const PupilRecord kZoe{"Martin", "Zoé"_cp, "CM2"};

ApplicationFactory App() {
  return [] { return std::make_unique<DemoApp>(); };
}

// A file that cannot be opened gives an empty vector and no error, so a caller that indexes the
// bytes must check the size first.
std::vector<uint8_t> Built(const std::string& name) {
  std::ifstream in(std::string(QUARMELO_BIN_DIR) + "/" + name, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

// `demo proprie1.txt ZOE` in a folder holding the shipped problems and ZOE's score file.
Launch ShippedRun() {
  Launch run;
  run.edition = 2;
  run.programName = "demo";
  run.params = {"proprie1.txt", "ZOE"};
  for (const char* name : {"proprie1.txt", "proprie1.hlp", "perpend.pcx", "rectangl.pcx"})
    run.files[name] = Built(name);
  run.files["ZOE.sco"] = harness::ScoreFile(kZoe, {});
  return run;
}

// The action is moved into the harness because it runs later, during RunProgram; a lambda passed
// here must not refer to locals that end before that.
void OnProblem(Pupil& pupil, int number, std::function<void(Pupil&, ProofBoard&)> act) {
  harness::OnExercise<ProofBoard>(pupil, number, std::move(act));
}

// Drags the sentence from the middle of its view to (x, y) of the screen.
void Drag(Pupil& p, const SentenceView& s, int x, int y) {
  // The view's X and Y serve directly as screen coordinates, which holds while its parent sits at
  // the screen's origin.
  p.Press(s.X + s.Width / 2, s.Y + s.Height / 2).Wait(1);
  // The pointer first stops 10 pixels above the target, so the drag ends with a short move and the
  // release comes at rest.
  p.Script("move " + std::to_string(x) + " " + std::to_string(y - 10) + "\nmove " +
           std::to_string(x) + " " + std::to_string(y));
  p.Wait(1).Release(x, y).Wait(1);
}

// Every proof sentence into its slot of the column "Solution".
void PlaceRight(Pupil& p, ProofBoard& b) {
  for (int i = 0; i < b.Problem.SentenceCount; ++i) {
    const SentenceView& s = *b.Sentences[size_t(i)];
    // The target follows CorrectIndex and not i, so the order of the views does not matter. With 5
    // sentences and 2 distractors, indexes 4 and 5 stay where they are. The offsets 40 and 8 aim
    // inside the drop area: slot 3 is aimed at (46, 279).
    if (s.CorrectIndex <= b.Problem.ProofLength())
      Drag(p, s, SlotTable::SlotX(1) + 40, SlotTable::SlotY(s.CorrectIndex) + 8);
  }
}

void Validate(Pupil& p) {
  // The first Enter presses the validation button, the second closes the box with the verdict.
  p.Key("Enter").AwaitDialog(" INFO ").Key("Enter").Wait(1);
}

// Each problem is solved at the first try and earns 33 points, hence 3 x 33 = 99.
TEST(DemoRun, ThreeProofsPutRightMake99) {
  Launch run = ShippedRun();
  run.pupil.AwaitDialog(" INFO ").Key("Enter");  // the introduction
  OnProblem(run.pupil, 1, [](Pupil& p, ProofBoard&) {
    p.Then([](Pupil&) {
      // The screen's colours are DemoPal's, in its 6 bits a colour.
      const std::vector<uint8_t> pal = Built("DemoPal.pcx");
      // The 16 colours start at byte 16 and take 3 bytes each: 16 + 48 = 64 bytes are read below,
      // so a missing or short file must stop here.
      ASSERT_GE(pal.size(), 64u);
      for (int i = 0; i < 16; ++i) {
        int r = 0, g = 0, b = 0;
        GetRGBPalette(i, r, g, b);
        // Shifting by 2 brings the file's 8 bits down to 6: 255 becomes 63.
        EXPECT_EQ(r, pal[16 + 3 * i] >> 2) << i;
        EXPECT_EQ(g, pal[17 + 3 * i] >> 2) << i;
        EXPECT_EQ(b, pal[18 + 3 * i] >> 2) << i;
      }
    });
  });
  // Problem 1 gets a second action here, besides the palette check registered above.
  for (int n = 1; n <= 3; ++n)
    OnProblem(run.pupil, n, [](Pupil& p, ProofBoard& b) {
      PlaceRight(p, b);
      Validate(p);
    });
  run.pupil.AwaitText("Exercice réussi à 99 %").Key("Enter");
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  // Stops the test before dialogs[0] is read from an empty list.
  ASSERT_FALSE(out.dialogs.empty());
  EXPECT_EQ(out.dialogs[0].text,
            "\r     Un professeur a résolu une série de  3\r"
            "     exercices. Ses rédactions ont été désordonnées.    \r"
            "     A toi de les ordonner !\r\r"
            "     Lis attentivement l'énoncé et les phrases qui\r"
            "     sont proposées .\r");
  EXPECT_TRUE(out.SawMessage("  Ton score :  33 / 33  ")) << out.Describe();
  harness::ExpectResult(out, "ZOE", {"PROPRIE1", "DEMO", 1, 99});
}

// The three problems earn 33, 16 and 0 points: solved at once, solved at the second try, then
// failed four times. The total is 49, and the run is still recorded.
TEST(DemoRun, SecondTryAndFourFailuresMake49) {
  Launch run = ShippedRun();
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  OnProblem(run.pupil, 1, [](Pupil& p, ProofBoard& b) {
    PlaceRight(p, b);
    Validate(p);
  });
  OnProblem(run.pupil, 2, [](Pupil& p, ProofBoard& b) {
    // This failed validation raises the attempts from 1 to 2, so the right proof that follows
    // earns 33 / 2, cut to 16.
    p.Key("Enter").AwaitDialog(" INFO ").Key("Enter").Wait(1);  // nothing placed yet
    PlaceRight(p, b);
    Validate(p);
  });
  OnProblem(run.pupil, 3, [](Pupil& p, ProofBoard&) {
    // Three failures bring the attempts from 1 to 4 with one box each. The fourth ends the
    // exercise and shows two boxes, which is why it is written apart.
    for (int i = 1; i <= 3; ++i) p.Key("Enter").AwaitDialog(" INFO ").Key("Enter").Wait(1);
    p.Key("Enter").AwaitDialog(" INFO ").Key("Enter").Wait(1);  // "Exercice à revoir"
    p.AwaitDialog(" INFO ").Key("Enter").Wait(1);               // the score, 0
  });
  run.pupil.AwaitText("ECHEC tu n'as que 49 %").Key("Enter");
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("  Ton score :  16 / 33  ")) << out.Describe();
  EXPECT_TRUE(out.SawMessage("   Exercice à revoir ...  ")) << out.Describe();
  EXPECT_TRUE(out.SawMessage("  Ton score :   0 / 33  ")) << out.Describe();
  harness::ExpectResult(out, "ZOE", {"PROPRIE1", "DEMO", 1, 49});
}

TEST(DemoRun, TheHelpIsTheDataFilesOwn) {
  // The key and the menu button must open the same help, and each way gets a fresh run so that
  // neither depends on the other.
  for (const bool click : {false, true}) {
    Launch run = ShippedRun();
    run.pupil.AwaitDialog(" INFO ").Key("Enter");
    OnProblem(run.pupil, 1, [click](Pupil& p, ProofBoard&) {
      if (click)
        p.Click(83 + 30, 480 - 22 + 6);  // "  Aide  ", the shell's second menu button
      else
        p.Key("F1");
      p.AwaitDialog("AIDE").Key("Esc").Wait(2);
      // The exercise is left unsolved, so the run has to be ended by the quit command and its
      // confirmation.
      p.Key("Alt-X").AwaitDialog("Confirmation").Key("Enter");
    });
    Outcome out = harness::RunProgram(App(), run);
    harness::ExpectCleanRun(out);
    EXPECT_TRUE(out.Saw("DEMO : remettre une preuve en ordre")) << out.Describe();
  }
}

// Each row gives a command line and the message it must lead to: no data file named, a file that
// is absent, or one whose problem count is refused.
TEST(DemoRun, FilesThatCannotServeEndTheRunInOrder) {
  struct Row {
    std::vector<std::string> params;
    std::string message;
  } rows[] = {
      {{}, "Fichier de données inaccessible."},
      {{"ZOE"}, "Fichier de données inaccessible."},
      {{"absent.txt", "ZOE"}, "Fichier de données inaccessible.\rabsent.txt"},
      {{"zero.txt", "ZOE"}, "Fichier de données non valide.\rzero.txt"},
      {{"onze.txt", "ZOE"}, "Fichier de données non valide.\ronze.txt"},
  };
  for (const Row& r : rows) {
    // Built from nothing instead of from ShippedRun, so the shipped problems are not in the
    // folder.
    Launch run;
    run.edition = 2;
    run.programName = "demo";
    run.params = r.params;
    run.files["ZOE.sco"] = harness::ScoreFile(kZoe, {});
    const std::string head = "Titre\n";
    run.files["zero.txt"] = std::vector<uint8_t>(head.begin(), head.end());
    // Each bad file is only a title and a count line, 0 here and 11 below, with no problem after
    // it.
    run.files["zero.txt"].insert(run.files["zero.txt"].end(), {'0', '\n'});
    run.files["onze.txt"] = std::vector<uint8_t>(head.begin(), head.end());
    run.files["onze.txt"].insert(run.files["onze.txt"].end(), {'1', '1', '\n'});
    run.pupil.AwaitDialog(" INFO ").Key("Enter");
    Outcome out = harness::RunProgram(App(), run);
    harness::ExpectCleanRun(out);
    // A single title in the list shows that the error box was the only dialog.
    EXPECT_EQ(out.Titles(), std::vector<std::string>{" INFO "}) << "no code asked";
    EXPECT_TRUE(out.SawMessage(r.message)) << out.Describe();
    // The score file must come out byte for byte as it went in: a refused run records nothing.
    EXPECT_EQ(out.File("ZOE.sco"), harness::ScoreFile(kZoe, {}));
  }
}

}  // namespace
