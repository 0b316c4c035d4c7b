// The quiz reader on the cases a teacher's file meets, and the shipped quiz.
#include "programs/quiz/quiz_file.h"

#include <gtest/gtest.h>

#include <set>

#include "foundation/collections.h"
#include "foundation/helpers.h"
#include "platform/cp437.h"
#include "shell/random.h"

namespace {

// A quiz of the given question blocks (each a list of lines after the separator).
std::vector<std::string> Quiz(const std::string& order, std::vector<std::vector<std::string>> qs,
                              const std::string& count = "") {
  // An empty count stands for the real number of blocks; a test passes its own text to make the
  // two differ.
  std::vector<std::string> lines = {"Titre", count.empty() ? std::to_string(qs.size()) : count,
                                    cp437::FromUtf8(order)};
  for (auto& q : qs) {
    lines.push_back("----");
    for (auto& l : q) lines.push_back(cp437::FromUtf8(l));
  }
  return lines;
}

// A short question that can be won: its right answer, 2, has a line, so it raises no warning.
const std::vector<std::string> kSimple = {"non", "e = Q", "r1= a", "r2= b", "rep=2"};

}  // namespace

// Follows a question with all four answers filled through the reader, then one whose right answer
// has no lines.
TEST(QuizFile, AQuestionReadCompletely) {
  QuizLoad q = ParseQuiz(
      Quiz("dans l'ordre", {{"oui abcdefgh.pcx", "e = un", "e = deux", "e = trois", "r1= a",
                             "r2= b1", "r2= b2", "r3= c", "r4= d1", "r4= d2", "r4= d3", "rep=3"}}),
      "q.txt");
  ASSERT_TRUE(q.Error.empty()) << q.Error;
  ASSERT_EQ(q.Header.Questions.size(), 1u);
  const QuizQuestion& x = q.Header.Questions[0];
  EXPECT_TRUE(x.HasPicture);
  EXPECT_EQ(x.Picture, "abcdefgh.pcx");
  EXPECT_EQ(x.Statement.Lines, (std::vector<std::string>{"un", "deux", "trois"}));
  // The lines under r1= to r4= number 1, 2, 1 and 3, so a line filed under the wrong answer
  // changes a size.
  const size_t sizes[4] = {1, 2, 1, 3};
  for (int j = 0; j < 4; ++j) EXPECT_EQ(x.Answers[j].Lines.size(), sizes[j]) << j;
  EXPECT_EQ(x.Answers[3].Lines[2], "d3");
  EXPECT_EQ(x.Right, 3);
  EXPECT_TRUE(q.Warnings.empty());
  // The right-answer digit of an answer without lines: no choice wins, and the file says so.
  QuizLoad lost = ParseQuiz(Quiz("x", {{"non", "e = Q", "r1= a", "rep=2"}}), "q.txt");
  // Only r1= is given while the digit says 2: Right stays 2 and Error stays empty, and only the
  // warning reports it.
  EXPECT_EQ(cp437::ToUtf8(lost.Warnings), "Question 1 de q.txt : aucune réponse juste.\n");
}

// Each row changes one detail of a valid question. In the "E =" row, the capital line matches
// neither the statement nor an answer tag, so it is itself read as the right-answer line; its
// fifth character is 'Q', hence no statement, no answers and Right 0.
TEST(QuizFile, PrefixesAreExact) {
  struct Row {
    const char* what;
    std::vector<std::string> question;
    bool picture;
    std::string name;
    // answer3 counts the lines under r3=, which shows that a skipped block stays empty and does
    // not take the lines of r4=.
    size_t statement, answer3;
    int right;
  } rows[] = {
      {"a twelve-character name",
       {"oui abcdefgh.pcx", "e = Q", "r1= a", "rep=1"},
       true,
       "abcdefgh.pcx",
       1,
       0,
       1},
      {"Oui is no yes", {"Oui angle.pcx", "e = Q", "r1= a", "rep=1"}, false, "nofile", 1, 0, 1},
      {"E = is no statement", {"non", "E = Q", "r1= a", "rep=1"}, false, "nofile", 0, 0, 0},
      {"no r3= block",
       {"non", "e = Q", "r1= a", "r2= b", "r4= d", "rep=4"},
       false,
       "nofile",
       1,
       0,
       4},
      {"a non-digit", {"non", "e = Q", "r1= a", "rep=x"}, false, "nofile", 1, 0, 0},
      {"a fifth line dropped",
       {"non", "e = 1", "e = 2", "e = 3", "e = 4", "e = 5", "r1= a", "r3= c", "rep=3"},
       false,
       "nofile",
       4,
       1,
       3},
  };
  for (const Row& r : rows) {
    QuizLoad q = ParseQuiz(Quiz("x", {r.question}), "q.txt");
    ASSERT_TRUE(q.Error.empty()) << r.what;
    const QuizQuestion& x = q.Header.Questions[0];
    EXPECT_EQ(x.HasPicture, r.picture) << r.what;
    EXPECT_EQ(x.Picture, r.name) << r.what;
    EXPECT_EQ(x.Statement.Lines.size(), r.statement) << r.what;
    EXPECT_EQ(x.Answers[2].Lines.size(), r.answer3) << r.what;
    EXPECT_EQ(x.Right, r.right) << r.what;
  }
}

TEST(QuizFile, TheOrderKeyword) {
  // The seed is fixed before Randomize so that the check on moved does not depend on the luck of
  // one run.
  SetFixedSeed(7);
  Randomize();
  for (const char* order : {"Désordre", "desordre", "désordre ", "désordre"}) {
    QuizLoad q = ParseQuiz(Quiz(order, {kSimple}), "q.txt");
    // Only the exact word counts: a capital, a missing accent or a trailing space leaves the
    // file's order.
    EXPECT_EQ(q.Header.Shuffle, std::string(order) == "désordre") << order;
  }
  // One question shuffled stays where it is; twenty come out in some other order.
  QuizHeader one = ParseQuiz(Quiz("désordre", {kSimple}), "q.txt").Header;
  // ParseQuiz only sets the flag and LoadQuiz does the shuffling, so the test must call
  // ShuffleQuestions itself.
  ShuffleQuestions(one);
  EXPECT_EQ(one.Questions.size(), 1u);
  std::vector<std::vector<std::string>> many;
  for (int i = 1; i <= 20; ++i)
    many.push_back({"non", "e = " + std::to_string(i), "r1= a", "rep=1"});
  QuizHeader h = ParseQuiz(Quiz("désordre", many), "q.txt").Header;
  ShuffleQuestions(h);
  // Twenty distinct statements after the shuffle prove that no question was lost or doubled.
  std::set<std::string> seen;
  bool moved = false;
  for (size_t i = 0; i < h.Questions.size(); ++i) {
    seen.insert(h.Questions[i].Statement.Lines[0]);
    // Statement i + 1 was written at index i, so one difference is enough to show a new order.
    moved |= h.Questions[i].Statement.Lines[0] != std::to_string(i + 1);
  }
  EXPECT_EQ(seen.size(), 20u);
  EXPECT_TRUE(moved);
}

TEST(QuizFile, FilesThatCannotServe) {
  // The counts lie just below and just above the allowed 1 to 20, or hold no digit at all.
  for (const char* count : {"0", "21", "douze", ""}) {
    std::vector<std::string> lines = Quiz("x", {kSimple});
    // The count is overwritten here because Quiz would replace an empty one with the number of
    // blocks.
    lines[1] = count;
    QuizLoad q = ParseQuiz(lines, "q.txt");
    EXPECT_EQ(cp437::ToUtf8(q.Error), "Fichier de données non valide.\rq.txt") << count;
  }
  // One line is too few: the title, the count and the order are all required.
  EXPECT_FALSE(ParseQuiz({"Titre"}, "q.txt").Error.empty());
  QuizLoad missing = LoadQuiz("/nowhere/calcul.txt");
  // The message shows the file's name without its folder.
  EXPECT_EQ(cp437::ToUtf8(missing.Error), "Fichier de données inaccessible.\rcalcul.txt");
  // A count followed by words, and a quiz that stops early, still read.
  QuizLoad words = ParseQuiz(Quiz("x", {kSimple}, "1 question"), "q.txt");
  EXPECT_TRUE(words.Error.empty());
}

TEST(QuizFile, PicturesArePlainNamesBesideTheProgram) {
  EXPECT_EQ(QuizPicturePath("/bin/", "angle.pcx"), "/bin/angle.pcx");
  // A parent folder, a subfolder and a drive are refused; "nofile" is the default of
  // QuizQuestion::Picture.
  for (const char* bad : {"../secret", "a/b.pcx", "c:\\x.pcx", "nofile", ""})
    EXPECT_EQ(QuizPicturePath("/bin/", bad), "") << bad;
}

// The shipped quiz: every right answer names an answer with lines, and every line fits.
TEST(ShippedQuiz, AnswersAndLinesFit) {
  std::unique_ptr<StringList> list =
      StringList::LoadLines(std::string(QUARMELO_BIN_DIR) + "/calcul6.txt");
  ASSERT_TRUE(list->OK());
  std::vector<std::string> lines;
  for (int i = 1; i <= list->Count(); ++i) lines.push_back(list->GetString(i));
  QuizLoad q = ParseQuiz(lines, "calcul6.txt");
  ASSERT_TRUE(q.Error.empty());
  EXPECT_TRUE(q.Warnings.empty()) << q.Warnings;
  EXPECT_TRUE(q.Header.Shuffle);
  // At 8 pixels a character, 78 characters take 624 pixels, within the 634 of the title bar's
  // inside.
  EXPECT_LE(q.Header.Title.size(), 78u);
  ASSERT_EQ(q.Header.Questions.size(), 5u);
  int pictures = 0;
  for (const QuizQuestion& x : q.Header.Questions) {
    // This one is an ASSERT because the next line indexes Answers with Right - 1, which 0 would
    // put out of range.
    ASSERT_GE(x.Right, 1);
    EXPECT_FALSE(x.Answers[x.Right - 1].Lines.empty());
    // In the program's view, 632 wide at x = 4, a 72-character line gives BoxChars = 73, so
    // nothing is cut.
    for (const std::string& l : x.Statement.Lines) EXPECT_LE(l.size(), 72u) << l;
    // Beside a picture the button is 632 - 290 = 342 pixels wide; text starting at 10 with 41
    // characters ends at 338. Without one it is 592 wide, and 72 characters end at 586.
    for (const TextBlock& b : x.Answers)
      for (const std::string& l : b.Lines) EXPECT_LE(l.size(), x.HasPicture ? 41u : 72u) << l;
    if (x.HasPicture) {
      ++pictures;
      // A missing picture file would leave its frame empty during the quiz, with no message.
      EXPECT_TRUE(FileExists(std::string(QUARMELO_BIN_DIR) + "/" + x.Picture)) << x.Picture;
    }
  }
  // The exact count shows that the picture checks above really ran.
  EXPECT_EQ(pictures, 1);
}
