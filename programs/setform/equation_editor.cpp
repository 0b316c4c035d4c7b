/*
 * Paints the instructions and holds the single input line under them. Accepted lines are not
 * stored: NextLine moves the same input object down a row, and what was written above it remains
 * as pixels on the screen.
 */
#include "programs/setform/equation_editor.h"

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "shell/commands.h"
#include "ui/draw.h"

const char* const kEditorInstructions[10] = {
    "Il faut bien lire l'énoncé,",
    "puis le traduire par une équation.",
    "Une fois que tu auras écrit ",
    "ton équation, appuie sur la",
    "touche 'Entrée'.",
    "Si ton équation est bonne, tu",
    "passes à la ligne suivante,",
    "sinon recommence!",
    "L'exercice est réussi quand",
    "tu obtiens: x=...la solution",
};

EquationEditor::EquationEditor(int x, int y, int w, int h) : View(x, y, w, h) {
  State |= sfClickSelect;
  // The ten instructions start at 4 and step by 12, so the last is at 112 and 124 is the next free
  // row.
  EquationLine = new BlinkingInputLine(4, 124, w - 48, 12, cmCheckAnswer);
  EquationLine->Select();
  Insert(EquationLine);
}

void EquationEditor::Draw() {
  View::Draw();
  BeginPaint();
  SetFillStyle(SolidFill, ShadeTable[15]);
  Bar(0, 0, Width - 1, Height - 1);
  // Blue, not the yellow of old: yellow on white cannot be read.
  SetColor(Blue);
  for (int k = 0; k < 10; ++k) OutTextXY(4, 4 + 12 * k, cp437::FromUtf8(kEditorInstructions[k]));
  DrawBevel(0, 0, Width, Height, ShadeTable[14], ShadeTable[15], ShadeTable[0], ShadeTable[1]);
  EndPaint();
}

void EquationEditor::NextLine() {
  // The caret is hidden while Y still names the row it blinks on.
  EquationLine->HideCaret();
  EquationLine->Y = int16_t(EquationLine->Y + 12);
  EquationLine->SetText("");
  EquationLine->SetCursorPos(0);
}
