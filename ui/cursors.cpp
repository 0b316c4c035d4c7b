#include "ui/cursors.h"

namespace {

// Rows of 16 characters: '.' leaves the screen, 'X' is black, 'o' is white.
MouseCursorShape Shape(int hotX, int hotY, const char* const rows[16]) {
  MouseCursorShape s{};
  s.HotX = int16_t(hotX);
  s.HotY = int16_t(hotY);
  for (int r = 0; r < 16; ++r) {
    uint16_t screen = 0, cursor = 0;
    for (int c = 0; c < 16; ++c) {
      uint16_t bit = uint16_t(0x8000 >> c);
      switch (rows[r][c]) {
        case '.':
          screen |= bit;
          break;
        case 'o':
          cursor |= bit;
          break;
        default:
          break;
      }
    }
    s.ScreenMask[r] = screen;
    s.CursorMask[r] = cursor;
  }
  return s;
}

const char* const kHand[16] = {
    "....oo..........", "...oXXo.........", "...oXXo.........", "...oXXo.........",
    "...oXXoooo......", "...oXXoXXoooo...", ".oooXXoXXoXXooo.", "oXXoXXoXXoXXoXXo",
    "oXXXXXXXXXXXXXXo", ".oXXXXXXXXXXXXXo", "..oXXXXXXXXXXXXo", "..oXXXXXXXXXXXo.",
    "...oXXXXXXXXXXo.", "....oXXXXXXXXo..", "....oXXXXXXXXo..", "....oooooooooo..",
};

const char* const kGrab[16] = {
    "................", "................", "................", "....oooooooo....",
    "...oXXoXXoXXoo..", "..ooXXXXXXXXXXo.", ".oXXoXXXXXXXXXo.", ".oXXXXXXXXXXXXo.",
    ".oXXXXXXXXXXXXo.", "..oXXXXXXXXXXXo.", "...oXXXXXXXXXo..", "....oXXXXXXXo...",
    "....oXXXXXXXo...", "....ooooooooo...", "................", "................",
};

const char* const kPencil[16] = {
    "............ooo.", "...........oXXXo", "..........oXoXXo", ".........oXoXXo.",
    "........oXoXXo..", ".......oXoXXo...", "......oXoXXo....", ".....oXoXXo.....",
    "....oXoXXo......", "...oXoXXo.......", "..oXoXXo........", ".oXXXXo.........",
    ".oXXXo..........", "oXXXo...........", "oXXo............", "oXo.............",
};

const char* const kCross[16] = {
    "......oXo.......", "......oXo.......", "......oXo.......", "......oXo.......",
    "......oXo.......", "......oXo.......", "oooooooXoooooooo", "XXXXXXXXXXXXXXXX",
    "oooooooXoooooooo", "......oXo.......", "......oXo.......", "......oXo.......",
    "......oXo.......", "......oXo.......", "......oXo.......", "......oXo.......",
};

}  // namespace

const MouseCursorShape HandCursor = Shape(4, 0, kHand);
const MouseCursorShape GrabCursor = Shape(8, 8, kGrab);
const MouseCursorShape PencilCursor = Shape(1, 15, kPencil);
const MouseCursorShape CrossCursor = Shape(7, 7, kCross);
