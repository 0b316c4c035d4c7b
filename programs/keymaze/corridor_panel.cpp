// The maze view's frame, its command buttons and its side panel (the plan or the entrance
// text).
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/keymaze/corridor_view.h"
#include "ui/button.h"
#include "ui/draw.h"
#include "ui/key_codes.h"

// Both constructors call this after SetLevel. Coordinates are relative to the view and must stay
// inside the command box that DrawFrame outlines, x 365 to 595 and y 215 to 298. Each command
// comes back through HandleEvent.
void CorridorView::AddButtons() {
  Insert(new TextButton(445, 225, cmForward, " Avance ", '8'));
  Insert(new TextButton(385, 245, cmTurnLeft, " A Gauche ", '4'));
  Insert(new TextButton(485, 245, cmTurnRight, " A Droite ", '6'));
  Insert(new TextButton(385, 270, cmAction, " Action ", kb::Enter));
  Insert(new TextButton(517, 270, cmShowPlan, " Plan ", 'P'));
  Insert(new TextButton(463, 270, cmShowInfo, " (i) ", 'I'));
}

namespace {

// Text in a light colour over its shadow one pixel to the right and below.
void Embossed(int x, int y, const char* text) {
  SetColor(ShadeTable[15]);
  OutTextXY(x, y, text);
  SetColor(ShadeTable[2]);
  OutTextXY(x + 1, y + 1, text);
}

}  // namespace

// Paints everything around the 3D picture, which Draw3D fills later inside the outline drawn last
// here. The background goes first because it covers the whole view.
void CorridorView::DrawFrame() {
  BeginPaint();
  SetFillStyle(SolidFill, ShadeTable[14]);
  Bar(0, 0, Width, Height);
  DrawBevel(0, 0, Width, Height, ShadeTable[0], ShadeTable[15], ShadeTable[1], ShadeTable[0]);
  SetColor(ShadeTable[1]);
  Line(2, 15, Width - 5, 15);
  SetColor(ShadeTable[15]);
  Line(2, 16, Width - 5, 16);
  const int c = Width / 2;
  SetColor(ShadeTable[1]);
  // Four copies around (c - 36, 5), two dark and two darker, make the relief; the light copy must
  // come last to lie on top.
  OutTextXY(c - 37, 4, "keymaze");
  OutTextXY(c - 37, 5, "keymaze");
  SetColor(ShadeTable[0]);
  OutTextXY(c - 35, 6, "keymaze");
  OutTextXY(c - 35, 5, "keymaze");
  SetColor(ShadeTable[15]);
  OutTextXY(c - 36, 5, "keymaze");
  Embossed(Width - 243, 204, "COMMANDES");
  DrawBevel(365, 215, 230, 83, ShadeTable[14], ShadeTable[15], ShadeTable[1], ShadeTable[14]);
  Embossed(Width - 243, 29, PlanShown ? "PLAN DU LABYRINTHE" : "TABLEAU");
  SetFillStyle(SolidFill, ShadeTable[4]);
  Bar(365, 40, 593, 198);
  // On the first call the flag is still set and the panel stays empty; Draw then clears it and
  // DrawBothPages comes back here once per page, this time with the contents.
  if (!BothPagesPending) {
    if (PlanShown)
      DrawPlan();
    else if (InfoShown)
      ShowInfoPanel();
  }
  // Drawn after the panel's fill and contents so that neither covers the bevel's edges.
  DrawBevel(365, 40, 230, 160, ShadeTable[14], ShadeTable[15], ShadeTable[1], ShadeTable[14]);
  SetColor(ShadeTable[0]);
  Rectangle(17, 18, 347, 298);
  EndPaint();
}

void CorridorView::ShowInfoPanel() {
  BeginPaint();
  SetColor(ShadeTable[15]);
  const std::string& text = Texts['E' - 'A'];
  int y = 55;
  if (text.empty()) {
    OutTextXY(374, y, "Trouves la clé."_cp);
  } else {
    // One line every 10 pixels. Two lines leave y at 75, the step back makes it 65, and the
    // signature lands at 80. A final newline adds no blank line, since the loop ends at the text's
    // size.
    for (size_t at = 0; at < text.size(); y += 10) {
      size_t end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      OutTextXY(374, y, text.substr(at, end - at));
      at = end + 1;
    }
    y -= 10;
  }
  OutTextXY(374, y + 15, "         Le Maître du Tunnor."_cp);
  EndPaint();
}

void CorridorView::DrawPlan() {
  BeginPaint();
  // A Size of 0 would divide by zero below.
  const int n = Size > 0 ? Size : 1;
  // Whole pixels per cell: a Size of 8 gives cells 27 wide and 18 high, and the remainder stays
  // unused at the right and bottom.
  const int ch = 150 / n, cw = 220 / n;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const int x1 = 370 + cw * j, y1 = 45 + ch * i, x2 = x1 + cw, y2 = y1 + ch;
      const int xc = (x1 + x2) / 2, yc = (y1 + y2) / 2;
      // The inner cells start at index 2 of the map. SetLevel fills SeenMap with walls, so a cell
      // not yet walked on looks just like a real wall.
      const char cell = SeenMap[size_t(i + 2)][size_t(j + 2)];
      if (cell == kWall) {
        SetFillStyle(SolidFill, ShadeTable[8]);
        Bar(x1, y1, x2, y2);
      } else if (cell == 'c' || (cell >= 'f' && cell <= 'n')) {
        SetColor(ShadeTable[5]);
        OutTextXY(xc - 2, yc - 3, "∞"_cp);
      } else if (cell == 's') {
        SetColor(ShadeTable[9]);
        OutTextXY(xc - 3, yc - 3, "■"_cp);
        SetColor(ShadeTable[13]);
        OutTextXY(xc - 2, yc - 4, "·"_cp);
      }
    }
  SetColor(ShadeTable[13]);
  // Same centre as the cell loop, less 2 and 3 pixels for the glyph: with 27 x 18 cells, Col 4 and
  // Row 3 give (435, 69). It is drawn after the cells so that it stays on top of them.
  OutTextXY(cw * (Col - 2) + cw / 2 + 368, ch * (Row - 2) + ch / 2 + 42, "Φ"_cp);
  SetColor(ShadeTable[6]);
  OutTextXY(cw * n / 2 + 370, 46, "N");
  OutTextXY(372, ch * n / 2 + 45, "O");
  OutTextXY(cw * n / 2 + 370, ch * n + 37, "S");
  OutTextXY(cw * n + 362, ch * n / 2 + 45, "E");
  EndPaint();
}
