// The block files of regtrois and setform: blocks found by their "#" headers, the closing
// header, the pictures the headers name, the draw of a run, and the cursor that cuts a block.
#include "shell/block_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "foundation/collections.h"
#include "platform/cp437.h"
#include "shell/random.h"
#include "shell/tests/scratch_dir.h"

namespace {

// For n = 2 this gives "avant le premier", "#", "ligne 1", "# image2", "ligne 2", "#": n + 1
// headers in 2n + 2 lines, with header k at index 2k - 1.
std::vector<std::string> Blocks(int n) {
  std::vector<std::string> lines = {"avant le premier", "#"};
  for (int i = 1; i <= n; ++i) {
    lines.push_back("ligne " + std::to_string(i));
    lines.push_back(i == n ? "#" : "# image" + std::to_string(i + 1));
  }
  return lines;
}

}  // namespace

TEST(BlockFile, HeadersLessTheClosingOne) {
  BlockFile file = ParseBlockFile(Blocks(11), 10, "x.pcr");
  EXPECT_TRUE(file.Error.empty());
  ASSERT_EQ(file.Headers.size(), 11u);
  EXPECT_EQ(file.Headers.front(), 1);  // the line before the first header is no block
  // The closing header at index 23 is left out, so the last block starts at index 21.
  EXPECT_EQ(file.Lines[size_t(file.Headers.back())], "# image11");

  BlockFile nine = ParseBlockFile(Blocks(9), 10, "neuf.pcr");
  EXPECT_EQ(nine.Error,
            "Fichier de données non valide.\rIl faut au moins 10 exercices.\rneuf.pcr"_cp);
  EXPECT_FALSE(ParseBlockFile({}, 10, "vide.pcr").Error.empty());
  // A lone header counts as the closing one, which leaves no block and fails even a minimum of 1.
  EXPECT_FALSE(ParseBlockFile({"# seul"}, 1, "seul.pcr").Error.empty());
}

TEST(BlockFile, ARunDrawsEachBlockOnce) {
  // The seed is set before Randomize so that the draw repeats from run to run, and cleared at once
  // so that later tests are not tied to it.
  SetFixedSeed(7);
  Randomize();
  ClearFixedSeed();
  BlockFile file = ParseBlockFile(Blocks(10), 10, "x.pcr");
  std::vector<int> drawn = DrawBlocks(file, 10);
  std::vector<int> sorted = drawn;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> all(10);
  std::iota(all.begin(), all.end(), 1);
  // Ten blocks for a run of ten leave nothing but a permutation of 1 to 10; block numbers start at
  // 1.
  EXPECT_EQ(sorted, all);
  BlockFile more = ParseBlockFile(Blocks(14), 10, "x.pcr");
  drawn = DrawBlocks(more, 10);
  EXPECT_EQ(drawn.size(), 10u);
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(std::adjacent_find(drawn.begin(), drawn.end()), drawn.end());
  EXPECT_GE(drawn.front(), 1);
  EXPECT_LE(drawn.back(), 14);
}

TEST(BlockFile, PictureOfAHeader) {
  // A header with no name gives the default picture. Otherwise blanks are dropped, what precedes
  // the last slash, backslash or colon is cut off, and ".pcx" is added even to a name that already
  // has it.
  struct Case {
    const char* header;
    const char* picture;
  } cases[] = {
      {"#", "defaut.pcx"},        {"# ", "defaut.pcx"},    {"# marche ", "marche.pcx"},
      {"#mar che", "marche.pcx"}, {"#x.pcx", "x.pcx.pcx"}, {"#..\\..\\x", "x.pcx"},
      {"#a/x", "x.pcx"},          {"#c:x", "x.pcx"},       {"#/etc/passwd", "passwd.pcx"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BlockPicture(c.header, "defaut.pcx"), c.picture) << c.header;
}

TEST(BlockFile, CursorTakesTheNextLinesOfTheFile) {
  // Headers stand at indices 0, 4 and 7; the last one closes, which leaves two blocks.
  BlockFile file = ParseBlockFile({"#", "a", "; note", "b", "#", "c", "d", "#"}, 1, "x");
  auto comment = [](const std::string& l) { return !l.empty() && l[0] == ';'; };
  BlockCursor cursor(file, 1, comment);
  EXPECT_EQ(cursor.Header(), "#");
  EXPECT_EQ(cursor.Next(), "a");
  EXPECT_EQ(cursor.Next(), "b");  // the comment is passed over
  // Line numbers count from 1 and include the skipped comment: "b" is at index 3, hence 4.
  EXPECT_EQ(cursor.LineNumber(), 4);
  std::string line;
  EXPECT_FALSE(cursor.NextInBlock(line));  // the next block's header ends the block ...
  EXPECT_EQ(cursor.Next(), "#");           // ... yet a missing line takes it
  EXPECT_TRUE(cursor.NextInBlock(line));
  EXPECT_EQ(line, "c");
  BlockCursor last(file, 2);
  EXPECT_EQ(last.Next(), "c");
  EXPECT_EQ(last.Next(), "d");
  EXPECT_EQ(last.Next(), "#");
  EXPECT_EQ(last.Next(), "");  // the end of the file
  EXPECT_EQ(last.LineNumber(), 0);
  BlockCursor none(file, 3);  // no such block: nothing to read
  EXPECT_EQ(none.Next(), "");
}

TEST(BlockFile, ReadFromAFile) {
  ScratchDir dir;
  // 0x1A is the DOS end-of-file mark: the header behind it must not be read, and the line ends
  // must lose their \r.
  std::string text = "#\r\nun\r\n#\r\n\x1A# apr\xE8s la fin\r\n";
  ScratchDir::Write(dir.Path() / "serie.pcr", std::vector<uint8_t>(text.begin(), text.end()));
  // The name differs in case from the file written, so the lookup has to ignore case.
  BlockFile file = ReadBlockFile((dir.Path() / "SERIE.PCR").string(), 1);
  EXPECT_TRUE(file.Error.empty()) << file.Error;
  EXPECT_EQ(file.Lines, (std::vector<std::string>{"#", "un", "#"}));
  EXPECT_EQ(file.Headers, std::vector<int>{0});

  BlockFile missing = ReadBlockFile((dir.Path() / "absent.pcr").string(), 1);
  EXPECT_EQ(missing.Error, "Fichier de données inaccessible.\rabsent.pcr"_cp);
  EXPECT_TRUE(missing.Lines.empty());

  ScratchDir::Write(dir.Path() / "enorme.pcr", std::vector<uint8_t>(kMaxTextFileSize + 1, '#'));
  BlockFile huge = ReadBlockFile((dir.Path() / "enorme.pcr").string(), 1);
  EXPECT_EQ(huge.Error, "Fichier de données non valide.\rFichier trop volumineux.\renorme.pcr"_cp);
}
