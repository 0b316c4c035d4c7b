/*
 * Shows a pay slip, takes eight amounts and judges them. The constructor computes Expected once
 * from the salary text, and CheckPayAmounts compares the fields with it in the same order, leaving
 * the first wrong position in FieldIndex. HandleEvent drives both ways of working: the
 * calculator's GO goes through PasteCalculatorValue into the focused field, and the check button
 * sets the run's score and either ends the run or leads the focus to the mistake. Fields are found
 * by their place among the children, so insertion order matters.
 */
#include "programs/wageslip/pay_slip_view.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/wageslip/pay_amount_field.h"
#include "shell/exercise_app.h"
#include "ui/calculator.h"
#include "ui/color_button.h"
#include "ui/dialogs.h"
#include "ui/pcx.h"

namespace {

// Tops of the fields, in the order of Expected. Show writes the matching labels 3 pixels lower
// (173 and 176, 301 and 304), so both must move together.
const int kFieldY[8] = {173, 189, 205, 221, 237, 253, 269, 301};

}  // namespace

// Field 1 would give 4, which is turned into 0; field 2 gives 16 and field 8 gives 88.
int16_t ScoreOfWrongField(int k) {
  const int score = 12 * (k - 1) + 4;
  return int16_t(score <= 4 ? 0 : score);
}

PaySlipView::PaySlipView(int x, int y, int w, int h, const std::string& salary,
                         const std::string& job)
    : View(x, y, w, h), SalaryText(salary), JobText(job) {
  State |= sfClickSelect;
  Expected = ComputePayAmounts(GrossOfSalary(SalaryText));
  // The fields go in before the button because Field counts children from the first one; a child
  // inserted ahead of them would shift every amount.
  for (int fy : kFieldY) Insert(new PayAmountField(w - 115, fy, 10));
  Insert(new ColorButton(w - 110, h - 21, cmCheckPaySlip, "Verification", 0, 14));
  if (PayAmountField* first = Field(1)) first->Select();
}

// Counts children of any kind, starting at 1. The result is null for 0, for a number past the end
// and for a child that is not an amount field.
PayAmountField* PaySlipView::Field(int i) const {
  int n = 0;
  for (View* c = First; c; c = c->Next)
    if (++n == i) return dynamic_cast<PayAmountField*>(c);
  return nullptr;
}

PayAmountField* PaySlipView::FocusedField() const {
  return dynamic_cast<PayAmountField*>(FocusedChild());
}

void PaySlipView::Draw() {
  BeginPaint();
  // White paper where the picture is missing.
  SetFillStyle(SolidFill, 15);
  Bar(0, 0, Width - 1, Height - 1);
  int ox, oy;
  // Bar works in the view's own coordinates, while LoadPcx is handed the view's place on the
  // screen.
  ScreenOrigin(ox, oy);
  LoadPcx(ProgramDir + "wageslip.pcx", int16_t(ox), int16_t(oy), Width, Height, 0, false, false);
  EndPaint();
}

void PaySlipView::Show() {
  // Comes first because Draw fills the whole slip with paper and picture, which would cover the
  // texts and lines below.
  View::Show();
  const int w = Width;
  BeginPaint();
  SetColor(1);
  Rectangle(0, 0, w - 1, Height - 1);
  SetTextJustify(CenterText, TopText);
  OutTextXY(w / 2, 4, "BULLETIN DE PAIE");
  SetTextJustify(LeftText, TopText);
  OutTextXY(10, 16, "Employeur:");
  OutTextXY(10, 32, "Gouvernement De Tervolis");
  OutTextXY(10, 48, "2ème cercle,"_cp);
  OutTextXY(10, 64, "Avenue du Colonel Vrusk");
  OutTextXY(w - 110, 16, "Qualification:");

  SetColor(4);
  // A long job moves left so that all of it stays on the slip.
  const int jobX = std::min(w - 110, w - 4 - 8 * int(JobText.size()));
  // At 8 pixels a letter, up to 13 letters start at w - 110; 20 letters start at w - 164.
  OutTextXY(jobX, 32, JobText);
  if (auto* app = dynamic_cast<ExerciseApp*>(TheApplication)) {
    OutTextXY(w / 2 + 30, 64, app->Pupil.LastName);
    OutTextXY(w / 2 + 30, 80, app->Pupil.FirstName);
  }

  SetColor(0);
  for (int x : {5, w / 2, w - 120, w - 5}) Line(x, 108, x, 332);
  for (int y : {108, 124, 140, 220, 252, 268, 284, 332}) Line(5, y, w - 5, y);
  OutTextXY(10, 112, "Intitulé"_cp);
  OutTextXY(w / 2 + 5, 112, "Taux");
  OutTextXY(w - 115, 112, "Montant");
  OutTextXY(10, 128, "SALAIRE BRUT:  . . ");
  OutTextXY(w - 115, 128, SalaryText);
  SetColor(4);
  OutTextXY(30, 152, "RETENUES");
  SetColor(0);
  const char* const labels[5] = {"Pension Civile:", "Cot. Maladie:", "Mutuelle:",
                                 "C.S.G.:(base Brut-Pension)", "R.D.S.:(base Brut-Pension)"};
  // Printed texts only. The sums use the constants in pay_amounts.cpp, where 7,8 % is 780, so a
  // new rate has to be entered in both places.
  const char* const rates[5] = {"7,8 %", "6,05 %", "2,52 %", "2,4 %", "0,5 %"};
  for (int i = 0; i < 5; ++i) {
    OutTextXY(10, 176 + 16 * i, labels[i]);
    OutTextXY(w / 2 + 5, 176 + 16 * i, rates[i]);
  }
  OutTextXY(10, 256, "Total Retenues:");
  OutTextXY(10, 272, "Net Imposable:(voir l'aide)");
  OutTextXY(10, 304, "Net à Payer:"_cp);
  EndPaint();
}

void PaySlipView::Select() {
  if (State & sfVisible) {
    BeginPaint();
    SetColor(12);
    Rectangle(0, 0, Width - 1, Height - 1);
    Rectangle(1, 1, Width - 2, Height - 2);
    EndPaint();
  }
  View::Select();
}

// Repaints the same two rectangles as Select, so nothing of the focus frame remains.
void PaySlipView::Unselect() {
  if (State & sfVisible) {
    BeginPaint();
    SetColor(0);
    Rectangle(0, 0, Width - 1, Height - 1);
    SetColor(10);
    Rectangle(1, 1, Width - 2, Height - 2);
    EndPaint();
  }
  View::Unselect();
}

// FieldIndex is 8 both when all is right and when the last field is wrong; the return value tells
// them apart. An empty field counts as 0.
bool PaySlipView::CheckPayAmounts() {
  FieldIndex = 8;
  for (int i = 1; i <= 8; ++i) {
    PayAmountField* field = Field(i);
    std::string typed;
    if (field) {
      // Byte 0 is the length and the characters follow; 256 bytes hold the longest text such a
      // length can describe.
      std::array<uint8_t, 256> record{};
      field->GetData(record.data());
      typed.assign(reinterpret_cast<const char*>(record.data() + 1), record[0]);
    }
    if (!AmountIsRight(typed, Expected[size_t(i - 1)])) {
      FieldIndex = int16_t(i);
      return false;
    }
  }
  return true;
}

void PasteCalculatorValue(const std::string& text, PaySlipView& view, View* calculator) {
  view.Select();
  if (PayAmountField* field = view.FocusedField()) {
    std::array<uint8_t, 256> record{};
    // A field takes 10 characters, so "1234567.891" is pasted as "1234567.89". A minus sign takes
    // one of the places.
    const size_t n = std::min<size_t>(text.size(), field->MaxLen);
    record[0] = uint8_t(n);
    std::memcpy(record.data() + 1, text.data(), n);
    field->HideCaret();
    field->SetData(record.data());
    // The caret after the pasted value, where the pupil would go on typing.
    field->CursorPos = uint16_t(field->Text.size());
    field->DrawTextFrom(0);
    // Moving on after the paste lets repeated GOs fill the fields one after another.
    FocusNextSibling(field);
  }
  PostCommand(cmCalcReset, &view);
  if (calculator) calculator->Select();
}

void PaySlipView::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Command) {
    case cmCalcGo: {
      auto* button = static_cast<View*>(event.Info);
      // The command carries the button; its owner must be a calculator, otherwise the event is
      // left unconsumed.
      auto* calc = button ? dynamic_cast<Calculator*>(button->Owner) : nullptr;
      if (!calc) return;
      // A blank sign is dropped, since ReadTypedAmount would refuse a leading space; '-' with
      // "12.5" gives "-12.5".
      const std::string text = calc->Sign == ' ' ? calc->Display : calc->Sign + calc->Display;
      PasteCalculatorValue(text, *this, calc);
      break;
    }
    case cmCheckPaySlip: {
      auto* app = dynamic_cast<ExerciseApp*>(TheApplication);
      if (CheckPayAmounts()) {
        // The slip is the whole exercise: the run is recorded at once, without a question.
        PostCommand(cmQuit, this);
        if (app) {
          app->RunRecord.Score = 100;
          app->ExercisesDone = 1;
        }
        break;
      }
      MessageBox("il y a une erreur à cet endroit"_cp);
      // A later check overwrites this score; with field 3 wrong it is 28.
      if (app) app->RunRecord.Score = ScoreOfWrongField(FieldIndex);
      // The focus walks from the first field to the wrong one.
      for (int i = 1; i <= FieldIndex; ++i)
        if (PayAmountField* f = Field(i)) f->Select();
      break;
    }
    default:
      return;
  }
  event.What = 0;
}
