/*
 * Shows one step and checks its answers by passing commands. Enter in a field is rewritten as
 * another key, which moves the focus or triggers the verify button. The verify command compares
 * the fields with Expected: an error calls Wrong and leaves the step in place, while a right set
 * posts cmStepChecked, and the step finishes when that command comes back.
 */
#include "programs/zezuviro/tiling_step_view.h"

#include "foundation/helpers.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/zezuviro/zezuviro_app.h"
#include "ui/color_button.h"
#include "ui/draw.h"
#include "ui/key_codes.h"

NumberField::NumberField(int x, int y, int16_t index) : DecimalField(x, y, 10), Index(index) {}

void NumberField::HandleEvent(InputEvent& event) {
  // The key is changed before the base class sees it, so Enter follows the same path as Down or
  // Alt-V. Index 3 marks the last field in both layouts, so Enter there checks the answers.
  if (event.What == evKeyDown && event.KeyCode == kb::Enter && InFocusChain())
    event.KeyCode = Index == 3 ? kb::AltV : kb::Down;
  DecimalField::HandleEvent(event);
}

void NumberField::ToggleCaret() {
  PaintCaret(ShadeTable[12]);
}

// Odd steps are worth one point more than even ones: step 1 of 6 gets 1 + 16 = 17. The count must
// not be zero, as it divides 100.
TilingStepView::TilingStepView(int x, int y, int w, int h, int16_t step, int16_t stepCount,
                               const StepResult& expected)
    : ExerciseView(x, y, w, h, step, int16_t(step % 2 + 100 / stepCount)),
      StepCount(stepCount),
      Expected(expected) {
  State |= sfClickSelect;
  // SavingStep can be called here because Number and StepCount are already set by the
  // initialisers.
  if (!SavingStep()) {
    Insert(new NumberField(w - 95, 109, 1));
    Insert(new NumberField(w - 95, 141, 2));
  }
  Insert(new NumberField(w - 95, 173, 3));
  Insert(new ColorButton(w - 110, h - 21, cmVerify, "Verification", kb::AltV, ShadeTable[3]));
  if (NumberField* first = Field(1)) first->Select();
}

// Finds a field by its place among the NumberFields, skipping other children such as the button;
// past the last one it returns null.
NumberField* TilingStepView::Field(int i) const {
  int n = 0;
  for (View* c = First; c; c = c->Next)
    if (auto* f = dynamic_cast<NumberField*>(c))
      if (++n == i) return f;
  return nullptr;
}

void TilingStepView::Select() {
  // The focused child may be the button, which has no caret to show, hence the cast.
  if (auto* f = dynamic_cast<NumberField*>(FocusedChild())) f->ShowCaret();
  ExerciseView::Select();
}

void TilingStepView::Unselect() {
  if (auto* f = dynamic_cast<NumberField*>(FocusedChild())) f->HideCaret();
  ExerciseView::Unselect();
}

void TilingStepView::Draw() {
  BeginPaint();
  SetFillStyle(SolidFill, ShadeTable[2]);
  Bar(0, 0, Width - 1, Height - 1);
  SetColor(ShadeTable[3]);
  Rectangle(0, 0, Width - 1, Height - 1);
  SetColor(ShadeTable[13]);
  OutTextXY(10, 16, "Exercice n°"_cp + IntToStrWidth(Number, 2));
  if (SavingStep()) {
    OutTextXY(10, 48, "Dans le dernier cas en t'aidant de ton brouillon");
    OutTextXY(10, 80, "quelle aurait été l'économie réalisé?"_cp);
    OutTextXY(10, 112, "exprime ton résultat paquets de 25 zezuviro"_cp);
  } else {
    if (FlatStep()) {
      OutTextXY(10, 32, "il est peut être plus économique de carreler "_cp);
      OutTextXY(10, 48, "de la même couleur l'ensemble de l'appartement"_cp);
    } else {
      OutTextXY(10, 32, "Orvane et Sabeline décident de carreler "_cp);
      OutTextXY(10, 48, RoomText(Number));
    }
    OutTextXY(10, 112, "Calcul la surface à recouvrir en m²"_cp);
    OutTextXY(10, 144, "Combien de zezuviro de 25x25 cm faut-il?");
    OutTextXY(10, 176, "Combien de paquets de 25 zezuviro faut-il?");
  }
  EndPaint();
}

void TilingStepView::HandleEvent(InputEvent& event) {
  // The base class goes first, so only what is still a command after it is examined below.
  ExerciseView::HandleEvent(event);
  if (event.What != evCommand) return;
  if (event.Command == cmVerify) {
    event.What = 0;
    int wrong = FindWrongField(*this);
    if (wrong == 0) {
      // The step is passed along so that the handler can tell this command from another with the
      // same number.
      PostCommand(cmStepChecked, this);
      return;
    }
    Wrong("il y a une erreur à cet endroit"_cp);
    // The focus walks from the first field to the wrong one.
    for (int i = 1; i <= wrong; ++i)
      if (NumberField* f = Field(i)) f->Select();
  } else if (event.Command == cmStepChecked && event.Info == this) {
    // The shell's code list has this number too: only our own step is scored.
    event.What = 0;
    Finish();
  }
}

int FindWrongField(const TilingStepView& view) {
  const int32_t want[3] = {view.Expected.Surface, view.Expected.Tiles, view.Expected.Packs};
  const int fields = view.SavingStep() ? 1 : 3;
  for (int i = 1; i <= fields; ++i) {
    NumberField* f = view.Field(i);
    int32_t value = 0;
    // An empty field is no answer, even where the answer is 0 (a flat that saves nothing).
    if (!f || f->Text.empty()) return i;
    if (!ReadWhole(f->Text, value)) value = 0;
    // The saving step's field is number 1 but its answer is the third value, Packs.
    if (value != (view.SavingStep() ? want[2] : want[i - 1])) return i;
  }
  return 0;
}
