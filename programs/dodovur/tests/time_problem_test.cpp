// The reader of dodovur's ".dat" files, and the problems we ship with it.
#include "programs/dodovur/time_problem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "foundation/collections.h"
#include "platform/cp437.h"
#include "tests/temp_folder.h"

namespace {

// Taken by value so that a test can write its lines as a list in braces.
std::vector<TimeProblem> Parse(std::vector<std::string> lines) {
  return ParseTimeProblems(lines);
}

// Hours, minutes and seconds are read at offsets 2, 5 and 8, two characters each, whatever stands
// between or after them. A field with a letter in it counts as 0 as a whole: "1x" gives 0, not 1.
// A leading space is accepted.
TEST(TimeProblemReader, AnswerLinesAreReadAtTheirFixedPlaces) {
  const struct {
    const char* line;
    TimeOfDay want;
  } cases[] = {
      {"R=02:15:30 (2 h 15 min 30 s)", {2, 15, 30}},
      {"R=07", {7, 0, 0}},  // what the line does not reach is 0
      {"R=07:3", {7, 3, 0}},
      {"R=", {0, 0, 0}},
      {"", {0, 0, 0}},
      {"R= 7:05:00", {7, 5, 0}},
      {"R=ab:1x:00", {0, 0, 0}},  // not a number: 0
      {"R=23:59:59", {23, 59, 59}},
  };
  for (const auto& c : cases) EXPECT_EQ(AnswerTime(c.line), c.want) << c.line;
}

// Text on the "#" line itself is dropped, and comment lines vanish before the lines are counted,
// so "Ligne 2" directly follows "Ligne 1". A later "R=" line opens the next question of the same
// problem.
TEST(TimeProblemReader, CommentsGoFirstAndEachHashStartsAProblem) {
  auto problems = Parse({
      "Lignes avant le premier # : ignorées",
      "R=09:00:00",
      "# Premier",
      "R=01:00:00",
      "' un commentaire dans le texte",
      "Ligne 1",
      "'autre",
      "Ligne 2",
      "R=00:30:00",
      "Seconde question",
      "#",
      "R=02:00:00",
      "Seule",
  });
  // An ASSERT, because the lines below index the vector and must not run on a shorter one.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].Answers[0], "R=01:00:00");
  EXPECT_EQ(problems[0].Texts[0][0], "Ligne 1");
  EXPECT_EQ(problems[0].Texts[0][1], "Ligne 2");
  EXPECT_EQ(problems[0].Texts[0][2], "");
  EXPECT_EQ(problems[0].Answers[1], "R=00:30:00");
  EXPECT_EQ(problems[0].Texts[1][0], "Seconde question");
  EXPECT_EQ(problems[0].QuestionCount(), 2);
  EXPECT_EQ(problems[1].Answers[0], "R=02:00:00");
  EXPECT_EQ(problems[1].QuestionCount(), 1);
}

// A question holds four text lines, here a to d. The fifth, e, is taken as an answer line even
// without "R=", and f becomes the text of question 2.
TEST(TimeProblemReader, AFifthTextLineIsTheNextAnswerLine) {
  auto problems = Parse({"#", "R=01:00:00", "a", "b", "c", "d", "e", "f"});
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].Texts[0][3], "d");
  EXPECT_EQ(problems[0].Answers[1], "e");
  EXPECT_EQ(problems[0].Texts[1][0], "f");
  EXPECT_EQ(problems[0].QuestionCount(), 2);
}

// Position decides here, not content: "R=03:00:00" comes right after the answer line and so is
// text, which leaves a single question. The second problem shows that an answer line without any
// text still makes a question.
TEST(TimeProblemReader, TheLineAfterTheHashIsAlwaysAnAnswerAndTheFirstTextLineAlwaysText) {
  auto problems = Parse({"#", "Quelle heure ?", "R=03:00:00", "#", "R=04:00:00"});
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].Answers[0], "Quelle heure ?");
  EXPECT_EQ(problems[0].Texts[0][0], "R=03:00:00");
  EXPECT_EQ(problems[0].QuestionCount(), 1);
  EXPECT_EQ(problems[1].Answers[0], "R=04:00:00");
}

// The fourth "R=" line and its text are skipped up to the next "#", which starts a new problem as
// usual.
TEST(TimeProblemReader, AProblemStopsAfterThreeQuestions) {
  auto problems = Parse({"#", "R=01:00:00", "a", "R=02:00:00", "b", "R=03:00:00", "c", "R=04:00:00",
                         "d", "#", "R=05:00:00", "e"});
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].QuestionCount(), 3);
  EXPECT_EQ(problems[0].Answers[2], "R=03:00:00");
  EXPECT_EQ(problems[1].Answers[0], "R=05:00:00");
}

TEST(TimeProblemReader, NothingToAskIsNoProblem) {
  EXPECT_TRUE(Parse({}).empty());
  EXPECT_TRUE(Parse({"R=01:00:00", "Pas de dièse"}).empty());
  // A "#" counts only as the first character of a line; behind an apostrophe it belongs to the
  // comment.
  EXPECT_TRUE(Parse({"' #", "'#"}).empty());
  // A "#" that ends the file marks an end, not a problem.
  EXPECT_EQ(Parse({"#", "R=01:00:00", "a", "#"}).size(), 1u);
  // An empty answer line still asks its question, whose answer is 0 h 0 min 0 s.
  auto problems = Parse({"#", "", "Texte"});
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].QuestionCount(), 1);
}

class TimeProblemFile : public ::testing::Test {
 protected:
  // Binary mode keeps the line endings exactly as the test wrote them. The temporary stream is
  // closed at the end of its statement, so the file is complete when its path is returned.
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
    return dir / name;
  }
  TempFolder dir;
};

TEST_F(TimeProblemFile, AFileThatCannotServeIsNamedWithWhatIsWrong) {
  TimeProblemSet missing = ReadTimeProblems(dir / "absent.dat");
  EXPECT_TRUE(missing.Problems.empty());
  // The message gives the bare file name, not the folder it was looked for in.
  EXPECT_EQ(missing.Error, "Impossible d'ouvrir le fichier\rabsent.dat.");
  // The second text does have an answer line, but without a "#" before it there is no problem to
  // ask.
  for (const char* text : {"", "' rien que des commentaires\r\nR=01:00:00\r\n"}) {
    TimeProblemSet none = ReadTimeProblems(Write("vide.dat", text));
    EXPECT_TRUE(none.Problems.empty());
    EXPECT_EQ(none.Error, "Aucun exercice dans le fichier\rvide.dat.") << text;
  }
}

// One file mixes the endings CR LF, LF and CR, and its last line has no ending at all; "Trois"
// must still arrive as the third text line.
TEST_F(TimeProblemFile, LinesEndedEitherWayReadTheSame) {
  TimeProblemSet set = ReadTimeProblems(Write("a.dat", "#\r\nR=01:02:03\r\nUn\nDeux\rTrois"));
  ASSERT_TRUE(set.Error.empty()) << set.Error;
  ASSERT_EQ(set.Problems.size(), 1u);
  EXPECT_EQ(AnswerTime(set.Problems[0].Answers[0]), (TimeOfDay{1, 2, 3}));
  EXPECT_EQ(set.Problems[0].Texts[0][2], "Trois");
}

// --- What we ship: horaires.dat, its answers checked against the table beside it.

int Seconds(const std::string& hhmmss) {
  // The prefix puts the digits at the places AnswerTime reads: "01:30:00" gives 5400.
  TimeOfDay t = AnswerTime("R=" + hhmmss);
  return 3600 * t.Hours + 60 * t.Minutes + t.Seconds;
}

// The table gives each question as a small sum, computed here in seconds and compared with the
// answer in the shipped file. The match is checked both ways: each question needs a row, and the
// final count shows that no row is left without a question.
TEST(ShippedProblems, EveryAnswerIsTheTimeTheTableComputes) {
  const std::string data = QUARMELO_SOURCE_DIR "/programs/dodovur/data/";
  TimeProblemSet set = ReadTimeProblems(QUARMELO_BIN_DIR "/horaires.dat");
  ASSERT_TRUE(set.Error.empty()) << cp437::ToUtf8(set.Error);
  ASSERT_EQ(set.Problems.size(), 5u);

  std::ifstream table(data + "horaires.tsv");
  ASSERT_TRUE(table) << "horaires.tsv";
  std::map<std::pair<int, int>, int> computed;
  for (std::string line; std::getline(table, line);) {
    // Empty lines and lines that start with "#" in the table are not rows.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream row(line);
    int problem = 0, question = 0;
    std::string first, op, second;
    ASSERT_TRUE(row >> problem >> question >> first >> op >> second) << line;
    // For "x" the second operand is a plain count, not a time: 00:01:30 x 3 is 270 seconds, or
    // 00:04:30.
    int value = op == "+"   ? Seconds(first) + Seconds(second)
                : op == "-" ? Seconds(first) - Seconds(second)
                            : Seconds(first) * std::stoi(second);
    ASSERT_TRUE(op == "+" || op == "-" || op == "x") << line;
    // A difference below zero has to stop here, because the remainder taken next would stay
    // negative.
    ASSERT_GE(value, 0) << line;
    // Times run past midnight: 23:30:00 + 01:00:00 is 88200 seconds, which wraps to 1800, or
    // 00:30:00.
    computed[{problem, question}] = value % (24 * 3600);
  }

  size_t questions = 0;
  for (size_t p = 0; p < set.Problems.size(); ++p) {
    const TimeProblem& problem = set.Problems[p];
    for (int q = 1; q <= problem.QuestionCount(); ++q) {
      ++questions;
      auto it = computed.find({int(p + 1), q});
      ASSERT_NE(it, computed.end()) << "problem " << p + 1 << " question " << q;
      // Splits the seconds again: 5425 gives 1 h, then 90 % 60 = 30 min, then 25 s.
      const TimeOfDay want{it->second / 3600, it->second / 60 % 60, it->second % 60};
      EXPECT_EQ(AnswerTime(problem.Answers[size_t(q - 1)]), want)
          << "problem " << p + 1 << " question " << q;
      // The reader takes any line in this place as the answer, so a misplaced text line would show
      // up only here.
      EXPECT_EQ(problem.Answers[size_t(q - 1)].substr(0, 2), "R=");
      for (int j = 1; j <= kMaxTextLines; ++j) {
        const std::string& text = problem.Texts[size_t(q - 1)][size_t(j - 1)];
        // The fourth line stands beside the answer fields.
        EXPECT_LE(text.size(), j == 4 ? 43u : 63u) << cp437::ToUtf8(text);
      }
      EXPECT_FALSE(problem.Texts[size_t(q - 1)][0].empty());
    }
  }
  // Each question was found under its own key, so equal counts mean the table has no extra rows.
  EXPECT_EQ(questions, computed.size());
}

TEST(ShippedProblems, TheHelpHasPagesOfTenLinesOfFortyCharacters) {
  std::unique_ptr<StringList> lines = StringList::LoadLines(QUARMELO_BIN_DIR "/dodovur.hlp");
  ASSERT_TRUE(lines->OK());
  int pages = 0, inPage = 0;
  for (int n = 1; n <= lines->Count(); ++n) {
    const std::string line = lines->GetString(n);
    // A "#" line closes a page, so pages counts finished ones and the page being read is pages +
    // 1.
    if (!line.empty() && line[0] == '#') {
      ++pages;
      inPage = 0;
      continue;
    }
    ++inPage;
    EXPECT_LE(inPage, 10) << "page " << pages + 1;
    EXPECT_LE(line.size(), 40u) << cp437::ToUtf8(line);
  }
  EXPECT_GE(pages, 4);
  EXPECT_EQ(inPage, 0);  // the last page is ended too
}

}  // namespace
