// quiz's files: a title, the number of questions (1 to 20), the order ("désordre" shuffles),
// then each question: a separator, its picture line ("oui" and a name), up to four statement
// lines ("e ="), the lines of up to four answers ("r1=" to "r4="), and the digit of the right
// answer at the line's fifth character.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kQuizMaxQuestions = 20;
constexpr int kBlockLines = 4;

struct TextBlock {
  std::vector<std::string> Lines;  // 0 to 4
};

struct QuizQuestion {
  bool HasPicture = false;
  std::string Picture = "nofile";  // a file name beside the program
  TextBlock Statement;
  TextBlock Answers[4];
  uint8_t Right = 0;  // 1 to 4; 0 matches no answer
};

struct QuizHeader {
  std::string Title;
  bool Shuffle = false;
  std::vector<QuizQuestion> Questions;  // 1 to 20
};

struct QuizLoad {
  QuizHeader Header;
  std::string Error;     // code page 437, empty when the quiz can be asked
  std::string Warnings;  // questions no answer can win, one a line
};

// The lines of a quiz file (each cut to 80 characters by the reader); `shownName` names it.
QuizLoad ParseQuiz(const std::vector<std::string>& lines, const std::string& shownName);
QuizLoad LoadQuiz(const std::string& fileName);
// A random order, every one equally likely (the backward uniform rule).
void ShuffleQuestions(QuizHeader& header);
// A picture a teacher's file names: a plain file name beside the program, or "" for none.
std::string QuizPicturePath(const std::string& dir, const std::string& name);
