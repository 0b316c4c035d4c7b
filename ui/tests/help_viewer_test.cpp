/*
 * Follows help text from raw characters to the window on the screen. SplitTextLines makes lines,
 * SplitHelpPages groups them into pages, HelpPageList does this for a file within its limits, and
 * HelpView and HelpWindow show one page at a time. The first tests need no screen; the window
 * tests queue a script before ShowHelp, which blocks until the window closes, and then read the
 * pages shown from the text log. Pages and their lines are numbered from 1.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/collections.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "tests/temp_folder.h"
#include "tests/view_fixture.h"
#include "tests/view_test_support.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/help.h"

namespace {

using Pages = std::vector<std::vector<std::string>>;

TEST(HelpPages, LinesOfAText) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  // CR LF counts as one line end, but so does a CR or LF alone, which is why "\r\r" gives an empty
  // line. A line keeps 255 characters and the rest of it is dropped, not moved to the next line.
  // The Ctrl-Z literal is split in two because the hex escape would otherwise take in the "b".
  const Case cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},  // the last line needs no line end
      {"a\r\rb\n\n", {"a", "", "b", ""}},
      {"a\r\n\x1a"
       "b\r\n",
       {"a"}},  // Ctrl-Z ends the text
      {"", {}},
      {std::string(300, 'x') + "\r\ny", {std::string(255, 'x'), "y"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitTextLines(c.text), c.lines) << c.text;
}

TEST(HelpPages, PagesEndAtHashLines) {
  struct Case {
    std::vector<std::string> lines;
    Pages pages;
  };
  // Any line that starts with "#" closes a page, as "#x" shows, and its other characters are lost.
  // Lines after the last such line belong to no page.
  const Case cases[] = {
      // Empty lines before a page are skipped, inside it they stay; d has no "#" after it.
      {{"a", "#", "", "b", "", "c", "#", "d"}, {{"a"}, {"b", "", "c"}}},
      {{"", "", "#", "#x", "a", "#"}, {{"a"}}},  // a page of empty lines is no page
      {{"a", "b"}, {}},
      {{"#", "  ", "#"}, {{"  "}}},  // blanks are not empty
      {{"a", "", "", "#"}, {{"a", "", ""}}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitHelpPages(c.lines), c.pages);
}

TEST(HelpPages, ReadFromAFile) {
  HelpPageList pages(std::string(QUARMELO_FIXTURES) + "/three_pages.hlp");
  ASSERT_TRUE(pages.OK());
  ASSERT_EQ(pages.Count(), 3);
  EXPECT_EQ(pages.Page(2)->Count(), 2);
  EXPECT_EQ(pages.Page(2)->GetString(1), "b");
  EXPECT_EQ(pages.Page(3)->GetString(1), "d");
  // A page number outside 1 to Count gives null, on both sides.
  EXPECT_EQ(pages.Page(0), nullptr);
  EXPECT_EQ(pages.Page(4), nullptr);

  HelpPageList missing("/nonexistent/aire.hlp");
  EXPECT_FALSE(missing.OK());
  EXPECT_EQ(missing.Count(), 0);
  EXPECT_EQ(missing.ErrorText(), "Ouverture du fichier impossible.");
}

// A page keeps the lines its list holds (16,375 when grown by 5), the file 16,379 pages; a file
// far beyond any help file is refused by its size, before it is read.
TEST(HelpPages, WhatTheListsHoldAndNoMore) {
  TempFolder temp;
  const std::string name = temp / "long.hlp";
  {
    std::ofstream out(name, std::ios::binary);
    for (int i = 1; i <= 30000; ++i) out << "ligne " << i << "\r\n";
    out << "#\r\nfin\r\n#\r\n";
  }
  HelpPageList pages(name);
  ASSERT_TRUE(pages.OK()) << pages.ErrorText();
  ASSERT_EQ(pages.Count(), 2);
  EXPECT_EQ(pages.Page(1)->Count(), 16375);
  EXPECT_EQ(pages.Page(1)->GetString(16375), "ligne 16375");
  EXPECT_EQ(pages.Page(2)->GetString(1), "fin");

  {
    std::ofstream out(name, std::ios::binary);
    // One page more than the 16,379 allowed; unlike surplus lines, surplus pages make the whole
    // list fail.
    for (int i = 1; i <= 16380; ++i) out << "p\r\n#\r\n";
  }
  HelpPageList many(name);
  EXPECT_FALSE(many.OK());
  EXPECT_EQ(many.ErrorText(), "Trop d'éléments dans le tableau."_cp);

  // One byte above the limit is enough to be refused.
  std::filesystem::resize_file(name, uintmax_t(kMaxTextFileSize) + 1);
  HelpPageList huge(name);
  EXPECT_FALSE(huge.OK());
  EXPECT_EQ(huge.Count(), 0);
  EXPECT_EQ(huge.ErrorText(), "Fichier trop volumineux."_cp);
}

class HelpWindowTest : public uitest::ScreenTest {
 protected:
  static std::string Row(const std::string& text) {
    std::string row = text;
    // The view is 320 pixels wide, so a drawn row is 40 characters of 8, padded with blanks.
    row.resize(40, ' ');
    return row;
  }
  // The first row of each page shown, in order.
  static std::vector<std::string> FirstRowsShown() {
    std::vector<std::string> shown;
    for (const auto& r : gfx::TextLog())
      if (r.text.size() == 40 && r.x == kViewX && r.y == kViewY + 2) shown.push_back(r.text);
    return shown;
  }
  static const std::string kFile;
  // Y is worked out from 184, not from the window's height of 176, so it is 147 where plain
  // centring would give 151.
  static constexpr int kX = (639 - 336) / 2, kY = (479 - 184) / 2;
  static constexpr int kViewX = kX + 8, kViewY = kY + 24;
};

const std::string HelpWindowTest::kFile = std::string(QUARMELO_FIXTURES) + "/three_pages.hlp";

TEST_F(HelpWindowTest, Layout) {
  HelpWindow w(kFile, 1);
  EXPECT_EQ(w.Title, "AIDE");
  EXPECT_EQ(w.X, kX);
  EXPECT_EQ(w.Y, kY);
  EXPECT_EQ(w.Width, 336);
  EXPECT_EQ(w.Height, 176);
  ASSERT_EQ(w.First, w.Help);
  EXPECT_EQ(w.Help->X, 8);
  EXPECT_EQ(w.Help->Y, 24);
  EXPECT_EQ(w.Help->Width, 320);
  EXPECT_EQ(w.Help->Height, 120);
  EXPECT_TRUE(w.Help->State & sfSelected);
  struct Want {
    const char* caption;
    uint16_t command, hotkey;
    int x;
  };
  const Want buttons[] = {
      {" SUIV ", cmNext, 337, 45}, {"  OK  ", cmOK, 13, 148}, {" PREC ", cmPrevious, 329, 251}};
  // The buttons must follow the view in the child list in this order, since the loop walks from
  // sibling to sibling.
  View* v = w.Help->Next;
  for (const Want& b : buttons) {
    auto* button = dynamic_cast<TextButton*>(v);
    ASSERT_NE(button, nullptr) << b.caption;
    EXPECT_EQ(button->Caption, b.caption);
    EXPECT_EQ(button->Command, b.command);
    EXPECT_EQ(button->Hotkey, b.hotkey);
    EXPECT_EQ(button->X, b.x);
    EXPECT_EQ(button->Y, 144);
    v = v->Next;
  }
}

TEST_F(HelpWindowTest, PgDnTurnsThePagesAndStopsAtTheLast) {
  uitest::Script("key PgDn\nkey PgDn\nkey PgDn\nkey PgUp\nkey Enter\n");
  ShowHelp(kFile, 1);
  // Three times PgDn from page 1 shows two new pages: at the last one nothing is drawn again. PgUp
  // then shows page 2 a second time, which is why its other line, "c", is counted twice below.
  EXPECT_EQ(FirstRowsShown(), (std::vector<std::string>{Row("a"), Row("b"), Row("d"), Row("b")}));
  EXPECT_EQ(uitest::TextsDrawn(Row("c")).size(), 2u);
  EXPECT_EQ(uitest::Screen(), before);
}

TEST_F(HelpWindowTest, ThePageAskedForIsBounded) {
  struct Case {
    int page;
    std::string first;
  };
  // The fixture has three pages, so 0 is raised to 1 and 99 lowered to 3.
  for (const Case& c : {Case{0, "a"}, Case{2, "b"}, Case{99, "d"}}) {
    gfx::ClearTextLog();
    uitest::Script("key Enter\n");
    ShowHelp(kFile, c.page);
    EXPECT_EQ(FirstRowsShown(), std::vector<std::string>{Row(c.first)}) << c.page;
  }
}

TEST_F(HelpWindowTest, AFileInAFolderLongerThanADosPath) {
  TempFolder temp;
  const std::string folder = temp / std::string(100, 'h');
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  const std::string name = folder + "/aire.hlp";
  // The unnamed stream closes at the end of this statement, so the text is on disk before ShowHelp
  // opens the file.
  std::ofstream(name, std::ios::binary) << "Longue\r\n#\r\n";
  uitest::Script("key Enter\n");
  ShowHelp(name, 1);
  EXPECT_EQ(FirstRowsShown(), std::vector<std::string>{Row("Longue")});
}

TEST_F(HelpWindowTest, AMissingFileIsToldInAMessageBox) {
  // One Enter is enough because only the message box opens; the window's title must never be
  // drawn.
  uitest::Script("key Enter\n");
  ShowHelp("/nonexistent/aire.hlp", 1);
  EXPECT_EQ(uitest::TextsDrawn("Ouverture du fichier impossible.").size(), 1u);
  EXPECT_TRUE(uitest::TextsDrawn("AIDE").empty());
  EXPECT_EQ(uitest::Screen(), before);
}

TEST_F(HelpWindowTest, ArrowsScrollInsideThePage) {
  // Down on a page of two lines goes to its last line, never past it; PgDn stays a page key.
  auto* view = new HelpView(0, 0, 320, 120, kFile, 2);
  ASSERT_TRUE(view->Valid());
  app->Insert(view);
  view->Select();
  // Gives back what is left in the event: 0 when the view consumed it, the kind of event when it
  // did not.
  auto send = [&](uint16_t what, uint16_t code) { return uitest::Send(*view, what, code); };
  for (int i = 0; i < 3; ++i) EXPECT_EQ(send(evKeyDown, 336), 0);
  EXPECT_EQ(view->TopLine, 2);
  // Left unconsumed for the SUIV button, which has 337 as its hotkey and sends cmNext.
  EXPECT_EQ(send(evKeyDown, 337), evKeyDown);
  EXPECT_EQ(send(evCommand, cmNext), 0);
  EXPECT_EQ(view->CurrentPage, 3);
  EXPECT_EQ(view->TopLine, 1);
  EXPECT_EQ(send(evCommand, cmNext), 0);  // consumed at the end too
  EXPECT_EQ(view->CurrentPage, 3);
  EXPECT_EQ(send(evCommand, cmPrevious), 0);
  EXPECT_EQ(view->CurrentPage, 2);
  delete view;
}

TEST_F(HelpWindowTest, GoldenScreen) {
  auto* w = new HelpWindow(std::string(QUARMELO_FIXTURES) + "/two_screens.hlp", 1);
  app->Insert(w);
  w->Select();
  w->Show();
  uitest::ExpectGolden("help_window");
  delete w;
  EXPECT_EQ(uitest::Screen(), before);
}

}  // namespace
