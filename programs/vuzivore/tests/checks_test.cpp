// The rules of the movement levels: the draws, the summary, and each level's check order.
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "programs/vuzivore/move_checks.h"
#include "programs/vuzivore/move_exercise.h"
#include "shell/random.h"

namespace {

// Feeds drawn or fixed moves and typed answers straight to the draw and check functions, without a
// screen. The check tests fix one pair of moves, run a table of answers through one check and
// compare the message that comes back, where an empty message means right. Several rows hold more
// than one mistake, so they pin which message wins. Checks work on code page 437 text while the
// tables are UTF-8, so accented messages pass through this helper before they are compared.
std::string U(const std::string& cp) {
  return cp437::ToUtf8(cp);
}

TEST(VuzivoreDraws, MovesStayInTheirRangesAndNeverSumToZero) {
  // A fixed seed repeats the same draws on each run, so a failure can be reproduced.
  RandSeed = 7;
  bool sawMinus8 = false;
  for (int i = 0; i < 5000; ++i) {
    // From I, a first move of 7 reaches B and one of -8 reaches Q; a sum within -7 to 7 ends
    // between B and P. The bounds keep both stops on the lettered floors.
    MovePair m = DrawMoves();
    const int sum = m.Move1 + m.Move2;
    ASSERT_GE(m.Move1, -8);
    ASSERT_LE(m.Move1, 7);
    ASSERT_GE(m.Move2, -15);
    ASSERT_LE(m.Move2, 14);
    ASSERT_NE(m.Move1, 0);
    ASSERT_NE(m.Move2, 0);
    ASSERT_NE(sum, 0);
    ASSERT_GE(sum, -7);
    ASSERT_LE(sum, 7);
    // From Q, the lowest floor, the second move can only go up: -8 + Move2 must be at least -7, so
    // Move2 is at least 1. The flag proves that the 5000 draws reached this edge.
    if (m.Move1 == -8) {
      sawMinus8 = true;
      EXPECT_GT(m.Move2, 0);
    }
  }
  EXPECT_TRUE(sawMinus8);
  for (int i = 0; i < 5000; ++i) {
    // Row moves are not tied to floors, so their sum has no range, only the ban on zero. At least
    // one move is negative, which rules out a plain sum such as 3+5.
    MovePair m = DrawRowMoves();
    ASSERT_GE(m.Move1, -10);
    ASSERT_LE(m.Move1, 9);
    ASSERT_GE(m.Move2, -15);
    ASSERT_LE(m.Move2, 14);
    ASSERT_NE(m.Move1, 0);
    ASSERT_NE(m.Move2, 0);
    ASSERT_NE(m.Move1 + m.Move2, 0);
    ASSERT_TRUE(m.Move1 < 0 || m.Move2 < 0);
  }
}

TEST(VuzivoreSummary, WritesTheSignsAsTheyCome) {
  EXPECT_EQ(MoveSummary(3, -5), "Le bilan est donc 3-5=-2");
  EXPECT_EQ(MoveSummary(-3, 5), "Le bilan est donc -3+5=2");
  EXPECT_EQ(MoveText(4), "Il monte de 4");
  EXPECT_EQ(MoveText(-6), "Il descend de 6");
}

TEST(VuzivoreEquality, EveryCaseOfTheLevel) {
  // The sum is -2. A result of 2 is its negation, so a sign error; 12 is 5-(-7), the wrong
  // operation; -12 is neither and gets the plain message. The moves are judged before the result:
  // 4-7=-3 is true arithmetic but fails on its first move.
  const MovePair m{5, -7};
  struct Case {
    const char* text;
    const char* message;  // "" right
  } cases[] = {
      {"+5-7=-2", ""},
      {"5-7=-2", ""},
      {"+ 5 - 7 = - 2", ""},
      {"5 -7 =-2", ""},
      {"5+-7=-2", "Il faut écrire une opération"},
      {"5-7", "Il faut écrire un égalité"},
      {"-5-7=-2", "erreur de signe pour le premier mouvement"},
      {"4-7=-3", "erreur pour le premier mouvement"},
      {"5+7=-2", "erreur de signe pour le deuxième mouvement"},
      {"5-6=-2", "erreur pour le deuxième mouvement"},
      {"5-7=-12", "erreur pour la solution"},
      {"5-7=2", "erreur de signe pour la solution"},
      {"5-7=12", "erreur d'opération pour la solution"},
      {"5-7=-2=-2", "la solution est mal écrite"},
      {"", "Il faut écrire quelque chose"},
      {"+++", "Il faut écrire un égalité"},
      {"=-2", "Il ne faut pas écrire n'importe quoi"},
      {"5-7=", "Il ne faut pas écrire n'importe quoi"},
      {"57=-2", "Il faut écrire une opération"},
      {"5--7=-2", "Il faut écrire une opération"},
      {"5-7-=-2", "le deuxième mouvement est mal écrit"},
      {"--5-7=-2", "le premier mouvement est mal écrit"},
      // Beyond 16 bits: a number, but no move.
      {"123456789012-7=-2", "erreur pour le premier mouvement"},
      {"5-99999=-2", "erreur pour le deuxième mouvement"},
      {"5-7=-99999", "erreur pour la solution"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(U(ParseEquality(m, cp437::FromUtf8(c.text))), c.message) << c.text;
  // A leading minus belongs to the first move and is not taken for the operation.
  EXPECT_EQ(ParseEquality({-3, 5}, "-3+5=2"), "");
}

TEST(VuzivoreArrival, LetterThenDirectionThenSize) {
  // The sum is -2, and 'I' + 2 is K. The row with J, up and 3 is wrong in three ways, and the
  // letter is the one told.
  const MovePair m{4, -6};  // K, down 2
  struct Case {
    const char* letter;
    int direction;
    const char* digits;
    const char* message;
  } cases[] = {
      {"K", -1, "2", ""},
      {"K", -1, "02", ""},  // the number counts here
      {"", -1, "2", "les champs ne sont pas tous remplis"},
      {"K", 0, "2", "les champs ne sont pas tous remplis"},
      {"K", -1, "", "les champs ne sont pas tous remplis"},
      {"J", 1, "3", "la lettre est fausse"},
      {"K", 1, "3", "le signe du bilan est faux"},
      {"K", -1, "3", "la valeur du bilan est fausse"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(U(CheckArrival(m, c.letter, {c.direction, c.digits})), c.message) << c.letter;
}

TEST(VuzivoreStepSigns, DirectionsBeforeDigitsAndDigitsAsText) {
  // The answers stand in the order first move, second move, sum: 5 up, 7 down, 2 down.
  const MovePair m{5, -7};
  using A = std::array<UpDownAnswer, 3>;
  EXPECT_EQ(CheckStepSigns(m, A{{{1, "5"}, {-1, "7"}, {-1, "2"}}}), "");
  EXPECT_EQ(CheckStepSigns(m, A{{{1, "5"}, {-1, ""}, {-1, "2"}}}),
            "les champs ne sont pas tous remplis");
  EXPECT_EQ(CheckStepSigns(m, A{{{1, "5"}, {-1, "7"}, {0, "2"}}}),
            "les champs ne sont pas tous remplis");
  // A wrong direction is told before wrong digits elsewhere.
  EXPECT_EQ(CheckStepSigns(m, A{{{1, "9"}, {-1, "7"}, {1, "2"}}}), "un des signes est faux");
  EXPECT_EQ(CheckStepSigns(m, A{{{-1, "5"}, {-1, "7"}, {-1, "2"}}}), "un des signes est faux");
  // The digits are compared as text here, so 05 is not 5, whereas CheckArrival accepts 02 for 2.
  EXPECT_EQ(CheckStepSigns(m, A{{{1, "05"}, {-1, "7"}, {-1, "2"}}}), "une des valeurs est fausse");
}

TEST(VuzivoreOperationChoice, SignThenOperationThenNumber) {
  // Both moves go down, so operation 1 and sign 2 are right and the sum is -5. A result of 5 is a
  // sign error, and 1 is -2-(-3), the wrong operation.
  const MovePair m{-2, -3};
  struct Case {
    int operation, sign;
    const char* result;
    const char* message;
  } cases[] = {
      {1, 2, "-5", ""},
      {1, 2, "", "les champs ne sont pas tous remplis"},
      {0, 2, "-5", "les champs ne sont pas tous remplis"},
      {1, 0, "-5", "les champs ne sont pas tous remplis"},
      {1, 1, "-5", "le signe est faux"},
      {2, 2, "-5", "l'opération est fausse"},
      {1, 2, "+-5", "Tu écris n'importe quoi!"},
      {1, 2, "+5", "erreur de signe pour la solution"},
      {1, 2, "1", "erreur d'opération pour la solution"},
      {1, 2, "-4", "erreur pour la solution"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(U(CheckOperationChoice(m, c.operation, c.sign, c.result)), c.message) << c.result;
  // Moves of opposite signs need operation 2; the sum 4-6 is negative, so the sign is still 2.
  EXPECT_EQ(CheckOperationChoice({4, -6}, 2, 2, "-2"), "");
}

}  // namespace
