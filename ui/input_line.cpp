/*
 * Edits one line of text in place with an XOR caret. HandleEvent lets KeyForLine deal with the
 * mouse, handles Ins, Ctrl-Y and the focus keys itself and gives other keys to EditKey, which
 * changes Text, redraws from the first changed character and moves the caret. CaretShown must
 * match the screen, because painting the caret a second time is what erases it. A caret on the
 * screen is therefore hidden before CursorPos or InsertMode changes.
 */
#include "ui/input_line.h"

#include <algorithm>
#include <cstring>

#include "platform/graph/graph.h"
#include "ui/draw.h"
#include "ui/edition.h"
#include "ui/key_codes.h"

InputLine::InputLine(int x, int y, int maxLen) : InputLine(x, y, maxLen, 1) {}

InputLine::InputLine(int x, int y, int maxLen, int charSize)
    : View(x, y, 8 * charSize * std::clamp(maxLen, 1, 255) + 8, 8 * charSize + 8),
      MaxLen(uint16_t(std::clamp(maxLen, 1, 255))),
      CaretColour(ShadeTable[1]),
      CharSize(uint8_t(charSize)) {
  State |= sfClickSelect;
}

void InputLine::SetText(const std::string& text) {
  Text = text.substr(0, MaxLen);
  if (CursorPos > Text.size()) {
    // Keep the XOR caret in step with the screen while it moves back to the end.
    bool shown = CaretShown;
    if (shown) HideCaret();
    CursorPos = uint16_t(Text.size());
    if (shown) ShowCaret();
  }
}

void InputLine::Draw() {
  BeginPaint();
  SetFillStyle(SolidFill, ShadeTable[15]);
  Bar(0, 0, Width - 1, Height - 1);
  DrawBevel(0, 0, Width, Height, ShadeTable[1], ShadeTable[1], ShadeTable[14], ShadeTable[15]);
  EndPaint();
}

void InputLine::Show() {
  bool fresh = !(State & sfVisible);
  View::Show();
  // A freshly drawn field has no caret on it any more; hiding the old one would draw one.
  if (fresh) CaretShown = false;
  DrawTextFrom(0);
}

void InputLine::DrawTextFrom(int pos) {
  const int cell = 8 * CharSize, bottom = cell + 4;
  // The bar below would wipe a shown caret and leave CaretShown true, so the next hide would paint
  // one.
  HideCaret();
  BeginPaint();
  SetFillStyle(SolidFill, ShadeTable[15]);
  // From the cell's own first column: the one before it is the last of the previous glyph.
  Bar(pos > 0 ? cell * pos + 4 : 3, 3, cell * MaxLen + 5, bottom);
  SetTextStyle(DefaultFont, HorizDir, CharSize);
  SetColor(ShadeTable[0]);
  if (pos >= 0 && size_t(pos) < Text.size()) OutTextXY(cell * pos + 4, 4, Text.substr(pos));
  EndPaint();
  if (State & sfSelected) ShowCaret();
}

// Showing and hiding must use the same colour, so CaretColour may change only while the caret is
// hidden.
void InputLine::ToggleCaret() {
  PaintCaret(Edition() == 2 ? CaretColour : ShadeTable[1]);
}

void InputLine::PaintCaret(uint8_t colour) {
  const int cell = 8 * CharSize, bottom = cell + 4, a = cell * CursorPos;
  BeginPaint();
  SetWriteMode(XORPut);
  SetColor(colour);
  if (InsertMode) {
    Line(a + 3, 3, a + 3, bottom);
    Line(a + 4, 3, a + 4, bottom);
  } else {
    // The sides stand one column outside the top and bottom lines, since a pixel painted twice
    // under XOR would vanish. At position 3 with size 1 the sides are columns 27 and 36 and the
    // lines run from 28 to 35.
    Line(a + 3, 2, a + 3, bottom);
    Line(a + cell + 4, 2, a + cell + 4, bottom);
    Line(a + 4, 2, a + cell + 3, 2);
    Line(a + 4, bottom, a + cell + 3, bottom);
  }
  SetWriteMode(CopyPut);
  EndPaint();
  CaretShown = !CaretShown;
}

void InputLine::HideCaret() {
  if (CaretShown) ToggleCaret();
}

void InputLine::ShowCaret() {
  if (!CaretShown) ToggleCaret();
}

void InputLine::SetCursorPos(int pos) {
  HideCaret();
  CursorPos = uint16_t(std::clamp(pos, 0, int(Text.size())));
  ShowCaret();
}

bool InputLine::ValidChar(uint16_t& key) {
  return key >= 32 && key <= 255;
}

void InputLine::Select() {
  View::Select();
  if (State & sfVisible) ShowCaret();
}

void InputLine::Unselect() {
  if (State & sfVisible) HideCaret();
  View::Unselect();
}

void InputLine::SetData(const void* record) {
  const uint8_t* p = static_cast<const uint8_t*>(record);
  std::string text(reinterpret_cast<const char*>(p + 1), std::min<size_t>(p[0], MaxLen));
  // Edition 2 puts the caret at the end of the new text; edition 1 leaves it in place unless the
  // text is now too short.
  if (Edition() == 2) {
    if (State & sfVisible) HideCaret();
    Text = text;
    CursorPos = uint16_t(Text.size());
  } else {
    SetText(text);
  }
}

void InputLine::GetData(void* record) {
  uint8_t* p = static_cast<uint8_t*>(record);
  std::memset(p, 0, MaxLen + 1);
  p[0] = uint8_t(Text.size());
  std::memcpy(p + 1, Text.data(), Text.size());
}

bool InputLine::KeyForLine(InputEvent& event) {
  View::HandleEvent(event);
  if (event.What == evLeftDown) {
    if (!Contains(event.X, event.Y)) return false;
    if (InFocusChain()) {
      int ox, oy;
      ScreenOrigin(ox, oy);
      // Offset 20 at size 1 gives position 2; a press beyond the text is clamped to its end.
      SetCursorPos((event.X - ox) / (8 * CharSize));
    }
    event.What = 0;
    return false;
  }
  return event.What == evKeyDown && InFocusChain();
}

bool InputLine::EditKey(uint16_t key, bool overwrite) {
  const int pos = CursorPos;
  const int length = int(Text.size());
  switch (key) {
    case kb::Home:
      SetCursorPos(0);
      return true;
    case kb::Left:
      if (pos > 0) SetCursorPos(pos - 1);
      return true;
    case kb::Right:
      if (pos < length) SetCursorPos(pos + 1);
      return true;
    case kb::End:
      SetCursorPos(length);
      return true;
    case kb::Del:
      // Nothing to delete at the end of the text, in either mode.
      if (pos < length) {
        Text.erase(pos, 1);
        DrawTextFrom(pos);
        SetCursorPos(pos);
      }
      return true;
    case kb::Backspace:
      if (pos > 0) {
        Text.erase(pos - 1, 1);
        DrawTextFrom(pos - 1);
        SetCursorPos(pos - 1);
      }
      return true;
  }
  // ValidChar may change the key, so the character is taken from it afterwards.
  if (!ValidChar(key)) return false;
  const char ch = char(key & 0xFF);
  // At the end of the text there is nothing to overwrite, so the character is added while there is
  // room.
  if (pos < length && overwrite)
    Text[pos] = ch;
  else if (length < MaxLen)
    Text.insert(Text.begin() + pos, ch);
  else
    return true;  // full: the key is taken, nothing changes
  DrawTextFrom(pos);
  SetCursorPos(pos + 1);
  return true;
}

void InputLine::HandleEvent(InputEvent& event) {
  if (!KeyForLine(event)) return;
  switch (event.KeyCode) {
    case kb::Ins:
      // The flag decides the caret's shape, so the old shape has to be erased before it flips.
      HideCaret();
      InsertMode = !InsertMode;
      ShowCaret();
      break;
    case kb::ShiftTab:
    case kb::Up:
      FocusPrevSibling(this);
      break;
    case kb::Tab:
    case kb::Down:
      FocusNextSibling(this);
      break;
    case kb::CtrlY:
      Text.clear();
      SetCursorPos(0);
      Draw();
      CursorPos = 0;
      // Draw has painted over the caret that SetCursorPos showed, so the flag is corrected before
      // it is shown again.
      CaretShown = false;
      ShowCaret();
      break;
    default:
      if (!EditKey(event.KeyCode, !InsertMode)) return;
      break;
  }
  event.What = 0;
}

void FocusNextSibling(View* view) {
  if (!view || !view->Owner) return;
  View* v = view;
  // The walk comes back to view when no other sibling is selectable, and the focus then stays put.
  do {
    v = v->Next ? v->Next : v->Owner->First;
  } while (v != view && !(v->State & sfSelectable));
  if (v != view) v->Select();
}

void FocusPrevSibling(View* view) {
  if (!view || !view->Owner) return;
  View* v = view;
  do {
    if (v->Prev) {
      v = v->Prev;
    } else {
      while (v->Next) v = v->Next;
    }
  } while (v != view && !(v->State & sfSelectable));
  if (v != view) v->Select();
}
