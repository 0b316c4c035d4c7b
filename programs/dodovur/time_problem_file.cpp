// The file side of the reader: the lines of a ".dat" file, and what a pupil is told when the
// file cannot serve. The parsing itself needs nothing but the lines (and is fuzzed alone).
#include <memory>

#include "foundation/collections.h"
#include "platform/cp437.h"
#include "programs/dodovur/time_problem.h"
#include "shell/data_lines.h"

TimeProblemSet ReadTimeProblems(const std::string& fileName) {
  TimeProblemSet set;
  std::unique_ptr<StringList> list = ReadDataLines(fileName, set.Error);
  if (!list) return set;
  std::vector<std::string> lines;
  for (int n = 1; n <= list->Count(); ++n) lines.push_back(list->GetString(n));
  list.reset();
  set.Problems = ParseTimeProblems(lines);
  if (set.Problems.empty())
    set.Error = "Aucun exercice dans le fichier\r"_cp + ShownFileName(fileName) + "."_cp;
  return set;
}
