// The platform's smoke program: a window, the pointer, clicks and keys reported on standard
// output, Alt-X (also the window's close button) to quit. Used by the window test and by the
// idle measurement.
#include <cstdio>
#include <string>

#include "platform/bios/clock.h"
#include "platform/bios/keyboard.h"
#include "platform/bios/keys.h"
#include "platform/bios/mouse.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "platform/process.h"

namespace {

void DrawScreen() {
  SetFillStyle(SolidFill, LightGray);
  Bar(0, 0, GetMaxX(), GetMaxY());
  SetFillStyle(SolidFill, Blue);
  Bar(0, 0, GetMaxX(), 20);
  SetColor(White);
  OutTextXY(8, 6, "Quarmelo : essai de la plate-forme"_cp);
  SetColor(Black);
  OutTextXY(8, 40, "Cliquez, tapez au clavier ; Alt-X pour quitter."_cp);
  SetColor(DarkGray);
  Rectangle(4, 30, GetMaxX() - 4, GetMaxY() - 4);
}

// The pointer is hidden before the pixels change and shown again afterwards, so that it doesn't
// mix with the mark, a 5 by 5 square around the click (x - 2 to x + 2).
void Mark(int x, int y, int color) {
  mousedrv::Hide();
  SetFillStyle(SolidFill, color);
  Bar(x - 2, y - 2, x + 2, y + 2);
  mousedrv::Show();
}

}  // namespace

int main() {
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  if (GraphResult() != grOk) {
    process::WriteLnOut("Erreur d'initialisation du système vidéo."_cp);
    return 1;
  }
  process::AddExitProc([] { CloseGraph(); });
  DrawScreen();
  bool mouse = mousedrv::Reset() > 0;
  if (mouse) {
    mousedrv::SetRangeX(0, GetMaxX());
    mousedrv::SetRangeY(0, GetMaxY());
    mousedrv::SetPos(GetMaxX() / 2, GetMaxY() / 2);
    mousedrv::Show();
  }
  std::printf("ready\n");
  // Flushed at once, so that a test reading through a pipe gets "ready" as soon as the screen is
  // drawn and the pointer set up.
  std::fflush(stdout);
  int lastButtons = 0;
  std::string typed;
  for (;;) {
    bool any = false;
    if (mouse) {
      int b, x, y;
      mousedrv::GetState(b, x, y);
      // Only a press prints: going from 1 to 3 reports "right" but no second "click", and a
      // release just updates lastButtons.
      if (b != lastButtons) {
        any = true;
        if ((b & 1) && !(lastButtons & 1)) {
          std::printf("click %d %d\n", x, y);
          Mark(x, y, Red);
        }
        if ((b & 2) && !(lastButtons & 2)) {
          std::printf("right %d %d\n", x, y);
          Mark(x, y, Green);
        }
        lastButtons = b;
      }
    }
    if (bios::KeyAvailable()) {
      any = true;
      int code = bios::CodeFromWord(bios::ReadKey());
      std::printf("key %d\n", code);
      // Quitting comes after the "key 301" line, so the closing key is reported too.
      if (code == 301) break;
      if (code >= 32 && code < 256) {
        typed += char(code);
        SetColor(Black);
        SetFillStyle(SolidFill, LightGray);
        mousedrv::Hide();
        // The strip is cleared and the whole string drawn again, since typed holds all the text so
        // far.
        Bar(8, 60, GetMaxX() - 8, 72);
        OutTextXY(8, 62, typed);
        mousedrv::Show();
      }
    }
    std::fflush(stdout);
    // Waits only when this pass saw neither a button change nor a key, so a burst of input is read
    // without pauses.
    if (!any) bios::IdleWait();
  }
  std::printf("bye\n");
  std::fflush(stdout);
  CloseGraph();
  return 0;
}
