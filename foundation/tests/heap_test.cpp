/*
 * Checks the raw memory helpers: overlapping moves, length-prefixed strings, zeroed allocation
 * with forced failures, and the memory report printed at the end of a run. Blocks carry no size
 * that the caller can ask for, so the tests pass the original size again when they free one. The
 * forced-failure counter is shared by the allocating functions and stays set between calls, so the
 * fixture switches it off after each test, even one that stopped early.
 */
#include "foundation/heap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

namespace {

class Heap : public ::testing::Test {
 protected:
  void TearDown() override { SetHeapFailAfter(-1); }
};

// The source comes first and the destination second. For {0, 3, 10} a plain ascending byte copy
// would repeat the first three bytes, since it overwrites source bytes before reading them.
TEST_F(Heap, MoveMemKeepsTheSourceBytesWhenTheBlocksOverlap) {
  struct Case {
    int from, to, count;
  };
  // Forwards and backwards, overlapping or not, odd and even counts and offsets.
  const Case cases[] = {{0, 3, 10}, {3, 0, 10}, {1, 2, 7}, {2, 1, 7}, {0, 16, 8}, {5, 5, 4}};
  for (const Case& c : cases) {
    uint8_t block[32];
    // Values 100 to 131 are all different, so a byte that comes from the wrong place is noticed.
    std::iota(block, block + 32, uint8_t(100));
    const std::vector<uint8_t> before(block, block + 32);
    MoveMem(block + c.from, block + c.to, uint16_t(c.count));
    for (int i = 0; i < 32; ++i) {
      // Bytes outside the destination must be untouched. For {0, 3, 10}, index 5 must hold the old
      // byte 2, which is 102.
      const bool moved = i >= c.to && i < c.to + c.count;
      EXPECT_EQ(block[i], moved ? before[size_t(i - c.to + c.from)] : before[size_t(i)])
          << c.from << " -> " << c.to << " at " << i;
    }
  }
  uint8_t a[4] = {1, 2, 3, 4}, b[4] = {9, 9, 9, 9};
  MoveMem(a, b, 0);
  EXPECT_EQ(b[0], 9);
}

// The first byte is the length and the text follows without a terminator. One byte can count to
// 255, so 300 characters are cut to 255. An empty text still gets a block holding a zero length,
// and null reads as empty.
TEST_F(Heap, HeapStringsHoldTheirLengthFirst) {
  uint8_t* empty = NewString("");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty[0], 0);
  EXPECT_EQ(HeapStringText(empty), "");
  DisposeString(empty);

  uint8_t* word = NewString("\x82t\x82");
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word[0], 3);
  EXPECT_EQ(std::memcmp(word + 1, "\x82t\x82", 3), 0);
  DisposeString(word);

  uint8_t* longer = NewString(std::string(300, 'x'));
  EXPECT_EQ(longer[0], 255);
  EXPECT_EQ(HeapStringText(longer), std::string(255, 'x'));
  DisposeString(longer);

  DisposeString(nullptr);
  EXPECT_EQ(HeapStringText(nullptr), "");
}

TEST_F(Heap, AnEmptyStringKeepsItsCapacityWhateverItsLength) {
  uint8_t* s = NewEmptyString(20);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s[0], 0);
  // The capacity is passed on each call because the block holds just the current length. The text
  // is cut after 20 characters, the last of them a space.
  SetHeapString(s, "une ligne bien plus longue que vingt", 20);
  EXPECT_EQ(HeapStringText(s), "une ligne bien plus ");
  SetHeapString(s, "court", 20);
  EXPECT_EQ(HeapStringText(s), "court");
  // Its owner frees the whole block, as it was asked for.
  FreeMemSafe(s, 21);
  FreeMemSafe(nullptr, 21);
}

TEST_F(Heap, AllocationsAreZeroedAndFailToNullptr) {
  auto* p = static_cast<uint8_t*>(AllocMem(64));
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(p[i], 0);
  FreeMemSafe(p, 64);
  EXPECT_EQ(AllocMem(0), nullptr);
  // One more allocation succeeds and later ones fail until the limit is lifted with -1. The string
  // functions draw on the same limit, so they return null too.
  SetHeapFailAfter(1);
  void* first = AllocMem(8);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(AllocMem(8), nullptr);
  EXPECT_EQ(NewString("x"), nullptr);
  EXPECT_EQ(NewEmptyString(5), nullptr);
  SetHeapFailAfter(-1);
  void* again = AllocMem(8);
  EXPECT_NE(again, nullptr);
  FreeMemSafe(first, 8);
  FreeMemSafe(again, 8);
}

TEST_F(Heap, TheMemoryReportGivesBothFiguresThenWaitsForEnter) {
  // The starting figure has to be noted before the report, which prints it beside the current one.
  NoteStartMemory();
  std::ostringstream out;
  std::istringstream in("\nrest\n");
  ReportMemory(out, in);
  const std::string text = out.str();
  const std::string start = "\nMémoire dispo au début : ", end = "\nMémoire dispo à la fin : ";
  // Searching backwards from position 0 can match at the very start alone, so this is a test for
  // the prefix.
  ASSERT_EQ(text.rfind(start, 0), 0u) << text;
  const size_t atEnd = text.find(end);
  ASSERT_NE(atEnd, std::string::npos) << text;
  // The first figure is what stands between the two labels; the second stands between the end
  // label and the prompt.
  const std::string first = text.substr(start.size(), atEnd - start.size());
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first.find_first_not_of("0123456789"), std::string::npos) << first;
  const std::string tail = "\nAppuyer sur Entrée...";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);  // no line end after it
  const std::string second =
      text.substr(atEnd + end.size(), text.size() - tail.size() - atEnd - end.size());
  EXPECT_EQ(second.find_first_not_of("0123456789"), std::string::npos) << second;
  // One line was taken from the input, no more.
  std::string rest;
  std::getline(in, rest);
  EXPECT_EQ(rest, "rest");
}

}  // namespace
