/*
 * Shows one page of numbered items in columns and keeps one of them selected. Top is the first
 * item on the screen and Selected the highlighted one, both counted from 1, while GetItemText and
 * Count supply the contents. SetSelected repaints just the old and new items when the page stays,
 * and the whole page when it scrolls. Enter, or a double click on the selected item, only posts
 * cmOK, which leaves its meaning to whoever handles the command.
 */
#include "ui/list_box.h"

#include "foundation/events.h"
#include "ui/draw.h"
#include "ui/key_codes.h"

namespace {

// The mouse needs only the owner in focus, since a press can itself select the list; keys need the
// list in the focus chain.
bool OwnerInFocus(const View& v) {
  return v.Owner == nullptr || v.Owner->InFocusChain();
}

}  // namespace

ListBox::ListBox(int x, int y, int w, int h, int columns)
    : View(x, y, w, h), Columns(int16_t(columns < 1 ? 1 : columns)) {
  State |= sfClickSelect;
  NormalBack = ShadeTable[14];
  NormalText = ShadeTable[0];
  SelectedBack = ShadeTable[1];
  SelectedText = ShadeTable[15];
}

void ListBox::Show() {
  View::Show();
  const int rows = Rows();
  const int chars = ColumnChars();
  if (chars <= 0) return;
  BeginPaint();
  for (int c = 0; c < Columns; ++c) {
    for (int r = 0; r < rows; ++r) {
      // Items run down each column: with 10 rows, 20 characters and Top 1, column 1, row 3 (from
      // 0) holds item 14 at (168, 36).
      const int n = Top + c * rows + r;
      std::string text = GetItemText(n);
      // Padding to the full width wipes what the cell showed before, even for an empty text, which
      // DrawLabel would skip.
      text.resize(size_t(chars), ' ');
      const bool hl = n == Selected;
      DrawLabel(text, c * (8 * chars + 8), 12 * r, hl ? SelectedText : NormalText,
                hl ? SelectedBack : NormalBack);
    }
  }
  EndPaint();
}

void ListBox::DrawItem(int n, bool highlighted) {
  const int rows = Rows();
  const int chars = ColumnChars();
  const int k = n - Top;
  // Only items of the page have a cell; a list that is not on the screen draws nothing.
  if (rows <= 0 || chars <= 0 || k < 0 || k >= PageSize() || !(State & sfVisible)) return;
  std::string text = GetItemText(n);
  text.resize(size_t(chars), ' ');
  BeginPaint();
  DrawLabel(text, (k / rows) * (8 * chars + 8), 12 * (k % rows),
            highlighted ? SelectedText : NormalText, highlighted ? SelectedBack : NormalBack);
  EndPaint();
}

void ListBox::SetSelected(int n) {
  if (n == Selected) return;
  // Done while Top still matches the screen, so the old item is repainted in its own cell.
  DrawItem(Selected, false);
  const int count = Count();
  const int page = PageSize();
  // Raised to 1 first and cut to the count second, so an empty list ends at 0.
  int sel = n < 1 ? 1 : n;
  if (sel > count) sel = count;
  int top = Top;
  bool moved = false;
  while (sel < top) {
    --top;
    moved = true;
  }
  // With 20 items a page and Top 1, selecting 25 moves Top to 6, which puts it in the last cell.
  while (page > 0 && sel - top >= page) {
    ++top;
    moved = true;
  }
  // Keeps the last page full: 50 items at 20 a page stop Top at 31. A list shorter than a page
  // goes back to 1.
  if (top > count - page + 1) top = count - page + 1;
  if (top < 1) top = 1;
  if (top != Top) moved = true;
  Selected = int16_t(sel);
  Top = int16_t(top);
  if (moved) {
    if (State & sfVisible) Show();
  } else {
    DrawItem(Selected, true);
  }
}

int ListBox::ItemAt(int x, int y) {
  int ox = 0, oy = 0;
  ScreenOrigin(ox, oy);
  // The result is an offset from Top. The + 1 is the one-character gap, counted with the column on
  // its left: at (200, 40) with 10 rows of 20 characters, 25 / 21 = 1 and 40 / 12 = 3 give 13.
  return Rows() * (((x - ox) / 8) / (ColumnChars() + 1)) + (y - oy) / 12;
}

void ListBox::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  switch (event.What) {
    case evDoubleClick:
      if (Contains(event.X, event.Y) && OwnerInFocus(*this)) {
        const int n = Top + ItemAt(event.X, event.Y);
        if (n == Selected)
          PostCommand(cmOK, this);
        else if (n <= Count())
          SetSelected(n);
        event.What = 0;
      }
      break;
    case evLeftDown:
      if (Contains(event.X, event.Y) && OwnerInFocus(*this)) {
        if (!(State & sfSelected)) Select();
        const int n = Top + ItemAt(event.X, event.Y);
        if (n <= Count()) {
          SetSelected(n);
          event.What = 0;
        }
      }
      break;
    case evKeyDown: {
      if (!InFocusChain()) break;
      const int rows = Rows();
      switch (event.KeyCode) {
        case kb::Enter:
          PostCommand(cmOK, this);
          break;
        case kb::Up:
          if (Selected > 1) MoveSelection(-1);
          break;
        case kb::Down:
          if (Selected < Count()) MoveSelection(1);
          break;
        case kb::Right:
          MoveSelection(rows);
          break;
        case kb::Left:
          MoveSelection(-rows);
          break;
        case kb::PgUp:
          MoveSelection(-PageSize());
          break;
        case kb::PgDn:
          MoveSelection(PageSize());
          break;
        case kb::CtrlPgUp:
          SetSelected(1);
          break;
        case kb::CtrlPgDn:
          SetSelected(Count());
          break;
        default:
          // Other keys leave with What untouched, so they can still be handled elsewhere.
          return;
      }
      event.What = 0;
      break;
    }
    case evCommand:
      if (!InFocusChain()) break;
      if (event.Command == cmScrollUp) {
        if (Selected > 1) MoveSelection(-1);
        event.What = 0;
      } else if (event.Command == cmScrollDown) {
        if (Selected < Count()) MoveSelection(1);
        event.What = 0;
      }
      break;
    default:
      break;
  }
}
