/*
 * Reads a quiz into questions and puts them in random order when the file asks for it. LoadQuiz
 * fetches the lines, ParseQuiz interprets them without touching a file, and the shuffle follows
 * only when Error is empty. Parsing is one forward pass whose next() gives empty strings past the
 * end, so a file that stops early still yields the announced number of questions.
 */
#include "programs/quiz/quiz_file.h"

#include <memory>

#include "platform/cp437.h"
#include "shell/data_lines.h"
#include "shell/shuffle.h"

namespace {

std::string Prefix(const std::string& line) {
  return line.substr(0, 3);
}
// The text starts at the fifth character: "e = un" gives "un", and a line of four characters or
// fewer gives "".
std::string From5(const std::string& line) {
  return line.size() > 4 ? line.substr(4) : "";
}

}  // namespace

QuizLoad ParseQuiz(const std::vector<std::string>& all, const std::string& shownName) {
  QuizLoad out;
  std::vector<std::string> lines;
  for (const std::string& l : all) lines.push_back(l.substr(0, 80));
  size_t at = 0;
  auto next = [&]() { return at < lines.size() ? lines[at++] : std::string(); };
  const std::string invalid = "Fichier de données non valide.\r"_cp + shownName;
  out.Header.Title = next();
  // N: the digits at the start of its line; anything else is no count.
  const std::string countLine = next();
  int n = 0;
  size_t d = 0;
  while (d < countLine.size() && countLine[d] == ' ') ++d;
  bool digits = false;
  // The bound on n stops a long run of digits before it can overflow: "99999" ends at 999, which
  // the range check below refuses.
  for (; d < countLine.size() && countLine[d] >= '0' && countLine[d] <= '9' && n <= 100; ++d) {
    n = n * 10 + (countLine[d] - '0');
    digits = true;
  }
  if (lines.size() < 3 || !digits || n < 1 || n > kQuizMaxQuestions) {
    out.Error = invalid;
    return out;
  }
  out.Header.Shuffle = next() == "désordre"_cp;
  std::string line;
  for (int q = 1; q <= n; ++q) {
    QuizQuestion question;
    next();  // the separator
    const std::string picture = next();
    question.HasPicture = Prefix(picture) == "oui";
    if (question.HasPicture) question.Picture = From5(picture).substr(0, 12);
    line = next();
    // A block holds four lines: a fifth is read and dropped.
    while (Prefix(line) == "e =") {
      if (question.Statement.Lines.size() < kBlockLines)
        question.Statement.Lines.push_back(From5(line));
      line = next();
    }
    // The tags are tried in order and an unmatched line is kept for the next one. Without r3=
    // lines, "r4= d" passes j = 3 unread and is taken at j = 4.
    for (int j = 1; j <= 4; ++j) {
      const std::string tag = "r" + std::to_string(j) + "=";
      while (Prefix(line) == tag) {
        if (question.Answers[j - 1].Lines.size() < kBlockLines)
          question.Answers[j - 1].Lines.push_back(From5(line));
        line = next();
      }
    }
    // This is the first line that matched no expected tag; in "rep=2" index 4 holds the '2'.
    const char right = line.size() >= 5 ? line[4] : 0;
    question.Right = right >= '1' && right <= '4' ? uint8_t(right - '0') : 0;
    // A right answer without lines counts too, since QuestionView makes no button for it.
    if (question.Right == 0 || question.Answers[question.Right - 1].Lines.empty())
      out.Warnings +=
          "Question " + std::to_string(q) + " de " + shownName + " : aucune réponse juste.\n"_cp;
    out.Header.Questions.push_back(question);
  }
  return out;
}

QuizLoad LoadQuiz(const std::string& fileName) {
  QuizLoad out;
  std::string error;
  std::unique_ptr<StringList> list = ReadDataLines(fileName, error);
  if (!list) {
    out.Error = "Fichier de données inaccessible.\r"_cp + ShownFileName(fileName);
    return out;
  }
  std::vector<std::string> lines;
  for (int i = 1; i <= list->Count(); ++i) lines.push_back(list->GetString(i));
  out = ParseQuiz(lines, ShownFileName(fileName));
  // Shuffling comes after parsing, so the question numbers in Warnings follow the file's order.
  if (out.Error.empty() && out.Header.Shuffle) ShuffleQuestions(out.Header);
  return out;
}

void ShuffleQuestions(QuizHeader& header) {
  UniformShuffleBackward(header.Questions);
}

std::string QuizPicturePath(const std::string& dir, const std::string& name) {
  // Separators, a colon or ".." would let a name lead out of dir, so such names count as no
  // picture.
  if (name.empty() || name == "nofile" || name.find_first_of("/\\:") != std::string::npos ||
      name.find("..") != std::string::npos)
    return "";
  return dir + name;
}
