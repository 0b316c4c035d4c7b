#include "programs/wageslip/pay_amount_field.h"

#include "platform/graph/graph.h"

void PayAmountField::Select() {
  TextColour = 0;
  // A field chosen before its window is on the screen is drawn when it is shown.
  if (State & sfVisible) DrawTextFrom(0);
  DecimalField::Select();
}

void PayAmountField::Unselect() {
  TextColour = 8;
  if (State & sfVisible) DrawTextFrom(0);
  DecimalField::Unselect();
}

void PayAmountField::DrawTextFrom(int pos) {
  HideCaret();
  BeginPaint();
  SetFillStyle(SolidFill, 15);
  Bar(8 * pos + 3, 3, 8 * MaxLen + 5, 12);
  SetColor(TextColour);
  if (pos >= 0 && size_t(pos) < Text.size()) OutTextXY(8 * pos + 4, 4, Text.substr(size_t(pos)));
  EndPaint();
  if (State & sfSelected) ShowCaret();
}
