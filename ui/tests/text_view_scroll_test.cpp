/*
 * Drives a TextView by events and scripted keys and checks where it scrolls, what it draws, what
 * it finds and what it writes to disk. Most tests fill the view through Give, send it an event and
 * then read TopLine, LeftCol or the log of drawn text. Where the view opens a box, the answering
 * keys are scripted before the call, since the box reads them before the call returns. TopLine
 * carries over from one step to the next, so the order of steps within a test matters.
 */
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "foundation/collections.h"
#include "platform/bios/ports.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "tests/temp_folder.h"
#include "tests/view_fixture.h"
#include "tests/view_test_support.h"
#include "ui/application.h"
#include "ui/draw.h"
#include "ui/key_codes.h"
#include "ui/text_view.h"

namespace {

// A view of 10 rows of 20 characters at (40, 30), selected in the application.
class TextViewTest : public uitest::AppTest {
 protected:
  void SetUp() override {
    // A fatal failure in the base SetUp returns only from that function; this wrapper also stops
    // here, before app is used.
    ASSERT_NO_FATAL_FAILURE(AppTest::SetUp());
    // 160 x 120 pixels make 20 columns of 8 and 10 rows of 12.
    view = new TextView(40, 30, 160, 120);
    app->Insert(view);
    view->Select();
  }
  void Give(const std::vector<std::string>& lines) {
    auto* list = new StringList(10, 5);
    for (const auto& l : lines) list->AddString(l);
    // The view owns the list, and reset frees the one it held before. Lines count from 1, hence
    // the TopLine below.
    view->Lines.reset(list);
    view->TopLine = 1;
  }
  void GiveNumbered(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back("ligne " + std::to_string(i));
    Give(lines);
  }
  // Gives 0 when the view consumed the event; an event it leaves alone comes back with its kind
  // unchanged.
  uint16_t Send(uint16_t what, uint16_t code) { return uitest::Send(*view, what, code); }
  // The rows drawn, in order.
  static std::vector<std::string> RowsDrawn() {
    std::vector<std::string> rows;
    for (const auto& r : gfx::TextLog()) rows.push_back(r.text);
    return rows;
  }
  TextView* view = nullptr;
};

TEST_F(TextViewTest, KeysScrollWithinTheText) {
  // A page is 10 lines: PgDn from 1 gives 11, and from 20 it would give 30 but is held at 25. Down
  // and PgDn may bring the last line to the top, while CtrlPgDn stops at the last full page, 25 -
  // 10 + 1 = 16. LeftCol stays within 1 to 255, and Home resets the column without moving the
  // line.
  struct Case {
    int topFrom, leftFrom;
    uint16_t key;
    int top, left;
  };
  // 25 lines, 10 rows.
  const Case cases[] = {
      {1, 1, kb::Down, 2, 1},      {25, 1, kb::Down, 25, 1},    {1, 1, kb::Up, 1, 1},
      {1, 1, kb::PgDn, 11, 1},     {20, 1, kb::PgDn, 25, 1},    {5, 1, kb::PgUp, 1, 1},
      {1, 1, kb::CtrlPgDn, 16, 1}, {12, 1, kb::CtrlPgUp, 1, 1}, {1, 1, kb::Right, 1, 2},
      {1, 255, kb::Right, 1, 255}, {1, 1, kb::Left, 1, 1},      {3, 9, kb::Home, 3, 1},
  };
  GiveNumbered(25);
  for (const Case& c : cases) {
    view->TopLine = c.topFrom;
    view->LeftCol = int16_t(c.leftFrom);
    EXPECT_EQ(Send(evKeyDown, c.key), 0) << c.key;
    EXPECT_EQ(view->TopLine, c.top) << c.key << " from " << c.topFrom;
    EXPECT_EQ(view->LeftCol, c.left) << c.key;
  }
  EXPECT_EQ(Send(evKeyDown, 'a'), evKeyDown);
  // The last case left TopLine at 3, so one step down gives 4 and one step up gives 3 again.
  EXPECT_EQ(Send(evCommand, cmScrollDown), 0);
  EXPECT_EQ(view->TopLine, 4);
  EXPECT_EQ(Send(evCommand, cmScrollUp), 0);
  EXPECT_EQ(view->TopLine, 3);
  // Without the selection the view leaves keys to others.
  view->Unselect();
  EXPECT_EQ(Send(evKeyDown, kb::Down), evKeyDown);
}

TEST_F(TextViewTest, AShortTextStaysAtItsFirstLine) {
  GiveNumbered(3);
  // The last full page would start at 3 - 10 + 1 = -6, so it is held at 1; PgDn then aims at 11
  // and is held at the last line, 3.
  EXPECT_EQ(Send(evKeyDown, kb::CtrlPgDn), 0);
  EXPECT_EQ(view->TopLine, 1);
  EXPECT_EQ(Send(evKeyDown, kb::PgDn), 0);
  EXPECT_EQ(view->TopLine, 3);
  view->Scroll(0, 5);
  EXPECT_EQ(view->TopLine, 3);
  // Without lines: nothing to show, TopLine 0.
  view->Lines.reset();
  view->Scroll(0, 1);
  EXPECT_EQ(view->TopLine, 0);
  EXPECT_EQ(view->GetLine(1), "");
}

TEST_F(TextViewTest, RowsStartAtLeftColAndFillTheWidth) {
  Give({"abcd", "abcde", std::string(30, 'z'), "123456789"});
  // Columns count from 1, so each row drops its first four characters: "123456789" starts at "5",
  // and 26 of the 30 z's remain before the cut to 20.
  view->LeftCol = 5;
  gfx::ClearTextLog();
  view->Show();
  const std::string blank(20, ' ');
  auto rows = RowsDrawn();
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0], blank);                       // shorter than LeftCol
  // Rows are padded with blanks to the full width, so a redraw also wipes what a longer line left
  // there.
  EXPECT_EQ(rows[1], "e" + std::string(19, ' '));  // exactly LeftCol long
  EXPECT_EQ(rows[2], std::string(20, 'z'));        // cut to the width
  EXPECT_EQ(rows[3], "56789" + std::string(15, ' '));
  EXPECT_EQ(rows[4], blank);  // past the last line
  const auto& r = gfx::TextLog()[3];
  EXPECT_EQ(r.x, 40);
  // Row 3 counting from 0: rows are 12 pixels apart and the text sits 2 below the row's top, which
  // gives 68.
  EXPECT_EQ(r.y, 30 + 3 * 12 + 2);
  EXPECT_EQ(r.color, ShadeTable[0]);
}

TEST_F(TextViewTest, SearchFoldsOnlyAToZAndWalksDown) {
  // "élève" in code page 437: é 82h, è 8Ah; the capital É is 90h.
  Give({"Le chat", "un CHIEN", "le chien", "\x82l\x8Ave", "\x90L\x8Ave", "chien"});
  struct Step {
    std::string search;
    bool found;
    int top;
  };
  const Step steps[] = {
      {"chien", true, 2},  {"chien", true, 3}, {"chien", true, 6},
      {"chien", false, 6}, {"CHAT", false, 6},  // the top line is never matched, and the search
                                                // goes down only
  };
  // The search starts on the line below TopLine and moves TopLine only on a hit, so each step
  // depends on the one before.
  for (const Step& s : steps) {
    view->SearchText = s.search;
    EXPECT_EQ(view->FindNext(), s.found) << s.search;
    EXPECT_EQ(view->TopLine, s.top) << s.search;
  }
  view->TopLine = 1;
  view->SearchText = "\x82L\x8A";  // é l è: the accented letters match only themselves
  EXPECT_TRUE(view->FindNext());
  EXPECT_EQ(view->TopLine, 4);
  EXPECT_FALSE(view->FindNext());
  view->TopLine = 1;
  view->SearchText = "\x90LEVE";
  EXPECT_FALSE(view->FindNext());
}

TEST_F(TextViewTest, SearchCommands) {
  GiveNumbered(30);
  uitest::Script("text 2\nkey Enter\n");
  EXPECT_EQ(Send(evCommand, cmFindNext), 0);  // nothing to look for yet: asks
  InputEvent e{};
  // The view does not open the box at once: it posts a command that has to be fetched and handed
  // back. The answer is then stored and a new cmFindNext posted in the same way.
  GetEvent(e);
  ASSERT_EQ(e.What, evCommand);
  EXPECT_EQ(e.Command, cmAskSearch);
  view->HandleEvent(e);
  EXPECT_EQ(uitest::TextsDrawn("Texte \x85 trouver :").size(), 1u);
  EXPECT_EQ(view->SearchText, "2");
  GetEvent(e);
  ASSERT_EQ(e.What, evCommand);
  EXPECT_EQ(e.Command, cmFindNext);
  view->HandleEvent(e);
  EXPECT_EQ(view->TopLine, 2);
  // Only "ligne 30" lies below and it holds no 2, so the end-of-search box appears and needs the
  // scripted Enter.
  view->TopLine = 29;
  uitest::Script("key Enter\n");
  EXPECT_EQ(Send(evCommand, cmFindNext), 0);
  // The string is split because the e would otherwise be read as another hex digit of the escape.
  EXPECT_EQ(uitest::TextsDrawn(" Recherche termin\x82"
                               "e. ")
                .size(),
            1u);
  EXPECT_EQ(view->TopLine, 29);
}

TEST_F(TextViewTest, PrintingNeedsAPrinter) {
  GiveNumbered(2);
  uitest::Script("key Enter\nkey Enter\n");
  EXPECT_EQ(Send(evCommand, cmPrintText), 0);
  EXPECT_EQ(uitest::TextsDrawn(" Imprimante hors ligne. ").size(), 1u);
  // Both scripted keys must have been used up; a leftover would mean one prompt fewer than
  // expected.
  EXPECT_TRUE(platform::UseHeadless().ScriptDone());
}

TEST_F(TextViewTest, SaveWritesEveryLine) {
  Give({"premi\x8Are", "", "fin"});
  TempFolder temp;
  const std::string name = temp / "save.txt";
  view->SaveToFile(name);
  std::ifstream in(name, std::ios::binary);
  // Each line ends in CR LF, the empty one and the last one too, and 8Ah is written as it is,
  // without conversion. The file is read in binary so that the line ends stay visible.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "premi\x8Are\r\n\r\nfin\r\n");
  uitest::Script("key Enter\n");
  view->SaveToFile("/nonexistent/dossier/x.txt");
  EXPECT_EQ(uitest::TextsDrawn("Cr\x82"
                               "ation du fichier impossible.")
                .size(),
            1u);
  // An empty name is asked for; an empty answer writes nothing.
  uitest::Script("key Enter\n");
  view->SaveToFile("");
  EXPECT_EQ(uitest::TextsDrawn("Sauvegarde").size(), 1u);
}

}  // namespace
