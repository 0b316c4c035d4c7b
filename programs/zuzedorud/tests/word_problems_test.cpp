// The ".dat" reader, the choice of the next problem, and the shipped set.
#include "programs/zuzedorud/word_problems.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/collections.h"
#include "maths/number_text.h"
#include "platform/cp437.h"

namespace {

WordSet Parse(const std::vector<std::string>& lines) {
  return ParseWordProblems(lines, "test.dat");
}

std::vector<WordProblem> Pending(int n, std::vector<int> solved = {}) {
  auto p = std::vector<WordProblem>(size_t(n));
  for (int i = 0; i < n; ++i) p[size_t(i)].Number = int16_t(i + 1);
  for (int s : solved) p[size_t(s - 1)].Pending = false;
  return p;
}

}  // namespace

TEST(WordProblems, BlocksOfTheFile) {
  // The title before the first "#" is dropped, and so is the rest of the "#1" line. " 7 , 25 "
  // loses its spaces and its comma turns into a point. The remark between the two text lines
  // disappears before the blocks are cut, so "Line one" and "Line two" end up side by side.
  WordSet set = Parse({"a title, before any problem", "#1 text after # is ignored", " 7 , 25 ",
                       "Line one", "' a comment between text lines", "Line two", "#", "3,5",
                       "only line", "# the third", "007,250"});
  ASSERT_TRUE(set.Error.empty());
  ASSERT_EQ(set.Problems.size(), 3u);
  EXPECT_EQ(set.Problems[0].Answer, "7.25");
  EXPECT_EQ(set.Problems[0].Lines, (std::vector<std::string>{"Line one", "Line two"}));
  EXPECT_EQ(set.Problems[1].Answer, "3.5");
  // Compared as a number and not as text, so the test does not settle what cleaning does with the
  // extra zeros of "007,250".
  EXPECT_EQ(set.Problems[1].Lines, (std::vector<std::string>{"only line"}));
  // A block that ends with the file keeps one (empty) line to show.
  EXPECT_EQ(NumberOfText(set.Problems[2].Answer), Real(7.25));
  EXPECT_EQ(set.Problems[2].Lines.size(), 1u);
  EXPECT_TRUE(set.Problems[0].Pending);
}

TEST(WordProblems, EightLinesAtMostAndTheFirstAlwaysTaken) {
  std::vector<std::string> lines = {"#", "1"};
  // With the remark inserted below, these eight lines fill the first block exactly: l1 and l2
  // stand before the remark, l3 to l8 after it.
  for (int i = 1; i <= 8; ++i) lines.push_back("l" + std::to_string(i));
  // Comments never count among the eight.
  lines.insert(lines.begin() + 4, "' remark");
  // The first block is full, so the parser takes this line as a head without looking for "#". "2"
  // is then the answer, and the line after it is kept as text although it starts with "#", because
  // a block's first text line is not tested.
  lines.push_back("9 becomes the next block's head");
  lines.push_back("2");
  lines.push_back("#starts with # but is the first text line");
  WordSet set = Parse(lines);
  ASSERT_EQ(set.Problems.size(), 2u);
  EXPECT_EQ(set.Problems[0].Lines.size(), 8u);
  EXPECT_EQ(set.Problems[0].Lines[7], "l8");
  EXPECT_EQ(set.Problems[1].Answer, "2");
  EXPECT_EQ(set.Problems[1].Lines,
            (std::vector<std::string>{"#starts with # but is the first text line"}));
}

TEST(WordProblems, FilesThatCannotServe) {
  WordSet none = Parse({"no problem here", "' nor here"});
  EXPECT_EQ(cp437::ToUtf8(none.Error), "Aucun exercice dans le fichier\rtest.dat.");
  EXPECT_FALSE(Parse({}).Error.empty());
  // The reader fails before any parsing, and the message names cm2.dat without its folder.
  WordSet missing = ReadWordProblems("/nowhere/cm2.dat");
  EXPECT_EQ(cp437::ToUtf8(missing.Error), "Impossible d'ouvrir le fichier\rcm2.dat.");
}

TEST(NextPendingProblem, Moves) {
  struct Row {
    const char* what;
    int n;
    std::vector<int> solved;
    // `k` is the problem being left, `d` the direction and `done` the solved count given to the
    // call. When `d` is 0, `k` is counted in `done` but missing from `solved`, since the call
    // itself must mark it. For example, solved {1}, k 4 and done 2 means that problem 4 has just
    // been solved.
    int k, d, done;
    int shown;
    bool last;
  } rows[] = {
      {"up on the first shows it again", 4, {}, 1, -1, 0, 1, false},
      {"down on the last shows it again", 4, {}, 4, 1, 0, 4, false},
      {"down skips the solved", 4, {2}, 1, 1, 1, 3, false},
      {"up skips the solved", 4, {2}, 3, -1, 1, 1, false},
      {"solved: the next one down", 4, {}, 2, 0, 1, 3, false},
      {"solved at the end: the nearest pending before it", 4, {1}, 4, 0, 2, 3, false},
      {"one left: either triangle tells and shows it", 4, {1, 2, 4}, 3, 1, 3, 3, true},
      {"4 solved with only 2 pending: the second pass tells", 4, {1, 3}, 4, 0, 3, 2, true},
      {"2 solved of 3 with only 3 pending: no word", 3, {1}, 2, 0, 2, 3, false},
  };
  for (const Row& r : rows) {
    // Each row gets a new vector, because the call changes `Pending` and a mark left by one row
    // would alter the next.
    std::vector<WordProblem> p = Pending(r.n, r.solved);
    bool last = false;
    int16_t shown = FindNextPendingProblem(p, int16_t(r.k), int16_t(r.d), int16_t(r.done), last);
    EXPECT_EQ(shown, r.shown) << r.what;
    EXPECT_EQ(last, r.last) << r.what;
    // Only a solved problem is marked; one left with a triangle stays pending and can come back.
    if (r.d == 0) {
      EXPECT_FALSE(p[size_t(r.k - 1)].Pending) << r.what;
    }
  }
}

// The shipped set: ten problems that fit their window, each answer worked out again from the
// numbers its text gives.
TEST(ShippedSet, AnswersFollowFromTheText) {
  std::unique_ptr<StringList> list =
      StringList::LoadLines(std::string(QUARMELO_BIN_DIR) + "/problemes.dat");
  ASSERT_TRUE(list->OK());
  std::vector<std::string> lines;
  // GetString counts from 1, hence the loop up to and including Count().
  for (int i = 1; i <= list->Count(); ++i) lines.push_back(list->GetString(i));
  WordSet set = Parse(lines);
  ASSERT_TRUE(set.Error.empty());
  // In the order of the file, which the parser keeps: a problem moved or added in the data must be
  // moved or added here too. The ".0" divisors matter, as 38 / 4 in integers would give 9 and not
  // 9.5. The train's times are turned into minutes: 700 - 555 = 145.
  const double worked[] = {
      3 * 2.40 + 1.35,                 // three exercise books and a pen
      12 * 7.5,                        // the garden
      60 + 50,                         // 1 h 50 min
      38 / 4.0,                        // the prize shared by four
      4.80 / 6,                        // one bottle of the pack
      20 - 2 * 6.75,                   // what Tom has left
      4.5 * 3,                         // Nora's carpet
      (11 * 60 + 40) - (9 * 60 + 15),  // the train
      156 / 12.0,                      // trays of croissants
      6 * 250 / 100.0,                 // litres for 250 km
  };
  // Must stop the test on a mismatch, since the loop below indexes `worked` by problem and would
  // read past its end.
  ASSERT_EQ(set.Problems.size(), std::size(worked));
  for (size_t i = 0; i < set.Problems.size(); ++i) {
    const WordProblem& p = set.Problems[i];
    // The tolerance absorbs binary rounding: 3 * 2.40 + 1.35 need not be the very double that
    // "8.55" gives.
    EXPECT_NEAR(NumberOfText(p.Answer).Value(), worked[i], 1e-9) << i + 1;
    // One less than the parser allows. In a view 160 high the seventh line is drawn at y 128 and
    // the buttons start at 138, so an eighth line, at 144, would run into them.
    EXPECT_LE(p.Lines.size(), 7u) << i + 1;
    // At 8 pixels a character, 56 characters drawn from x 4 end at 452, inside a view 456 wide.
    // The text is in code page 437, so a byte is a character.
    for (const std::string& l : p.Lines) EXPECT_LE(l.size(), 56u) << l;
  }
}
