// The rows of levels 5 to 7 as text, and their checks on what the pupil typed. Each check gives
// "" for a right answer, else the one message the pupil reads.
#pragma once

#include <string>

// "+5" / "-3".
std::string SignedTerm(int n);
// Level 5: "-3+5=", padded in front to 10 characters.
std::string SumRowText(int move1, int move2);
// Levels 6 and 7: "(+5)-(-3)=", padded in front to 12 characters.
std::string BracketRowText(int move1, int move2, bool plusBetween);
// Levels 5 and 7: the value of move1 + move2.
std::string CheckRowValue(const std::string& text, int move1, int move2);
// Level 6: the row rewritten without brackets, move2 being the second term as written ("5+3").
std::string CheckSimplification(const std::string& text, int move1, int move2);
