#include "foundation/events.h"

#include <algorithm>

#include "platform/bios/clock.h"
#include "platform/bios/keyboard.h"
#include "platform/bios/mouse.h"
#include "platform/dos/dos.h"

namespace {

// X black outline, . white inside, blank transparent.
constexpr const char* kArrowRows[16] = {
    "X          ", "XX         ", "X.X        ", "X..X       ", "X...X      ", "X....X     ",
    "X.....X    ", "X......X   ", "X.......X  ", "X........X ", "X.....XXXXX", "X..X..X    ",
    "X.X X..X   ", "XX  X..X   ", "     X..X  ", "      XX   ",
};

constexpr MouseCursorShape MakeArrow() {
  MouseCursorShape s{};
  s.HotX = 0;
  s.HotY = 0;
  for (int r = 0; r < 16; ++r) {
    uint16_t screen = 0xFFFF, cursor = 0;
    for (int c = 0; c < 16 && kArrowRows[r][c] != '\0'; ++c) {
      uint16_t bit = uint16_t(0x8000u >> c);
      if (kArrowRows[r][c] == 'X') {
        screen &= uint16_t(~bit);
      } else if (kArrowRows[r][c] == '.') {
        screen &= uint16_t(~bit);
        cursor |= bit;
      }
    }
    s.ScreenMask[r] = screen;
    s.CursorMask[r] = cursor;
  }
  return s;
}

// The first left press after start has no previous press to pair with.
bool hadPress = false;
// evMouseHeld is paced to one per tick, so repeating buttons run at the clock's pace.
bool heldSent = false;
uint32_t heldTick = 0;

}  // namespace

const MouseCursorShape ArrowCursor = MakeArrow();

InputEvent PendingEvent;
bool MousePresent = false;
int16_t MouseHideCount = 0;
HideRect HideRegion{};
int16_t MouseLastX = 0, MouseLastY = 0;
uint16_t MouseButtons = 0;
uint32_t LastPressTime = 0;
const MouseCursorShape* CurrentCursor = nullptr;
bool SoundOn = false;
std::string ProgramDir;
std::string ProgramName;

int16_t MinInt(int16_t a, int16_t b) { return a < b ? a : b; }
int16_t MaxInt(int16_t a, int16_t b) { return a > b ? a : b; }

void InitMouse() {
  MouseLastX = MouseLastY = 0;
  MouseButtons = 0;
  LastPressTime = 0;
  CurrentCursor = nullptr;
  HideRegion = {};
  hadPress = false;
  heldSent = false;
  MouseHideCount = 1;
  MousePresent = mousedrv::Reset() != 0;
}

void DoneMouse() {
  if (!MousePresent) return;
  HideMouse();
  mousedrv::Reset();
}

void HideMouse() {
  if (!MousePresent) return;
  if (MouseHideCount == 0) mousedrv::Hide();
  ++MouseHideCount;
}

void ShowMouse() {
  if (!MousePresent) return;
  // An unmatched show leaves the counter at 0 instead of hiding the pointer for good later.
  if (MouseHideCount <= 0) {
    MouseHideCount = 0;
    return;
  }
  --MouseHideCount;
  if (MouseHideCount == 0) mousedrv::Show();
}

void HideMouseIn(int x1, int y1, int x2, int y2) {
  if (!MousePresent) return;
  if (MouseHideCount > 0) {
    HideRegion.X1 = MinInt(HideRegion.X1, int16_t(x1));
    HideRegion.Y1 = MinInt(HideRegion.Y1, int16_t(y1));
    HideRegion.X2 = MaxInt(HideRegion.X2, int16_t(x2));
    HideRegion.Y2 = MaxInt(HideRegion.Y2, int16_t(y2));
  } else {
    HideRegion = {int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)};
  }
  mousedrv::SetHideRegion(HideRegion.X1, HideRegion.Y1, HideRegion.X2, HideRegion.Y2);
  ++MouseHideCount;
}

void EndHideMouseIn() {
  if (!MousePresent) return;
  if (MouseHideCount <= 0) {
    MouseHideCount = 0;
    return;
  }
  --MouseHideCount;
  if (MouseHideCount == 0) {
    // Read the position without taking a queued button change, so no click is lost here.
    mousedrv::Pointer p = mousedrv::CurrentPointer();
    mousedrv::SetPos(p.x, p.y);
    mousedrv::Show();
  }
}

void SetMousePos(int x, int y) {
  if (!MousePresent) return;
  mousedrv::SetPos(x, y);
}

void SetMouseRange(int x1, int y1, int x2, int y2) {
  if (!MousePresent) return;
  mousedrv::SetRangeX(x1, x2);
  mousedrv::SetRangeY(y1, y2);
}

void SetMouseCursor(const MouseCursorShape* shape) {
  if (!MousePresent) return;
  if (shape == nullptr) shape = &ArrowCursor;
  if (shape == CurrentCursor) return;
  uint16_t masks[32];
  std::copy(shape->ScreenMask, shape->ScreenMask + 16, masks);
  std::copy(shape->CursorMask, shape->CursorMask + 16, masks + 16);
  mousedrv::SetCursor(shape->HotX, shape->HotY, masks);
  CurrentCursor = shape;
}

void SetMousePage(int page) {
  if (!MousePresent) return;
  mousedrv::SetPage(page);
}

bool KeyPressed() { return bios::KeyAvailable(); }

uint16_t ReadKeyCode() {
  uint16_t word = bios::ReadKey();
  uint8_t ch = uint8_t(word & 0xFF);
  return ch != 0 ? ch : uint16_t(256 + (word >> 8));
}

void FlushKeyboard() {
  while (KeyPressed()) ReadKeyCode();
}

void GetMouseEvent(InputEvent& event) {
  event.What = 0;
  if (!MousePresent) return;
  int buttons, x, y;
  mousedrv::GetState(buttons, x, y);
  event.Left = uint8_t(buttons & 1);
  event.Right = uint8_t((buttons >> 1) & 1);
  event.X = int16_t(x);
  event.Y = int16_t(y);
  if (event.X != MouseLastX || event.Y != MouseLastY) {
    MouseLastX = event.X;
    MouseLastY = event.Y;
    event.What = MouseButtons == 1 ? evMouseDrag : evMouseMove;
  }
  if ((MouseButtons & 1) != event.Left) {
    if (MouseButtons & 1) {
      MouseButtons &= uint16_t(~1u);
      event.What = evLeftUp;
    } else {
      uint32_t previous = LastPressTime;
      LastPressTime = bios::Ticks();
      MouseButtons |= 1;
      uint32_t gap = LastPressTime > previous ? LastPressTime - previous : previous - LastPressTime;
      event.What = hadPress && gap < DoubleClickTicks ? evDoubleClick : evLeftDown;
      hadPress = true;
    }
  }
  if (((MouseButtons >> 1) & 1) != event.Right) {
    if (MouseButtons & 2) {
      MouseButtons &= uint16_t(~2u);
      event.What = evRightUp;
    } else {
      MouseButtons |= 2;
      event.What = evRightDown;
    }
  }
}

void GetKeyEvent(InputEvent& event) {
  event.What = 0;
  if (KeyPressed()) {
    event.What = evKeyDown;
    event.KeyCode = ReadKeyCode();
  }
}

void PutEvent(const InputEvent& event) { PendingEvent = event; }

void GetEvent(InputEvent& event) {
  event.What = 0;
  if (PendingEvent.What != 0) {
    event = PendingEvent;
    PendingEvent.What = 0;
    return;
  }
  GetMouseEvent(event);
  if (event.What != 0) {
    heldSent = false;
    return;
  }
  GetKeyEvent(event);
  if (event.What != 0) return;
  if (MouseButtons != 0) {
    uint32_t now = bios::Ticks();
    if (!heldSent || now != heldTick) {
      heldSent = true;
      heldTick = now;
      event.What = evMouseHeld;
    }
  } else {
    heldSent = false;
  }
}

void WaitTicks(uint16_t n) {
  uint32_t start = bios::Ticks();
  for (;;) {
    uint32_t now = bios::Ticks();
    if (now < start) now += bios::kTicksPerDay;
    uint32_t passed = now - start;
    if (passed >= n) return;
    // A tick is 10000/182 ms; sleep about what is left, at least 1 ms.
    uint32_t leftMs = uint32_t((n - passed) * 10000ull / 182);
    bios::Sleep(int(std::max<uint32_t>(1, std::min<uint32_t>(leftMs, 1000))));
  }
}

void InitEvents() {
  InitMouse();
  SoundOn = true;
  std::string path = dos::ProgramPath();
  size_t slash = path.find_last_of('/');
  ProgramDir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = name.find_last_of('.');
  ProgramName = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

void DoneEvents() {
  FlushKeyboard();
  DoneMouse();
}
