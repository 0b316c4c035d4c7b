// The rows of levels 5 to 7: their texts and each check's order of messages.
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "programs/vuzivore/row_checks.h"

namespace {

// Runs tables of typed answers through the two row checks and compares each message, and tests the
// texts that the rows show. The checks take the second term with its brackets already resolved,
// while BracketRowText takes it as written inside them: the row (+5)-(-3)= is built from 5 and -3
// but checked with 5 and 3. A change to either convention must be made on both sides.
struct Case {
  const char* text;
  const char* message;  // UTF-8, "" right
};

// Both checks share one signature, so a function pointer lets this one runner serve them. The
// level, terms and answer go into the failure text because the loop would otherwise hide which row
// failed.
void ExpectCases(const char* level, std::string (*check)(const std::string&, int, int), int m1,
                 int m2, std::initializer_list<Case> cases) {
  for (const Case& c : cases)
    EXPECT_EQ(cp437::ToUtf8(check(cp437::FromUtf8(c.text), m1, m2)), c.message)
        << level << " " << m1 << "," << m2 << " answer \"" << c.text << "\"";
}

TEST(VuzivoreRows, RowTextsArePaddedInFront) {
  // Sum rows are filled up to 10 characters and bracket rows to 12, so the equals sign lands in
  // the same column on every row.
  EXPECT_EQ(SumRowText(-3, 5), "     -3+5=");
  EXPECT_EQ(SumRowText(-10, -15), "   -10-15=");
  EXPECT_EQ(BracketRowText(5, -3, false), "  (+5)-(-3)=");
  EXPECT_EQ(BracketRowText(-4, 6, true), "  (-4)+(+6)=");
  // The longest terms fill the 12 characters exactly, leaving no padding.
  EXPECT_EQ(BracketRowText(-10, -15, false), "(-10)-(-15)=");
  EXPECT_EQ(SignedTerm(0), "+0");
  EXPECT_EQ(SignedTerm(-7), "-7");
}

TEST(VuzivoreRows, ValueCheckOfLevels5And7) {
  // The value is 2. Its negation -2 is a sign error, -8 is -3-5 and so the wrong operation, and 3
  // matches none of them. When the value is 0, negation changes nothing, so -0 is right too.
  ExpectCases("level 5", CheckRowValue, -3, 5,
              {{"2", ""},
               {"+2", ""},
               {"-2", "erreur de signe pour la solution"},
               {"-8", "erreur d'opération pour la solution"},
               {"3", "erreur pour la solution"},
               {"", "il faut écrire quelque chose !"},
               {"+", "il ne faut pas écrire n'importe quoi !"},
               {"2-", "il ne faut pas écrire n'importe quoi !"},
               {"+-2", "il ne faut pas écrire n'importe quoi !"},
               // Beyond any row's value: a number, but none of the three.
               {"99999999999999999999", "erreur pour la solution"}});
  // (+5)-(-3)= with the second term written +3.
  ExpectCases("level 7", CheckRowValue, 5, 3,
              {{"8", ""},
               {"-8", "erreur de signe pour la solution"},
               {"2", "erreur d'opération pour la solution"}});
  // (-3)-(-3)= is drawn too: 0 is its value.
  ExpectCases("level 7 zero", CheckRowValue, -3, 3,
              {{"0", ""}, {"-0", ""}, {"-6", "erreur d'opération pour la solution"}});
}

// The form is judged before the numbers: a lone value such as 8 counts as calculating, and a
// leading plus is told even when the number after it is wrong, as in +4+3. The message then quotes
// the row's own first term, 5, not the 4 that was typed.
TEST(VuzivoreRows, SimplificationCheckOfLevel6) {
  // (+5)-(-3)=
  ExpectCases("level 6", CheckSimplification, 5, 3,
              {{"5+3", ""},
               {"8", "il ne faut pas calculer mais simplifier"},
               {"+8", "il ne faut pas calculer mais simplifier"},
               {"5+", "il ne faut pas calculer mais simplifier"},
               {"+5+3", "+5 peut s'écrire 5"},
               {"+4+3", "+5 peut s'écrire 5"},
               {"5-3", "erreur de signe pour le deuxième nombre"},
               {"5+4", "le deuxième nombre est faux"},
               {"-5+3", "erreur de signe pour le premier nombre"},
               {"6+3", "le premier nombre est faux"},
               {"5--3", "un des nombres est mal écrit"},
               {"5++3", "un des nombres est mal écrit"},
               {"", "il faut écrire quelque chose !"},
               {"999999+3", "le premier nombre est faux"}});
  // (-4)+(+6)=
  ExpectCases("level 6", CheckSimplification, -4, 6,
              {{"-4+6", ""}, {"-4-6", "erreur de signe pour le deuxième nombre"}});
  // (-3)-(-3)=: written -3+3, whose value is 0.
  ExpectCases("level 6 zero", CheckSimplification, -3, 3,
              {{"-3+3", ""}, {"0", "il ne faut pas calculer mais simplifier"}});
}

}  // namespace
