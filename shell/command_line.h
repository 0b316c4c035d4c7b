// The program's command-line parameters, in code page 437 as the programs compare them, and the
// graphics driver they choose.
#pragma once

#include <string>
#include <vector>

// main passes its arguments once, before it builds the application.
void SetCommandLine(int argc, char** argv);
// Tests give the parameters directly (parameter 1 first).
void SetParams(const std::vector<std::string>& params);
int ParamCount();
// Parameter i (1 .. ParamCount()); 0 is the running program's path; "" otherwise.
std::string ParamStr(int i);

// Set by a program that must run on the EGA driver before it builds its application (keymaze).
extern bool ForceEga;
void ResetForceEga();
// 3 (EGA) when ForceEga, else 0 (detect); then each parameter exactly "/EGA" gives 3 and
// exactly "/VGA" gives 9, the last one met winning.
int SelectGraphDriver();
