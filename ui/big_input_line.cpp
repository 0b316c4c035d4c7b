#include "platform/graph/graph.h"
#include "ui/big_input_line.h"
#include "ui/draw.h"

namespace {
enum : uint16_t { kBackspace = 8, kHome = 327, kLeft = 331, kRight = 333, kEnd = 335, kDel = 339 };
}  // namespace

BigInputLine::BigInputLine(int x, int y, int maxLen) : InputLine(x, y, maxLen) {
  Width = int16_t(16 * MaxLen + 8);
  Height = 24;
}

void BigInputLine::DrawTextFrom(int pos) {
  HideCaret();
  BeginPaint();
  SetFillStyle(SolidFill, ShadeTable[15]);
  Bar(16 * pos + 3, 3, 16 * MaxLen + 5, 20);
  SetTextStyle(DefaultFont, HorizDir, 2);
  SetColor(ShadeTable[0]);
  if (pos >= 0 && size_t(pos) < Text.size()) OutTextXY(16 * pos + 4, 4, Text.substr(pos));
  EndPaint();
  if (State & sfSelected) ShowCaret();
}

void BigInputLine::ToggleCaret() {
  BeginPaint();
  SetWriteMode(XORPut);
  SetColor(ShadeTable[1]);
  const int a = 16 * CursorPos;
  if (InsertMode) {
    Line(a + 3, 3, a + 3, 20);
    Line(a + 4, 3, a + 4, 20);
  } else {
    Line(a + 3, 2, a + 3, 20);
    Line(a + 20, 2, a + 20, 20);
    Line(a + 4, 2, a + 19, 2);
    Line(a + 4, 20, a + 19, 20);
  }
  SetWriteMode(CopyPut);
  EndPaint();
  CaretShown = !CaretShown;
}

// The input line's editing without Tab, the arrows up and down, Ctrl-Y and Ins: those pass on.
void BigInputLine::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  if (event.What == evLeftDown) {
    if (!Contains(event.X, event.Y)) return;
    if (InFocusChain()) {
      int ox, oy;
      ScreenOrigin(ox, oy);
      SetCursorPos((event.X - ox) / 16);
    }
    event.What = 0;
    return;
  }
  if (event.What != evKeyDown || !InFocusChain()) return;
  const int pos = CursorPos;
  const int length = int(Text.size());
  switch (event.KeyCode) {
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
    case kDel:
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
    case 9:
    case 25:
    case 271:
    case 328:
    case 336:
    case 338:
      return;  // Tab, Ctrl-Y, Shift-Tab, Up, Down, Ins: left in place
    default: {
      uint16_t key = event.KeyCode;
      if (!ValidChar(key)) return;
      if (length < MaxLen) {
        Text.insert(Text.begin() + pos, char(key & 0xFF));
        DrawTextFrom(pos);
        SetCursorPos(pos + 1);
      }
      break;
    }
  }
  event.What = 0;
}
