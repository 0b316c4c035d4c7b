/*
 * Holds the command-line parameters in one list and chooses the graphics driver from them. The
 * list must be filled before SelectGraphDriver runs, as the choice is worked out from it at each
 * call.
 */
#include "shell/command_line.h"

#include "platform/cp437.h"
#include "platform/dos/dos.h"

bool ForceEga = false;

namespace {
std::vector<std::string> params;
}

void SetCommandLine(int argc, char** argv) {
  std::vector<std::string> p;
  // Starting at 1 leaves the program's own name out, so parameter i sits at params[i - 1].
  for (int i = 1; i < argc; ++i) p.push_back(cp437::FromUtf8(argv[i]));
  params = p;
}

void SetParams(const std::vector<std::string>& p) {
  params = p;
}

int ParamCount() {
  return int(params.size());
}

std::string ParamStr(int i) {
  if (i == 0) return dos::ProgramPath();
  if (i < 1 || i > ParamCount()) return "";
  return params[size_t(i - 1)];
}

void ResetForceEga() {
  ForceEga = false;
}

int SelectGraphDriver() {
  int driver = ForceEga ? 3 : 0;
  for (int i = 1; i <= ParamCount(); ++i) {
    // A parameter beats ForceEga: with it set, "/VGA" still gives 9.
    if (ParamStr(i) == "/EGA")
      driver = 3;
    else if (ParamStr(i) == "/VGA")
      driver = 9;
  }
  return driver;
}
