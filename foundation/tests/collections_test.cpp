/*
 * Tests ItemArray and StringList: growth, index limits, statuses, sorting and the loading of text
 * files. Items are numbered from 1, and the arrays are fed 22-byte records through small helpers.
 * Expected statuses are 1 for no memory, 2 for too many items, 3 for a file that cannot be opened
 * and 8 for one that is too large. Two fixtures look after state outside the objects: the
 * allocation countdown and a directory on disk.
 */
#include "foundation/collections.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/heap.h"
#include "platform/cp437.h"

namespace {

namespace fs = std::filesystem;

// Its 22 bytes must equal the item size given to the arrays, which are handed its address.
struct Record {
  char bytes[22];
};

Record Rec(int n) {
  Record r{};
  std::snprintf(r.bytes, sizeof r.bytes, "item %d", n);
  return r;
}

void Append(ItemArray& a, int n) {
  // The array has to copy the item, because r is gone when this returns.
  Record r = Rec(n);
  a.Append(&r);
}

void Insert(ItemArray& a, int n, int index) {
  Record r = Rec(n);
  a.Insert(&r, index);
}

std::string Text(const ItemArray& a, int index) {
  Record r{};
  a.GetItem(&r, index);
  return r.bytes;
}

std::vector<std::string> Strings(const StringList& l) {
  std::vector<std::string> v;
  for (int i = 1; i <= l.Count(); ++i) v.push_back(l.GetString(i));
  return v;
}

bool Zeroed(const uint8_t* p, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (p[i] != 0) return false;
  return true;
}

class HeapFailure : public ::testing::Test {
 protected:
  // The countdown is global; left at 0 it would fail the allocations of later tests too.
  void TearDown() override { SetHeapFailAfter(-1); }
};

TEST(ItemArrayTest, GrowsByDeltaUpToTheLargestBlockThenSaysTooMany) {
  ItemArray a(20, 10, 22);
  ASSERT_TRUE(a.OK());
  for (int i = 1; i <= 21; ++i) Append(a, i);
  EXPECT_EQ(a.Limit, 30);
  EXPECT_EQ(a.Count(), 21);
  EXPECT_EQ(Text(a, 1), "item 1");
  EXPECT_EQ(Text(a, 21), "item 21");
  // 65518 div 22 = 2978: the steps of 10 stop at 2970.
  for (int i = 22; i <= 2970; ++i) Append(a, i);
  EXPECT_TRUE(a.OK());
  EXPECT_EQ(a.Count(), 2970);
  EXPECT_EQ(a.Limit, 2970);
  // The next step would hold 2980 items, or 65,560 bytes, more than the 65,518 of the largest
  // block.
  Append(a, 2971);
  EXPECT_EQ(a.Status, 2);
  EXPECT_EQ(a.Count(), 2970);
  EXPECT_EQ(a.ErrorText(), "Trop d'éléments dans le tableau."_cp);
  EXPECT_EQ(Text(a, 2970), "item 2970");
  // Sticky: nothing is added any more, even where there would be room.
  a.Delete(1);
  Append(a, 1);
  Insert(a, 1, 1);
  // Delete still works after the error and takes 2970 to 2969; the append and the insert change
  // nothing.
  EXPECT_EQ(a.Count(), 2969);
  EXPECT_EQ(a.Status, 2);
}

TEST(ItemArrayTest, IndexesOutsideTheItemsAreIgnored) {
  ItemArray a(4, 4, 22);
  Append(a, 1);
  Append(a, 2);
  // Item 99 is a marker: GetItem must leave it alone for the indexes 0 and 3.
  Record r = Rec(99);
  a.GetItem(&r, 0);
  a.GetItem(&r, 3);
  EXPECT_STREQ(r.bytes, "item 99");
  a.PutItem(&r, 3);
  a.PutItem(&r, -1);
  a.Delete(0);
  a.Delete(3);
  EXPECT_EQ(a.Count(), 2);
  EXPECT_EQ(a.At(3), nullptr);
  EXPECT_TRUE(Zeroed(a.Items + 2 * 22, 2 * 22));  // unused positions stay zero
  a.PutItem(&r, 2);
  EXPECT_EQ(Text(a, 2), "item 99");
}

TEST(ItemArrayTest, InsertAndDeleteMoveTheOthers) {
  // One optional insert and one optional delete on an array that starts with room for 4; the
  // inserted record is number 9.
  struct Case {
    const char* name;
    std::vector<int> start;
    int insertAt;  // 0: no insert
    int deleteAt;  // 0: no delete
    std::vector<std::string> result;
  };
  const Case cases[] = {
      {"insert first", {1, 2}, 1, 0, {"item 9", "item 1", "item 2"}},
      {"insert middle", {1, 2}, 2, 0, {"item 1", "item 9", "item 2"}},
      {"insert at count + 1 appends", {1, 2}, 3, 0, {"item 1", "item 2", "item 9"}},
      {"insert at count + 2 is ignored", {1, 2}, 4, 0, {"item 1", "item 2"}},
      {"insert at 0 is ignored", {1, 2}, 0, 0, {"item 1", "item 2"}},
      {"insert into a full array grows it",
       {1, 2, 3, 4},
       1,
       0,
       {"item 9", "item 1", "item 2", "item 3", "item 4"}},
      {"delete first", {1, 2, 3}, 0, 1, {"item 2", "item 3"}},
      {"delete last", {1, 2, 3}, 0, 3, {"item 1", "item 2"}},
      {"delete the only one", {1}, 0, 1, {}},
  };
  for (const Case& c : cases) {
    ItemArray a(4, 4, 22);
    for (int n : c.start) Append(a, n);
    if (c.insertAt != 0) Insert(a, 9, c.insertAt);
    if (c.deleteAt != 0) a.Delete(c.deleteAt);
    std::vector<std::string> got;
    for (int i = 1; i <= a.Count(); ++i) got.push_back(Text(a, i));
    EXPECT_EQ(got, c.result) << c.name;
    // A delete has to clear the place it vacates: removing 1 of 3 items leaves 2 and, with Limit
    // 4, 44 zero bytes.
    EXPECT_TRUE(Zeroed(a.Items + a.Count() * 22, size_t(a.Limit - a.Count()) * 22)) << c.name;
  }
}

TEST(ItemArrayTest, ClearZeroesTheBlockAndKeepsItsSize) {
  ItemArray a(2, 2, 22);
  for (int i = 1; i <= 3; ++i) Append(a, i);
  a.Clear();
  EXPECT_EQ(a.Count(), 0);
  EXPECT_EQ(a.Limit, 4);
  EXPECT_TRUE(Zeroed(a.Items, 4 * 22));
  Append(a, 5);
  EXPECT_EQ(Text(a, 1), "item 5");
}

TEST(ItemArrayTest, AZeroDeltaOrAZeroLimitNeverWritesPastTheBlock) {
  ItemArray fixed(2, 0, 22);
  // With a delta of 0 the third append cannot grow the block, so it is refused and the first two
  // items stay.
  for (int i = 1; i <= 3; ++i) Append(fixed, i);
  EXPECT_EQ(fixed.Count(), 2);
  EXPECT_EQ(fixed.Status, 2);
  ItemArray empty(0, 3, 22);
  EXPECT_TRUE(empty.OK());
  Append(empty, 1);
  EXPECT_EQ(empty.Limit, 3);
  EXPECT_EQ(Text(empty, 1), "item 1");
}

TEST_F(HeapFailure, NoMemoryIsStatusOneAndLeavesTheArrayAsItWas) {
  SetHeapFailAfter(0);
  ItemArray none(10, 10, 22);
  EXPECT_EQ(none.Status, 1);
  EXPECT_EQ(none.ErrorText(), "Mémoire insuffisante pour cette opération."_cp);
  SetHeapFailAfter(-1);
  ItemArray huge(2979, 10, 22);  // one item more than the largest block holds
  EXPECT_EQ(huge.Status, 1);
  Append(huge, 1);
  EXPECT_EQ(huge.Count(), 0);
  ItemArray largest(2978, 10, 22);
  EXPECT_TRUE(largest.OK());
  SetHeapFailAfter(0);
  SetHeapFailAfter(-1);
  ItemArray a(2, 2, 22);
  Append(a, 1);
  Append(a, 2);
  // The array is full with 2 items, so the third needs an allocation, which is the one refused
  // here.
  SetHeapFailAfter(0);
  Append(a, 3);
  EXPECT_EQ(a.Status, 1);
  EXPECT_EQ(a.Count(), 2);
  EXPECT_EQ(a.Limit, 2);
  EXPECT_EQ(Text(a, 2), "item 2");
  // A string that cannot be copied is not added.
  SetHeapFailAfter(-1);
  // With room for 4 the list need not grow, so the refusal falls on the copy of the text.
  StringList l(4, 4);
  l.AddString("un");
  SetHeapFailAfter(0);
  l.AddString("deux");
  SetHeapFailAfter(-1);
  EXPECT_EQ(l.Status, 1);
  EXPECT_EQ(Strings(l), std::vector<std::string>{"un"});
}

TEST(StringListTest, AddInsertReplaceAndGet) {
  StringList l(2, 2);
  l.AddString("b");
  l.AddString("");
  l.InsertString("a", 1);
  l.InsertString("z", 5);  // count + 2: ignored
  l.ReplaceString(2, "B");
  l.ReplaceString(4, "x");  // outside
  EXPECT_EQ(Strings(l), (std::vector<std::string>{"a", "B", ""}));
  EXPECT_EQ(l.GetString(0), "");
  EXPECT_EQ(l.GetString(4), "");
  l.Delete(1);
  EXPECT_EQ(Strings(l), (std::vector<std::string>{"B", ""}));
  EXPECT_TRUE(l.OK());
}

TEST(StringListTest, SortsByByteCodesShorterFirst) {
  StringList l(10, 10);
  for (const std::string& s : {"b"_cp, "été"_cp, "a"_cp, "ab"_cp, "B"_cp, "z"_cp, "a"_cp})
    l.AddString(s);
  l.Sort(true);
  // Bytes have to compare as unsigned: é is 82h in code page 437 and follows z at 7Ah, while B at
  // 42h precedes a at 61h.
  EXPECT_EQ(Strings(l), (std::vector<std::string>{"B", "a", "a", "ab", "b", "z", "été"_cp}));
  l.Sort(false);
  EXPECT_EQ(Strings(l), (std::vector<std::string>{"été"_cp, "z", "b", "ab", "a", "a", "B"}));
  StringList same(3, 3);
  for (int i = 0; i < 3; ++i) same.AddString("x");
  same.Sort(true);
  EXPECT_EQ(Strings(same), (std::vector<std::string>{"x", "x", "x"}));
}

TEST(StringListTest, SortingAgreesWithAReferenceOnManyItems) {
  StringList l(100, 100);
  std::vector<std::string> ref;
  // A fixed seed gives the same texts on each run; the higher bits are used because the low ones
  // of such a generator repeat quickly.
  uint32_t seed = 12345;
  for (int i = 0; i < 3000; ++i) {
    seed = seed * 1103515245u + 12345u;
    // One to four letters out of a to c give at most 120 different texts, so 3000 items hold many
    // duplicates.
    std::string s(1 + (seed >> 16) % 4, 'a');
    for (char& c : s) {
      seed = seed * 1103515245u + 12345u;
      c = char('a' + (seed >> 16) % 3);
    }
    l.AddString(s);
    ref.push_back(s);
  }
  l.Sort(true);
  std::sort(ref.begin(), ref.end());
  EXPECT_EQ(Strings(l), ref);
}

class LoadLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this must be a writable array.
    char name[] = "/tmp/quarmelo-lines-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir = name;
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Write(const std::string& bytes) {
    const std::string p = (dir / "data.txt").string();
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // path is returned.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  fs::path dir;
};

TEST_F(LoadLinesTest, EveryLineBecomesOneItem) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  };
  // The literal is split after 1Ah because a hex escape would take the d and e of deux as further
  // digits.
  const Case cases[] = {
      {"dos line ends", "un\r\ndeux\r\n", {"un", "deux"}},
      {"last line without an end", "un\r\ndeux", {"un", "deux"}},
      {"empty lines kept", "\r\nun\r\n\r\n", {"", "un", ""}},
      {"unix line ends", "un\ndeux\n", {"un", "deux"}},
      {"empty file", "", {}},
      {"ctrl-z ends the text",
       "un\r\n\x1A"
       "deux\r\n",
       {"un"}},
      {"code page 437 kept", "\x82t\x82\r\n", {"\x82t\x82"}},
  };
  for (const Case& c : cases) {
    auto l = StringList::LoadLines(Write(c.bytes));
    EXPECT_TRUE(l->OK()) << c.name;
    EXPECT_EQ(Strings(*l), c.lines) << c.name;
  }
}

TEST_F(LoadLinesTest, ALongLineIsCutAndItsRestSkipped) {
  auto l = StringList::LoadLines(Write(std::string(300, 'x') + "\r\nfin\r\n"));
  ASSERT_EQ(l->Count(), 2);
  // The 45 characters past 255 must be dropped rather than become an item of their own.
  EXPECT_EQ(l->GetString(1), std::string(255, 'x'));
  EXPECT_EQ(l->GetString(2), "fin");
}

TEST_F(LoadLinesTest, AMissingFileCannotBeOpened) {
  auto l = StringList::LoadLines((dir / "absent.txt").string());
  EXPECT_EQ(l->Status, 3);
  EXPECT_EQ(l->Count(), 0);
  EXPECT_EQ(l->ErrorText(), "Ouverture du fichier impossible."_cp);
  // A directory can be opened read-only on POSIX systems, so it needs a case besides the missing
  // file.
  auto folder = StringList::LoadLines(dir.string());
  EXPECT_EQ(folder->Status, 3);
}

// A list grown by 100 holds 16,300 lines; a reader that needs fewer stops there, whatever
// follows.
TEST_F(LoadLinesTest, AReaderTakesTheLinesItNeedsAndAListWhatItHolds) {
  std::string bytes;
  for (int i = 1; i <= 17000; ++i) bytes += std::to_string(i) + "\r\n";
  const std::string name = Write(bytes);
  // Stopping at 20 lines is a success, although the same file overfills the list below.
  auto first = StringList::LoadLines(name, 20);
  EXPECT_TRUE(first->OK());
  ASSERT_EQ(first->Count(), 20);
  EXPECT_EQ(first->GetString(20), "20");
  auto all = StringList::LoadLines(name);
  EXPECT_EQ(all->Status, 2);
  EXPECT_EQ(all->Count(), 16300);
}

// A file far larger than any list could hold is refused by its size, before it is read.
TEST_F(LoadLinesTest, AFileFarTooLargeIsRefusedAtOnce) {
  const std::string name = Write("un\r\n");
  fs::resize_file(name, uintmax_t(kMaxTextFileSize) + 1);
  auto l = StringList::LoadLines(name, 20);
  EXPECT_EQ(l->Status, 8);
  EXPECT_EQ(l->Count(), 0);
  EXPECT_EQ(l->ErrorText(), "Fichier trop volumineux."_cp);
  // The limit itself is still accepted; the bytes added by resizing read as zeros.
  fs::resize_file(name, uintmax_t(kMaxTextFileSize));
  EXPECT_TRUE(StringList::LoadLines(name, 20)->OK());
  // The low 32 bits of this size are 0, so a size cut to 32 bits would pass for an empty file.
  fs::resize_file(name, uintmax_t(1) << 33);  // beyond what 32 bits can say
  EXPECT_EQ(StringList::LoadLines(name, 20)->Status, 8);
}

TEST_F(LoadLinesTest, ManyLinesPastTheFirstBlock) {
  std::string bytes;
  for (int i = 1; i <= 1000; ++i) bytes += "ligne " + std::to_string(i) + "\r\n";
  auto l = StringList::LoadLines(Write(bytes));
  ASSERT_EQ(l->Count(), 1000);
  // The last line is checked by its text, since the list has had to grow several times by then.
  EXPECT_EQ(l->GetString(1000), "ligne 1000");
}

}  // namespace
