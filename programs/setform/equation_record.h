// setform's exercises: the record of one word problem and the reader of the ".mis" sets. A
// block is its header "#name" (the picture, "#" alone for setform2.pcx), the solution line
// ("x = 12", shown as written), then up to 13 statement lines; no line is a comment.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "maths/real.h"
#include "shell/block_file.h"

constexpr int kExerciseCount = 10;
constexpr int kStatementLines = 13;

struct EquationRecord {
  std::string Picture;
  std::array<std::string, kStatementLines> Statement;
  std::string Solution;  // as written: its value is x, and the pupil is shown it
};

struct EquationSet {
  std::vector<EquationRecord> Records;  // the run's 10, in playing order
  std::string Error;                    // code page 437; empty when the file serves
};
// Reads the file and draws the run's 10 blocks. A file that cannot be read or has fewer than
// 10 blocks gives Error and no record. Solutions are judged when their exercise starts.
EquationSet LoadEquationFile(const std::string& fileName);
// The same on a file's lines (the from-memory entry).
EquationSet ParseEquationFile(std::vector<std::string> lines, const std::string& shownName);
// Block `block` (1-based, file order) cut into its record.
EquationRecord CutEquationBlock(const BlockFile& file, int block);

// The text of a solution line that gives x: from its first digit on, or from the "-" that is
// the last non-blank before that digit ("x = - 4" gives "- 4"); "" without a digit.
std::string SolutionValueText(const std::string& solution);
// The value of that text; `failed` when it does not evaluate ("x = douze").
Real SolutionValue(const std::string& solution, bool& failed);
