// A scrollable view of the lines of a string list in 12-pixel rows and 8-pixel columns, with a
// search that walks down the text, printing and saving.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/command_ranges.h"
#include "ui/list_box.h"
#include "ui/view.h"

class StringList;

// Commands of the text view (no view of the library posts the last three).
enum : uint16_t { cmSaveText = 23, cmAskSearch = 30, cmFindNext = 31, cmPrintText = 32 };
static_assert(CommandsOf(CommandOwner::Widgets,
                         {cmSaveText, cmAskSearch, cmFindNext, cmPrintText}));

class TextView : public View {
 public:
  // No lines; TopLine 0. Whoever gives it lines sets TopLine to 1.
  TextView(int x, int y, int w, int h);
  ~TextView() override;

  // In the focus chain: Home, arrows, PgUp, PgDn, Ctrl-PgUp, Ctrl-PgDn scroll; cmScrollUp and
  // cmScrollDown scroll by one step; cmAskSearch, cmFindNext, cmPrintText, cmSaveText.
  void HandleEvent(InputEvent& event) override;
  // Rows from TopLine, each from LeftCol, padded or cut to the width, black on light grey.
  void Show() override;
  // ErrorCode 9: the text of Lines.
  std::string ErrorText() override;

  virtual std::string GetLine(int32_t n);  // empty outside 1 .. LineCount
  virtual int32_t LineCount();
  // Three blanks, the line and a line end for each line, then a form feed; nothing when the
  // printer is not ready.
  virtual void Print();

  // LeftCol + dx within 1..255; TopLine + dy within 1..LineCount (0 for an empty text).
  void Scroll(int dx, int dy);
  // The first line below TopLine that holds SearchText (a-z folded to capitals) becomes
  // TopLine; false when none does.
  bool FindNext();
  // Writes every line to a text file; an empty name is asked for first.
  void SaveToFile(const std::string& fileName);

  // The view's own lines; a view that shows lines held elsewhere overrides GetLine and
  // LineCount instead (a help view shows the page of its page list).
  std::unique_ptr<StringList> Lines;
  int32_t TopLine = 0;
  int16_t LeftCol = 1;
  std::string SearchText;  // at most 80 characters
  int16_t HStep = 1, VStep = 1;

 protected:
  int Rows() const { return Height / 12; }
};
