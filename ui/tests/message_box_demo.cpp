// A program built on Application alone: a real window showing a message box. Enter or OK
// closes the box; Alt-X or the window's close button quits, from the box or after it.
// It tells on standard output where it is, so a script driving the window can follow it.
#include <cstdio>

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "platform/process.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/draw.h"

namespace {
void Say(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}
}  // namespace

int main() {
  Application app(Detect);
  if (!app.Valid()) {
    process::WriteLnOut(app.ErrorText());
    return 0;
  }
  SetFillStyle(SolidFill, ShadeTable[4]);
  Bar(0, 0, GetMaxX(), GetMaxY());
  SetColor(ShadeTable[15]);
  SetTextStyle(TriplexFont, HorizDir, 4);
  SetTextJustify(CenterText, TopText);
  OutTextXY(GetMaxX() / 2, 40, "Quarmelo");
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetTextJustify(LeftText, TopText);
  Say("box");
  MessageBox("Bonjour !\rAppuie sur Entrée ou clique sur OK."_cp);
  Say("closed");
  app.Execute();
  Say("bye");
  return 0;
}
