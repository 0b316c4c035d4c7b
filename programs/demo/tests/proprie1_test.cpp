// The shipped problems: what the reader makes of them, and their lines fit the screen in the
// small stroked font at size 4 (statement lines from x 8 to 314 above the "Solution" bar,
// sentence lines within the 308 pixels of a sentence).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/graph/graph.h"
#include "programs/demo/proof_file.h"

namespace {

TEST(Proprie1, ThreeProblemsThatFitTheScreen) {
  const ProofLoad load = LoadProofProblems(QUARMELO_BIN_DIR "/proprie1.txt");
  ASSERT_EQ(load.Error, "");
  ASSERT_EQ(load.Table.Count(), 3);
  // The problems come shuffled: each is known by its figure. n, b.
  const std::map<std::string, std::pair<int, int>> expected = {
      {"perpend.pcx", {4, 1}}, {"rectangl.pcx", {5, 2}}, {"", {4, 1}}};
  SetTextStyle(SmallFont, HorizDir, 4);
  const int h = TextHeight(".");
  for (const ProblemRecord& p : load.Table.Problems) {
    const std::string figure = p.HasPicture ? p.PictureName : "";
    ASSERT_TRUE(expected.count(figure)) << figure;
    EXPECT_EQ(p.SentenceCount, expected.at(figure).first) << figure;
    EXPECT_EQ(p.DistractorCount, expected.at(figure).second) << figure;
    EXPECT_EQ(p.ProofLength(), 3) << figure << ": On sait que, Or, Donc";
    EXPECT_EQ(p.Sentences[0].Line1.substr(0, 11), "On sait que") << figure;
    EXPECT_EQ(p.Sentences[2].Line1.substr(0, 4), "Donc") << figure;
    ASSERT_GT(p.StatementLineCount, 0);
    for (int i = 0; i < p.StatementLineCount; ++i)
      EXPECT_LE(8 + TextWidth(p.Statement[i]), 314) << p.Statement[i];
    EXPECT_LT(28 + (p.StatementLineCount - 1) * (h + 2) + h, 188) << figure;
    for (int i = 0; i < p.SentenceCount; ++i) {
      EXPECT_LE(2 + TextWidth(p.Sentences[i].Line1), 308) << p.Sentences[i].Line1;
      EXPECT_LE(2 + TextWidth(p.Sentences[i].Line2), 308) << p.Sentences[i].Line2;
    }
  }
}

}  // namespace
