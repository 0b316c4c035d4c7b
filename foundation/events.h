// The event layer: the mouse driver and the BIOS keyboard as one stream of InputEvent records,
// the one pending event, pointer hiding for drawing, the pointer's shape, and three process-wide
// facts (ProgramDir, ProgramName, SoundOn). Everything is polled; nothing is interrupt-driven.
#pragma once

#include <cstdint>
#include <string>

enum : uint16_t {
  evLeftDown = 1,
  evLeftUp = 2,
  evRightDown = 4,
  evRightUp = 8,
  evDoubleClick = 16,
  evMouseMove = 32,
  evMouseHeld = 64,
  evMouseDrag = 128,
  evKeyDown = 256,
  evCommand = 512
};

struct InputEvent {
  uint16_t What = 0;  // 0: no event, or one a handler consumed
  // Mouse events.
  uint8_t Left = 0, Right = 0;
  int16_t X = 0, Y = 0;
  // evKeyDown: the character, or 256 + the scan code.
  uint16_t KeyCode = 0;
  // evCommand: the command and a pointer or a number (a view, or points in the low 16 bits).
  uint16_t Command = 0;
  void* Info = nullptr;
};

// Info as a number (points, a count): kept pointer-wide so a pointer is never cut to 32 bits.
inline void SetInfoNumber(InputEvent& event, int32_t n) {
  event.Info = reinterpret_cast<void*>(static_cast<intptr_t>(n));
}
inline int32_t InfoNumber(const InputEvent& event) {
  return static_cast<int32_t>(reinterpret_cast<intptr_t>(event.Info));
}

// The driver's graphics pointer: hot spot, then screen and cursor masks (row 0 first, leftmost
// pixel in the most significant bit). A pixel under it becomes (pixel AND screen) XOR cursor.
struct MouseCursorShape {
  int16_t HotX, HotY;
  uint16_t ScreenMask[16];
  uint16_t CursorMask[16];
};
// A pointer drawn as 16 rows of 16 characters: '.' leaves the screen, 'X' is black, 'o' white.
constexpr MouseCursorShape CursorFromRows(int hotX, int hotY, const char* const rows[16]) {
  MouseCursorShape s{};
  s.HotX = int16_t(hotX);
  s.HotY = int16_t(hotY);
  for (int r = 0; r < 16; ++r) {
    uint16_t screen = 0, cursor = 0;
    for (int c = 0; c < 16; ++c) {
      const uint16_t bit = uint16_t(0x8000 >> c);
      if (rows[r][c] == '.') screen |= bit;
      if (rows[r][c] == 'o') cursor |= bit;
    }
    s.ScreenMask[r] = screen;
    s.CursorMask[r] = cursor;
  }
  return s;
}
extern const MouseCursorShape ArrowCursor;

struct HideRect {
  int16_t X1, Y1, X2, Y2;
};

// Module state.
extern InputEvent PendingEvent;
extern bool MousePresent;
extern int16_t MouseHideCount;
extern HideRect HideRegion;
extern int16_t MouseLastX, MouseLastY;
extern uint16_t MouseButtons;
extern uint32_t LastPressTime;
extern const MouseCursorShape* CurrentCursor;
constexpr uint8_t DoubleClickTicks = 5;
extern bool SoundOn;
// The folder of the running program (its real path), ending with the separator, and its file
// name without extension (the whole name: zuzedorud, voreduvizo).
extern std::string ProgramDir;
extern std::string ProgramName;
// ProgramName as an 8-character key of score files: cut to 8, in capitals (AIRE, ZUZEDORU), as
// the files kept from the old machines spell it.
std::string ProgramKey();

// Mouse; every operation does nothing without a mouse.
void InitMouse();
void DoneMouse();
void HideMouse();
void ShowMouse();
void HideMouseIn(int x1, int y1, int x2, int y2);
void EndHideMouseIn();
void SetMousePos(int x, int y);
void SetMouseRange(int x1, int y1, int x2, int y2);
void SetMouseCursor(const MouseCursorShape* shape);  // nullptr: ArrowCursor
void SetMousePage(int page);
int16_t MinInt(int16_t a, int16_t b);
int16_t MaxInt(int16_t a, int16_t b);

// Keyboard.
bool KeyPressed();
uint16_t ReadKeyCode();  // waits (sleeping) for a key
void FlushKeyboard();

// Events.
void GetMouseEvent(InputEvent& event);
void GetKeyEvent(InputEvent& event);
void PutEvent(const InputEvent& event);
// The pending event, else one mouse poll, else one key poll, else evMouseHeld while a button is
// down (at most once a tick), else What 0. It never waits: a loop calling it sleeps in
// bios::IdleWait() when What is 0, as Application::GetEvent does.
void GetEvent(InputEvent& event);
// Waits, sleeping, until at least n clock ticks have passed.
void WaitTicks(uint16_t n);
// Ticks from start to now, across midnight (the counter restarts at 0 then).
uint32_t TicksSince(uint32_t start, uint32_t now);
// Sets ProgramDir and ProgramName from a program path (InitEvents uses the running program's).
void SetProgramPath(const std::string& path);

void InitEvents();
void DoneEvents();
