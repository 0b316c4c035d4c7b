// The rules of a setform line: the small routines, the final forms of x, and the check of one
// exercise's lines from 10 points with its messages and penalties, on the suite's reals.
#include "programs/setform/equation_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "maths/parser.h"
#include "maths/real.h"
#include "maths/symbol_table.h"
#include "platform/cp437.h"

namespace {

TEST(EquationRoutines, FinalValues) {
  for (const char* s : {"5", "-5", "3/4", "-3/4", "3/4.0", "1/3", "2.5", "0"})
    EXPECT_TRUE(IsFinalValue(s)) << s;
  // The refusals cover separate rules: "6/8" shares the divisor 2, "3/1" has denominator 1, "2/2"
  // and "0/5" get 0 from Gcd, "3.5/7" has a numerator that is not whole, and "3/-4" and "3/0" have
  // a denominator not above 0. In "1e30/7" the numerator is too large to round to 32 bits.
  for (const char* s : {"6/8", "3/1", "2/2", "0/5", "0,75", "inf", "3/", "/4", "1e30/7",
                        "7500000000/10000000000", "3.5/7", "3/-4", "3/0", "2*3", "x", ""})
    EXPECT_FALSE(IsFinalValue(s)) << s;
}

TEST(EquationRoutines, GcdOperatorsAndSplit) {
  EXPECT_EQ(Gcd(0, 5), 0);
  EXPECT_EQ(Gcd(5, 0), 0);
  EXPECT_EQ(Gcd(7, 7), 0);
  // Both orders are tried because Gcd swaps its arguments when the first is smaller: 18 % 12
  // leaves 6, 12 % 6 leaves 0, and 6 is returned.
  EXPECT_EQ(Gcd(12, 18), 6);
  EXPECT_EQ(Gcd(18, 12), 6);
  EXPECT_EQ(Gcd(3, 4), 1);

  for (char c : std::string("*+-/")) EXPECT_TRUE(IsOperatorChar(c)) << c;
  for (char c : std::string("=x(^ ")) EXPECT_FALSE(IsOperatorChar(c)) << c;
  EXPECT_FALSE(HasNoDoubleOperator("x+-3=2"));
  EXPECT_FALSE(HasNoDoubleOperator("2*/x"));
  EXPECT_FALSE(HasNoDoubleOperator("x--"));
  EXPECT_TRUE(HasNoDoubleOperator("x+(-3)=2"));
  // "=" is no operator character, so a negative right side needs no brackets.
  EXPECT_TRUE(HasNoDoubleOperator("x=-4"));
  EXPECT_TRUE(HasNoDoubleOperator("x+ -3=2"));  // a blank between them: not side by side
  EXPECT_TRUE(HasNoDoubleOperator(""));

  // The old contents show that both outputs are overwritten, even when nothing is found to split.
  std::string left = "old", right = "old";
  SplitAtChar(" 2 * x + 1 = 1 1 ", left, right, '=');
  EXPECT_EQ(left, "2*x+1");
  EXPECT_EQ(right, "11");
  // Only the first "=" splits; the second stays in the right side, where the parser has to deal
  // with it.
  SplitAtChar("x=5=5", left, right, '=');
  EXPECT_EQ(left, "x");
  EXPECT_EQ(right, "5=5");
  SplitAtChar("2x", left, right, '=');
  EXPECT_EQ(left, "");
  EXPECT_EQ(right, "");
  SplitAtChar("=7", left, right, '=');
  EXPECT_EQ(left, "");
  EXPECT_EQ(right, "7");
}

// One exercise's window state: x, the points, the lines accepted.
struct Exercise {
  // The name is set as "X", and the lines below reach it as "x" and as "X" alike.
  explicit Exercise(double x) : symbols(NewBasicSymbolTable()) {
    SetVariable("X", Real(x), symbols.get());
  }
  LineVerdict Check(const std::string& line) {
    return CheckEquationLine(cp437::FromUtf8(line), symbols.get(), points, lines);
  }
  std::unique_ptr<SymbolTable> symbols;
  int16_t points = 10;
  int16_t lines = 0;
};

TEST(EquationLine, MistakesCostTheirPointsInTurn) {
  // The parser's error state is shared by the whole test program, so each test of lines starts by
  // clearing it.
  ResetParseError();
  Exercise e(5);
  struct Row {
    const char* line;
    const char* message;
    int16_t points;
  } rows[] = {
      {"", "Il faut donner une réponse.", 9},
      {"x+-3=2", "Il manque des parenthèses.", 8},
      {"2x", "Il manque un membre de l'équation.", 7},
      {"y=5", "Mot inconnu.", 6},
      {"x=6", "Tu commets une erreur.", 4},
      {"x=1/0", "Division par zéro.", 3},
  };
  // The rows share one exercise and their order matters, since each expected score builds on the
  // one before. The costs are 1, 1, 1, 1, 2 and 1, taking 10 points down to 3. "y=5" fails in the
  // parser, while "x=1/0" parses and fails only when evaluated.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    const LineVerdict v = e.Check(r.line);
    EXPECT_EQ(v.Result, 1);
    EXPECT_FALSE(v.Accepted);
    EXPECT_EQ(v.Message, cp437::FromUtf8(r.message));
    EXPECT_EQ(e.points, r.points);
  }
  // From 3 points a wrong line leaves 1: the skeleton then ends the exercise with its message.
  const LineVerdict last = e.Check("x=7");
  EXPECT_EQ(last.Result, 1);
  EXPECT_EQ(e.points, 1);
  // Refused lines are not counted towards the limit of ten.
  EXPECT_EQ(e.lines, 0);
}

TEST(EquationLine, FinalLinesAndAcceptedOnes) {
  ResetParseError();
  {
    Exercise e(5);
    const LineVerdict v = e.Check("x=5");
    EXPECT_EQ(v.Result, 0);
    EXPECT_EQ(v.Message, "Bonne réponse.\rTu marques 10 points."_cp);
    EXPECT_EQ(e.points, 10);
  }
  {
    Exercise e(5);
    EXPECT_EQ(e.Check("5=x").Result, 0);
  }
  {
    Exercise e(5);
    struct Row {
      const char* line;
      bool accepted;
    } rows[] = {{"2*x=10", true}, {"X=5", true}, {"x = 10/2", true}, {"2x - 3 = 7", true}};
    for (const Row& r : rows) {
      SCOPED_TRACE(r.line);
      const LineVerdict v = e.Check(r.line);
      EXPECT_EQ(v.Result, 1);
      EXPECT_TRUE(v.Accepted);
      EXPECT_EQ(v.Message, "");
    }
    EXPECT_EQ(e.points, 10);  // an accepted line costs nothing
    EXPECT_EQ(e.lines, 4);
  }
  {
    Exercise e(0.75);
    // 6/8 has the value of x but reduces to 3/4, so it is accepted as a step and the exercise goes
    // on.
    EXPECT_TRUE(e.Check("x=6/8").Accepted);
    EXPECT_EQ(e.Check("x=3/4").Result, 0);
  }
  {
    Exercise e(-4);
    const LineVerdict on = e.Check("x+4=0");
    EXPECT_TRUE(on.Accepted);
    EXPECT_EQ(on.Result, 1);
    EXPECT_EQ(e.Check("x=-4").Result, 0);
  }
}

TEST(EquationLine, TheEleventhLineEndsWithNoPoint) {
  ResetParseError();
  Exercise e(5);
  for (int n = 1; n <= 10; ++n) {
    const LineVerdict v = e.Check("x+0=5");
    // An assertion stops the loop at the first failure, because the last check below relies on
    // exactly ten lines having been accepted.
    ASSERT_EQ(v.Result, 1) << n;
    ASSERT_TRUE(v.Accepted) << n;
  }
  const LineVerdict v = e.Check("x+0=5");
  EXPECT_EQ(v.Result, 0);
  // The eleventh line is still a right one: Accepted and a Result of 0 come together here, unlike
  // on a final line.
  EXPECT_TRUE(v.Accepted);
  EXPECT_EQ(v.Message, "Tu n'as droit qu'à 10 lignes de calculs !\rTu marques 0 point."_cp);
  EXPECT_EQ(e.points, 0);
}

// The two sides are compared as the suite's 48-bit reals, exactly: 0.1 three times is 0.3 there
// (it is not in double), while 3 * 1.1 is not 3.3.
TEST(EquationLine, SidesAreComparedOnTheSuitesReals) {
  ResetParseError();
  {
    Exercise e(0.1);
    EXPECT_TRUE(e.Check("3*x=0.3").Accepted);
    // The sum is tried beside the product because its rounding happens in two additions rather
    // than one multiplication.
    EXPECT_TRUE(e.Check("x+x+x=0.3").Accepted);
  }
  {
    Exercise e(1.1);
    const LineVerdict v = e.Check("3*x=3.3");
    // This is refused as a plain mistake: the comparison allows no tolerance for rounding.
    EXPECT_FALSE(v.Accepted);
    EXPECT_EQ(v.Message, "Tu commets une erreur.");
  }
}

}  // namespace
