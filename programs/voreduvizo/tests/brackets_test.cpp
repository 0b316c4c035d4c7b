// The check of the pupil's brackets, the bracket field's keys, and the exercises the generator
// makes over many runs.
#include "programs/voreduvizo/brackets.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/cp437.h"
#include "programs/voreduvizo/bracket_field.h"
#include "shell/random.h"
#include "tests/view_test_support.h"
#include "ui/application.h"
#include "ui/key_codes.h"

namespace {

// The rounded value, or -9999 when the evaluator refuses the text.
int ValueOf(const std::string& s) {
  // Generated targets stay under 200 in absolute value, so -9999 can't be taken for one of them.
  int16_t v = 0;
  return RoundedValue(s, v) ? v : -9999;
}

// Taking the brackets out of a solution must give back the plain expression, which shows that the
// generator moved no digit or operator.
std::string Strip(std::string s) {
  std::string out;
  for (char c : s)
    if (c != '(' && c != ')') out += c;
  return out;
}

}  // namespace

// Each verdict of CheckBrackets has a row. "(3+4" leaves a bracket open and is refused before it
// is evaluated. "3+4)*5-6+7" is evaluated only up to its stray ")", giving 7: that differs from
// 36, so it counts as a wrong answer, not as a bad entry.
TEST(CheckBrackets, TheBookCases) {
  struct Row {
    std::string answer;
    int target;
    int result, penalty;
    std::string message;
  } rows[] = {
      {"(3+4)*5-6+7", 36, 0, 0, "Très bien,\rtu marques 10 points."},
      {"3+(4*5)-6+7", 36, 3, 2,
       "Attention, des parenthèses sont inutiles,\renlève-les, tu perds 2 points."},
      {"((3+4))*5-6+7", 36, 3, 2,
       "Attention, des parenthèses sont inutiles,\renlève-les, tu perds 2 points."},
      {"(3+4*5-6+7)", 36, 3, 2,
       "Attention, des parenthèses sont inutiles,\renlève-les, tu perds 2 points."},
      {"3+4*5-6+7", 36, 3, 3, "Tu trouves 24,\rerreur de parenthèses,\rtu perds 3 points."},
      {"(3+4", 36, 1, 1, "Mauvaise saisie,\rtu perds 1 point."},
      {"3+4)*5-6+7", 36, 3, 3, "Tu trouves 7,\rerreur de parenthèses,\rtu perds 3 points."},
      // A bracket-free exercise: its plain text is right, a stray ")" after it is no answer.
      {"3+4*5-6+7", 24, 0, 0, "Très bien,\rtu marques 10 points."},
      {"3+4*5-6+7)", 24, 1, 1, "Mauvaise saisie,\rtu perds 1 point."},
  };
  for (const Row& r : rows) {
    // The "=36" tail has to be there, because CheckBrackets cuts off as many characters as the
    // target takes.
    BracketsVerdict v =
        CheckBrackets(r.answer + "=" + std::to_string(r.target), int16_t(r.target), 10);
    EXPECT_EQ(v.Result, r.result) << r.answer;
    EXPECT_EQ(v.Penalty, r.penalty) << r.answer;
    // The verdict is in code page 437 and the rows are in UTF-8, so the text is converted before
    // comparing.
    EXPECT_EQ(cp437::ToUtf8(v.Message), r.message) << r.answer;
  }
}

TEST(Brackets, NegativeAndUselessGroupsGo) {
  // 2-7 is -5 and loses its brackets; 8-1 is 7 and keeps them.
  std::string s = "(2-7)*3+(8-1)";
  RemoveNegativeGroups(s);
  EXPECT_EQ(s, "2-7*3+(8-1)");
  // A group made negative by the removal of an inner one goes too.
  std::string nested = "4*9-(2-(1-7))";
  // The first scan keeps the outer group, worth 2-(-6) = 8, and opens the inner one, worth -6.
  // What is left, "(2-1-7)", is now -6 and goes in the second scan.
  RemoveNegativeGroups(nested);
  EXPECT_EQ(nested, "4*9-2-1-7");
  // Of the doubled pair only one goes: without the other, 7*5 would become 3+4*5 and change the
  // value.
  std::string u = "((3+4))*(5)-(6*7)";
  RemoveUselessBrackets(u);
  EXPECT_EQ(u, "(3+4)*5-6*7");
}

TEST(Brackets, GeneratedExercisesOverManyRuns) {
  // The empty mode falls between the two others: negative groups may stay, as in "Relative", but
  // the target must be positive, as in "Positive".
  for (const char* mode : {"Positive", "Relative", ""}) {
    for (uint32_t seed = 1; seed <= 60; ++seed) {
      SetFixedSeed(seed);
      Randomize();
      // Kept across the ten exercises, because the generator counts its bracket-free candidates
      // here and drops them from the fourth on; the limit of three below rests on it.
      int16_t noBracket = 0;
      int plainOnes = 0;
      for (int n = 0; n < 10; ++n) {
        BracketsExercise e = GenerateBracketsExercise(mode, noBracket);
        SCOPED_TRACE(testing::Message() << mode << " seed " << seed << ": " << e.Solution);
        std::set<int> digits(e.Digits.begin(), e.Digits.end());
        // A set drops duplicates, so five entries mean five distinct digits; it is also sorted, so
        // its ends are the smallest and the largest.
        EXPECT_EQ(digits.size(), 5u);
        EXPECT_GE(*digits.begin(), 1);
        EXPECT_LE(*digits.rbegin(), 9);
        EXPECT_EQ(Strip(e.Solution), e.Plain);
        EXPECT_EQ(ValueOf(e.Solution), e.Target);
        EXPECT_GT(std::abs(e.Target), 12);
        EXPECT_LT(std::abs(e.Target), 200);
        if (std::string(mode) != "Relative") {
          EXPECT_GT(e.Target, 0);
        }
        std::string field = e.Solution + "=" + std::to_string(e.Target);
        // 20 is the length BracketsView gives its field. The longest case just fits: 9 characters
        // of expression, 6 for three groups, "=" and a target such as "-199".
        EXPECT_LE(field.size(), 20u);
        EXPECT_EQ(CheckBrackets(field, e.Target, 10).Result, 0) << "typed, it is right";
        plainOnes += e.Solution == e.Plain;
        if (std::string(mode) == "Positive") {
          // No group of the solution is negative.
          for (size_t i = 0; i < e.Solution.size(); ++i) {
            if (e.Solution[i] != '(') continue;
            int depth = 0;
            size_t j = i;
            for (; j < e.Solution.size(); ++j) {
              depth += e.Solution[j] == '(';
              if (e.Solution[j] == ')' && --depth == 0) break;
            }
            // A group the evaluator refuses fails here too, since ValueOf then gives -9999.
            EXPECT_GE(ValueOf(e.Solution.substr(i + 1, j - i - 1)), 0);
          }
        }
      }
      EXPECT_LE(plainOnes, 3) << "at most three exercises without brackets a run";
    }
  }
}

// Both the application and the field are selected, because BracketField guards Backspace and Del
// only while it is in the focus chain.
class Field : public ::testing::Test {
 protected:
  void SetUp() override {
    uitest::FreshHeadless();
    app = std::make_unique<Application>(VGA);
    field = new BracketField(8, 30, 20);
    app->Insert(field);
    app->Select();
    field->Select();
    field->SetText("3+4*5-6+7=36");
    field->Show();
  }
  void Key(uint16_t k) {
    InputEvent e{};
    e.What = evKeyDown;
    e.KeyCode = k;
    field->HandleEvent(e);
  }
  std::unique_ptr<Application> app;
  BracketField* field = nullptr;
};

TEST_F(Field, OnlyBracketsAreTypedOrDeleted) {
  field->SetCursorPos(0);
  for (uint16_t k : {uint16_t('5'), uint16_t('+'), uint16_t('a')}) Key(k);
  EXPECT_EQ(field->Text, "3+4*5-6+7=36") << "digits and operators change nothing";
  Key('(');
  EXPECT_EQ(field->Text, "(3+4*5-6+7=36");
  // The cursor stands after the "(" just typed, at 1; three steps bring it to 4.
  Key(kb::Right);
  Key(kb::Right);
  Key(kb::Right);  // after "(3+4"
  Key(')');
  EXPECT_EQ(field->Text, "(3+4)*5-6+7=36");
  Key(kb::Right);  // after "*"
  // The cursor is at 6, so Backspace looks at the "*" at index 5 and is swallowed; one step left,
  // it finds the ")" at index 4.
  Key(kb::Backspace);
  EXPECT_EQ(field->Text, "(3+4)*5-6+7=36") << "Backspace after a digit or a sign does nothing";
  Key(kb::Left);
  Key(kb::Backspace);
  EXPECT_EQ(field->Text, "(3+4*5-6+7=36") << "Backspace after ( or ) deletes it";
  Key(kb::Home);
  Key(kb::Del);
  EXPECT_EQ(field->Text, "3+4*5-6+7=36");
  Key(kb::Del);
  EXPECT_EQ(field->Text, "3+4*5-6+7=36") << "Del on a digit does nothing";
  Key(kb::End);
  EXPECT_EQ(field->CursorPos, field->Text.size());
}
