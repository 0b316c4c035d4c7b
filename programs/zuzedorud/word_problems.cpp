/*
 * Turns the lines of a data file into problems and picks which one to show next. Reading feeds the
 * parser, which drops comments, skips to the first "#" and then cuts block after block; failure is
 * told through `Error`. The choice works on the same vector later, using 1-based positions and the
 * `Pending` marks, and it is the call that clears those marks.
 */
#include "programs/zuzedorud/word_problems.h"

#include <memory>

#include "maths/number_text.h"
#include "platform/cp437.h"
#include "shell/data_lines.h"

WordSet ParseWordProblems(const std::vector<std::string>& all, const std::string& shownName) {
  WordSet set;
  std::vector<std::string> lines;
  // Comments go first, wherever they stand: they never count among a problem's lines.
  for (const std::string& l : all)
    if (l.empty() || l[0] != '\'') lines.push_back(l);
  auto isHead = [&](size_t i) { return !lines[i].empty() && lines[i][0] == '#'; };
  size_t i = 0;
  while (i < lines.size() && !isHead(i)) ++i;
  while (i < lines.size()) {
    ++i;  // the "#" line; what follows it on the line is not read
    WordProblem p;
    // A head on the last line leaves the answer empty, and the block is still kept.
    if (i < lines.size()) p.Answer = lines[i++];
    CleanNumberText(p.Answer);
    // The first text line is always taken; the 9th would be the next block's "#" line.
    while (i < lines.size() && int(p.Lines.size()) < kProblemLines &&
           (p.Lines.empty() || !isHead(i)))
      p.Lines.push_back(lines[i++]);
    if (p.Lines.empty()) p.Lines.push_back("");
    set.Problems.push_back(p);
  }
  if (set.Problems.empty()) set.Error = "Aucun exercice dans le fichier\r"_cp + shownName + "."_cp;
  return set;
}

WordSet ReadWordProblems(const std::string& fileName) {
  WordSet set;
  std::unique_ptr<StringList> list = ReadDataLines(fileName, set.Error);
  if (!list) return set;
  std::vector<std::string> lines;
  for (int i = 1; i <= list->Count(); ++i) lines.push_back(list->GetString(i));
  return ParseWordProblems(lines, ShownFileName(fileName));
}

int16_t FindNextPendingProblem(std::vector<WordProblem>& problems, int16_t k, int16_t d,
                               int16_t done, bool& last) {
  last = false;
  const int n = int(problems.size());
  if (n == 0) return k;
  // Done before the search, so that the problem just solved cannot be offered again.
  if (d == 0 && k >= 1 && k <= n) problems[size_t(k - 1)].Pending = false;
  for (int pass = 0; pass < 2; ++pass) {
    // At either end a triangle has nowhere to go and shows the same problem, before the count is
    // even looked at.
    if ((d == -1 && k == 1) || (d == 1 && k == n)) return k;
    // Not tested on the first pass after a solved problem, where `d` is still 0. With 4 problems
    // and only 2 pending, solving 4 finds nothing below it; the second pass comes here with `d` at
    // -1, sets `last` and returns 2.
    if (d != 0 && n - done == 1) {
      last = true;
      for (int j = 1; j <= n; ++j)
        if (problems[size_t(j - 1)].Pending) return int16_t(j);
      return k;
    }
    if (d == 0) d = 1;
    for (int j = k + d; j >= 1 && j <= n; j += d)
      if (problems[size_t(j - 1)].Pending) return int16_t(j);
    // Nothing pending that way: the second pass searches the other side of `k`.
    d = int16_t(-d);
  }
  return k;
}
