/*
 * Runs typed formulas through the parser and the evaluator and compares what a pupil would see.
 * Parse and math failures are kept in shared state outside the expression, so a code left by one
 * evaluation can fail the next; the fixture clears both kinds before a test starts. The later
 * tests use symbol tables of their own to pin how names resolve, when variables are read, and how
 * long a token, a name and a line may be.
 */
#include "maths/parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "maths/format_real.h"
#include "maths/safe_math.h"
#include "platform/cp437.h"

namespace {

class Formula : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetParseError();
    // Called for its side effect: it collects a pending math code, so the returned flag is
    // dropped.
    MathErrorOccurred();
  }
};

// What EvaluateExpression gives for a line a pupil typed: the value as shown with 10 decimals,
// or the French text of the error.
std::string Evaluate(const std::string& utf8) {
  bool failed = false;
  // The literals here are UTF-8 while the parser reads CP437 bytes, so ² and é must be converted
  // first.
  Real value = EvaluateExpression(cp437::FromUtf8(utf8), failed);
  if (!failed) return FormatReal(value, 10);
  EXPECT_EQ(value, 0) << utf8;
  // ParseError() looks without clearing, so it can choose the source of the text; a parse code
  // wins over a math one.
  std::string text = ParseError() != 0 ? GetParseErrorText() : GetMathErrorText();
  return cp437::ToUtf8(text);
}

TEST_F(Formula, ValuesAndErrors) {
  // Powers group from the left, so 2^3^2 is (2^3)^2 = 64, but ² binds tighter, so 2^3² is 2^9 =
  // 512. An implied product ranks with division: 8/2(2+2) is 4*4 = 16. Blanks separate factors,
  // which makes "1 000" the product 1*0. An E straight after a number starts an exponent, hence
  // the malformed 2EXP(1) beside the valid 3SIN(PI/2).
  struct Case {
    const char* text;
    const char* shows;
  } cases[] = {
      {"2+3*4", "14"},
      {"2^3^2", "64"},
      {"-2^2", "-4"},
      {"2^-1", "0.5"},
      {"2^-2", "0.25"},
      {"2^3²", "512"},
      {"2(3+1)", "8"},
      {"8/2(2+2)", "16"},
      {"(1+2)(3+4)", "21"},
      {"2 3", "6"},
      {"1 000", "0"},
      {"10/4", "2.5"},
      {"2+3)4", "5"},
      {"RAC(144)", "12"},
      {"Rac(16)", "4"},
      {"rac(4)", "2"},
      {"car(3)", "9"},
      {"ARRONDI(2.5)", "3"},
      {"ENT(4.35*100)", "435"},
      {"ent(-2.5)", "-3"},
      {"frac(-2.5)", "-0.5"},
      {"abs(-3)", "3"},
      {"0.1+0.2-0.3", "0"},
      {"0.3/0.1", "3"},
      {"sin(0)", "0"},
      {"COS(0)", "1"},
      {"2PI", "6.2831853072"},
      {"3SIN(PI/2)", "3"},
      {"3²", "9"},
      {"-3²", "-9"},
      {"(-3)²", "9"},
      {"2e3", "2000"},
      {"1.", "1"},
      {"1E-20*1E-20", "0"},
      {"EXP(-80)", " 1.8048513878E-35"},
      {"exp(1)", "2.7182818285"},
      {"LN(EXP(2))", "2"},
      {"log(1000)", "3"},
      {"hasard(0)", "0"},
      {"Arcsin(1)*2", "3.1415926536"},
      {"ch(0)+sh(0)+th(0)", "1"},
      {"argsh(0)+argch(1)+argth(0)", "0"},
      {"  ( 2 + 3 ) * 4  ", "20"},
      {"1/0", "Division par zéro."},
      {"LN(0)", "Opération non valide."},
      {"RAC(-4)", "Opération non valide."},
      {"2^127", "Dépassement de capacité ."},
      {"EXP(1000)", "Dépassement de capacité ."},
      {"EXP(-1000)", "Dépassement de capacité ."},
      {"1/0+LN(0)", "Division par zéro."},  // the first failure is the one reported
      {"", "Expression attendue."},
      {"2+", "Expression attendue."},
      {"3*", "Expression attendue."},
      {"SIN(", "Expression attendue."},
      {"-", "Expression attendue."},
      {"2^", "Expression attendue."},
      {"(", "Erreur de parenthèses."},
      {"(2+3", "Erreur de parenthèses."},
      {"((2)", "Erreur de parenthèses."},
      {"SIN 2", "Erreur de parenthèses."},
      {"SIN(2", "Erreur de parenthèses."},
      {"PI(2)", "6.2831853072"},  // a constant followed by brackets is a product
      {"()", "Mot inconnu."},
      {"SIN()", "Mot inconnu."},
      {"+2", "Mot inconnu."},
      {"2,5", "Mot inconnu."},
      {"2=", "Mot inconnu."},
      {".5", "Mot inconnu."},
      {"2\t3", "Mot inconnu."},
      {"3²²", "Mot inconnu."},
      {"TRUC(2)", "Mot inconnu."},
      {"X", "Mot inconnu."},
      {"X2", "Mot inconnu."},
      {"é", "Mot inconnu."},
      {"2E", "Nombre mal écrit."},
      {"2E+", "Nombre mal écrit."},
      {"2EXP(1)", "Nombre mal écrit."},
      {"1E39", "Nombre mal écrit."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Evaluate(c.text), c.shows);
    // Clears what the row may have left, so one failing row does not spoil those after it.
    ResetParseError();
    MathErrorOccurred();
  }
}

TEST_F(Formula, ParseErrorStaysUntilRead) {
  bool failed = false;
  EvaluateExpression("2+", failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(ParseError(), peExpressionExpected);
  // ParseExpression does not clear a code already set.
  auto table = NewStandardSymbolTable();
  // The formula is valid; the null comes from the code "2+" left behind.
  EXPECT_EQ(ParseExpression("2+3", table.get()), nullptr);
  // Reading the text also clears the code, which is why the same formula parses at the end.
  EXPECT_EQ(GetParseErrorText(), "Expression attendue.");
  EXPECT_EQ(ParseError(), 0);
  EXPECT_EQ(GetParseErrorText(), "");
  EXPECT_NE(ParseExpression("2+3", table.get()), nullptr);
}

TEST_F(Formula, UncollectedMathErrorFailsTheNextEvaluation) {
  SafeDiv(1, 0);
  bool failed = false;
  // The sum itself is fine, but the pending division error turns it into 0. This evaluation
  // collects the code, so the next one gives 4.
  EXPECT_EQ(EvaluateExpression("2+2", failed), 0);
  EXPECT_TRUE(failed);
  EXPECT_EQ(LastMathError(), kMathDivisionByZero);
  EXPECT_EQ(EvaluateExpression("2+2", failed), 4);
  EXPECT_FALSE(failed);
}

TEST_F(Formula, WithoutTableNamesAreUnknown) {
  auto tree = ParseExpression("2+3", nullptr);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->Evaluate(), 5);
  EXPECT_EQ(ParseExpression("PI", nullptr), nullptr);
  EXPECT_EQ(ParseError(), peUnknownWord);
}

// The way an equation exercise uses it: its own table with X, one tree, new values of X.
TEST_F(Formula, VariablesAreReadAtEachEvaluation) {
  auto table = NewBasicSymbolTable();
  SetVariable("X", 2, table.get());
  auto tree = ParseExpression("3x² - 2X + 1"_cp, table.get());
  ASSERT_NE(tree, nullptr);
  // With X = 2: 3*4 - 4 + 1 = 9. With X = -1, set below through a lower-case name: 3 + 2 + 1 = 6,
  // from the same tree.
  EXPECT_EQ(tree->Evaluate(), 9);
  SetVariable("x", -1, table.get());
  EXPECT_EQ(tree->Evaluate(), 6);
  SetVariable("X", 0, table.get());
  // Parsing succeeds although X is 0, because the division happens in Evaluate.
  auto inverse = ParseExpression("1/X", table.get());
  ASSERT_NE(inverse, nullptr);
  EXPECT_EQ(inverse->Evaluate(), 0);
  EXPECT_TRUE(MathErrorOccurred());
  // A function name turned into a variable reads as a product.
  SetVariable("SIN", 5, table.get());
  auto product = ParseExpression("SIN(2)", table.get());
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->Evaluate(), 10);
}

TEST_F(Formula, StoredExpressionsAreCloned) {
  auto table = NewBasicSymbolTable();
  SetVariable("X", 3, table.get());
  SymbolData data;
  data.Tree = ParseExpression("X+1", table.get());
  ASSERT_NE(data.Tree, nullptr);
  ASSERT_TRUE(InsertSymbol("F", skExpression, std::move(data), table.get()));
  auto tree = ParseExpression("2F", table.get());
  ASSERT_NE(tree, nullptr);
  // F counts as one factor: 2*(3+1) = 8, not 2*3+1 = 7.
  EXPECT_EQ(tree->Evaluate(), 8);
  // The copy is the parser's own: the entry's tree is still there.
  EXPECT_NE(FindSymbol("F", table.get())->Data.Tree, nullptr);
}

TEST_F(Formula, LongTokensAndTexts) {
  // A number longer than the 80-character token buffer is refused.
  std::string number = "1." + std::string(100, '0');
  EXPECT_EQ(Evaluate(number), "Nombre mal écrit.");
  // A long name is read whole; only its first 20 characters are looked up.
  EXPECT_EQ(Evaluate("RAC" + std::string(100, 'Q') + "(4)"), "Mot inconnu.");
  auto table = NewBasicSymbolTable();
  SetVariable(std::string(20, 'V'), 4, table.get());
  auto tree = ParseExpression(std::string(90, 'V'), table.get());
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->Evaluate(), 4);
  // Only the first 255 characters of a line are read.
  std::string line = std::string(254, '(');
  // The 254 opening brackets and the 1 fill the 255 characters, so the closing ones are cut off.
  // The next line is exactly 127+1+127 = 255 long and passes; in the last, "+1" falls beyond the
  // limit and the value stays 1.
  EXPECT_EQ(Evaluate(line + "1" + std::string(254, ')')), "Erreur de parenthèses.");
  EXPECT_EQ(Evaluate(std::string(127, '(') + "7" + std::string(127, ')')), "7");
  EXPECT_EQ(Evaluate("1" + std::string(254, ' ') + "+1"), "1");
}

}  // namespace
