/*
 * Edits a right-aligned number of up to two digits in a small framed cell. The first Draw saves
 * the background, DrawDigits repaints the content after each change, and the destructor puts the
 * background back with the digits written over it. The caret is drawn by XOR, so CaretShown must
 * match the screen at all times.
 */
#include "ui/digit_cell.h"

#include <algorithm>
#include <cstring>

#include "platform/graph/graph.h"
#include "ui/draw.h"
#include "ui/input_line.h"
#include "ui/widgets.h"

DigitCell::DigitCell(int x, int y) : View(x, y, 24, 16) {
  State |= sfClickSelect;
}

DigitCell::~DigitCell() {
  // A cell that was never drawn has no saved background and leaves the screen alone.
  if (Saved) {
    BeginPaint();
    Saved->Draw(0, 0, CopyPut);
    DrawOutlinedText(20 - 8 * int(Digits.size()), 4, Digits, LightGreen, LightRed);
    EndPaint();
  }
}

void DigitCell::Draw() {
  BeginPaint();
  // Captured once, before the frame is painted; a later capture would save the cell itself.
  if (!Saved) {
    Saved = std::make_unique<SpriteImage>();
    Saved->InitCapture(0, 0, Width, Height);
  }
  if (PlainFrame) {
    SetColor(ShadeTable[1]);
    Rectangle(0, 0, Width - 1, Height - 1);
  } else {
    DrawBevel(0, 0, Width, Height, ShadeTable[1], ShadeTable[0], ShadeTable[14], ShadeTable[15]);
  }
  EndPaint();
}

void DigitCell::DrawDigits() {
  // The caret must go before the repaint, or the next toggle would draw it instead of erasing it.
  HideCaret();
  BeginPaint();
  SetFillStyle(SolidFill, ShadeTable[15]);
  Bar(2, 2, Width - 3, Height - 3);
  SetColor(ShadeTable[0]);
  // One digit starts at x = 12 and two at x = 4, so both end at x = 20.
  OutTextXY(20 - 8 * int(Digits.size()), 4, Digits);
  EndPaint();
  if (State & sfSelected) ShowCaret();
}

void DigitCell::Show() {
  View::Show();
  DrawDigits();
}

// The caret always stands right of the digits; the flag is kept by Hide and Show.
void DigitCell::ToggleCaret() {
  BeginPaint();
  // Drawing the same lines twice in XOR restores the pixels. CopyPut is set again afterwards so
  // that later lines are not drawn in XOR.
  SetWriteMode(XORPut);
  SetColor(ShadeTable[14]);
  Line(19, 3, 19, 12);
  Line(20, 3, 20, 12);
  SetWriteMode(CopyPut);
  EndPaint();
}

void DigitCell::HideCaret() {
  if (!CaretShown) return;
  CaretShown = false;
  ToggleCaret();
}

void DigitCell::ShowCaret() {
  if (CaretShown) return;
  CaretShown = true;
  ToggleCaret();
}

void DigitCell::Select() {
  View::Select();
  if (State & sfVisible) ShowCaret();
}

void DigitCell::Unselect() {
  if (State & sfVisible) HideCaret();
  View::Unselect();
}

// The record is a length byte and two characters. Nothing is repainted here; Show or DrawDigits
// brings the new digits to the screen.
void DigitCell::SetData(const void* record) {
  const auto* p = static_cast<const uint8_t*>(record);
  Digits.assign(reinterpret_cast<const char*>(p + 1), std::min<size_t>(p[0], 2));
}

void DigitCell::GetData(void* record) {
  auto* p = static_cast<uint8_t*>(record);
  // Clears all three bytes so unused places hold 0: "7" is stored as 1, '7', 0.
  std::memset(p, 0, 3);
  p[0] = uint8_t(Digits.size());
  std::memcpy(p + 1, Digits.data(), Digits.size());
}

void DigitCell::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  if (event.What != evKeyDown || !InFocusChain()) return;
  const uint16_t key = event.KeyCode;
  if (key == 8) {
    if (!Digits.empty()) {
      Digits.pop_back();
      DrawDigits();
    }
  } else if (key >= '0' && key <= '9') {
    // A third digit is not added, but its key is still used up below.
    if (Digits.size() < 2) {
      Digits += char(key);
      DrawDigits();
    }
  } else if (key == 328 || key == 331) {
    // Codes are 256 + scan code: Up (328) and Left (331) go back, Right (333) and Down (336) go
    // forward.
    FocusPrevSibling(this);
  } else if (key == 333 || key == 336) {
    FocusNextSibling(this);
  } else {
    return;
  }
  event.What = 0;
}
