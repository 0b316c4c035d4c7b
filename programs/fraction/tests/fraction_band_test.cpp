// The rules of one band, played through the whole program on fixed sums: what each answer
// says, the steps it opens, the solution shown at the end and the points the band reports.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/fraction/fraction_app.h"
#include "tests/program_harness.h"

using harness::Launch;
using harness::Outcome;
using harness::Pupil;

namespace {

const PupilRecord kZoe{"Martin", "Zoé"_cp, "CM2"};

// fraction with the bands' sums given, starting at exercise `done` + 1 of `count`.
class FixedFractionApp : public FractionApp {
 public:
  FixedFractionApp(int16_t count, int16_t done, std::vector<SumDraw> sums)
      : FractionApp(count), Sums(std::move(sums)) {
    ExercisesDone = done;
  }
  View* MakeExercise(int16_t number) override {
    if (Sums.empty()) return FractionApp::MakeExercise(number);
    SumDraw s = Sums.front();
    Sums.erase(Sums.begin());
    return MakeBand(number, s);
  }
  std::vector<SumDraw> Sums;
};

// One "ok" of the pupil: the two cells, the messages it brings (UTF-8), each closed with Enter.
struct Answer {
  std::string first, second;
  std::vector<std::string> says;
};

struct Drawn {
  std::string text;
  int x, y, colour;
};

const char* const kRight = "Très bien, maintenant termine";
const char* const kTables = "Attention aux tables de multiplications";
const char* const kJunk1 = "N'écris pas n'importe quoi!";
const char* const kJunk2 = "N'écrit pas n'importe quoi!";
const char* const kAdd = "Attention aux additions";
const char* const kSimplify = "Tu peux simplifier davantage";
const char* const kExcellent = "Excellent travail on passe \rau suivant.";
const char* const kTooMany = "Trop d'erreurs, on passe au suivant";
const char* const kTooLong = "Trop d'essai!";

// Types an answer into the step that has the focus: a fresh step (its first cell selected) or
// the same one again (the second cell selected, both cells emptied first).
void Play(Pupil& p, const Answer& a, bool fresh) {
  if (!fresh) p.Key("Backspace").Key("Backspace").Key("Left").Key("Backspace").Key("Backspace");
  if (!a.first.empty()) p.Type(a.first);
  p.Key("Right");
  if (!a.second.empty()) p.Type(a.second);
  p.Key("Enter");
  for (size_t i = 0; i < a.says.size(); ++i) p.AwaitDialog(" INFO ").Key("Enter");
}

Answer Wrong(const char* n, const char* d) {
  return {n, d, {kAdd}};
}
Answer Reducible(const char* n, const char* d) {
  return {n, d, {kSimplify}};
}

struct Case {
  const char* name;
  SumDraw sum;
  std::vector<Answer> first;   // the common-denominator step
  std::vector<Answer> result;  // the result steps
  int16_t points;
  std::vector<Drawn> drawn;  // texts that must have been drawn, absolute places
  int16_t done = 0;
  int16_t count = 1;
};

std::vector<Case> Cases() {
  const SumDraw quarterAndEighths{1, 4, 3, 2, 1, false};  // 1/4 + 3/8
  std::vector<Case> cases;
  cases.push_back({"right at once",
                   quarterAndEighths,
                   {{"2", "3", {kRight}}},
                   {{"5", "8", {kExcellent}}},
                   10,
                   {{"1", 10, 10, White},
                    {"4", 10, 29, White},
                    {"3", 42, 10, White},
                    {"8", 42, 29, White},
                    {"8", 80, 29, White},
                    {"8", 116, 29, White},
                    {"+", 98, 18, White},
                    {"=", 141, 18, White}}});
  // 1/4 + 3/12: 2/4 can be simplified, and the second result step stands 50 pixels further.
  cases.push_back({"simplified in a second step",
                   {1, 4, 1, 3, 2, false},
                   {{"1", "1", {kRight}}},
                   {Reducible("2", "4"), {"1", "2", {kExcellent}}},
                   9,
                   {{"3", 42, 10, White},
                    {"12", 38, 29, White},
                    {"4", 80, 29, White},
                    {"=", 191, 18, White},
                    {"_", 210, 15, White}}});
  // A sum of 1: 3/3 can be simplified, 1/1 is right.
  cases.push_back({"a sum of one",
                   {1, 3, 2, 5, 2, false},
                   {{"1", "2", {kRight}}},
                   {Reducible("3", "3"), {"1", "1", {kExcellent}}},
                   9,
                   {}});
  std::vector<Answer> nine(9, Wrong("1", "9"));
  nine.back().says.push_back(kTooMany);
  cases.push_back({"nine wrong answers",
                   quarterAndEighths,
                   {{"2", "3", {kRight}}},
                   nine,
                   1,
                   {{"5", 140 + 70, 4, LightBlue}, {"8", 140 + 70, 29, LightBlue}}});
  std::vector<Answer> five = {Reducible("10", "16"),
                              Reducible("15", "24"),
                              Reducible("20", "32"),
                              Reducible("25", "40"),
                              {"30", "48", {kSimplify, kTooLong}}};
  cases.push_back({"five reducible answers",
                   quarterAndEighths,
                   {{"2", "3", {kRight}}},
                   five,
                   5,
                   {{"5", 340 + 70, 4, LightBlue}, {"8", 340 + 70, 29, LightBlue}}});
  std::vector<Answer> below(8, Wrong("1", "9"));
  below.push_back(Reducible("10", "16"));
  below.push_back(Reducible("15", "24"));
  below.push_back({"1", "9", {kAdd, kTooMany}});
  cases.push_back({"points below zero",
                   quarterAndEighths,
                   {{"2", "3", {kRight}}},
                   below,
                   -1,
                   {{"5", 240 + 70, 4, LightBlue}}});
  cases.push_back({"nothing over nothing",
                   quarterAndEighths,
                   {{"2", "3", {kRight}}},
                   {Wrong("0", "0"), {"5", "8", {kExcellent}}},
                   9,
                   {}});
  // Empty cells and wrong numerators cost nothing in the first step, a point in a result step.
  cases.push_back({"empty cells",
                   quarterAndEighths,
                   {{"2", "", {kJunk1}}, {"3", "3", {kTables}}, {"2", "3", {kRight}}},
                   {{"", "8", {kJunk2}}, {"5", "8", {kExcellent}}},
                   9,
                   {}});
  Case tenth{
      "the tenth exercise",        quarterAndEighths, {{"2", "3", {kRight}}}, {{"5", "8", {}}}, 10,
      {{"1", 10, 405 + 10, White}}};
  tenth.done = 9;
  tenth.count = 10;
  cases.push_back(tenth);
  return cases;
}

}  // namespace

TEST(FractionBand, AnswersStepsAndPoints) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    Launch run;
    run.programName = "fraction";
    run.params = {"ZOE"};
    run.files["ZOE.sco"] = harness::ScoreFile(kZoe, {});
    run.pupil.AwaitText("=");
    for (size_t i = 0; i < c.first.size(); ++i) Play(run.pupil, c.first[i], i == 0);
    for (size_t i = 0; i < c.result.size(); ++i) {
      const bool fresh = i == 0 || c.result[i - 1].says.front() == kSimplify;
      Play(run.pupil, c.result[i], fresh);
    }
    run.pupil.AwaitDialog(" INFO ").Key("Enter");  // the mastery message
    const SumDraw sum = c.sum;
    const int16_t count = c.count, done = c.done;
    Outcome out = harness::RunProgram(
        [=] { return std::make_unique<FixedFractionApp>(count, done, std::vector<SumDraw>{sum}); },
        run);
    harness::ExpectCleanRun(out);

    std::vector<std::string> said, want;
    for (const harness::Dialog& d : out.dialogs)
      if (d.title == " INFO ") said.push_back(d.text);
    for (const auto* steps : {&c.first, &c.result})
      for (const Answer& a : *steps) want.insert(want.end(), a.says.begin(), a.says.end());
    // The run's score is what the band reported: the mastery message says it (a stored result
    // never goes below 0, so the file cannot).
    std::string points = std::to_string(c.points);
    if (points.size() < 2) points = " " + points;
    want.push_back("Exercice toujours en cours d'acquisition,\rtu n'as que " + points +
                   " %, (il faut 76%)");
    EXPECT_EQ(said, want) << out.Describe();

    harness::ExpectResult(out, "ZOE", {"FracComp", "FRACTION", 1, std::max<int16_t>(c.points, 0)});

    for (const Drawn& d : c.drawn) {
      bool seen = false;
      for (const harness::TextSeen& t : out.texts)
        seen |= t.text == d.text && t.x == d.x && t.y == d.y && t.color == d.colour;
      EXPECT_TRUE(seen) << "\"" << d.text << "\" at (" << d.x << ", " << d.y << ")";
    }
  }
}
