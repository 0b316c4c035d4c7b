// zuzedorud's word problems: the reader of the ".dat" sets (blocks of a "#" line, the answer,
// then 1 to 8 lines of text; "'" starts a comment line) and the choice of the next unsolved
// problem when one is solved or left with a triangle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kProblemLines = 8;

struct WordProblem {
  bool Pending = true;
  int16_t Number = 0;              // its place in the shuffled order, from 1
  std::vector<std::string> Lines;  // 1 to 8
  std::string Answer;              // cleaned: "7.25"
  int16_t Points = 0;              // what it is still worth when it is shown again
};

struct WordSet {
  std::vector<WordProblem> Problems;  // in file order
  std::string Error;                  // code page 437; empty when the set can serve
};

// The blocks of the file's lines; `shownName` names the file in the error.
WordSet ParseWordProblems(const std::vector<std::string>& lines, const std::string& shownName);
WordSet ReadWordProblems(const std::string& fileName);

// The problem to show after problem k left in direction d (0 solved, 1 forward, -1 back), with
// `done` problems solved: the next pending one that way, else the other way. `last` is set
// when the pupil is to be told "C'est le dernier!". Problem k is marked solved when d is 0.
int16_t FindNextPendingProblem(std::vector<WordProblem>& problems, int16_t k, int16_t d,
                               int16_t done, bool& last);
