/*
 * Paints back to front, background, then pictures, then text, because each call draws over what is
 * already there.
 */
#include "shell/target_screen.h"

#include "foundation/events.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "ui/pcx.h"

void DrawTargetScreen(int width, int height, const std::string& title,
                      const char* const (&lines)[4]) {
  SetFillStyle(SolidFill, LightCyan);
  Bar(0, 0, width - 1, height - 1);
  LoadPcx(ProgramDir + "cibleok.pcx", 340, 150, 296, 300, 0, false, false);
  LoadPcx(ProgramDir + "COPYR_S.pcx", 370, 410, 104, 42, 0, false, false);
  SetColor(LightRed);
  SetTextStyle(TriplexFont, HorizDir, 4);
  OutTextXY(100, 10, title);
  SetColor(Blue);
  SetTextStyle(TriplexFont, HorizDir, 1);
  // The lines start at y = 50, 70, 90 and 110, each turned from UTF-8 into CP437 for the font.
  for (int i = 0; i < 4; ++i) OutTextXY(100, 50 + 20 * i, cp437::FromUtf8(lines[i]));
}
