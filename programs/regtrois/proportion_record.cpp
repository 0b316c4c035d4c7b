/*
 * Turns the text of an exercise set into the records of one run. The lines are read, split into
 * blocks, and each block is cut by a cursor that passes over comments. Each solution is then
 * evaluated once as a trial before the draw picks the blocks to play. The first failure ends the
 * work with a message in Error and Records still empty.
 */
#include "programs/regtrois/proportion_record.h"

#include <utility>

#include "maths/parser.h"
#include "platform/cp437.h"
#include "shell/data_lines.h"

// A lone ";" is a comment too: compare takes the characters there are, and they differ from ";$k".
bool IsCommentLine(const std::string& line) {
  return !line.empty() && line[0] == ';' && line.compare(0, 3, ";$k") != 0;
}

void StripAnswerText(std::string& s) {
  std::string kept;
  for (char c : s)
    if (c != ' ' && c != '%') kept += c;
  // Blanks must be gone first: "x = 5" becomes "x=5", then "5".
  if (kept.compare(0, 2, "x=") == 0) kept.erase(0, 2);
  s = std::move(kept);
}

ProportionRecord CutProportionBlock(const BlockFile& file, int block) {
  BlockCursor cursor(file, block, IsCommentLine);
  ProportionRecord record;
  record.Picture = BlockPicture(cursor.Header(), "regtrois.pcx");
  for (std::string& cell : record.Cells) {
    const std::string line = cursor.Next();
    // A line of three characters or fewer has a label and no value, so the cell is empty.
    cell = line.size() > 3 ? line.substr(3) : "";
  }
  record.Solution = cursor.Next();
  record.SolutionLine = cursor.LineNumber();
  std::string line;
  for (int n = 0; cursor.NextInBlock(line); ++n)
    if (n < kStatementLines) record.Statement[size_t(n)] = line;
  return record;
}

ProportionSet ParseProportionFile(std::vector<std::string> lines, const std::string& shownName) {
  ProportionSet set;
  const BlockFile file = ParseBlockFile(std::move(lines), kExerciseCount, shownName);
  if (!file.Error.empty()) {
    set.Error = file.Error;
    return set;
  }
  // Every block is checked, not only those drawn: a file is good or not, whatever the draw.
  std::vector<ProportionRecord> all;
  for (int b = 1; b <= int(file.Headers.size()); ++b) {
    ProportionRecord record = CutProportionBlock(file, b);
    std::string solution = record.Solution;
    // Strips a copy, as the record keeps the solution as written.
    StripAnswerText(solution);
    bool failed = false;
    EvaluateExpression(solution, failed);
    // Clears the parser's error so that it does not outlast this trial.
    ResetParseError();
    if (failed) {
      set.Error = "Fichier de données non valide.\rSolution illisible à la ligne "_cp +
                  std::to_string(record.SolutionLine > 0 ? record.SolutionLine
                                                         : int(file.Lines.size()) + 1) +
                  ".\r"_cp + shownName;
      return set;
    }
    all.push_back(std::move(record));
  }
  for (int b : DrawBlocks(file, kExerciseCount)) set.Records.push_back(all[size_t(b - 1)]);
  return set;
}

ProportionSet LoadProportionFile(const std::string& fileName) {
  ProportionSet set;
  std::vector<std::string> lines;
  if (!ReadTextLines(fileName, lines, set.Error)) return set;
  return ParseProportionFile(std::move(lines), ShownFileName(fileName));
}
