/*
 * Reads a whole help file into pages and shows them one at a time. HelpPageList loads the bytes,
 * SplitTextLines cuts them into lines and SplitHelpPages groups these into pages, each kept as a
 * StringList. HelpView serves the lines of CurrentPage to its TextView base through GetLine and
 * LineCount, so turning a page only changes the number, resets the scroll position and redraws. A
 * failed load is recorded as ErrorCode 11, whose text comes from the page list.
 */
#include "ui/help.h"

#include <algorithm>

#include "foundation/collections.h"
#include "foundation/events.h"
#include "platform/cp437.h"
#include "platform/dos/dos.h"
#include "platform/graph/graph.h"
#include "ui/button.h"
#include "ui/dialogs.h"
#include "ui/key_codes.h"

namespace {

enum : uint16_t { kNoMemory = 1, kOpenFailed = 2, kTooMany = 3, kReadFailed = 4, kTooLarge = 8 };

// A page list holds as many pages as a pointer array: 65518 bytes of 4-byte pointers.
constexpr size_t kMostPages = 16379;

// The whole file, or false when it cannot be opened or read, or is far too large to be a help
// file (status in `status`).
bool ReadWhole(const std::string& name, std::string& text, uint16_t& status) {
  dos::Handle h = 0;
  if (dos::Open(name, dos::kRead, h) != dos::kOk) {
    status = kOpenFailed;
    return false;
  }
  if (!TextFileSizeFits(h)) {
    status = kTooLarge;
    dos::Close(h);
    return false;
  }
  char buffer[4096];
  for (;;) {
    uint32_t got = 0;
    // What was read before a failure stays in text, so the caller must look at the result first.
    if (dos::Read(h, buffer, sizeof buffer, got) != dos::kOk) {
      status = kReadFailed;
      dos::Close(h);
      return false;
    }
    if (got == 0) break;
    text.append(buffer, got);
  }
  dos::Close(h);
  return true;
}

}  // namespace

std::vector<std::string> SplitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  const size_t n = text.size();
  size_t i = 0;
  // Each pass takes at least one character, so the loop ends. The text a, CR LF, b, LF gives two
  // lines: the last line end adds no empty one.
  while (i < n && text[i] != '\x1a') {
    std::string line;
    while (i < n && text[i] != '\r' && text[i] != '\n' && text[i] != '\x1a') {
      // Characters past 255 are skipped up to the line end, not carried over to another line.
      if (line.size() < 255) line += text[i];
      ++i;
    }
    if (i < n && text[i] == '\r') ++i;
    if (i < n && text[i] == '\n') ++i;
    lines.push_back(std::move(line));
  }
  return lines;
}

// The lines "", A, "", #, B give one page, made of A and an empty line; B has no # line after it
// and is dropped.
std::vector<std::vector<std::string>> SplitHelpPages(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> pages;
  std::vector<std::string> page;
  bool open = false;
  for (const std::string& line : lines) {
    if (!line.empty() && line[0] == '#') {
      if (open) pages.push_back(std::move(page));
      // A moved-from vector has no promised contents, so it is emptied before reuse.
      page.clear();
      open = false;
    } else if (open || !line.empty()) {
      open = true;
      page.push_back(line);
    }
  }
  return pages;
}

HelpPageList::HelpPageList(const std::string& fileName) {
  std::string text;
  if (!ReadWhole(fileName, text, Status)) return;
  for (const auto& lines : SplitHelpPages(SplitTextLines(text))) {
    // Tested before the page is added, so exactly 16,379 pages still load and one more empties the
    // list.
    if (Pages.size() == kMostPages) {
      Status = kTooMany;
      Pages.clear();
      return;
    }
    auto page = std::make_unique<StringList>(10, 5);
    // A full page (Status 2) keeps the lines it holds; the rest of that page is dropped.
    for (const std::string& line : lines) page->AddString(line);
    if (page->Status == 1) {
      Status = kNoMemory;
      Pages.clear();
      return;
    }
    Pages.push_back(std::move(page));
  }
}

// Defined here because destroying the unique_ptr elements needs the full StringList, which the
// header only declares.
HelpPageList::~HelpPageList() = default;

StringList* HelpPageList::Page(int n) const {
  return n < 1 || n > Count() ? nullptr : Pages[size_t(n - 1)].get();
}

std::string HelpPageList::ErrorText() const {
  switch (Status) {
    case kNoMemory:
      return "Mémoire insuffisante pour cette opération."_cp;
    case kOpenFailed:
      return "Ouverture du fichier impossible.";
    case kTooMany:
      return "Trop d'éléments dans le tableau."_cp;
    case kReadFailed:
      return "Erreur en lecture du fichier.";
    case kTooLarge:
      return "Fichier trop volumineux."_cp;
    default:
      return "";
  }
}

HelpView::HelpView(int x, int y, int w, int h, const std::string& fileName, int page)
    : TextView(x, y, w, h), Pages(fileName) {
  if (!Pages.OK()) {
    ErrorCode = 11;
    return;
  }
  // The inner max keeps the upper bound at 1 for a file without pages, as std::clamp needs low <=
  // high. Page 9 of 4 becomes page 4.
  CurrentPage = int16_t(std::clamp(page, 1, std::max(1, Pages.Count())));
  TopLine = 1;
}

std::string HelpView::GetLine(int32_t n) {
  const StringList* page = Pages.Page(CurrentPage);
  if (page == nullptr || n < 1 || n > page->Count()) return "";
  return page->GetString(int(n));
}

int32_t HelpView::LineCount() {
  const StringList* page = Pages.Page(CurrentPage);
  return page == nullptr ? 0 : int32_t(page->Count());
}

std::string HelpView::ErrorText() {
  if (ErrorCode == 11) return Pages.ErrorText();
  return TextView::ErrorText();
}

void HelpView::ShowPage(int n) {
  // The number is not checked here; HandleEvent compares it with the page range before calling.
  CurrentPage = int16_t(n);
  TopLine = 1;
  LeftCol = 1;
  Show();
}

void HelpView::HandleEvent(InputEvent& event) {
  // The event keeps its What, so the button bound to the key can still turn it into cmNext or
  // cmPrevious, and the base view does not act on it.
  if (event.What == evKeyDown && (event.KeyCode == kb::PgUp || event.KeyCode == kb::PgDn)) return;
  TextView::HandleEvent(event);
  if (event.What != evCommand) return;
  if (event.Command == cmNext) {
    if (CurrentPage < Pages.Count()) ShowPage(CurrentPage + 1);
    event.What = 0;
  } else if (event.Command == cmPrevious) {
    if (CurrentPage > 1) ShowPage(CurrentPage - 1);
    event.What = 0;
  }
}

HelpWindow::HelpWindow(const std::string& fileName, int page)
    : Window((GetMaxX() - 336) / 2, (GetMaxY() - 184) / 2, 336, 176, "AIDE") {
  Help = new HelpView(8, 24, 320, 120, fileName, page);
  Insert(Help);
  Insert(new TextButton(45, 144, cmNext, " SUIV ", kb::PgDn));
  Insert(new TextButton(148, 144, cmOK, "  OK  ", kb::Enter));
  Insert(new TextButton(251, 144, cmPrevious, " PREC ", kb::PgUp));
  Help->Select();
}

void ShowHelp(const std::string& fileName, int page) {
  auto* window = new HelpWindow(fileName, page);
  if (window->Valid()) {
    ExecView(window, nullptr);
  } else {
    const std::string text = window->ErrorText();
    delete window;
    MessageBox(text);
  }
}
