// Help files and their viewer. A help file is plain text (code page 437) whose pages end with
// lines beginning with "#"; the viewer shows one page at a time in the "AIDE" window, with
// " SUIV " and " PREC " buttons (PgDn, PgUp) to turn the pages.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/text_view.h"
#include "ui/window.h"

class StringList;

// Page buttons of the help window.

// The lines of a text file's contents as a text reader sees them: a line ends at LF, CR LF or a
// lone CR, Ctrl-Z ends the text, and each line is cut to 255 characters.
std::vector<std::string> SplitTextLines(std::string_view text);
// The pages of those lines: each page ends at a line beginning with "#"; empty lines before the
// first non-empty line of a page are skipped; a page with no non-empty line and the lines after
// the last "#" line form no page.
std::vector<std::vector<std::string>> SplitHelpPages(const std::vector<std::string>& lines);

// The pages of one help file, read at once.
class HelpPageList {
 public:
  // Status 2 when the file cannot be opened, 4 when it cannot be read, 3 beyond 16,379 pages,
  // 8 larger than kMaxTextFileSize (refused unread), 1 no memory; no pages then. A longer page
  // keeps the lines its string list holds (16,375).
  explicit HelpPageList(const std::string& fileName);
  ~HelpPageList();

  bool OK() const { return Status == 0; }
  int Count() const { return int(Pages.size()); }
  // Page n (from 1), owned by the list; nullptr outside 1 .. Count.
  StringList* Page(int n) const;
  std::string ErrorText() const;

  uint16_t Status = 0;
  std::vector<std::unique_ptr<StringList>> Pages;
};

// A text view over one page of a help file. PgUp and PgDn are left to the page buttons.
class HelpView : public TextView {
 public:
  // The page is bounded to the pages there are; the name keeps its whole length. A file that
  // cannot be read: ErrorCode 11.
  HelpView(int x, int y, int w, int h, const std::string& fileName, int page);

  // cmNext and cmPrevious turn the page when there is one, and are consumed at the ends too.
  void HandleEvent(InputEvent& event) override;
  // ErrorCode 11: the text of the page list.
  std::string ErrorText() override;
  // The lines of the current page, which the page list holds (the view's own Lines stay empty).
  std::string GetLine(int32_t n) override;
  int32_t LineCount() override;

  void ShowPage(int n);

  HelpPageList Pages;
  int16_t CurrentPage = 1;
};

// "AIDE", 336 x 176, centred: a help view of 10 rows of 40 characters and the buttons " SUIV "
// (PgDn), "  OK  " (Enter) and " PREC " (PgUp).
class HelpWindow : public Window {
 public:
  HelpWindow(const std::string& fileName, int page);
  HelpView* Help;
};

// Shows page `page` of a help file modally; a file that cannot be read gives a message box.
void ShowHelp(const std::string& fileName, int page);
