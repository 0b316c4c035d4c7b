/*
 * Keeps the state of one mouse between the host and the program. HostMove and HostButton record
 * what the host reports, GetState polls the host and hands out the oldest queued button change or
 * else the live state, and CurrentPointer copies out what is needed for drawing. All of them share
 * the one State s, whose position is clamped to the range whenever it or the range is set. While
 * no mouse is present, the program's calls change nothing and GetState gives zeros.
 */
#include "platform/bios/mouse.h"

#include <algorithm>
#include <deque>

#include "platform/backend/backend.h"

namespace mousedrv {

namespace {

// Our own default pointer: an arrow pointing up-left, white inside a black outline.
constexpr const char* kArrowPicture[16] = {
    "X           ", "XX          ", "XoX         ", "XooX        ", "XoooX       ", "XooooX      ",
    "XoooooX     ", "XooooooX    ", "XoooooooX   ", "XooooooooX  ", "XoooooXXXXX ", "XooXooX     ",
    "XoX XooX    ", "XX  XooX    ", "X    XooX   ", "      XXX   ",
};

// A cleared screen bit blacks out the background and a set cursor bit then turns the pixel white;
// blanks leave both masks neutral. Row 2, "XoX", gives screen 1FFFh and cursor 4000h.
void MakeArrow(uint16_t masks[32]) {
  for (int r = 0; r < 16; ++r) {
    uint16_t screen = 0xFFFF, cursor = 0;
    for (int c = 0; c < 12; ++c) {
      char p = kArrowPicture[r][c];
      uint16_t bit = uint16_t(0x8000 >> c);
      if (p == 'X' || p == 'o') screen &= uint16_t(~bit);
      if (p == 'o') cursor |= bit;
    }
    masks[r] = screen, masks[16 + r] = cursor;
  }
}

// Holds the position at the moment of the change, so a click is reported where it happened even if
// the pointer has moved on.
struct Change {
  int buttons, x, y;
};

struct State {
  bool present = true;
  int counter = -1;  // the driver's: shown at 0
  int x = 320, y = 240;
  int minX = 0, maxX = 639, minY = 0, maxY = 479;
  int hostButtons = 0;      // as the host has them now
  int reportedButtons = 0;  // as the last GetState gave them
  std::deque<Change> queue;
  bool region = false;
  int rx1 = 0, ry1 = 0, rx2 = 0, ry2 = 0;
  int hotX = 0, hotY = 0, page = 0;
  uint16_t masks[32];
  State() { MakeArrow(masks); }
};

State s;
constexpr size_t kQueueMax = 64;

void Clamp() {
  // std::clamp needs its low end not above its high end; the max guarantees that.
  s.x = std::clamp(s.x, s.minX, std::max(s.minX, s.maxX));
  s.y = std::clamp(s.y, s.minY, std::max(s.minY, s.maxY));
}

}  // namespace

int Reset() {
  if (!s.present) return 0;
  s.counter = -1;
  s.region = false;
  s.queue.clear();
  // A button held during the reset stays held; only the changes waiting in the queue are
  // forgotten.
  s.reportedButtons = s.hostButtons;
  s.minX = 0, s.maxX = 639, s.minY = 0, s.maxY = 479;
  s.x = 320, s.y = 240;
  s.hotX = s.hotY = 0;
  s.page = 0;
  MakeArrow(s.masks);
  return 2;
}

void Show() {
  if (!s.present) return;
  // Hides add up but shows do not: after two Hides from 0 it takes two Shows to bring the pointer
  // back, and a Show at 0 is not saved up.
  if (s.counter < 0) ++s.counter;
  if (s.counter == 0) s.region = false;
}

void Hide() {
  if (s.present) --s.counter;
}

bool Visible() {
  if (!s.present || s.counter < 0) return false;
  return !(s.region && s.x >= s.rx1 && s.x <= s.rx2 && s.y >= s.ry1 && s.y <= s.ry2);
}

void GetState(int& buttons, int& x, int& y) {
  if (!s.present) {
    buttons = x = y = 0;
    return;
  }
  // Polling first lets fresh host events reach the queue. A press and release between two calls
  // then come out as 1 and 0 on this call and the next, and the live state follows once the queue
  // is empty.
  platform::PollHost(0);
  if (!s.queue.empty()) {
    Change c = s.queue.front();
    s.queue.pop_front();
    s.reportedButtons = c.buttons;
    buttons = c.buttons, x = c.x, y = c.y;
    return;
  }
  s.reportedButtons = s.hostButtons;
  buttons = s.hostButtons, x = s.x, y = s.y;
}

void SetPos(int x, int y) {
  if (!s.present) return;
  s.x = x, s.y = y;
  Clamp();
}

void SetRangeX(int min, int max) {
  if (!s.present) return;
  s.minX = std::min(min, max), s.maxX = std::max(min, max);
  Clamp();
}

void SetRangeY(int min, int max) {
  if (!s.present) return;
  s.minY = std::min(min, max), s.maxY = std::max(min, max);
  Clamp();
}

void SetCursor(int hotX, int hotY, const uint16_t masks[32]) {
  if (!s.present) return;
  s.hotX = hotX, s.hotY = hotY;
  std::copy(masks, masks + 32, s.masks);
}

void SetHideRegion(int x1, int y1, int x2, int y2) {
  if (!s.present) return;
  s.region = true;
  s.rx1 = std::min(x1, x2), s.rx2 = std::max(x1, x2);
  s.ry1 = std::min(y1, y2), s.ry2 = std::max(y1, y2);
}

void SetPage(int page) {
  if (s.present) s.page = page;
}

Pointer CurrentPointer() {
  Pointer p{Visible(), s.x, s.y, s.hotX, s.hotY, s.page, {}};
  std::copy(s.masks, s.masks + 32, p.masks);
  return p;
}

// Moves are not queued; only the latest position is kept.
void HostMove(int x, int y) {
  s.x = x, s.y = y;
  Clamp();
}

void HostButton(int button, bool down) {
  if (button < 0 || button > 1) return;
  int bit = 1 << button;
  int now = down ? (s.hostButtons | bit) : (s.hostButtons & ~bit);
  // A repeated report of the same state is no change and must not fill the queue.
  if (now == s.hostButtons) return;
  s.hostButtons = now;
  // When the queue is full the change is dropped, but hostButtons is already updated, so the state
  // is right again once the queue has drained.
  if (s.queue.size() < kQueueMax) s.queue.push_back({now, s.x, s.y});
}

void SetPresent(bool present) {
  s.present = present;
  if (!present) s.queue.clear();
}

}  // namespace mousedrv
