/*
 * Turns the lines of a set into exercise records, and a solution line into the value of x. Loading
 * reads the file, parses it into blocks and cuts the drawn ones in the order of the draw; a
 * failure on the way returns Error with no records. Solutions are carried as plain text until
 * SolutionValue is asked for their number.
 */
#include "programs/setform/equation_record.h"

#include <utility>

#include "maths/parser.h"
#include "shell/data_lines.h"

EquationRecord CutEquationBlock(const BlockFile& file, int block) {
  BlockCursor cursor(file, block);
  EquationRecord record;
  record.Picture = BlockPicture(cursor.Header(), "setform2.pcx");
  // The cursor only moves forward, so the solution must be taken before the statement loop.
  // Statement entries the block does not fill stay empty.
  record.Solution = cursor.Next();
  std::string line;
  // The 14th line is left unread: the block ends there.
  for (int n = 0; n < kStatementLines && cursor.NextInBlock(line); ++n)
    record.Statement[size_t(n)] = line;
  return record;
}

EquationSet ParseEquationFile(std::vector<std::string> lines, const std::string& shownName) {
  EquationSet set;
  const BlockFile file = ParseBlockFile(std::move(lines), kExerciseCount, shownName);
  if (!file.Error.empty()) {
    set.Error = file.Error;
    return set;
  }
  for (int b : DrawBlocks(file, kExerciseCount)) set.Records.push_back(CutEquationBlock(file, b));
  return set;
}

EquationSet LoadEquationFile(const std::string& fileName) {
  EquationSet set;
  std::vector<std::string> lines;
  if (!ReadTextLines(fileName, lines, set.Error)) return set;
  return ParseEquationFile(std::move(lines), ShownFileName(fileName));
}

std::string SolutionValueText(const std::string& solution) {
  size_t digit = 0;
  while (digit < solution.size() && (solution[digit] < '0' || solution[digit] > '9')) ++digit;
  if (digit == solution.size()) return {};
  // The sign of a negative solution belongs to its value, though a label comes before it.
  size_t from = digit;
  size_t back = digit;
  while (back > 0 && (solution[back - 1] == ' ' || solution[back - 1] == '\t')) --back;
  // In "x = -2+6" the first digit is 2 and the "-" before it is kept, giving "-2+6"; in "-x = 5"
  // the "=" stands in between, giving "5".
  if (back > 0 && solution[back - 1] == '-') from = back - 1;
  return solution.substr(from);
}

Real SolutionValue(const std::string& solution, bool& failed) {
  const Real value = EvaluateExpression(SolutionValueText(solution), failed);
  // The caller learns of a failure through failed, so none is left in the parser's state.
  ResetParseError();
  return value;
}
