// Mouse pointer shapes of the suite besides ArrowCursor (our own drawings).
#pragma once

#include "foundation/events.h"

extern const MouseCursorShape HandCursor;    // pointing hand, hot spot (4, 0): buttons
extern const MouseCursorShape GrabCursor;    // closed hand, hot spot (8, 8): window drag
extern const MouseCursorShape PencilCursor;  // pencil, tip bottom left, hot spot (1, 15)
extern const MouseCursorShape CrossCursor;   // thin crosshair, hot spot (7, 7)
