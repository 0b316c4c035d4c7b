/*
 * Edits up to two digits and keeps a caret drawn in XOR beside them. CaretShown must match the
 * screen, since one toggle too many would draw the caret where it should vanish; HideCaret and
 * ShowCaret therefore do nothing when the state is already right. Draw paints only the frame,
 * while Show and each edit go through DrawText for the inside.
 */
#include "programs/dodovur/two_digit_field.h"

#include <algorithm>
#include <cstring>

#include "platform/graph/graph.h"
#include "ui/draw.h"
#include "ui/input_line.h"
#include "ui/key_codes.h"

TwoDigitField::TwoDigitField(int x, int y) : View(x, y, 24, 16) {
  State |= sfClickSelect;
}

void TwoDigitField::Draw() {
  BeginPaint();
  SetColor(ShadeTable[1]);
  Rectangle(0, 0, Width - 1, Height - 1);
  EndPaint();
}

void TwoDigitField::DrawText() {
  HideCaret();
  BeginPaint();
  SetFillStyle(SolidFill, ShadeTable[15]);
  Bar(1, 1, Width - 2, Height - 2);
  SetColor(ShadeTable[0]);
  // One digit starts at column 12 and two at column 4, so the text ends at the caret either way.
  OutTextXY(20 - 8 * int(Text.size()), 4, Text);
  EndPaint();
  // Only the field the pupil types into shows its caret, not the chosen field of another group.
  if (InFocusChain()) ShowCaret();
}

void TwoDigitField::Show() {
  View::Show();
  DrawText();
}

void TwoDigitField::ToggleCaret() {
  BeginPaint();
  SetWriteMode(XORPut);
  SetColor(ShadeTable[14]);
  Line(19, 3, 19, 12);
  Line(20, 3, 20, 12);
  SetWriteMode(CopyPut);
  EndPaint();
}

void TwoDigitField::HideCaret() {
  if (!CaretShown) return;
  CaretShown = false;
  ToggleCaret();
}

void TwoDigitField::ShowCaret() {
  if (CaretShown) return;
  CaretShown = true;
  ToggleCaret();
}

void TwoDigitField::Select() {
  // This comes first so that InFocusChain below answers for the new focus.
  View::Select();
  if ((State & sfVisible) && InFocusChain()) ShowCaret();
}

void TwoDigitField::Unselect() {
  if (State & sfVisible) HideCaret();
  View::Unselect();
}

void TwoDigitField::SetData(const void* record) {
  const auto* p = static_cast<const uint8_t*>(record);
  // The cap at 2 also protects GetData, which copies the whole text into a 3-byte record.
  Text.assign(reinterpret_cast<const char*>(p + 1), std::min<size_t>(p[0], 2));
}

void TwoDigitField::GetData(void* record) {
  auto* p = static_cast<uint8_t*>(record);
  std::memset(p, 0, 3);
  p[0] = uint8_t(Text.size());
  std::memcpy(p + 1, Text.data(), Text.size());
}

void TwoDigitField::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  if (event.What != evKeyDown || !InFocusChain()) return;
  const uint16_t key = event.KeyCode;
  if (key == kb::Backspace) {
    if (!Text.empty()) {
      Text.pop_back();
      DrawText();
    }
  } else if (key >= '0' && key <= '9') {
    // A third digit changes nothing, yet the key is still consumed below.
    if (Text.size() < 2) {
      Text += char(key);
      DrawText();
      if (Text.size() == 2) FocusNextSibling(this);
    }
  } else if (key == kb::Right) {
    FocusNextSibling(this);
  } else if (key == kb::Left) {
    FocusPrevSibling(this);
  } else {
    // Other keys stay unconsumed, which lets Enter reach the problem view.
    return;
  }
  event.What = 0;
}
