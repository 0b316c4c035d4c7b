/*
 * Feeds small texts to the problem parser, then temporary files to the loader built around it.
 * Problem lays out one problem line by line and File puts a title and a count before it, so a case
 * spells out only what it varies. Lines cuts the result into the vector the parser takes. The last
 * test checks which picture names are accepted.
 */
#include "programs/demo/proof_problems.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "programs/demo/proof_file.h"
#include "tests/temp_folder.h"

namespace {

// A final newline adds no empty line, and an empty text gives no line at all, which is the "empty"
// case below.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// One problem: two unused lines, the statement, "##", two unused lines, the picture line, two
// unused lines, then the sentence lines with their markers as given.
std::string Problem(const std::string& statement, const std::string& picture,
                    const std::string& sentences) {
  // The statement must bring its own last newline, or "##" would join its last line. The sentences
  // must bring their closing "##", which lets a case leave it out.
  return "--\n--\n" + statement + "##\n--\n--\n" + picture + "\n--\n--\n" + sentences;
}

// n is written as given and not compared with the problems, so a test can announce a wrong count.
std::string File(int n, const std::string& problems) {
  return "Titre\n" + std::to_string(n) + "\n" + problems;
}

// The example of the format: A, B on two lines, D and the distractor E.
const std::string kExample = Problem("Soit ABC un triangle.\nSa hauteur...\n", "figure.pcx",
                                     "A\n#\nB\nsuite de B\n#\nD\n#@\nE\n##\n");

TEST(ProofProblems, ReadsStatementPictureSentencesAndDistractors) {
  ProblemTable t;
  ASSERT_EQ(ParseProofProblems(Lines(File(1, kExample)), t), ProofFileFault::None);
  ASSERT_EQ(t.Count(), 1);
  const ProblemRecord& p = t.Problems[0];
  EXPECT_EQ(p.StatementLineCount, 2);
  EXPECT_EQ(p.Statement[1], "Sa hauteur...");
  EXPECT_TRUE(p.HasPicture);
  EXPECT_EQ(p.PictureName, "figure.pcx");
  EXPECT_EQ(p.SentenceCount, 4);
  // The "#@" before E marks it as a distractor, so 4 sentences less 1 leave a proof of 3.
  EXPECT_EQ(p.DistractorCount, 1);
  EXPECT_EQ(p.ProofLength(), 3);
  EXPECT_EQ(p.Sentences[0].Line1, "A");
  EXPECT_EQ(p.Sentences[0].Line2, "");
  EXPECT_EQ(p.Sentences[1].Line1, "B");
  EXPECT_EQ(p.Sentences[1].Line2, "suite de B");
  EXPECT_EQ(p.Sentences[2].Line1, "D");
  EXPECT_EQ(p.Sentences[3].Line1, "E");
}

TEST(ProofProblems, LinesMarkersAndPictureLines) {
  struct Case {
    const char* what;
    std::string sentences, picture;
    // The sentences and the distractors expected, in that order.
    int n, b;
    bool hasPicture;
  };
  // "#suite" counts as a separator, so A stays a one-line sentence. Each "#@" marks only the
  // sentence after it. The word "non" means no picture, but only in small letters: "NON" is taken
  // for a picture's name.
  const Case cases[] = {
      {"a second line beginning with # is the marker", "A\n#suite\nB\n##\n", "non", 2, 0, false},
      {"two distractors need two #@", "A\n#@\nB\n#@\nC\n##\n", "NON", 3, 2, true},
      {"a lone sentence", "A\n##\n", "non", 1, 0, false},
      {"a two-line last sentence", "A\n#\nB\nB2\n##\n", "fig.pcx", 2, 0, true},
  };
  for (const Case& c : cases) {
    ProblemTable t;
    ASSERT_EQ(
        ParseProofProblems(Lines(File(1, Problem("Une ligne.\n", c.picture, c.sentences))), t),
        ProofFileFault::None)
        << c.what;
    const ProblemRecord& p = t.Problems[0];
    EXPECT_EQ(p.StatementLineCount, 1) << c.what;
    EXPECT_EQ(p.SentenceCount, c.n) << c.what;
    EXPECT_EQ(p.DistractorCount, c.b) << c.what;
    EXPECT_EQ(p.HasPicture, c.hasPicture) << c.what;
  }
}

TEST(ProofProblems, LongLinesAreCutAndExtraStatementLinesDropped) {
  std::string statement;
  // One line more than the 15 that are kept.
  for (int i = 1; i <= 16; ++i) statement += "ligne " + std::to_string(i) + "\n";
  const std::string longLine(100, 'x');
  // The same 100 characters serve as picture name, cut to 12, and as sentence, cut to 60. A normal
  // problem follows to show that the dropped line was still read past.
  const std::string text = File(2, Problem(statement, longLine, longLine + "\n##\n") + kExample);
  ProblemTable t;
  ASSERT_EQ(ParseProofProblems(Lines(text), t), ProofFileFault::None);
  ASSERT_EQ(t.Count(), 2);
  EXPECT_EQ(t.Problems[0].StatementLineCount, 15);
  EXPECT_EQ(t.Problems[0].Statement[14], "ligne 15");
  EXPECT_EQ(t.Problems[0].PictureName, std::string(12, 'x'));
  EXPECT_EQ(t.Problems[0].Sentences[0].Line1, std::string(60, 'x'));
  // The problem after it is read in step.
  EXPECT_EQ(t.Problems[1].SentenceCount, 4);
}

TEST(ProofProblems, FilesThatCannotServeAreRefused) {
  // Eight sentences are the most a problem may have, so nine is the first count refused. The last
  // one is added apart because it ends with "##" instead of "#".
  std::string nine;
  for (int i = 1; i <= 8; ++i) nine += "S\n#\n";
  nine += "S\n##\n";
  std::string eight;
  for (int i = 1; i <= 7; ++i) eight += "S\n#\n";
  eight += "S\n##\n";
  ProblemTable t;
  // The accepted file also fills t, so the first refusal below has something to clear.
  EXPECT_EQ(ParseProofProblems(Lines(File(1, Problem("E\n", "non", eight))), t),
            ProofFileFault::None);
  EXPECT_EQ(t.Problems[0].SentenceCount, 8);
  // Counts of 0 and 11 fail even with a good problem behind them. The two cut files stop before
  // the "##" that would close the statement or the sentences.
  const std::pair<const char*, std::string> refused[] = {
      {"nine sentences", File(1, Problem("E\n", "non", nine))},
      {"N 0", File(0, kExample)},
      {"N 11", File(11, kExample)},
      {"N not a number", "Titre\ndeux\n" + kExample},
      {"fewer problems than N", File(2, kExample)},
      {"cut inside a statement", File(1, "--\n--\nSoit\n")},
      {"cut inside the sentences", File(1, Problem("E\n", "non", "A\n#\nB\n"))},
      {"empty", ""},
  };
  for (const auto& [what, text] : refused) {
    EXPECT_EQ(ParseProofProblems(Lines(text), t), ProofFileFault::Invalid) << what;
    // A refusal must leave no problem behind, not even those read before the fault.
    EXPECT_EQ(t.Count(), 0) << what;
  }
}

TEST(ProofFile, LoadsCrLfFilesAndNamesTheFileThatCannotServe) {
  TempFolder folder;
  std::string crlf;
  for (const std::string& line : Lines(File(1, kExample))) crlf += line + "\r\n";
  // Binary mode keeps each \r\n as written on every platform. The stream is a temporary, closed at
  // the end of the statement, so the file is complete before it is loaded.
  std::ofstream(folder / "crlf.txt", std::ios::binary) << crlf;
  ProofLoad load = LoadProofProblems(folder / "crlf.txt");
  ASSERT_EQ(load.Error, "");
  ASSERT_EQ(load.Table.Count(), 1);
  // A \r left at the end of a line would make this comparison fail.
  EXPECT_EQ(load.Table.Problems[0].Sentences[1].Line2, "suite de B");
  EXPECT_EQ(load.Table.Problems[0].PictureName, "figure.pcx");

  // The message names the file without its folder, and an empty name leaves nothing after the \r.
  EXPECT_EQ(LoadProofProblems(folder / "absent.txt").Error,
            "Fichier de données inaccessible.\rabsent.txt"_cp);
  EXPECT_EQ(LoadProofProblems("").Error, "Fichier de données inaccessible.\r"_cp);
  std::ofstream(folder / "zero.txt") << File(0, kExample);
  EXPECT_EQ(LoadProofProblems(folder / "zero.txt").Error,
            "Fichier de données non valide.\rzero.txt"_cp);
}

TEST(ProofFile, FiguresArePlainNamesInTheDataFolder) {
  EXPECT_EQ(ProblemPicturePath("d/", "perpend.pcx"), "d/perpend.pcx");
  // A name that could lead out of the folder, by a slash of either kind or a colon, gives an empty
  // path. SolutionPanel then falls back on its own picture.
  for (const char* bad : {"", "../x.pcx", "a/b.pcx", "a\\b.pcx", "c:x.pcx"})
    EXPECT_EQ(ProblemPicturePath("d/", bad), "") << bad;
}

}  // namespace
