// regtrois's exercises: the record of one rule-of-three problem and the reader of the ".pcr"
// sets. A block is its header "#name" (the picture, "#" alone for regtrois.pcx), 4 cell lines
// (a 3-character label, then the value), the solution line, then up to 13 statement lines;
// lines beginning with ";" are comments, except those beginning with ";$k".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/block_file.h"

constexpr int kExerciseCount = 10;
constexpr int kStatementLines = 13;

struct ProportionRecord {
  std::string Picture;
  std::array<std::string, 4> Cells;  // 1 top left, 2 top right, 3 bottom left, 4 bottom right
  std::array<std::string, kStatementLines> Statement;
  std::string Solution;  // as written: what the pupil is shown
  int SolutionLine = 0;  // its number in the file
};

bool IsCommentLine(const std::string& line);
// Removes every blank and every "%", then a leading "x=": "x= 12 %" becomes "12".
void StripAnswerText(std::string& s);

struct ProportionSet {
  std::vector<ProportionRecord> Records;  // the run's 10, in playing order
  std::string Error;                      // code page 437; empty when the file serves
};
// Reads the file, checks every block's solution, and draws the run's 10 blocks. A file that
// cannot be read, has fewer than 10 blocks, or a solution that does not evaluate gives Error
// and no record.
ProportionSet LoadProportionFile(const std::string& fileName);
// The same on a file's lines (the from-memory entry).
ProportionSet ParseProportionFile(std::vector<std::string> lines, const std::string& shownName);
// Block `block` (1-based, file order) cut into its record.
ProportionRecord CutProportionBlock(const BlockFile& file, int block);
