/*
 * Builds the pointer shapes from character pictures, one string per row from the top down.
 * CursorFromRows turns each picture and its hot spot, given as column and row from 0, into a
 * constant.
 */
#include "ui/cursors.h"

namespace {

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

// The hot spot (1, 15) is the X in the bottom row, the pencil's tip.
constexpr const char* kPencil[16] = {
    "............ooo.", "...........oXXXo", "..........oXoXXo", ".........oXoXXo.",
    "........oXoXXo..", ".......oXoXXo...", "......oXoXXo....", ".....oXoXXo.....",
    "....oXoXXo......", "...oXoXXo.......", "..oXoXXo........", ".oXXXXo.........",
    ".oXXXo..........", "oXXXo...........", "oXXo............", "oXo.............",
};

// Row 7 and column 7 are the two arms, so the hot spot (7, 7) lies where they cross.
constexpr const char* kCross[16] = {
    "......oXo.......", "......oXo.......", "......oXo.......", "......oXo.......",
    "......oXo.......", "......oXo.......", "oooooooXoooooooo", "XXXXXXXXXXXXXXXX",
    "oooooooXoooooooo", "......oXo.......", "......oXo.......", "......oXo.......",
    "......oXo.......", "......oXo.......", "......oXo.......", "......oXo.......",
};

}  // namespace

// Built at compile time: other modules' static data may point at them safely.
constexpr MouseCursorShape HandCursor = CursorFromRows(4, 0, kHand);
// A constexpr object is local to its source file by default; the extern declarations in the
// included header are what let other modules link to these shapes.
constexpr MouseCursorShape GrabCursor = CursorFromRows(8, 8, kGrab);
constexpr MouseCursorShape PencilCursor = CursorFromRows(1, 15, kPencil);
constexpr MouseCursorShape CrossCursor = CursorFromRows(7, 7, kCross);
