/*
 * Builds the code list window over a folder of generated score files and checks that its size,
 * buttons and sorted rows follow from the number of codes and the edition.
 */
#include "shell/code_list.h"

#include <gtest/gtest.h>

#include "shell/score_file.h"
#include "shell/tests/scratch_dir.h"
#include "ui/edition.h"

TEST(CodeListWindow, SixRowsOrTenAndTheSecondEditionWidth) {
  struct Case {
    int codes, edition, width, listHeight, buttons;
  } cases[] = {
      {1, 1, 72, 72, 0},  {6, 1, 72, 72, 0}, {7, 1, 72, 120, 0},
      {7, 2, 92, 120, 2}, {3, 2, 92, 72, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.codes << " codes, edition " << c.edition);
    ScratchDir dir;
    // Files are made in descending order, P9 first, so the list has to sort them: with 7 codes the
    // first row is P3.
    for (int i = 0; i < c.codes; ++i)
      ASSERT_TRUE(CreateScoreFile("P" + std::to_string(9 - i), {"A", "B", "C"}));
    SetEdition(c.edition);
    CodeListWindow w(500, 50);
    EXPECT_EQ(w.Width, c.width);
    EXPECT_EQ(w.List->Height, c.listHeight);
    EXPECT_EQ(w.Height, c.listHeight + 21);
    EXPECT_EQ(w.List->Count(), c.codes);
    EXPECT_EQ(w.List->GetItemText(1), "P" + std::to_string(10 - c.codes));  // sorted
    int children = 0;
    for (View* v = w.First; v; v = v->Next) ++children;
    EXPECT_EQ(children, 1 + c.buttons);

    uint8_t record[9] = {};
    w.List->GetData(record);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(record + 1), record[0]), w.List->GetItemText(1));
  }
  // The edition is global, so the default is put back for later tests.
  SetEdition(1);
}
