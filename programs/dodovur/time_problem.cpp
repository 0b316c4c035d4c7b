#include "programs/dodovur/time_problem.h"

int TimeProblem::QuestionCount() const {
  for (int q = kMaxQuestions; q > 1; --q)
    if (!Answers[size_t(q - 1)].empty()) return q;
  return 1;
}

int FieldNumber(const std::string& text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  int value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

TimeOfDay AnswerTime(const std::string& line) {
  auto part = [&](size_t from) { return from < line.size() ? line.substr(from, 2) : ""; };
  return {FieldNumber(part(2)), FieldNumber(part(5)), FieldNumber(part(8))};
}

std::vector<TimeProblem> ParseTimeProblems(const std::vector<std::string>& all) {
  std::vector<std::string> lines;
  for (const std::string& l : all)
    if (l.empty() || l[0] != '\'') lines.push_back(l);
  auto starts = [&](size_t i, const char* with) { return lines[i].rfind(with, 0) == 0; };

  std::vector<TimeProblem> problems;
  size_t i = 0;
  while (i < lines.size() && !starts(i, "#")) ++i;
  while (i < lines.size()) {
    ++i;  // the "#" line
    // A "#" with nothing after it (an end mark) has no question to ask.
    if (i >= lines.size()) break;
    TimeProblem p;
    for (int q = 0; q < kMaxQuestions && i < lines.size(); ++q) {
      // Whatever follows a full text is the next answer line; only "#" ends the problem.
      if (q > 0 && starts(i, "#")) break;
      p.Answers[size_t(q)] = lines[i++];
      for (int t = 0; t < kMaxTextLines && i < lines.size(); ++t) {
        if (t > 0 && (starts(i, "R=") || starts(i, "#"))) break;
        p.Texts[size_t(q)][size_t(t)] = lines[i++];
      }
    }
    problems.push_back(p);
    // After a third question, lines up to the next problem are not read.
    while (i < lines.size() && !starts(i, "#")) ++i;
  }
  return problems;
}
