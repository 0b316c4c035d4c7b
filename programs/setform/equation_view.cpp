/*
 * Builds the window of one exercise and binds X to the solution's value once, in the constructor.
 * Each check hands the typed line, that symbol table, the points and the line count to
 * CheckEquationLine, then acts on the verdict. Points and LineCount last as long as the window, so
 * penalties and accepted lines add up over its checks.
 */
#include "programs/setform/equation_view.h"

#include "foundation/events.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/setform/equation_check.h"
#include "ui/color_button.h"
#include "ui/dialogs.h"
#include "ui/draw.h"
#include "ui/picture_view.h"
#include "ui/tile_background.h"

EquationView::EquationView(int x, int y, int w, int h, int16_t points, const EquationRecord& record,
                           int16_t number)
    : SkipVerifyView(x, y, w, h, number, points, record.Solution),
      Record(&record),
      Statement(record.Statement) {
  Insert(new PictureView(8, 8, 410, 250, record.Picture));
  auto* panel = new TextPanel(7, 230, 295, 200);
  // The panel holds a pointer to this member, so Statement must live as long as the panel draws.
  panel->Lines = &Statement;
  panel->FullWidth = true;
  Insert(panel);
  bool failed = false;
  XValue = SolutionValue(record.Solution, failed);
  if (failed) {
    MessageBox("erreur d'énoncé"_cp);
    // The command is only posted: the constructor runs on, and Symbols and Editor are set even in
    // this case.
    PostCommand(cmQuit, this);
  }
  Symbols = NewBasicSymbolTable();
  SetVariable("X", XValue, Symbols.get());
  // The button's place is measured on its caption in the 8 x 8 font.
  Insert(new ColorButton(w - 8 * int(std::string("Suivant ").size()) - 20, 5, cmNext, "Suivant ", 0,
                         LightMagenta));
  Editor = new EquationEditor(w / 2 + 40, 30, w / 2 - 45, h - 35);
  Editor->Select();
  Insert(Editor);
  State |= sfClickSelect;
}

void EquationView::Draw() {
  BeginPaint();
  SetFillStyle(SolidFill, LightRed);
  Bar(0, 0, Width - 1, Height - 1);
  DrawBevel(0, 0, Width, Height, ShadeTable[14], ShadeTable[15], ShadeTable[0], ShadeTable[1]);
  TileBackground(ProgramDir + "setform.xgf", *this);
  EndPaint();
}

void EquationView::Select() {
  View::Select();
  if (State & sfVisible) Editor->EquationLine->ShowCaret();
}

void EquationView::Unselect() {
  if (State & sfVisible) Editor->EquationLine->HideCaret();
  View::Unselect();
}

int16_t EquationView::CheckAnswer() {
  const LineVerdict verdict =
      CheckEquationLine(Editor->EquationLine->Text, Symbols.get(), Points, LineCount);
  // The input moves down before any message box opens. A final line is not Accepted, so it stays
  // where it was typed.
  if (verdict.Accepted) Editor->NextLine();
  if (!verdict.Message.empty()) MessageBox(verdict.Message);
  return verdict.Result;
}
