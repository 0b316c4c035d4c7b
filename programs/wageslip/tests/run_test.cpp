// Whole runs of wageslip as a pupil plays them: the salary and the job, the slip filled in by
// typing or with the calculator's GO, checks with errors and the complete slip.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "programs/wageslip/pay_amount_field.h"
#include "programs/wageslip/pay_slip_view.h"
#include "programs/wageslip/wageslip_app.h"
#include "tests/program_harness.h"
#include "ui/calculator.h"

using harness::Launch;
using harness::Outcome;
using harness::Pupil;

namespace {

const PupilRecord kZoe{"Martin", "Zoé"_cp, "CM2"};
// The slip of 1500 in field order, as a pupil writes it.
const std::vector<std::string> k1500 = {"117",  "90,75",  "37,8",    "33,19",
                                        "6,92", "285,66", "1292,25", "1214,34"};
const int kVerifyX = 399, kVerifyY = 359;

ApplicationFactory App() {
  return [] { return std::make_unique<WageslipApp>(); };
}

Launch WithZoe() {
  Launch run;
  run.params = {"ZOE"};
  run.programName = "wageslip";
  run.files["ZOE.sco"] = harness::ScoreFile(kZoe, {});
  return run;
}

WageslipApp* App_() {
  return dynamic_cast<WageslipApp*>(TheApplication);
}

PaySlipView* Slip() {
  WageslipApp* app = App_();
  return app ? dynamic_cast<PaySlipView*>(app->CurrentExercise) : nullptr;
}

int FocusedNumber(const PaySlipView& slip) {
  for (int i = 1; i <= 8; ++i)
    if (slip.FocusedField() == slip.Field(i)) return i;
  return 0;
}

// The salary dialog answered; the slip is on screen afterwards.
void StartSlip(Pupil& pupil, const std::string& salary = "1500",
               const std::string& job = "Caissier") {
  pupil.Wait(2).Type(salary).Key("Tab").Type(job).Key("Enter").Wait(2);
}

// "Verification" clicked; a click apart from the one before (no double click).
void Verify(Pupil& pupil) {
  pupil.Wait(6).Click(kVerifyX, kVerifyY).Wait(1);
}

void ExpectNothingRecorded(const Outcome& out) {
  EXPECT_EQ(out.File("ZOE.sco"), harness::ScoreFile(kZoe, {})) << out.Describe();
}

}  // namespace

TEST(WageslipRun, ACompleteSlipMakesAHundredWithoutAQuestion) {
  Launch run = WithZoe();
  StartSlip(run.pupil);
  for (size_t i = 0; i < k1500.size(); ++i) {
    run.pupil.Type(k1500[i]);
    if (i + 1 < k1500.size()) run.pupil.Key("Tab");
  }
  Verify(run.pupil);
  run.pupil.AwaitText("Exercice réussi à 100 %").Key("Enter");
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  EXPECT_FALSE(out.SawDialog("Confirmation")) << out.Describe();
  EXPECT_FALSE(out.SawMessage("il y a une erreur")) << out.Describe();
  // The slip as the pupil read it: the employer, his job and name in red, the salary.
  for (const char* text : {"BULLETIN DE PAIE", "Gouvernement De Tervolis", "2ème cercle,",
                           "Net Imposable:(voir l'aide)", "Net à Payer:", "6,05 %", "1500"})
    EXPECT_TRUE(out.Saw(text)) << text;
  for (const char* text : {"Caissier", "Martin", "Zoé"}) {
    bool red = false;
    for (const harness::TextSeen& t : out.texts) red = red || (t.text == text && t.color == 4);
    EXPECT_TRUE(red) << text;
  }
  harness::ExpectResult(out, "ZOE", {"", "WAGESLIP", 1, 100});
}

TEST(WageslipRun, EachCheckScoresTheFirstWrongFieldAndGivesItTheFocus) {
  // The slip is filled one field a check: 117,06 is just too far, 117,05 just near enough;
  // then each check finds the next empty field, until the whole slip is right.
  Launch run = WithZoe();
  StartSlip(run.pupil);
  auto expectCheck = [](Pupil& p, int field, int score) {
    p.AwaitDialog(" INFO ").Then([field, score](Pupil& q) {
      PaySlipView* slip = Slip();
      ASSERT_NE(slip, nullptr);
      EXPECT_EQ(slip->FieldIndex, field);
      // The score is set once the pupil has read the message.
      q.Key("Enter").Wait(1).Then([field, score](Pupil&) {
        EXPECT_EQ(App_()->RunRecord.Score, score) << "field " << field;
        EXPECT_EQ(App_()->ExercisesDone, 0);
        EXPECT_EQ(FocusedNumber(*Slip()), field);
        EXPECT_TRUE(Slip()->InFocusChain());
      });
    });
  };
  run.pupil.Type("117,06");
  Verify(run.pupil);
  expectCheck(run.pupil, 1, 0);
  run.pupil.Key("Ctrl-Y").Type("117,05");
  Verify(run.pupil);
  expectCheck(run.pupil, 2, 16);
  const int scores[8] = {0, 16, 28, 40, 52, 64, 76, 88};
  for (int k = 2; k <= 7; ++k) {
    run.pupil.Type(k1500[size_t(k - 1)]);
    Verify(run.pupil);
    expectCheck(run.pupil, k + 1, scores[k]);
  }
  run.pupil.Type(k1500[7]);
  Verify(run.pupil);
  run.pupil.AwaitText("Exercice réussi à 100 %").Key("Enter");
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  EXPECT_FALSE(out.SawDialog("Confirmation")) << out.Describe();
  harness::ExpectResult(out, "ZOE", {"", "WAGESLIP", 1, 100});
}

TEST(WageslipRun, ASlipWithAnErrorIsShownInTheScoreBoxButNeverRecorded) {
  Launch run = WithZoe();
  StartSlip(run.pupil);
  run.pupil.Type("117").Key("Tab").Type("90");  // field 2 wrong: 16
  Verify(run.pupil);
  run.pupil.AwaitDialog(" INFO ").Key("Enter").Wait(1);
  run.pupil.Key("Alt-R").AwaitDialog(" INFO ").Key("Enter").Wait(1);
  run.pupil.Key("Alt-Q").AwaitDialog("Confirmation").Key("Enter").Wait(2);
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("il y a une erreur à cet endroit")) << out.Describe();
  EXPECT_TRUE(out.SawMessage("Score actuel:     16")) << out.Describe();
  EXPECT_FALSE(out.SawMessage("Exercice")) << out.Describe();
  ExpectNothingRecorded(out);
}

TEST(WageslipRun, NoSalaryOrNoJobEndsTheRun) {
  struct Row {
    const char* what;
    std::function<void(Pupil&)> act;
  } rows[] = {
      {"Esc", [](Pupil& p) { p.Wait(2).Type("1500").Key("Esc"); }},
      {"no job", [](Pupil& p) { p.Wait(2).Type("1500").Key("Enter"); }},
      {"no salary", [](Pupil& p) { p.Wait(2).Key("Tab").Type("Caissier").Key("Enter"); }},
  };
  for (const Row& r : rows) {
    Launch run = WithZoe();
    r.act(run.pupil);
    Outcome out = harness::RunProgram(App(), run);
    harness::ExpectCleanRun(out);
    EXPECT_FALSE(out.Saw("BULLETIN DE PAIE")) << r.what;
    EXPECT_EQ(out.dialogs.size(), 1u) << r.what << out.Describe();  // the salary dialog only
    ExpectNothingRecorded(out);
  }
}

TEST(WageslipRun, GoPastesTheCalculatorIntoTheFocusedField) {
  // The salary 150,456 becomes 150.45; the pupil computes -12.5 on the calculator (460, 8).
  Launch run = WithZoe();
  StartSlip(run.pupil, "150,456", "Boulanger");
  run.pupil.Then([](Pupil& p) {
    PaySlipView* slip = Slip();
    ASSERT_NE(slip, nullptr);
    EXPECT_EQ(slip->SalaryText, "150.45");
    EXPECT_EQ(slip->Expected[0], 1174);
    EXPECT_EQ(slip->Expected[7], 12180);
    p.Key("Tab");  // field 2
    p.Wait(6).Click(460 + 80, 8 + 10).Wait(6);
    for (const char* k : {"1", "2", ",", "5"}) p.Type(k).Wait(1);
    p.KeyWord(241).Wait(1);  // the sign key
    p.Then([](Pupil& q) {
      Calculator* calc = App_()->Calc;
      ASSERT_NE(calc, nullptr);
      EXPECT_EQ(calc->Display, "12.5");
      EXPECT_EQ(calc->Sign, '-');
      q.Type(" ").Wait(2);  // GO, the space key
      q.Then([calc](Pupil&) {
        PaySlipView* s = Slip();
        EXPECT_EQ(s->Field(2)->Text, "-12.5");
        EXPECT_EQ(s->Field(1)->Text, "");
        EXPECT_EQ(FocusedNumber(*s), 3);
        EXPECT_EQ(calc->Display, "0");
        EXPECT_EQ(calc->Sign, ' ');
        EXPECT_TRUE(calc->InFocusChain());
        EXPECT_FALSE(s->InFocusChain());
      });
    });
  });
  run.pupil.Wait(2).Key("Alt-Q");
  Outcome out = harness::RunProgram(App(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.Saw("150.45")) << out.Describe();
  EXPECT_FALSE(out.SawDialog("Confirmation")) << "nothing to lose yet";
  ExpectNothingRecorded(out);
}
