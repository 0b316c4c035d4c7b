#include "ui/radio_button.h"

#include "platform/graph/graph.h"
#include "ui/cursors.h"
#include "ui/draw.h"

namespace {

RadioButton* AsRadio(View* v) {
  auto* r = dynamic_cast<RadioButton*>(v);
  return r && r->Tag == "RadioButton" ? r : nullptr;
}

void Disc(int radius, int colour) {
  SetColor(colour);
  SetFillStyle(SolidFill, colour);
  PieSlice(6, 6, 1, 360, radius);
}

}  // namespace

RadioButton::RadioButton(int x, int y, const std::string& caption)
    : Button(x - 6, y - 6, 8 * int(caption.substr(0, 255).size()) + 22, 12, 0, 0,
             bsUpperHotkey | bsToggle),
      Caption(caption.substr(0, 255)) {
  State = 0;
  Cursor = &HandCursor;
}

RadioButton::RadioButton(int x, int y)
    : Button(x - 6, y - 6, 12, 12, 0, 0, bsUpperHotkey | bsToggle) {
  State = 0;
  Cursor = &HandCursor;
}

void RadioButton::Show() {
  if (!(State & sfVisible)) {
    BeginPaint();
    Disc(4, ShadeTable[15]);
    SetColor(ShadeTable[0]);
    Arc(6, 6, 45, 225, 5);
    SetColor(ShadeTable[15]);
    Arc(6, 6, 225, 45, 5);
    if (!Caption.empty()) {
      SetColor(ShadeTable[0]);
      OutTextXY(22, 2, Caption);
    }
    EndPaint();
    State |= sfVisible;
  }
  BeginPaint();
  if (Pressed)
    Disc(2, ShadeTable[0]);
  else
    Disc(4, ShadeTable[15]);
  EndPaint();
}

void RadioButton::GetData(void* record) {
  *static_cast<uint8_t*>(record) = Pressed ? 1 : 0;
}

bool RadioButton::PartnerPressed() const {
  if (!Owner) return false;
  for (View* v = Owner->First; v; v = v->Next) {
    RadioButton* r = AsRadio(v);
    if (r && r != this && r->Pressed) return true;
  }
  return false;
}

void RadioButton::Press() {
  Button::Press();
  PostCommand(cmRadioPressed, this);
  if (!Owner) return;
  for (View* v = Owner->First; v; v = v->Next) {
    RadioButton* r = AsRadio(v);
    if (r && r != this && r->Pressed) r->Release();
  }
}

void RadioButton::Release() {
  if (PartnerPressed()) Button::Release();
}
