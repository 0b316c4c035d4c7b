// The library edition: 1 for most programs, 2 for keymaze, demo and quiz. A program's main
// chooses it before it builds its application; the few places that differ ask it.
#pragma once

void SetEdition(int edition);  // 1 or 2; anything else is ignored
int Edition();
