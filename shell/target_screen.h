// The screen that voreduvizo and cibleok share: light cyan, the target picture with the rights
// notice over its corner, the title in large triplex and four lines of instructions (UTF-8),
// drawn inside the caller's paint bracket.
#pragma once

#include <string>

void DrawTargetScreen(int width, int height, const std::string& title,
                      const char* const (&lines)[4]);
