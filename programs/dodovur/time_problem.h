// dodovur's problems: one to three questions whose answers are times (hours, minutes, seconds),
// and the reader of the ".dat" files that hold them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kMaxQuestions = 3;
constexpr int kMaxTextLines = 4;

struct TimeProblem {
  uint8_t Pending = 1;
  int16_t Number = 0;  // its place in the shuffled order, from 1
  std::array<std::array<std::string, kMaxTextLines>, kMaxQuestions> Texts;
  std::array<std::string, kMaxQuestions> Answers;  // the "R=" lines, "" when absent

  // The number of its last non-empty answer; at least 1, since the first is always taken.
  int QuestionCount() const;
};

struct TimeOfDay {
  int Hours = 0, Minutes = 0, Seconds = 0;
  bool operator==(const TimeOfDay&) const = default;
};

// A field of two characters as a whole number: 0 when empty or not a number (blanks before the
// digits are allowed).
int FieldNumber(const std::string& text);
// The time of an answer line "R=hh:mm:ss", read at its fixed places (characters 3-4, 6-7 and
// 9-10); a part the line does not reach is 0.
TimeOfDay AnswerTime(const std::string& line);

// The problems in file order (numbered 0) from the lines of a file: comment lines ("'" first)
// are removed, lines before the first "#" ignored; each "#" starts a problem.
std::vector<TimeProblem> ParseTimeProblems(const std::vector<std::string>& lines);

// A file read: its problems, or a French text naming the file and saying why it cannot serve.
struct TimeProblemSet {
  std::vector<TimeProblem> Problems;
  std::string Error;  // code page 437; empty when the problems are good
};
TimeProblemSet ReadTimeProblems(const std::string& fileName);
