// Whole runs of chiffrex as a pupil plays them: she reads each card on the screen, works the
// answers out, types them into the fields and presses "Verification".
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <source_location>

#include "platform/cp437.h"
#include "platform/graph/framebuffer.h"
#include "programs/chiffrex/chiffrex_app.h"
#include "programs/chiffrex/digit_places_view.h"
#include "programs/chiffrex/tests/pupil_answers.h"
#include "tests/program_harness.h"

using harness::Launch;
using harness::Outcome;
using harness::Pupil;

namespace {

const PupilRecord kZoe{"Martin", "Zoé"_cp, "CM2"};

ApplicationFactory App() {
  return [] { return std::make_unique<ChiffrexApp>(); };
}

Launch WithZoe() {
  Launch run;
  run.params = {"ZOE"};
  run.programName = "chiffrex";
  // Made by Free Pascal (fixtures/make_zoe.pas): Zoé's record, no result yet.
  std::ifstream in(std::string(QUARMELO_FIXTURES) + "/ZOE.sco", std::ios::binary);
  run.files["ZOE.sco"] = std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  return run;
}

// What the pupil reads on the card in front of her, and the answers she works out from it.
struct CardSeen {
  std::string number;  // as written, " 307.05"
  std::string places[5];
  std::string answers[5];
};

// The last card drawn, read from the texts on the screen (UTF-8).
bool ReadCard(const std::vector<std::string>& texts, CardSeen& card) {
  size_t at = texts.size();
  for (size_t i = 0; i < texts.size(); ++i)
    if (pupil::StartsWith(texts[i], pupil::kIntro)) at = i;
  if (at == texts.size()) return false;
  card.number = texts[at].substr(std::string(pupil::kIntro).size());
  size_t next = at + 1;
  for (int q = 0; q < 5; ++q) {
    for (; next < texts.size() && pupil::PlaceIn(texts[next], pupil::kLines[q]).empty(); ++next) {
    }
    if (next == texts.size()) return false;
    card.places[q] = pupil::PlaceIn(texts[next++], pupil::kLines[q]);
  }
  pupil::WorkOut(card.number, card.places, card.answers);
  return true;
}

// Card n (1 to 5) stands 3 pixels further right and down than the one before.
int CardOrigin(int n) {
  return 3 * (n - 1) + 12;
}

// Clicks into each field, clears it and types the answer, then presses "Verification". She
// takes her time between clicks, which would otherwise make double clicks.
void Fill(Pupil& p, int n, const std::string (&answers)[5]) {
  const int ys[5] = {77, 125, 173, 205, 253};
  int o = CardOrigin(n);
  for (int i = 0; i < 5; ++i)
    p.Wait(6).Click(o + 448 - 115 + 40, o + ys[i] + 8).Key("Ctrl-Y").Type(answers[i]);
  p.Wait(6).Click(o + 448 - 110 + 40, o + 320 - 21 + 9);
}

// Plays card n: `wrong` checks with answer `wrongField` off by one, then the right answers.
// `look` runs after the first error message was closed.
void PlayCard(Pupil& pupil, int n, int wrong = 0, int wrongField = 1,
              std::function<void(Pupil&)> look = nullptr) {
  pupil.AwaitText("Exercice n° " + std::to_string(n)).Then([=](Pupil& p) {
    CardSeen card;
    if (!ReadCard(p.TextsDrawn(), card)) return;  // the run stalls and the test says so
    for (int w = 0; w < wrong; ++w) {
      std::string bad[5];
      for (int i = 0; i < 5; ++i) bad[i] = card.answers[i];
      bad[wrongField - 1] = "1" + bad[wrongField - 1];
      if (wrongField == 2) bad[3] = "1" + bad[3];  // answers 2 and 4 both wrong
      Fill(p, n, bad);
      p.AwaitDialog(" INFO ").Key("Enter");
      if (w == 0 && look) p.Then(look);
    }
    Fill(p, n, card.answers);
  });
}

// Everything right, then the mastery message closed.
void PlayRun(Pupil& pupil, const std::vector<int>& wrong = {0, 0, 0, 0, 0}) {
  for (int n = 1; n <= 5; ++n) PlayCard(pupil, n, wrong[size_t(n - 1)]);
  pupil.AwaitDialog(" INFO ").Key("Enter");
}

DigitPlacesView* CurrentCard() {
  DigitPlacesView* card = nullptr;
  for (View* c = TheApplication ? TheApplication->First : nullptr; c; c = c->Next)
    if (auto* d = dynamic_cast<DigitPlacesView*>(c)) card = d;
  return card;
}

// Inside the program, a note the test reads from the run's folder afterwards.
void Note(const std::string& name, const std::string& text) {
  std::ofstream(name, std::ios::binary) << text;
}

std::string Text(const std::vector<uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// Zoé's score file after the run: her record, then one result of chiffrex (no exercise name).
void ExpectRecord(const Outcome& out, int16_t tries, int16_t score,
                  std::source_location where = std::source_location::current()) {
  harness::ExpectPupil(out, "ZOE", kZoe, where);
  harness::ExpectResult(out, "ZOE", {"", "CHIFFREX", tries, score}, where);
}

}  // namespace

TEST(ChiffrexRun, FiveCardsRightThenABetterScoreKept) {
  Launch run = WithZoe();
  PlayRun(run.pupil);
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  EXPECT_FALSE(out.SawDialog("CODE"));
  EXPECT_FALSE(out.SawDialog("Confirmation"));
  EXPECT_FALSE(out.SawMessage("erreur"));
  EXPECT_TRUE(out.Saw("MARTIN ZOé CM2"));
  EXPECT_TRUE(out.SawMessage("Exercice réussi à 100 %")) << out.Describe();
  ExpectRecord(out, 1, 100);

  // The same pupil again, with two wrong checks: 96 this time, the 100 stays.
  Launch again = WithZoe();
  again.files.clear();
  again.folder = out.folder;
  again.seed = 7;
  PlayRun(again.pupil, {0, 1, 0, 1, 0});
  Outcome second = harness::RunProgram(App(), again);
  harness::ExpectCleanRun(second);
  EXPECT_TRUE(second.SawMessage("Exercice réussi à 96 %")) << second.Describe();
  ExpectRecord(second, 2, 100);
}

TEST(ChiffrexRun, CardsCascadeOverTheMouse) {
  Launch run = WithZoe();
  for (int n = 1; n <= 4; ++n) PlayCard(run.pupil, n);
  run.pupil.AwaitText("Exercice n° 5").Then([](Pupil&) {
    std::string seen;
    auto at = [](int x, int y) { return std::to_string(gfx::Page(0)[y * gfx::Width() + x]) + " "; };
    // The left frame (light blue) and a strip of the blue face of every earlier card stay.
    for (int n = 1; n <= 5; ++n) seen += at(CardOrigin(n), 200) + at(CardOrigin(n) + 1, 200);
    seen += at(CardOrigin(1) - 1, 200);  // the cyan background
    // The mouse in its own colours: grey head, magenta ear, yellow card.
    seen += at(465 + 100, 110 + 120) + at(465 + 48, 110 + 72) + at(465 + 50, 110 + 210);
    Note("pixels.txt", seen);
  });
  Outcome out = harness::RunProgram(App(), run);
  EXPECT_EQ(out.awaitFailed, "") << out.Describe();  // left at card 5: the harness closes it
  EXPECT_EQ(Text(out.File("pixels.txt")), "9 1 9 1 9 1 9 1 9 1 3 7 13 14 ");
  // Where each card says its number: beside its own corner.
  for (int n = 1; n <= 5; ++n) {
    bool found = false;
    for (const auto& t : out.texts)
      if (t.text == "Exercice n° " + std::to_string(n))
        found = found || (t.x == CardOrigin(n) + 10 && t.y == CardOrigin(n) + 16 && t.color == 4);
    EXPECT_TRUE(found) << "card " << n;
  }
}

// The mouse stands at the right edge, where 176 columns of it show (from x = 464): it keeps
// inside them, so the screen's last columns are background from its ears to its tail.
TEST(ChiffrexRun, TheMouseFitsOnTheScreen) {
  Launch run = WithZoe();
  run.pupil.AwaitText("Exercice n° 1").Then([](Pupil&) {
    int other = 0;
    for (int y = 110; y < 454; ++y)
      for (int x = 636; x < 640; ++x) other += gfx::Page(0)[y * gfx::Width() + x] != 3;  // cyan
    Note("edge.txt", std::to_string(other));
  });
  run.pupil.Key("Alt-X");
  Outcome out = harness::RunProgram(App(), run);
  EXPECT_EQ(Text(out.File("edge.txt")), "0") << out.Describe();
}

TEST(ChiffrexRun, WrongAnswersTwoAndFourPointAtTheSecondField) {
  Launch run = WithZoe();
  PlayCard(run.pupil, 1, 1, 2, [](Pupil&) {
    DigitPlacesView* card = CurrentCard();
    Note("focus.txt",
         card ? std::to_string(card->FocusedField()) + " " + std::to_string(card->Points) : "none");
  });
  run.pupil.AwaitText("Exercice n° 2").Key("Alt-Q");
  run.pupil.AwaitDialog("Confirmation").Key("Enter");
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  EXPECT_EQ(Text(out.File("focus.txt")), "2 18");
  int errors = 0;
  for (const auto& d : out.dialogs)
    if (d.title == " INFO " && d.text.find("erreur") != std::string::npos) {
      EXPECT_EQ(d.text, "il y a une erreur à cet endroit");
      ++errors;
    }
  EXPECT_EQ(errors, 1) << out.Describe();
  // Quitting after one card of 18 points records it, unfinished.
  EXPECT_TRUE(out.SawMessage("tu n'as que 18 %")) << out.Describe();
  ExpectRecord(out, 1, 18);
}

TEST(ChiffrexRun, ThreeWrongChecksLeaveFourteenPoints) {
  Launch run = WithZoe();
  PlayCard(run.pupil, 1, 3, 5);
  run.pupil.AwaitText("Exercice n° 2").Key("Alt-R");
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  for (int n = 2; n <= 5; ++n) PlayCard(run.pupil, n);
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("Score actuel:     14")) << out.Describe();
  EXPECT_TRUE(out.SawMessage("Exercice réussi à 94 %")) << out.Describe();
  ExpectRecord(out, 1, 94);
}

TEST(ChiffrexRun, WithoutItsPictureTheBackgroundStaysCyan) {
  Launch run = WithZoe();
  run.programName =
      (std::filesystem::path(::testing::TempDir()) / "nulle-part" / "chiffrex").string();
  run.pupil.AwaitText("Exercice n° 1").Then([](Pupil&) {
    Note("pixel.txt", std::to_string(gfx::Page(0)[(110 + 120) * gfx::Width() + 465 + 100]));
  });
  run.pupil.Key("Alt-Q");
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  EXPECT_EQ(Text(out.File("pixel.txt")), "3");
  EXPECT_NE(out.output, "") << "the picture reader says what went wrong";
  // A run without points records nothing.
  harness::ExpectResults(out, "ZOE", {});
}

TEST(ChiffrexRun, TheSoundKeyLeavesTheCardAlone) {
  // The shell's keys post commands while a card is open; none of them may score it.
  Launch run = WithZoe();
  run.pupil.AwaitText("Exercice n° 1").Key("Alt-S").Wait(6).Key("Alt-S").Wait(6).Key("Alt-Q");
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  EXPECT_FALSE(out.Saw("Exercice n° 2")) << out.Describe();
  EXPECT_FALSE(out.SawDialog("Confirmation"));
  harness::ExpectResults(out, "ZOE", {});
}
