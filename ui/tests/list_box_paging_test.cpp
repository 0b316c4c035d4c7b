/*
 * Checks how a list box lays out, pages and redraws numbered items, and which events it takes for
 * itself. Open builds a window with a list of generated texts; the tests then send events or call
 * the list directly and read back Selected, Top, the text log or pixels. An event the list has
 * used comes back with What set to 0 and one it leaves keeps its value. Commands it posts are
 * fetched afterwards through GetEvent.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/graph/graph.h"
#include "tests/view_fixture.h"
#include "tests/view_test_support.h"
#include "ui/application.h"
#include "ui/draw.h"
#include "ui/key_codes.h"
#include "ui/list_box.h"
#include "ui/window.h"

namespace {

enum : uint16_t { kLetterA = 'a' };

struct Items : ListBox {
  Items(int x, int y, int w, int h, int columns, int count) : ListBox(x, y, w, h, columns) {
    for (int i = 1; i <= count; ++i) texts.push_back("item " + std::to_string(i));
  }
  // Items count from 1, so item 1 is texts[0]. The range check also keeps n = 0 from becoming a
  // huge index in the size_t conversion.
  std::string GetItemText(int n) override {
    return n < 1 || n > Count() ? "" : texts[size_t(n - 1)];
  }
  int Count() override { return int(texts.size()); }
  std::vector<std::string> texts;
};

struct Point {
  int x, y;
};

constexpr int kWinX = 100, kWinY = 60;

// A list (2 x 10 cells of 20 characters unless told) at (4, 18) of a window at (100, 60).
class ListBoxTest : public uitest::AppTest {
 protected:
  // The extra 8 and 22 pixels leave a margin of 4 at the right and bottom of the list. The log is
  // cleared last, so that drawing done while the window opens is not counted by a test.
  void Open(int count, int columns = 2, int width = 328, int height = 120) {
    window = new Window(kWinX, kWinY, width + 8, height + 22, "LISTE");
    app->Insert(window);
    window->Select();
    list = new Items(4, 18, width, height, columns, count);
    window->Insert(list);
    list->Select();
    window->Show();
    gfx::ClearTextLog();
  }
  static InputEvent Key(uint16_t code) { return uitest::KeyEvent(code); }
  static InputEvent Mouse(uint16_t what, Point p) { return uitest::MouseEvent(what, p.x, p.y); }
  static uint16_t PendingCommand() {
    InputEvent e{};
    GetEvent(e);
    return e.What == evCommand ? e.Command : 0;
  }
  // The middle of the cell of item n on the current page.
  Point Cell(int n) const {
    // Cells count from 0 at the current Top, so the result holds until the page moves. With Top 1,
    // item 14 has k = 13: column 1, row 3, at x 104 + 168 + 40 = 312 and y 78 + 36 + 6 = 120.
    const int k = n - list->Top;
    return {kWinX + 4 + (k / 10) * 168 + 40, kWinY + 18 + (k % 10) * 12 + 6};
  }
  // The row texts drawn since the log was cleared, in drawing order.
  static std::vector<gfx::TextRecord> Rows() {
    std::vector<gfx::TextRecord> rows;
    for (const auto& r : gfx::TextLog())
      if (r.text.size() == 20) rows.push_back(r);
    return rows;
  }

  Window* window = nullptr;
  Items* list = nullptr;
};

// The 328 pixels hold two columns of 20 characters, 8 pixels each, with 8 between them: 160 + 8 +
// 160. Columns therefore start 168 apart, and 120 pixels of height give ten rows of 12.
TEST_F(ListBoxTest, LayoutOfAPage) {
  Open(25);
  EXPECT_EQ(list->Rows(), 10);
  EXPECT_EQ(list->ColumnChars(), 20);
  EXPECT_TRUE(list->State & sfClickSelect);
  list->Show();
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 20u);
  // Column by column: item 11 heads the second column, one blank column to the right.
  EXPECT_EQ(rows[0].text, "item 1              ");
  EXPECT_EQ(rows[0].x, kWinX + 4);
  EXPECT_EQ(rows[0].y, kWinY + 18 + 2);
  EXPECT_EQ(rows[0].color, ShadeTable[15]);  // selected
  EXPECT_EQ(rows[1].color, ShadeTable[0]);
  EXPECT_EQ(rows[9].y, kWinY + 18 + 9 * 12 + 2);
  EXPECT_EQ(rows[10].text, "item 11             ");
  EXPECT_EQ(rows[10].x, kWinX + 4 + 168);
  EXPECT_EQ(uitest::Pixel(kWinX + 4 + 1, kWinY + 18 + 1), ShadeTable[1]);
  EXPECT_EQ(uitest::Pixel(kWinX + 4 + 1, kWinY + 18 + 13), ShadeTable[14]);
}

// The page moves by the least that keeps the selection in view. PgDn from 1 selects 21, and the 20
// cells must then start at 2; Right from 21 aims at 31, is held at 25 and gives Top 6. Left from
// 25 reaches 15, still on the page, so Top stays 6.
TEST_F(ListBoxTest, KeysMoveTheSelectionAndThePage) {
  struct Case {
    int from;
    uint16_t key;
    int selected, top;
  };
  // 25 items in 2 x 10: the last page is always full, so it shows items 6 to 25.
  const Case cases[] = {
      {1, kb::CtrlPgDn, 25, 6}, {1, kb::PgDn, 21, 2},     {1, kb::Right, 11, 1},
      {25, kb::Down, 25, 6},    {1, kb::Up, 1, 1},        {1, kb::Down, 2, 1},
      {25, kb::PgUp, 5, 5},     {25, kb::CtrlPgUp, 1, 1}, {5, kb::Left, 1, 1},
      {21, kb::Right, 25, 6},   {25, kb::Left, 15, 6},    {20, kb::Down, 21, 2},
  };
  for (const Case& c : cases) {
    Open(25);
    list->SetSelected(c.from);
    InputEvent e = Key(c.key);
    list->HandleEvent(e);
    EXPECT_EQ(e.What, 0) << c.from << " " << c.key;  // consumed, also when nothing moved
    EXPECT_EQ(list->Selected, c.selected) << c.from << " " << c.key;
    EXPECT_EQ(list->Top, c.top) << c.from << " " << c.key;
    // The next turn builds a new window and list, so that its Top depends on that case alone.
    window->Unselect();
    delete window;
  }
}

TEST_F(ListBoxTest, EnterPostsOkAndOtherKeysAreLeft) {
  Open(5);
  InputEvent e = Key(kb::Enter);
  list->HandleEvent(e);
  EXPECT_EQ(e.What, 0);
  EXPECT_EQ(PendingCommand(), cmOK);
  e = Key(kLetterA);
  list->HandleEvent(e);
  EXPECT_EQ(e.What, evKeyDown);
  // Not in the focus chain: the keys are not the list's.
  window->Unselect();
  e = Key(kb::Down);
  list->HandleEvent(e);
  EXPECT_EQ(e.What, evKeyDown);
  EXPECT_EQ(list->Selected, 1);
}

// From item 1 of 3 the steps give 2, 3, 3 and 2. Without the stop at the last item the result
// would be 3.
TEST_F(ListBoxTest, ScrollCommandsMoveByOne) {
  Open(3);
  InputEvent e{};
  e.What = evCommand;
  for (uint16_t command : {cmScrollDown, cmScrollDown, cmScrollDown, cmScrollUp}) {
    e.What = evCommand;
    e.Command = command;
    list->HandleEvent(e);
    EXPECT_EQ(e.What, 0);
  }
  EXPECT_EQ(list->Selected, 2);
  e.What = evCommand;
  e.Command = cmOK;
  list->HandleEvent(e);
  EXPECT_EQ(e.What, evCommand);
}

TEST_F(ListBoxTest, MovingOnThePageRedrawsOnlyTheTwoItems) {
  Open(25);
  list->SetSelected(3);
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].text, "item 1              ");
  EXPECT_EQ(rows[0].color, ShadeTable[0]);
  EXPECT_EQ(rows[1].text, "item 3              ");
  EXPECT_EQ(rows[1].color, ShadeTable[15]);
  EXPECT_EQ(rows[1].y, kWinY + 18 + 2 * 12 + 2);
  gfx::ClearTextLog();
  // Item 3 is first redrawn unselected on the old page, then Top becomes 6 and 20 cells follow: 1
  // + 20 = 21 records.
  list->SetSelected(25);  // the old item, then the page moves: all of it again
  rows = Rows();
  ASSERT_EQ(rows.size(), 21u);
  EXPECT_EQ(rows[0].text, "item 3              ");
  EXPECT_EQ(rows[1].text, "item 6              ");
  EXPECT_EQ(rows[20].text, "item 25             ");
  EXPECT_EQ(rows[20].color, ShadeTable[15]);
}

TEST_F(ListBoxTest, PressSelectsAndDoubleClickOnTheSelectedItemPostsOk) {
  Open(25);
  InputEvent e = Mouse(evLeftDown, Cell(14));
  list->HandleEvent(e);
  EXPECT_EQ(e.What, 0);
  EXPECT_EQ(list->Selected, 14);
  e = Mouse(evDoubleClick, Cell(4));  // not the selected one: only selects it
  list->HandleEvent(e);
  EXPECT_EQ(e.What, 0);
  EXPECT_EQ(list->Selected, 4);
  EXPECT_EQ(PendingCommand(), 0);
  e = Mouse(evDoubleClick, Cell(4));
  list->HandleEvent(e);
  EXPECT_EQ(e.What, 0);
  EXPECT_EQ(PendingCommand(), cmOK);
  e = Mouse(evDoubleClick, {kWinX + 1, kWinY + 1});  // outside the list
  list->HandleEvent(e);
  EXPECT_EQ(e.What, evDoubleClick);
}

// Item 7 would lie at y 156, inside the list's rectangle but in a cell that holds no item.
TEST_F(ListBoxTest, APressBelowTheLastItemIsLeft) {
  Open(3);
  InputEvent e = Mouse(evLeftDown, Cell(7));
  list->HandleEvent(e);
  EXPECT_EQ(e.What, evLeftDown);
  EXPECT_EQ(list->Selected, 1);
  e = Mouse(evDoubleClick, Cell(7));
  list->HandleEvent(e);
  EXPECT_EQ(list->Selected, 1);
  EXPECT_EQ(PendingCommand(), 0);
}

TEST_F(ListBoxTest, APressSelectsTheListButNotWhenTheWindowHasNoFocus) {
  Open(25);
  list->Unselect();
  InputEvent e = Mouse(evLeftDown, Cell(2));
  window->HandleEvent(e);
  EXPECT_TRUE(list->State & sfSelected);
  EXPECT_EQ(list->Selected, 2);
  window->Unselect();
  e = Mouse(evLeftDown, Cell(5));
  // This press goes straight to the list, so it is the list itself that refuses it.
  list->HandleEvent(e);
  EXPECT_EQ(e.What, evLeftDown);
  EXPECT_EQ(list->Selected, 2);
}

TEST_F(ListBoxTest, AnEmptyListDrawsBlankCellsOnly) {
  Open(0);
  list->Show();
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 20u);
  for (const auto& r : rows) {
    EXPECT_EQ(r.text, std::string(20, ' '));
    // A cell worked out for item 0 would lie 12 pixels higher, above the list.
    EXPECT_GE(r.y, kWinY + 18);
  }
  gfx::ClearTextLog();
  list->DrawItem(0, true);  // Top is 1: item 0 has no cell
  list->DrawItem(21, true);
  EXPECT_TRUE(gfx::TextLog().empty());
  InputEvent e = Key(kb::CtrlPgDn);
  list->HandleEvent(e);
  EXPECT_EQ(list->Top, 1);
}

TEST_F(ListBoxTest, OneNarrowColumn) {
  // The shell's code list: 64 pixels, one column of 8 characters, 6 rows.
  Open(9, 1, 64, 72);
  EXPECT_EQ(list->ColumnChars(), 8);
  InputEvent e = Key(kb::CtrlPgDn);
  list->HandleEvent(e);
  EXPECT_EQ(list->Selected, 9);
  EXPECT_EQ(list->Top, 4);
  e = Key(kb::Right);  // a column is 6 rows
  list->SetSelected(1);
  list->HandleEvent(e);
  EXPECT_EQ(list->Selected, 7);
  // ItemAt gives the cell counted from 0, not the item number: 25 / 12 is row 2, whatever Top is.
  // The x of 60 is still within the 64 pixels.
  EXPECT_EQ(list->ItemAt(kWinX + 4 + 60, kWinY + 18 + 25), 2);
}

}  // namespace
