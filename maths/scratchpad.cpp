/*
 * Runs a text pad in which one input line moves over a list of stored strings. Leaving a line
 * stores its text with the computed result, changes EditLine->LineIndex, loads the new line
 * without its result and repaints. Lines, TopLine and EditLine->LineIndex are the shared state,
 * both positions counted from 1. DrawLines turns them into pixels, sets EditLine->Visible and
 * posts cmThumbSync, so a change to them has to be followed by it.
 */
#include "maths/scratchpad.h"

#include <algorithm>

#include "maths/format_real.h"
#include "maths/parser.h"
#include "platform/graph/graph.h"
#include "ui/button.h"
#include "ui/draw.h"
#include "ui/key_codes.h"

namespace {
enum : uint16_t { kEquals = 61 };
}  // namespace

ScratchpadLine::ScratchpadLine(int x, int y, int maxLen) : InputLine(x, y, maxLen) {}

void ScratchpadLine::HandleEvent(InputEvent& event) {
  // A key that arrives while the edited line is scrolled away first brings it back, so typing does
  // not change text out of sight.
  if (event.What == evKeyDown && !Visible && InFocusChain()) {
    if (auto* pad = dynamic_cast<ScratchpadEditor*>(Owner)) pad->ShowCurrentLine();
  }
  if (event.What == evKeyDown) {
    switch (event.KeyCode) {
      case kb::Down:
      case kb::Up:
      case kb::PgUp:
      case kb::PgDn:
        View::HandleEvent(event);
        return;
      case kb::Del:
      case kb::Backspace: {
        // The input line may clear the event once it has used the key. It is put back so that the
        // pad sees it too and can remove an empty line.
        InputEvent key = event;
        InputLine::HandleEvent(event);
        if (event.What == 0) event = key;
        return;
      }
    }
  }
  InputLine::HandleEvent(event);
}

void ScratchpadLine::DrawTextFrom(int pos) {
  // Scrolled out of the rows, the line has no place on screen to draw on.
  if (Visible) InputLine::DrawTextFrom(pos);
}

void ScratchpadLine::ToggleCaret() {
  if (Visible) PaintCaret(ShadeTable[13]);
}

ScrollThumb::ScrollThumb(int x, int y) : View(x, y, 16, 16) {
  State = 0;  // never takes the focus from the edited line
}

void ScrollThumb::Paint(bool raised) {
  BeginPaint();
  if (raised) {
    SetFillStyle(SolidFill, ShadeTable[14]);
    Bar(0, 0, Width - 1, Height - 1);
    DrawBevel(0, 0, Width, Height, ShadeTable[15], ShadeTable[14], ShadeTable[1], ShadeTable[0]);
  } else {
    SetFillStyle(SolidFill, ShadeTable[1]);
    Bar(0, 0, Width - 1, Height - 1);
  }
  EndPaint();
}

void ScrollThumb::Draw() {
  Dragging = false;
  Paint(true);
}

// cmThumbSync places the thumb from TopLine; the end of a drag posts cmThumbMoved, from which the
// pad works out TopLine. Until the release only the thumb moves, not the rows.
void ScrollThumb::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  auto* pad = dynamic_cast<ScratchpadEditor*>(Owner);
  if (!pad) return;
  switch (event.What) {
    case evCommand:
      if (event.Command == cmThumbSync) {
        if (State & sfVisible) Paint(false);
        const int travel = std::max(pad->Height - 54, 1);
        // Rounds down. In a pad 164 high the travel is 110, so TopLine 11 of 20 lines gives 10 *
        // 110 / 20 + 19 = 74. The erasing before it needs the old Y.
        Y = int16_t((pad->TopLine - 1) * travel / std::max(pad->LineCount(), 1) + 19);
        if (State & sfVisible) Paint(true);
        event.What = 0;
      }
      break;
    case evLeftDown:
      if (Contains(event.X, event.Y)) {
        Dragging = true;
        event.What = 0;
      }
      break;
    case evMouseDrag:
      if (Dragging) {
        int ox, oy;
        pad->ScreenOrigin(ox, oy);
        Paint(false);
        // A height of 164 allows 19 to 129. The inner max keeps the upper bound from falling below
        // 19 in a very low pad, which std::clamp does not permit.
        Y = int16_t(std::clamp(event.Y - oy - 4, 19, std::max(19, pad->Height - 35)));
        Paint(true);
        event.What = 0;
      }
      break;
    case evLeftUp:
      if (Dragging) {
        Dragging = false;
        PostCommand(cmThumbMoved, this);
      }
      break;
  }
}

ScratchpadEditor::ScratchpadEditor(int x, int y, int columns, int rows)
    : View(x, y, 8 * columns + 31, 16 * rows + 4),
      Lines(std::make_unique<StringList>(12, 2)),
      Columns(uint16_t(columns)),
      Rows(uint16_t(rows)) {
  State |= sfClickSelect;
  Lines->AddString("");
  EditLine = new ScratchpadLine(2, 2, columns);
  Insert(EditLine);
  const int w = Width, h = Height;
  auto* up = new TextButton(w - 19, 1, cmScrollUp, "\x1e", 0);
  up->Style = bsRepeat;
  Insert(up);
  auto* down = new TextButton(w - 19, h - 19, cmScrollDown, "\x1f", 0);
  down->Style = bsRepeat;
  Insert(down);
  Thumb = new ScrollThumb(w - 18, 19);
  Insert(Thumb);
}

int ScratchpadEditor::ThumbTravel() const {
  // 54 is the 19 above the thumb's highest place plus the 35 kept for its lowest. The result
  // serves as a divisor.
  return std::max(Height - 54, 1);
}

void ScratchpadEditor::Select() {
  View::Select();
  EditLine->Select();
}

void ScratchpadEditor::Unselect() {
  View::Unselect();
  EditLine->Unselect();
}

void ScratchpadEditor::Draw() {
  const int w = Width, h = Height;
  BeginPaint();
  SetFillStyle(SolidFill, ShadeTable[15]);
  Bar(0, 0, w - 20, h - 1);
  SetColor(ShadeTable[0]);
  Rectangle(0, 0, w - 20, h - 1);
  SetFillStyle(SolidFill, ShadeTable[1]);
  Bar(w - 20, 0, w - 1, h - 1);
  SetColor(ShadeTable[0]);
  Rectangle(w - 20, 0, w - 1, h - 1);
  EndPaint();
}

namespace {

// Characters that belong to a number or a formula.
bool InsideFormula(unsigned char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '+' || c == '-' || c == '*' ||
         c == '/' || c == '^' || c == '(' || c == ')' || c == 0xFD;  // 0xFD: the square sign
}

}  // namespace

// Tries the whole line, then ever shorter tails, until one evaluates, so words before a formula do
// no harm: "Total 2+3" becomes "Total 2+3= 5". A shortened tail is tried only while it has more
// than 2 characters. Trailing blanks and equals signs are removed even when no result is found.
void ScratchpadEditor::AppendResult(std::string& line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '=')) line.pop_back();
  std::string tail = line;
  bool failed;
  do {
    // A tail cut out of a number or a formula ("127" of "2^127", "5*4" of "2,5*4") would show
    // the pupil a wrong result: only a tail that starts the line or follows text is tried.
    const size_t start = line.size() - tail.size();
    const bool cut = start > 0 && InsideFormula(static_cast<unsigned char>(line[start - 1]));
    Real value = cut ? Real() : EvaluateExpression(tail, failed);
    if (cut) failed = true;
    if (!failed) {
      std::string result = "= " + FormatReal(value, 2);
      // A result that does not fit is left out, but the search still ends, since the formula was
      // found.
      if (line.size() + result.size() < Columns) line += result;
    }
    if (!tail.empty()) tail.erase(0, 1);
  } while (failed && tail.size() > 2);
}

// Sends the text before the last '=' through AppendResult again and keeps the cut only if that
// rebuilds the line exactly. "2+3= 5" becomes "2+3", while "x=5" stays, as a computed result has a
// blank after its sign.
void ScratchpadEditor::StripResult(std::string& line) {
  const size_t at = line.rfind('=');
  if (at == std::string::npos || at < 1) return;
  std::string cut = line.substr(0, at);
  std::string copy = cut;
  AppendResult(copy);
  if (copy == line) line = cut;
}

void ScratchpadEditor::DrawLines() {
  const int w = Width, h = Height;
  EditLine->HideCaret();
  BeginPaint();
  int last = -1;
  for (int i = 0; i < Rows; ++i) {
    const int index = TopLine + i;
    if (index > LineCount()) break;
    SetFillStyle(SolidFill, ShadeTable[15]);
    Bar(2, 16 * i + 2, w - 21, 16 * (i + 1) + 2);
    SetColor(ShadeTable[0]);
    OutTextXY(6, 16 * i + 6, Lines->GetString(index));
    last = i;
  }
  if (last < Rows - 1) {
    SetFillStyle(SolidFill, ShadeTable[15]);
    Bar(2, 16 * (last + 1) + 2, w - 21, h - 2);
  }
  EndPaint();
  PostCommand(cmThumbSync, this);
  const int row = EditLine->LineIndex - TopLine;
  EditLine->Y = int16_t(16 * row + 2);
  EditLine->Visible = row >= 0 && row <= Rows - 1;
  EditLine->CaretShown = false;  // the rows were painted over it
  if (EditLine->Visible) {
    // The loop painted this row from Lines, which may hold older text or a result; the text in
    // edit goes over it.
    EditLine->DrawTextFrom(0);
    if (EditLine->State & sfSelected) EditLine->ShowCaret();
  }
}

void ScratchpadEditor::ScrollBy(int n) {
  const int top = std::clamp(int(TopLine) + n, 1, LineCount());
  if (top == TopLine) return;
  TopLine = uint16_t(top);
  DrawLines();
}

void ScratchpadEditor::ShowCurrentLine() {
  TopLine = EditLine->LineIndex <= Rows - 1 ? 1 : uint16_t(EditLine->LineIndex - (Rows - 1));
  DrawLines();
}

void ScratchpadEditor::StoreEditedLine() {
  std::string text = EditLine->Text;
  AppendResult(text);
  Lines->ReplaceString(EditLine->LineIndex, text);
}

void ScratchpadEditor::EditStoredLine(int column) {
  std::string text = Lines->GetString(EditLine->LineIndex);
  StripResult(text);
  EditLine->HideCaret();
  EditLine->Text = text.substr(0, EditLine->MaxLen);
  EditLine->CursorPos = uint16_t(std::clamp(column, 0, int(EditLine->Text.size())));
}

// Storing comes first, while LineIndex still names the line the text belongs to; later it would
// overwrite another one. A row past the last line selects the last line.
void ScratchpadEditor::GoToLine(int row, int column) {
  StoreEditedLine();
  EditLine->LineIndex = uint16_t(std::clamp(TopLine + row - 1, 1, LineCount()));
  EditStoredLine(column);
  EditLine->Select();
  DrawLines();
}

void ScratchpadEditor::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  const int w = Width, h = Height;
  switch (event.What) {
    case evLeftDown: {
      int ox, oy;
      ScreenOrigin(ox, oy);
      const int mx = event.X, my = event.Y;
      if (ox + 1 < mx && mx < ox + w - 20 && oy + 1 < my && my < oy + h - 1) {
        GoToLine((my - oy) / 16 + 1, (mx - ox) / 8);
        event.What = 0;
      } else if (ox + w - 20 < mx && mx < ox + w && oy < my && my < oy + h) {
        // Paging by Rows - 1 keeps one line of the old page in view.
        if (oy + 19 < my && my < oy + Thumb->Y)
          ScrollBy(-(Rows - 1));
        else if (oy + Thumb->Y + 16 < my && my < oy + h - 19)
          ScrollBy(Rows - 1);
        event.What = 0;
      }
      break;
    }
    case evCommand:
      if (event.Command == cmScrollDown) {
        ScrollBy(1);
      } else if (event.Command == cmScrollUp) {
        ScrollBy(-1);
      } else if (event.Command == cmThumbMoved) {
        // Reverses the thumb's placing: Y 74 with 20 lines and travel 110 gives 20 * 55 / 110 + 1
        // = 11. The lowest Y gives 21, which ScrollBy holds at 20.
        const int k = LineCount() * (Thumb->Y - 19) / ThumbTravel() + 1;
        ScrollBy(k - TopLine);
      } else {
        break;
      }
      event.What = 0;
      break;
    case evKeyDown: {
      // Paging only shows other rows, whichever view has the focus; the keys that edit the
      // lines act only while the pupil writes in the pad.
      if (event.KeyCode == kb::PgUp || event.KeyCode == kb::PgDn) {
        ScrollBy(event.KeyCode == kb::PgUp ? -(Rows - 1) : Rows - 1);
        event.What = 0;
        break;
      }
      if (!InFocusChain()) break;
      ScratchpadLine& edit = *EditLine;
      switch (event.KeyCode) {
        case kb::Down: {
          int r = edit.LineIndex - TopLine + 2;
          if (r == Rows + 1) {
            ++TopLine;
            r = Rows;
          }
          GoToLine(r, edit.CursorPos);
          break;
        }
        case kb::Up: {
          // Row of the line above, from 1; 0 means the edited line is the top row.
          int r = edit.LineIndex - TopLine;
          if (r == 0) {
            if (TopLine <= 1) break;
            --TopLine;
            r = 1;
          }
          GoToLine(r, edit.CursorPos);
          break;
        }
        case kb::Enter:
        case kEquals: {
          FlushKeyboard();
          // Stored before LineIndex moves on. The text is not split at the caret: the new line
          // starts empty and later lines move down.
          StoreEditedLine();
          ++edit.LineIndex;
          if (edit.LineIndex - TopLine == Rows) ++TopLine;
          edit.HideCaret();
          edit.Text.clear();
          edit.CursorPos = 0;
          if (edit.LineIndex > LineCount())
            Lines->AddString("");
          else
            Lines->InsertString("", edit.LineIndex);
          DrawLines();
          break;
        }
        case kb::Backspace:
          if (edit.Text.empty() && edit.LineIndex > 1) {
            Lines->Delete(edit.LineIndex);
            --edit.LineIndex;
            EditStoredLine(edit.MaxLen);
            DrawLines();
          }
          break;
        case kb::Del:
          // The line below moves up to this index and is edited next, so the last line has to
          // stay.
          if (edit.Text.empty() && edit.LineIndex < LineCount()) {
            Lines->Delete(edit.LineIndex);
            EditStoredLine(edit.MaxLen);
            DrawLines();
          }
          break;
        default:
          return;  // not ours: left for the views after the pad
      }
      // Enter here must not also press the exercise's button whose hotkey it is.
      event.What = 0;
      break;
    }
  }
}
