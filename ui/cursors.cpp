#include "ui/cursors.h"

namespace {

// Rows of 16 characters: '.' leaves the screen, 'X' is black, 'o' is white.
constexpr MouseCursorShape Shape(int hotX, int hotY, const char* const rows[16]) {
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

constexpr const char* kHand[16] = {
    "....oo..........", "...oXXo.........", "...oXXo.........", "...oXXo.........",
    "...oXXoooo......", "...oXXoXXoooo...", ".oooXXoXXoXXooo.", "oXXoXXoXXoXXoXXo",
    "oXXXXXXXXXXXXXXo", ".oXXXXXXXXXXXXXo", "..oXXXXXXXXXXXXo", "..oXXXXXXXXXXXo.",
    "...oXXXXXXXXXXo.", "....oXXXXXXXXo..", "....oXXXXXXXXo..", "....oooooooooo..",
};

constexpr const char* kGrab[16] = {
    "................", "................", "................", "....oooooooo....",
    "...oXXoXXoXXoo..", "..ooXXXXXXXXXXo.", ".oXXoXXXXXXXXXo.", ".oXXXXXXXXXXXXo.",
    ".oXXXXXXXXXXXXo.", "..oXXXXXXXXXXXo.", "...oXXXXXXXXXo..", "....oXXXXXXXo...",
    "....oXXXXXXXo...", "....ooooooooo...", "................", "................",
};

constexpr const char* kPencil[16] = {
    "............ooo.", "...........oXXXo", "..........oXoXXo", ".........oXoXXo.",
    "........oXoXXo..", ".......oXoXXo...", "......oXoXXo....", ".....oXoXXo.....",
    "....oXoXXo......", "...oXoXXo.......", "..oXoXXo........", ".oXXXXo.........",
    ".oXXXo..........", "oXXXo...........", "oXXo............", "oXo.............",
};

constexpr const char* kCross[16] = {
    "......oXo.......", "......oXo.......", "......oXo.......", "......oXo.......",
    "......oXo.......", "......oXo.......", "oooooooXoooooooo", "XXXXXXXXXXXXXXXX",
    "oooooooXoooooooo", "......oXo.......", "......oXo.......", "......oXo.......",
    "......oXo.......", "......oXo.......", "......oXo.......", "......oXo.......",
};

}  // namespace

// Built at compile time: other modules' static data may point at them safely.
constexpr MouseCursorShape HandCursor = Shape(4, 0, kHand);
constexpr MouseCursorShape GrabCursor = Shape(8, 8, kGrab);
constexpr MouseCursorShape PencilCursor = Shape(1, 15, kPencil);
constexpr MouseCursorShape CrossCursor = Shape(7, 7, kCross);
