// The check of the pupil's formula and the puzzles drawn.
#include "programs/cibleok/target_number.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "maths/parser.h"
#include "platform/cp437.h"
#include "programs/cibleok/tests/find_formula.h"
#include "shell/random.h"

namespace {

// Expected texts are UTF-8, so the verdict's code page 437 message is converted before each
// comparison. \r starts a new line: "\run" below is \r followed by "un".
const std::string kNonsense = "Tu dois utiliser les chiffres\ret ne pas écrire n'importe quoi!";
const std::string kTwice = "Attention, on ne peux utiliser\run chiffre qu'une seule fois";

// The solution goes 10, 3, 27, 24 from the left. CheckFormula judges against Digits and Target,
// and quotes Solution in its message when the target is missed.
TargetPuzzle Book() {
  TargetPuzzle p;
  p.Digits = {2, 5, 7, 9, 3};
  p.Target = 24;
  p.Solution = "(2*5-7)*9-3";
  return p;
}

}  // namespace

TEST(CheckFormula, TheBookCases) {
  const std::string far =
      "Tu trouves 14,\rtu es à 10 du résultat,\rtu marques donc 0 points,\rla solution était :" +
      Book().Solution + ".";
  struct Row {
    const char* text;
    int16_t points;
    // `result` is 1 for a formula refused and 0 for one that is scored; `left` is what remains of
    // `points`. Refusals cost 1, or 2 for a repeated digit, even when the value is right, as with
    // 3*7+3 = 24. A scored formula loses its distance from the target: 28 against 24 turns 7 into
    // 3.
    int16_t result, left;
    std::string message;  // UTF-8
  } rows[] = {
      {"3*(5+2+1)", 10, 1, 9, kNonsense},
      {"3*(5+2)+3", 10, 1, 8, kTwice},
      {"3*3+5*5", 10, 1, 8, kTwice},  // one message for two digits repeated
      {"35-9-2", 10, 1, 9, "Tu ne peux pas utiliser de nombre"},
      {"(9-7)*(5+2)", 10, 0, 0, far},
      {"(2*5-7)*9-3", 10, 0, 10, "cibleok,\rtu marques 10 points."},
      {"3*(9-2)+7", 7, 0, 3, ""},    // 28, 4 away
      {"(9+7-2)*3+5", 6, 0, 0, ""},  // 47: the gap never takes the points below 0
      {"3*(9-2)-7+9", 10, 1, 8, kTwice},
      {"3*7+3", 10, 1, 8, kTwice},
      {"9.5", 10, 1, 9, kNonsense},
      {"9,5", 10, 1, 9, kNonsense},
      {"9 + 2", 10, 1, 9, kNonsense},
      {"0", 10, 1, 9, kNonsense},
      {"x+3", 10, 1, 9, kNonsense},
      {"", 10, 1, 9, "Mauvaise saisie"},
      {"(9", 10, 1, 9, "Mauvaise saisie"},
      {"7/(2+3-5)", 10, 1, 9, "Mauvaise saisie"},
      {"3*", 10, 1, 9, "Mauvaise saisie"},
      {"(3+5)*3", 10, 1, 8, kTwice},
      {"(9+3)*2", 4, 0, 4, "cibleok,\rtu marques 4 points."},  // fewer digits are allowed
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    FormulaVerdict v = CheckFormula(r.text, Book(), r.points);
    EXPECT_EQ(v.Result, r.result);
    EXPECT_EQ(v.Points, r.left);
    // An empty message means the text isn't compared here; the one for 28 is checked after the
    // loop.
    if (!r.message.empty()) {
      EXPECT_EQ(cp437::ToUtf8(v.Message), r.message);
    }
    EXPECT_EQ(ParseError(), 0) << "no parse error is left pending";
  }
  EXPECT_EQ(cp437::ToUtf8(CheckFormula("3*(9-2)+7", Book(), 7).Message),
            "Tu trouves 28,\rtu es à 4 du résultat,\rtu marques donc 3 points,\rla solution "
            "était :(2*5-7)*9-3.");
}

TEST(GeneratePuzzle, OverManySeededDraws) {
  for (const char* mode : {"Priorité", "Relatif", ""}) {
    int negatives = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
      // A fixed seed makes each draw repeatable, and the trace names the seed of a failing one.
      SetFixedSeed(seed);
      Randomize();
      const TargetPuzzle p = GeneratePuzzle(mode);
      SCOPED_TRACE(testing::Message() << mode << " seed " << seed << ": " << p.Solution);
      // The set drops duplicates and sorts, so its size proves the digits distinct and its two
      // ends give the smallest and the largest.
      std::set<int> digits(p.Digits.begin(), p.Digits.end());
      EXPECT_EQ(digits.size(), 5u);
      EXPECT_GE(*digits.begin(), 1);
      EXPECT_LE(*digits.rbegin(), 9);
      EXPECT_GT(std::abs(p.Target), 12);
      EXPECT_LT(std::abs(p.Target), 200);
      if (std::string(mode) != "Relatif") {
        EXPECT_GT(p.Target, 0);
      }
      negatives += p.Target < 0;
      // Five digits, four operators and three pairs of parentheses make 15 characters at most.
      EXPECT_LE(p.Solution.size(), 15u);
      // Each digit once, in the order of Digits.
      std::string bare;
      for (char c : p.Solution)
        if (c >= '0' && c <= '9') bare += c;
      std::string want;
      for (int16_t d : p.Digits) want += char('0' + d);
      EXPECT_EQ(bare, want);
      // Every step from the left is whole and below 200: each prefix chain of the solution.
      double v = p.Digits[0];
      // No digit occurs twice, so `find` gives its one place. The operator is the next character
      // once closing parentheses are skipped: in (2*5-7)*9-3 the 7 is followed by ")" and then
      // "*".
      size_t at = p.Solution.find(char('0' + p.Digits[0])) + 1;
      for (size_t i = 1; i < 5; ++i) {
        const char op = p.Solution[at];
        const double d = p.Digits[i];
        // Applied strictly from the left, without precedence: the parentheses must make the
        // written solution mean the same, which EvaluateExpression confirms below.
        v = op == '+' ? v + d : op == '-' ? v - d : op == '*' ? v * d : v / d;
        // The cast drops any fraction, so a step such as 7/2 = 3.5 would differ from its whole
        // part and fail.
        EXPECT_EQ(v, double(long(v))) << "step " << i;
        EXPECT_LT(std::abs(v), 200) << "step " << i;
        at = p.Solution.find(char('0' + p.Digits[i])) + 1;
        while (at < p.Solution.size() && p.Solution[at] == ')') ++at;
      }
      EXPECT_EQ(v, p.Target);
      // Starts as true, so an evaluation that never clears it fails the test.
      bool failed = true;
      ResetParseError();
      EXPECT_EQ(EvaluateExpression(p.Solution, failed), Real(p.Target));
      EXPECT_FALSE(failed);
      const FormulaVerdict typed = CheckFormula(p.Solution, p, 10);
      EXPECT_EQ(typed.Result, 0);
      EXPECT_EQ(typed.Points, 10);
      // The pupils of the whole-run tests count on FindFormula for each puzzle they meet.
      EXPECT_FALSE(FindFormula(p.Digits, p.Target).empty());
      for (int k = 0; k < 5; ++k) {
        const std::array<int, 5> order = DisplayOrder();
        std::set<int> shown(order.begin(), order.end());
        EXPECT_EQ(shown.size(), 5u);
        // No position may map to itself: Digits stand in the order of the solution, and an unmoved
        // tile would give part of it away.
        for (int i = 0; i < 5; ++i) EXPECT_NE(order[size_t(i)], i);
      }
    }
    if (std::string(mode) == "Relatif") {
      // Without one negative target in the 200 draws, this mode would show nothing that sets it
      // apart from the others.
      EXPECT_GT(negatives, 0);
    }
  }
}

TEST(CombineRandom, SmallOperandsOnlyAddOrSubtract) {
  SetFixedSeed(7);
  Randomize();
  std::set<char> ops;
  for (int i = 0; i < 400; ++i) {
    char op = 0;
    // 1*8 = 8 is whole and below 200 yet must not come up; only 1+8 = 9 and 1-8 = -7 are accepted.
    const Real r = CombineRandom(Real(1), Real(8), op);
    ops.insert(op);
    EXPECT_TRUE(r == Real(9) || r == Real(-7));
  }
  EXPECT_EQ(ops, (std::set<char>{'+', '-'}));
  for (int i = 0; i < 400; ++i) {
    char op = 0;
    // 198+7 = 205 and 198*7 = 1386 are too large and 198/7 isn't whole, which leaves 191.
    const Real r = CombineRandom(Real(198), Real(7), op);
    EXPECT_EQ(r, Real(191)) << "only the subtraction stays below 200 and whole";
  }
}
