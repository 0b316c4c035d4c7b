/*
 * Builds score files on disk and checks how the pupil's result list formats and pages them. Write
 * puts one pupil record and a chosen number of score records into ZOE.sco in the current
 * directory, so a ScratchDir has to exist first, and a view meant to show results is built after
 * that. Page then sends the view command events and checks that they are not consumed.
 */
#include "shell/score_list.h"

#include <gtest/gtest.h>

#include "foundation/events.h"
#include "platform/cp437.h"
#include "shell/tests/scratch_dir.h"

namespace {

void Write(int results) {
  std::vector<uint8_t> bytes(kPupilRecordSize);
  EncodePupilRecord({"Martin", "Zoé"_cp, "CM2"}, bytes.data());
  for (int i = 1; i <= results; ++i) {
    uint8_t block[kScoreRecordSize];
    EncodeScoreRecord({i == 1 ? "CM2" : "S" + std::to_string(i), i == 1 ? "aire" : "AIRE",
                       int16_t(i == 1 ? 3 : i), 85},
                      block);
    bytes.insert(bytes.end(), block, block + kScoreRecordSize);
  }
  ScratchDir::Write("ZOE.sco", bytes);
}

void Page(ScoreListView& view, uint16_t command) {
  InputEvent e;
  e.What = evCommand;
  e.Command = command;
  view.HandleEvent(e);
  EXPECT_EQ(e.What, evCommand) << "the paging commands are left in place";
}

}  // namespace

TEST(ScoreList, LinesOfThePage) {
  ScratchDir dir;
  Write(9);
  ScoreListView view("ZOE");
  ASSERT_TRUE(view.Valid());
  // In code page 437 "é" is one byte, so the name takes 10 columns and 30 spaces fill the line to
  // 40.
  EXPECT_EQ(view.LineText(0), "Martin Zoé"_cp + std::string(30, ' '));
  EXPECT_EQ(view.LineText(1), "CM2" + std::string(37, ' '));
  // The number in 2, aire padded to 12, CM2 up to 21, tries in 2, score in 3.
  EXPECT_EQ(view.LineText(2), " 1 aire     CM2        3    85%         ");
  EXPECT_EQ(view.LineText(2).size(), 40u);
}

TEST(ScoreList, PagesOfEightWhileSelected) {
  // Top is the 1-based number of the first result shown: 17 results give pages at 1, 9 and 17, so
  // two steps forward and one back end at 9.
  struct Case {
    int results;
    std::vector<uint16_t> commands;  // 6 " SUIV ", 7 " PREC "
    int top;
  } cases[] = {
      {8, {6}, 1},  // a ninth result is needed for a second page
      {9, {6}, 9},        {9, {6, 6}, 9}, {9, {7}, 1},  // " PREC " on the first page
      {17, {6, 6, 7}, 9}, {0, {6}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.results);
    ScratchDir dir;
    Write(c.results);
    ScoreListView view("ZOE");
    Page(view, 6);
    EXPECT_EQ(view.Top, 1) << "not selected: nothing moves";
    view.State |= sfSelected | sfVisible;
    for (uint16_t command : c.commands) Page(view, command);
    EXPECT_EQ(view.Top, c.top);
  }
}

TEST(ScoreList, MissingFileMakesAnInvalidListAndHugeFilesAreCut) {
  ScratchDir dir;
  EXPECT_FALSE(ScoreListView("ZOE").Valid());
  EXPECT_FALSE(ScoreListView("").Valid());
  Write(3000);
  ScoreListView view("ZOE");
  EXPECT_TRUE(view.Valid());
  // The list stays valid but holds 2970 of the 3000 records.
  EXPECT_EQ(view.Records.size(), 2970u);
}
