/*
 * Collects the run's transformation through five radio buttons, whose state travels as a record of
 * one byte each. AskDerurodrmKind runs the dialog and turns the index of the pressed byte into a
 * kind; HandleEvent reads the same record first, to hold back an OK with nothing pressed.
 */
#include "programs/derurod/kind_dialog.h"

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "ui/button.h"
#include "ui/dialogs.h"
#include "ui/draw.h"
#include "ui/key_codes.h"
#include "ui/radio_button.h"

namespace {

constexpr int kKinds = 5;

}  // namespace

DerurodrmChoiceDialog::DerurodrmChoiceDialog()
    : Window((GetMaxX() - 210) / 2, (GetMaxY() - 176) / 2, 210, 176, " Choix ") {
  // Each circle centred on its text line (the texts stand at (20, 32 + 16 i)), clear of the
  // frame.
  for (int i = 0; i < kKinds; ++i) Insert(new RadioButton(12, 36 + 16 * i));
  Insert(new TextButton(68, 144, cmOK, "   OK   ", kb::Enter));
}

void DerurodrmChoiceDialog::Show() {
  Window::Show();
  // The order must follow DerurodrmKind, since record[i] becomes kind i + 1: the third text,
  // diagonal, gives 3.
  static const char* const kNames[kKinds] = {"Symétrie horizontale", "Symétrie verticale",
                                             "Symétrie diagonale", "Symétrie centrale",
                                             "Translation"};
  BeginPaint();
  SetColor(ShadeTable[0]);
  for (int i = 0; i < kKinds; ++i) OutTextXY(20, 32 + 16 * i, cp437::FromUtf8(kNames[i]));
  EndPaint();
}

void DerurodrmChoiceDialog::HandleEvent(InputEvent& event) {
  Window::HandleEvent(event);
  if (EndState != 1) return;
  uint8_t record[kKinds] = {};
  GetData(record);
  for (uint8_t pressed : record)
    if (pressed) return;
  MessageBox("Il faut remplir une rubriques !");
  // Clearing the end state takes back the OK, so AskDerurodrmKind does not receive a 1 with an
  // empty record.
  EndState = 0;
}

int16_t AskDerurodrmKind() {
  uint8_t record[kKinds] = {};
  if (ExecView(new DerurodrmChoiceDialog, record) != 1) return 0;
  int16_t kind = 0;
  for (int i = 0; i < kKinds; ++i)
    if (record[i]) kind = int16_t(i + 1);
  return kind;
}
