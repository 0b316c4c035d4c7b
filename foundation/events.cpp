/*
 * Turns the polled mouse state and the keyboard buffer into single InputEvent records.
 * GetMouseEvent finds what changed by comparing the driver's state with the last position and
 * buttons kept here, and GetEvent ranks the sources: the pending event, the mouse, the keyboard,
 * then a held button. Hiding is counted in MouseHideCount, which the plain and the region calls
 * share, so each hide needs its own show. InitEvents comes first: until it finds a mouse,
 * MousePresent is false and the mouse calls do nothing.
 */
#include "foundation/events.h"

#include <algorithm>

#include "platform/bios/clock.h"
#include "platform/bios/keyboard.h"
#include "platform/bios/mouse.h"
#include "platform/dos/dos.h"

namespace {

// The arrow: 'X' black outline, 'o' white inside.
constexpr const char* kArrow[16] = {
    "X...............", "XX..............", "XoX.............", "XooX............",
    "XoooX...........", "XooooX..........", "XoooooX.........", "XooooooX........",
    "XoooooooX.......", "XooooooooX......", "XoooooXXXXX.....", "XooXooX.........",
    "XoX.XooX........", "XX..XooX........", "X....XooX.......", "......XXX.......",
};

// Held buttons are reported at most once a tick: repeat buttons step at the clock's pace and
// a waiting loop still sleeps between two reports.
uint32_t lastHeldTick = 0;
// lastHeldTick means something only while this is true; a new mouse event clears it, so the next
// held report need not wait for a new tick.
bool heldReported = false;
// LastPressTime starts at 0, which just after midnight would look like a recent press.
bool firstPress = true;

}  // namespace

const MouseCursorShape ArrowCursor = CursorFromRows(0, 0, kArrow);

InputEvent PendingEvent;
bool MousePresent = false;
int16_t MouseHideCount = 0;
HideRect HideRegion{0, 0, 0, 0};
int16_t MouseLastX = 0, MouseLastY = 0;
uint16_t MouseButtons = 0;
uint32_t LastPressTime = 0;
const MouseCursorShape* CurrentCursor = nullptr;
bool SoundOn = false;
std::string ProgramDir;
std::string ProgramName;

std::string ProgramKey() {
  std::string key = ProgramName.substr(0, 8);
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return key;
}

int16_t MinInt(int16_t a, int16_t b) {
  return a < b ? a : b;
}
int16_t MaxInt(int16_t a, int16_t b) {
  return a > b ? a : b;
}

void InitMouse() {
  MouseLastX = MouseLastY = 0;
  MouseButtons = 0;
  LastPressTime = 0;
  CurrentCursor = nullptr;
  HideRegion = {0, 0, 0, 0};
  // The driver's pointer is hidden after a reset, so the count starts at 1 and the first ShowMouse
  // brings it to 0 and displays it.
  MouseHideCount = 1;
  heldReported = false;
  firstPress = true;
  MousePresent = mousedrv::Reset() != 0;
}

void DoneMouse() {
  if (!MousePresent) return;
  HideMouse();
  mousedrv::Reset();
}

// The driver is called only on the step from 0 to 1. In hide, hide, show, show the pointer goes at
// the first call and returns at the last.
void HideMouse() {
  if (!MousePresent) return;
  if (MouseHideCount == 0) mousedrv::Hide();
  ++MouseHideCount;
}

void ShowMouse() {
  // An unmatched show leaves the counter at 0 rather than making later hides ineffective.
  if (!MousePresent || MouseHideCount <= 0) return;
  if (--MouseHideCount == 0) mousedrv::Show();
}

void HideMouseIn(int x1, int y1, int x2, int y2) {
  if (!MousePresent) return;
  if (MouseHideCount > 0) {
    // Nested regions grow into one rectangle around both: (10,10,50,50) and then (40,0,90,20) give
    // (10,0,90,50).
    HideRegion = {MinInt(HideRegion.X1, int16_t(x1)), MinInt(HideRegion.Y1, int16_t(y1)),
                  MaxInt(HideRegion.X2, int16_t(x2)), MaxInt(HideRegion.Y2, int16_t(y2))};
  } else {
    HideRegion = {int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)};
  }
  mousedrv::SetHideRegion(HideRegion.X1, HideRegion.Y1, HideRegion.X2, HideRegion.Y2);
  ++MouseHideCount;
}

void EndHideMouseIn() {
  if (!MousePresent || MouseHideCount <= 0) return;
  if (--MouseHideCount == 0) {
    // The position is read without taking a queued button change from the driver.
    mousedrv::Pointer p = mousedrv::CurrentPointer();
    SetMousePos(p.x, p.y);
    mousedrv::Show();
  }
}

void SetMousePos(int x, int y) {
  if (MousePresent) mousedrv::SetPos(x, y);
}

void SetMouseRange(int x1, int y1, int x2, int y2) {
  if (!MousePresent) return;
  mousedrv::SetRangeX(x1, x2);
  mousedrv::SetRangeY(y1, y2);
}

void SetMouseCursor(const MouseCursorShape* shape) {
  if (!MousePresent) return;
  if (shape == nullptr) shape = &ArrowCursor;
  // Shapes are told apart by address, not content: one changed in place is not sent again, and a
  // shape must outlive its use because the pointer is kept.
  if (shape == CurrentCursor) return;
  uint16_t masks[32];
  std::copy(shape->ScreenMask, shape->ScreenMask + 16, masks);
  std::copy(shape->CursorMask, shape->CursorMask + 16, masks + 16);
  mousedrv::SetCursor(shape->HotX, shape->HotY, masks);
  CurrentCursor = shape;
}

void SetMousePage(int page) {
  if (MousePresent) mousedrv::SetPage(page);
}

bool KeyPressed() {
  return bios::KeyAvailable();
}

// The BIOS word has the character in its low byte and the scan code in its high byte. 'A' (0x1E41)
// gives 65; F1 (0x3B00) has no character and gives 256 + 59 = 315.
uint16_t ReadKeyCode() {
  uint16_t word = bios::ReadKey();
  uint8_t ch = uint8_t(word & 0xFF);
  return ch != 0 ? ch : uint16_t(256 + (word >> 8));
}

void FlushKeyboard() {
  // What the buffer holds, without polling: a poll would take keys not typed yet (a script's
  // next steps, the pupil's next line).
  bios::ClearKeys();
}

void GetMouseEvent(InputEvent& event) {
  event.What = 0;
  if (!MousePresent) return;
  int buttons = 0, x = 0, y = 0;
  mousedrv::GetState(buttons, x, y);
  event.Left = uint8_t(buttons & 1);
  event.Right = uint8_t((buttons >> 1) & 1);
  event.X = int16_t(x);
  event.Y = int16_t(y);
  if (event.X != MouseLastX || event.Y != MouseLastY) {
    MouseLastX = event.X;
    MouseLastY = event.Y;
    // MouseButtons still holds the state of the previous poll here: 1 is left, 2 is right.
    // Movement is a drag only with the left button alone down. A button change below replaces the
    // move, whose position stays in X and Y.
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
      // Larger minus smaller, so the unsigned result cannot wrap when the counter restarts.
      // Presses at ticks 100 and 104 are 4 apart and make a double click; at 100 and 105 they do
      // not.
      uint32_t gap = LastPressTime > previous ? LastPressTime - previous : previous - LastPressTime;
      // The very first press has no previous one to pair with.
      event.What = !firstPress && gap < DoubleClickTicks ? evDoubleClick : evLeftDown;
      firstPress = false;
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

// There is a single slot: a second event put before GetEvent runs replaces the first, and one with
// What 0 empties it.
void PutEvent(const InputEvent& event) {
  PendingEvent = event;
}

void GetEvent(InputEvent& event) {
  event.What = 0;
  if (PendingEvent.What != 0) {
    event = PendingEvent;
    PendingEvent.What = 0;
    return;
  }
  GetMouseEvent(event);
  if (event.What != 0) {
    heldReported = false;
    return;
  }
  GetKeyEvent(event);
  if (event.What != 0) return;
  if (MouseButtons != 0) {
    uint32_t now = bios::Ticks();
    if (!heldReported || now != lastHeldTick) {
      heldReported = true;
      lastHeldTick = now;
      // Left, Right, X and Y were filled by GetMouseEvent above, so the report carries the current
      // position.
      event.What = evMouseHeld;
    } else {
      bios::WakeAt(now + 1);  // the next report
    }
  }
}

uint32_t TicksSince(uint32_t start, uint32_t now) {
  // Right for spans under one day: from 10 ticks before midnight to tick 5 gives 15.
  if (now < start) now += bios::kTicksPerDay;
  return now - start;
}

// What is left is reckoned from the start on each round, so long or short sleeps do not add up.
// With 3 ticks left it sleeps 165 ms; n = 0 returns at once.
void WaitTicks(uint16_t n) {
  uint32_t start = bios::Ticks();
  for (;;) {
    uint32_t passed = TicksSince(start, bios::Ticks());
    if (passed >= n) return;
    // A tick is 54.9 ms; sleep about what is left, and check the clock again.
    bios::Sleep(int((n - passed) * 55));
  }
}

void SetProgramPath(const std::string& path) {
  size_t cut = path.find_last_of("/\\");
  std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
  ProgramDir = cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
  size_t dot = name.rfind('.');
  // Only the last extension goes, and a leading dot is part of the name: "/opt/aire.exe" gives
  // "/opt/" and "aire", while ".aire" stays whole.
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  ProgramName = name;
}

void InitEvents() {
  InitMouse();
  SoundOn = true;
  PendingEvent = InputEvent{};
  SetProgramPath(dos::FullPath(dos::ProgramPath()));
}

// Keys still in the buffer are dropped so that whatever runs next does not receive them.
void DoneEvents() {
  FlushKeyboard();
  DoneMouse();
}
