// The mouse driver. Coordinates are logical pixels of the graphics mode. Every host button
// change is queued; each GetState delivers at most one change, so no click is lost between
// two polls. The pointer is drawn by the backend when it presents, never into the framebuffer.
#pragma once

#include <cstdint>

namespace mousedrv {

int Reset();  // 0 when there is no mouse, else the number of buttons; pointer hidden
void Show();  // driver counter: shown when it reaches 0 (never above 0)
void Hide();
bool Visible();
// buttons: bit 0 left, bit 1 right.
void GetState(int& buttons, int& x, int& y);
void SetPos(int x, int y);
void SetRangeX(int min, int max);
void SetRangeY(int min, int max);
// hot spot, then 16 screen-mask rows and 16 cursor-mask rows (leftmost pixel in bit 15).
void SetCursor(int hotX, int hotY, const uint16_t masks[32]);
// Conditional hide: the pointer is hidden while inside the region, until the next Show.
void SetHideRegion(int x1, int y1, int x2, int y2);
void SetPage(int page);

// What the backend needs to draw the pointer and feed the queue.
struct Pointer {
  bool visible;
  int x, y, hotX, hotY, page;
  uint16_t masks[32];
};
Pointer CurrentPointer();
void HostMove(int x, int y);             // logical position, clamped to the range
void HostButton(int button, bool down);  // 0 left, 1 right
void SetPresent(bool present);           // headless tests: no mouse at all

}  // namespace mousedrv
