#include <algorithm>
#include <cstring>

#include "platform/graph/graph.h"
#include "ui/draw.h"
#include "ui/edition.h"
#include "ui/input_line.h"

namespace {
enum : uint16_t {
  kBackspace = 8,
  kTab = 9,
  kCtrlY = 25,
  kShiftTab = 271,
  kHome = 327,
  kUp = 328,
  kLeft = 331,
  kRight = 333,
  kEnd = 335,
  kDown = 336,
  kIns = 338,
  kDel = 339
};
}  // namespace

InputLine::InputLine(int x, int y, int maxLen)
    : View(x, y, 8 * std::clamp(maxLen, 1, 255) + 8, 16),
      MaxLen(uint16_t(std::clamp(maxLen, 1, 255))),
      CaretColour(ShadeTable[1]) {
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
  HideCaret();
  BeginPaint();
  SetFillStyle(SolidFill, ShadeTable[15]);
  Bar(8 * pos + 3, 3, 8 * MaxLen + 5, 12);
  SetColor(ShadeTable[0]);
  if (pos >= 0 && size_t(pos) < Text.size()) OutTextXY(8 * pos + 4, 4, Text.substr(pos));
  EndPaint();
  if (State & sfSelected) ShowCaret();
}

void InputLine::ToggleCaret() {
  BeginPaint();
  SetWriteMode(XORPut);
  SetColor(Edition() == 2 ? CaretColour : ShadeTable[1]);
  int a = 8 * CursorPos;
  if (InsertMode) {
    Line(a + 3, 3, a + 3, 12);
    Line(a + 4, 3, a + 4, 12);
  } else {
    Line(a + 3, 2, a + 3, 12);
    Line(a + 12, 2, a + 12, 12);
    Line(a + 4, 2, a + 11, 2);
    Line(a + 4, 12, a + 11, 12);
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

void InputLine::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  if (event.What == evLeftDown) {
    if (!Contains(event.X, event.Y)) return;
    if (InFocusChain()) {
      int ox, oy;
      ScreenOrigin(ox, oy);
      SetCursorPos((event.X - ox) / 8);
    }
    event.What = 0;
    return;
  }
  if (event.What != evKeyDown || !InFocusChain()) return;
  const int pos = CursorPos;
  const int length = int(Text.size());
  switch (event.KeyCode) {
    case kIns:
      HideCaret();
      InsertMode = !InsertMode;
      ShowCaret();
      break;
    case kShiftTab:
    case kUp:
      FocusPrevSibling(this);
      break;
    case kHome:
      SetCursorPos(0);
      break;
    case kLeft:
      if (pos > 0) SetCursorPos(pos - 1);
      break;
    case kRight:
      if (pos < length) SetCursorPos(pos + 1);
      break;
    case kEnd:
      SetCursorPos(length);
      break;
    case kTab:
    case kDown:
      FocusNextSibling(this);
      break;
    case kCtrlY:
      Text.clear();
      SetCursorPos(0);
      Draw();
      CursorPos = 0;
      CaretShown = false;
      ShowCaret();
      break;
    case kDel:
      // Nothing to delete at the end of the text, in either mode.
      if (pos < length) {
        Text.erase(pos, 1);
        DrawTextFrom(pos);
        SetCursorPos(pos);
      }
      break;
    case kBackspace:
      if (pos > 0) {
        Text.erase(pos - 1, 1);
        DrawTextFrom(pos - 1);
        SetCursorPos(pos - 1);
      }
      break;
    default: {
      uint16_t key = event.KeyCode;
      if (!ValidChar(key)) return;
      char ch = char(key & 0xFF);
      bool went = false;
      if (pos == length || InsertMode) {
        if (length < MaxLen) {
          Text.insert(Text.begin() + pos, ch);
          went = true;
        }
      } else {
        Text[pos] = ch;
        went = true;
      }
      if (went) {
        DrawTextFrom(pos);
        SetCursorPos(pos + 1);
      }
      break;
    }
  }
  event.What = 0;
}

void FocusNextSibling(View* view) {
  if (!view || !view->Owner) return;
  View* v = view;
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
