/*
 * Runs the answer table, where a cell holds either an input field or the formula drawn in its
 * place. A key goes to the child views first; CellsChanged then reads the texts back and decides
 * which cells keep a field. A cell whose field is gone is marked "NIL" in CellTexts, and this mark
 * drives the drawing of formulas. Erasing means putting back the image of the bare cell, so Draw
 * has to run before fields are swapped. Hints work the same way, with one saved image between
 * press and release.
 */
#include "programs/regtrois/proportion_table.h"

#include "foundation/collections.h"
#include "platform/graph/graph.h"
#include "shell/skip_verify.h"
#include "ui/draw.h"
#include "ui/key_codes.h"
#include "ui/picture_message.h"
#include "ui/widgets.h"

const std::array<CellPlace, 4> kCellPlaces = {{
    {10, 30, 15, 70},
    {160, 30, 165, 70},
    {10, 140, 15, 180},
    {160, 140, 165, 180},
}};

namespace {

const char* const kNoField = "NIL";

// The hint of a cell in a list of one line, and the bubble standing above the right end of
// the button (the caller disposes of both).
struct Hint {
  // Declared before Bubble and so destroyed after it, because the bubble is given a bare pointer
  // to this list.
  std::unique_ptr<StringList> Lines;
  std::unique_ptr<SpeechBubble> Bubble;
};

// The same button and record give the same bubble in the same place. HideHint counts on this to
// find where ShowHint saved the screen.
Hint MakeHint(const ProportionRecord* record, const HintButton& button) {
  Hint hint;
  hint.Lines = std::make_unique<StringList>(1, 1);
  const int k = button.CellIndex;
  hint.Lines->AddString(record && k >= 1 && k <= 4 ? record->Cells[size_t(k - 1)] : "");
  hint.Bubble = std::make_unique<SpeechBubble>(button.X + button.Width, button.Y, hint.Lines.get());
  // The bubble is created at the button's top, then raised by its own height: with a button at y
  // 70 and a bubble 40 high, it starts at 30.
  hint.Bubble->Y = int16_t(hint.Bubble->Y - hint.Bubble->Height);
  return hint;
}

}  // namespace

CellField::CellField(int x, int y, int maxLen, int16_t cellIndex)
    : BigInputLine(x, y, maxLen), CellIndex(cellIndex) {}

HintButton::HintButton(int x, int y, uint16_t command, const std::string& caption, uint16_t hotkey,
                       uint8_t faceColour, int16_t cellIndex)
    : ColorButton(x, y, command, caption, hotkey, faceColour), CellIndex(cellIndex) {
  Style = bsLongPress;
}

void HintButton::Press() {
  Button::Press();
  // Under any other owner the cast gives null and the button works without a hint.
  if (auto* table = dynamic_cast<ProportionTable*>(Owner)) table->ShowHint(*this);
}

void HintButton::Release() {
  Button::Release();
  if (auto* table = dynamic_cast<ProportionTable*>(Owner)) table->HideHint(*this);
}

ProportionTable::ProportionTable(int x, int y, int w, int h) : View(x, y, w, h) {
  for (int k = 1; k <= 4; ++k) {
    const CellPlace& p = kCellPlaces[size_t(k - 1)];
    Insert(new CellField(p.FieldX, p.FieldY, kFieldLength, int16_t(k)));
  }
  for (int k = 1; k <= 4; ++k) {
    const CellPlace& p = kCellPlaces[size_t(k - 1)];
    Insert(new HintButton(p.ButtonX, p.ButtonY, cmHintUsed, "?", 0, LightGreen, int16_t(k)));
  }
  State |= sfClickSelect;
}

// Null means that the cell has no field at present, which is normal while it shows a formula.
CellField* ProportionTable::FindCellField(int k) const {
  for (View* c = First; c; c = c->Next)
    if (auto* f = dynamic_cast<CellField*>(c); f && f->CellIndex == k) return f;
  return nullptr;
}

void ProportionTable::Draw() {
  BeginPaint();
  SetColor(Red);
  Rectangle(0, 0, Width - 1, Height - 1);
  for (int r = Height / 2; r >= 1; --r)
    for (int c = 1; c <= Width / 2; ++c) PutPixel(2 * c, 2 * r, Black);
  SetColor(LightBlue);
  SetLineStyle(DottedLn, 0, ThickWidth);
  Line(Width / 2, 0, Width / 2, Height);
  Line(0, Height / 2, Width, Height / 2);
  for (int k = 1; k <= 4; ++k) {
    auto& image = CellImages[size_t(k - 1)];
    if (image) continue;  // the first draw's, taken while every cell had its field
    if (CellField* f = FindCellField(k)) {
      image = std::make_unique<SpriteImage>();
      // Taken after the dots and the cross are painted, so that putting the image back restores
      // them too. A field of 8 characters is 136 wide, so the image is 138.
      image->InitCapture(f->X, f->Y, f->Width + 2, f->Height);
    }
  }
  EndPaint();
}

void ProportionTable::CollectCells() {
  // Every cell starts as "NIL" and the fields found overwrite it, so the mark stays just where
  // there is no field.
  for (std::string& t : CellTexts) t = kNoField;
  for (View* c = First; c; c = c->Next)
    if (auto* f = dynamic_cast<CellField*>(c); f && f->CellIndex >= 1 && f->CellIndex <= 4)
      CellTexts[size_t(f->CellIndex - 1)] = f->Text;
}

// With 2, 3 and 5 in cells 1 to 3, cell 4 gets "(3)*(5)" over "2", which is 7.5. The brackets keep
// a typed sum whole: "1+2" enters the product as "(1+2)". A k outside 1 to 4 leaves both texts as
// they were.
void CrossProductFormula(int k, const std::array<std::string, 4>& cells, std::string& numerator,
                         std::string& denominator) {
  const std::string& c1 = cells[0];
  const std::string& c2 = cells[1];
  const std::string& c3 = cells[2];
  const std::string& c4 = cells[3];
  switch (k) {
    case 1:
      numerator = "(" + c2 + ")*(" + c3 + ")";
      denominator = c4;
      break;
    case 2:
      numerator = "(" + c1 + ")*(" + c4 + ")";
      denominator = c3;
      break;
    case 3:
      numerator = "(" + c1 + ")*(" + c4 + ")";
      denominator = c2;
      break;
    case 4:
      numerator = "(" + c2 + ")*(" + c3 + ")";
      denominator = c1;
      break;
  }
}

void ProportionTable::DrawFormula() {
  for (int k = 1; k <= 4; ++k) {
    if (CellTexts[size_t(k - 1)] != kNoField) continue;
    CrossProductFormula(k, CellTexts, Numerator, Denominator);
    const CellPlace& p = kCellPlaces[size_t(k - 1)];
    const int x = p.FieldX, y = p.FieldY;
    BeginPaint();
    // Wipes the formula drawn before, or a shorter new one would leave the ends of the old one
    // showing.
    if (auto& image = CellImages[size_t(k - 1)]) image->Draw(x, y, CopyPut);
    SetTextJustify(CenterText, TopText);
    DrawOutlinedText(x + 68, y + 1, Numerator, White, Black);
    DrawOutlinedText(x + 68, y + 16, Denominator, White, Black);
    // The bar takes its length from the numerator alone; 68 is half the field's 136 pixels, so all
    // three parts are centred on the cell.
    const int half = TextWidth(Numerator) / 2;
    SetLineStyle(SolidLn, 0, ThickWidth);
    SetColor(ShadeTable[0]);
    Line(x + 68 - half, y + 13, x + 68 + half, y + 13);
    // The thin line goes over the thick one, which shows around it as an edge.
    SetLineStyle(SolidLn, 0, NormWidth);
    SetColor(ShadeTable[15]);
    Line(x + 68 - half, y + 13, x + 68 + half, y + 13);
    EndPaint();
  }
}

void ProportionTable::CellsChanged() {
  CollectCells();
  bool formula = false, empty = false;
  for (int k = 1; k <= 4; ++k) {
    if (CellTexts[size_t(k - 1)] == kNoField)
      formula = true;
    else if (CellTexts[size_t(k - 1)].empty())
      empty = true;
  }
  if (formula) {
    if (!empty) {
      DrawFormula();  // the formula follows the values as they are typed
      return;
    }
    // A typed value was emptied: the formula's cell gets a field back. The formula's texts
    // stay: they are what a check reads until one is drawn again.
    for (int k = 1; k <= 4; ++k) {
      if (CellTexts[size_t(k - 1)] != kNoField) continue;
      const CellPlace& p = kCellPlaces[size_t(k - 1)];
      auto* field = new CellField(p.FieldX, p.FieldY, kFieldLength, int16_t(k));
      // The order matters: the field joins the table, the formula is wiped, and only then is the
      // field shown on the clean cell.
      Insert(field);
      BeginPaint();
      if (auto& image = CellImages[size_t(k - 1)]) image->Draw(p.FieldX, p.FieldY, CopyPut);
      EndPaint();
      field->Show();
    }
    return;
  }
  int empties = 0;
  for (const std::string& t : CellTexts) empties += t.empty();
  // Two unknowns cannot be worked out, so the fields stay. Past this point at most one cell is
  // empty.
  if (empties >= 2) return;
  for (int k = 1; k <= 4; ++k) {
    CellField* field = FindCellField(k);
    // The cell being edited keeps its field even when empty. With 2, 3, 5 and nothing, cell 4
    // turns into a formula only once the focus is in another cell.
    if (!field || !field->Text.empty() || (field->State & sfSelected)) continue;
    BeginPaint();
    if (auto& image = CellImages[size_t(k - 1)]) image->Draw(field->X, field->Y, CopyPut);
    EndPaint();
    delete field;
    // Read again after the delete, so that this cell now counts as "NIL" and DrawFormula fills it.
    CollectCells();
    DrawFormula();
  }
}

void ProportionTable::HandleEvent(InputEvent& event) {
  // Noted beforehand, because a child that uses the key may clear the event.
  const bool key = event.What == evKeyDown && event.KeyCode != kb::Tab;
  View::HandleEvent(event);
  // The cells leave Tab and Shift-Tab in place: here they go from cell to cell, and change
  // nothing else.
  if (event.What == evKeyDown && (event.KeyCode == kb::Tab || event.KeyCode == kb::ShiftTab)) {
    if (auto* field = dynamic_cast<CellField*>(FocusedChild())) {
      if (event.KeyCode == kb::Tab)
        FocusNextSibling(field);
      else
        FocusPrevSibling(field);
      // Marks the key as used, so that it does not also move the focus outside the table.
      event.What = 0;
    }
  }
  if (key) CellsChanged();
}

void ProportionTable::ShowHint(const HintButton& button) {
  Hint hint = MakeHint(Record, button);
  // The bubble is deleted by hand below, so the hint must give it up first or it would be deleted
  // twice.
  SpeechBubble* bubble = hint.Bubble.release();
  BeginPaint();
  // The screen has to be saved before the bubble is shown over it.
  HintImage = std::make_unique<SpriteImage>();
  HintImage->InitCapture(bubble->X, bubble->Y, bubble->Width, bubble->Height);
  EndPaint();
  Insert(bubble);
  bubble->Show();
  delete bubble;  // its drawing stays until HideHint puts the screen back
}

void ProportionTable::HideHint(const HintButton& button) {
  Hint hint = MakeHint(Record, button);
  // Nothing was saved, so there is nothing to put back. The reset below makes a second release end
  // here as well.
  if (!HintImage) return;
  BeginPaint();
  HintImage->Draw(hint.Bubble->X, hint.Bubble->Y, CopyPut);
  EndPaint();
  HintImage.reset();
}
