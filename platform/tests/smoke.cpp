// The platform's smoke program: a window, the pointer, clicks and keys reported on standard
// output, Alt-X (also the window's close button) to quit. Used by the headless program test
// and the window test.
#include <cstdio>
#include <string>

#include "platform/bios/clock.h"
#include "platform/bios/keyboard.h"
#include "platform/bios/keys.h"
#include "platform/bios/mouse.h"
#include "platform/bios/ports.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "platform/process.h"

namespace {

// Positions come from GetMaxX and GetMaxY, so the same code fills the 350-line and the 480-line
// mode. The grey background goes first because it covers the whole screen.
void DrawScreen() {
  SetFillStyle(SolidFill, LightGray);
  Bar(0, 0, GetMaxX(), GetMaxY());
  SetFillStyle(SolidFill, Blue);
  Bar(0, 0, GetMaxX(), 20);
  SetColor(White);
  OutTextXY(8, 6, "Quarmelo : essai de la plate-forme"_cp);
  SetColor(Black);
  OutTextXY(8, 40, "Cliquez, tapez au clavier (b : un bip) ; Alt-X pour quitter."_cp);
  SetColor(DarkGray);
  Rectangle(4, 30, GetMaxX() - 4, GetMaxY() - 4);
}

// A short beep through the speaker ports, as the programs sound it.
void Beep(unsigned hz, int ms) {
  // The timer counts at 1193181 Hz: 880 Hz gives 1355 (0x054B), sent as 0x4B, then 0x05. hz must
  // be at least 19, since 18 gives 66287, too large for 16 bits.
  uint16_t divisor = uint16_t(1193181 / hz);
  bios::OutPort(0x61, bios::InPort(0x61) | 3);
  // Selects timer channel 2 as a square wave and announces a low byte then a high byte, so it must
  // precede the two writes to port 0x42, in that order.
  bios::OutPort(0x43, 0xB6);
  bios::OutPort(0x42, divisor & 0xFF);
  bios::OutPort(0x42, divisor >> 8);
  bios::Sleep(ms);
  // Clears only the two speaker bits set above and keeps the rest of the port.
  bios::OutPort(0x61, bios::InPort(0x61) & 0xFC);
}

// Paints a 5 x 5 square centred on the click, with the pointer hidden while the pixels change.
void Mark(int x, int y, int color) {
  mousedrv::Hide();
  SetFillStyle(SolidFill, color);
  Bar(x - 2, y - 2, x + 2, y + 2);
  mousedrv::Show();
}

}  // namespace

int main(int argc, char** argv) {
  // "ega" on the command line: the 640 x 350 mode.
  bool ega = argc > 1 && std::string(argv[1]) == "ega";
  int driver = ega ? EGA : VGA, mode = ega ? EGAHi : VGAHi;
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
  // Flushed at once, so that a test reading through a pipe knows when it may start sending input.
  std::printf("ready\n");
  std::fflush(stdout);
  int lastButtons = 0;
  std::string typed;
  for (;;) {
    bool any = false;
    if (mouse) {
      int b, x, y;
      mousedrv::GetState(b, x, y);
      if (b != lastButtons) {
        any = true;
        // Only the change from up to down counts: a held button reports one click, and a release
        // just updates lastButtons.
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
      // 301 is Alt-X. The test comes after the printf, so the quitting key is reported too.
      if (code == 301) break;
      if (code == 'b') Beep(880, 150);
      // Codes from 32 to 255 fit one character of text; control keys and extended codes such as
      // 301 are left out. The whole line is erased and redrawn for each character.
      if (code >= 32 && code < 256) {
        typed += char(code);
        SetColor(Black);
        SetFillStyle(SolidFill, LightGray);
        mousedrv::Hide();
        Bar(8, 60, GetMaxX() - 8, 72);
        OutTextXY(8, 62, typed);
        mousedrv::Show();
      }
    }
    std::fflush(stdout);
    // Waits only after a pass that found no input, so queued keys are read without a pause between
    // them.
    if (!any) bios::IdleWait();
  }
  std::printf("bye\n");
  std::fflush(stdout);
  CloseGraph();
  return 0;
}
