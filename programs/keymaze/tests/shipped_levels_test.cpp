// The levels keymaze ships: each one can be played from its entrance to the right key, then to
// the exit, within its par, and its texts fit where they are shown.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "foundation/collections.h"
#include "programs/keymaze/level_text.h"
#include "programs/keymaze/tests/level_routes.h"

namespace {

// Reads the levels file from the program's build folder and puts each level through the checks a
// player depends on. `CheckLevels` must accept the whole file first, since its count drives the
// loop; each level is then parsed, walked with the helpers of `level_routes` and its texts
// measured line by line.
std::vector<std::string> ShippedLines() {
  std::unique_ptr<StringList> list =
      StringList::LoadLines(std::string(QUARMELO_BIN_DIR) + "/keymaze.dat");
  std::vector<std::string> lines;
  for (int i = 1; i <= list->Count(); ++i) lines.push_back(list->GetString(i));
  return lines;
}

std::vector<std::string> LinesOf(const std::string& text) {
  // The line feed ends a line and does not separate two: "a\n\nb\n" gives "a", "" and "b", with no
  // empty line at the end. An empty text gives no lines.
  std::vector<std::string> out;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    out.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

TEST(ShippedLevels, EveryLevelEndsWithinItsParAndItsTextsFit) {
  const std::vector<std::string> lines = ShippedLines();
  int16_t count = 0;
  std::string problem;
  ASSERT_TRUE(CheckLevels(lines, count, problem)) << problem;
  ASSERT_EQ(count, 3);
  int lastSize = 0;
  for (int16_t k = 1; k <= count; ++k) {
    LevelData level;
    ASSERT_TRUE(ParseLevel(lines, k, level, problem)) << problem;
    EXPECT_GT(level.Size, lastSize) << "levels grow, level " << k;
    lastSize = level.Size;
    // Each map keeps its own wall border.
    for (int i = 2; i <= level.Size + 1; ++i)
      for (int edge : {2, level.Size + 1}) {
        // Rows and columns 2 and size + 1 are the outer cells of the map as written in the file,
        // one step inside the border the reader adds.
        EXPECT_EQ(level.Map[size_t(edge)][size_t(i)], kWall) << k;
        EXPECT_EQ(level.Map[size_t(i)][size_t(edge)], kWall) << k;
      }
    std::vector<char> falseKeys;
    for (const auto& row : level.Map)
      for (char c : row)
        if (c >= 'f' && c <= 'j') falseKeys.push_back(c);
    // Level 1 has no false key, level 2 has one and level 3 has two.
    EXPECT_EQ(falseKeys.size(), size_t(k - 1)) << "level " << k;
    const int toKey = level_routes::Distance(level, level.Row, level.Col, 'c');
    int keyRow = 0, keyCol = 0;
    level_routes::Find(level, 'c', keyRow, keyCol);
    // The second walk starts at the key, so the sum is the route a pupil has to follow, even if
    // the exit is nearer the entrance.
    const int toExit = level_routes::Distance(level, keyRow, keyCol, 's');
    ASSERT_GT(toKey, 0) << k;
    ASSERT_GT(toExit, 0) << k;
    // Both distances are above 0, so this also rules out a par of 0, which would mean no move
    // penalty.
    EXPECT_LE(toKey + toExit, level.Par) << "level " << k;
    ASSERT_FALSE(level.Texts['E' - 'A'].empty()) << k;
    for (size_t letter = 0; letter < 26; ++letter)
      for (const std::string& line : LinesOf(level.Texts[letter]))
        EXPECT_LE(line.size(), letter == 'E' - 'A' ? 27u : 36u) << k << " " << line;
  }
  EXPECT_EQ(LevelPointsFor(count), 34);
}

}  // namespace
