/*
 * Offers the pupil codes found in the score files as a pick list. The codes are gathered and
 * sorted first, the window takes its height from their number, and the list then passes into the
 * list box, which owns it from there on. Edition 2 adds a scroll bar of two buttons and handles
 * events in its own way.
 */
#include "shell/code_list.h"

#include "foundation/events.h"
#include "platform/graph/graph.h"
#include "shell/score_file.h"
#include "ui/button.h"
#include "ui/edition.h"

namespace {
int ListHeight(const StringList& codes) {
  return codes.Count() > 6 ? 120 : 72;
}
}  // namespace

std::unique_ptr<StringList> CodeCollection() {
  auto list = std::make_unique<StringList>(10, 10);
  for (const std::string& code : ScoreFileCodes()) list->AddString(code);
  list->Sort(true);
  return list;
}

CodeListBox::CodeListBox(int x, int y, int w, int h, std::unique_ptr<StringList> items)
    : ListBox(x, y, w, h, 1), Items(std::move(items)) {}

std::string CodeListBox::GetItemText(int n) {
  return Items->GetString(n);
}

int CodeListBox::Count() {
  return Items->Count();
}

void CodeListBox::GetData(void* record) {
  // The cut to 8 keeps the length byte and the text within the 9 bytes that DataSize announces. A
  // code of 5 characters writes 6 bytes and leaves the other 3 as they were.
  std::string code = GetItemText(Selected).substr(0, 8);
  auto* r = static_cast<uint8_t*>(record);
  r[0] = uint8_t(code.size());
  std::copy(code.begin(), code.end(), r + 1);
}

CodeListWindow::CodeListWindow(int x, int y) : CodeListWindow(x, y, CodeCollection()) {}

// ListHeight must read the codes before std::move empties the pointer, here and for rows below.
// Seven codes give 120 + 21 = 141 pixels, six give 72 + 21 = 93.
CodeListWindow::CodeListWindow(int x, int y, std::unique_ptr<StringList> codes)
    : Window(x, y, Edition() == 2 ? 92 : 72, ListHeight(*codes) + 21, "Codes") {
  int rows = ListHeight(*codes);
  List = new CodeListBox(4, 19, 64, rows, std::move(codes));
  Insert(List);
  if (Edition() == 2) {
    auto* up = new TextButton(Width - 19, 19, cmScrollUp, std::string(1, char(30)), 0);
    auto* down = new TextButton(Width - 19, Height - 19, cmScrollDown, std::string(1, char(31)), 0);
    up->Style = bsRepeat;
    down->Style = bsRepeat;
    Insert(up);
    Insert(down);
  }
  List->Select();
}

void CodeListWindow::Draw() {
  Window::Draw();
  if (Edition() != 2) return;
  BeginPaint();
  Rectangle(Width - 20, 18, Width - 1, Height - 1);
  EndPaint();
}

void CodeListWindow::HandleEvent(InputEvent& event) {
  if (Edition() != 2) {
    Window::HandleEvent(event);
    return;
  }
  if (event.What == evCommand && (event.Command == cmScrollUp || event.Command == cmScrollDown))
    WaitTicks(1);  // paces the repetition of a held button
  if (event.What == evLeftDown && !Contains(event.X, event.Y)) PostCommand(cmCancel, this);
  Window::HandleEvent(event);
  // In edition 2 the event ends here whether or not the window used it, so a caller that looks at
  // What finds nothing left to handle.
  event.What = 0;
}
