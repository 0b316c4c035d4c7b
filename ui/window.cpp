/*
 * Draws framed windows over a saved copy of the screen, and lets them be closed or dragged. Draw
 * takes the copy before it paints; the destructor and Drag put it back. Closing takes two steps: a
 * key or right press posts a command, and that command, on arrival, sets the EndState that stops
 * the modal loop. Drag runs a DragFrame as a nested modal view, which follows the pointer with an
 * XOR rectangle and returns its place in a record.
 */
#include "ui/window.h"

#include <cstring>
#include <new>

#include "platform/graph/graph.h"
#include "ui/cursors.h"
#include "ui/draw.h"
#include "ui/key_codes.h"

namespace {
constexpr int kTitleBarHeight = 18;
}  // namespace

Window::Window(int x, int y, int w, int h, const std::string& title)
    : View(x, y, w, h),
      Title(title.substr(0, 60)),
      BodyColour(ShadeTable[14]),
      TitleColour(ShadeTable[0]) {}

Window::~Window() {
  // Children first: some paint as they go (a digit cell leaves its digits), and the restored
  // background must be the last thing drawn.
  while (First) delete First;
  RestoreScreen();
}

void Window::SaveScreen() {
  // A copy still held is the true background: drawing again over ourselves must not replace it.
  if (!SavedScreen.empty() || Width <= 0 || Height <= 0) return;
  // Hides the pointer, which would otherwise end up in the copy, and makes (0, 0) the window's
  // corner.
  BeginPaint();
  try {
    SavedScreen.resize(ImageSize(0, 0, Width - 1, Height - 1));
    GetImage(0, 0, Width - 1, Height - 1, SavedScreen.data());
  } catch (const std::bad_alloc&) {
    SavedScreen.clear();  // no copy: the window draws anyway and leaves its area as drawn
  }
  EndPaint();
}

void Window::RestoreScreen() {
  if (SavedScreen.empty()) return;
  BeginPaint();
  PutImage(0, 0, SavedScreen.data(), CopyPut);
  EndPaint();
  // An empty vector means that no copy is held, so the next Draw captures the screen afresh, at a
  // new place if the window has moved.
  SavedScreen.clear();
  SavedScreen.shrink_to_fit();
}

void Window::Draw() {
  // Must come before the fill, or the copy would hold the window instead of what lies under it.
  SaveScreen();
  BeginPaint();
  SetFillStyle(SolidFill, BodyColour);
  Bar(0, 0, Width - 1, Height - 1);
  DrawFrame();
  EndPaint();
}

void Window::DrawFrame() {
  DrawBevel(0, 0, Width, kTitleBarHeight, ShadeTable[0], ShadeTable[15], ShadeTable[1],
            ShadeTable[0]);
  SetColor(ShadeTable[0]);
  Rectangle(0, 0, Width - 1, Height - 1);
  SetColor(TitleColour);
  // A title 100 pixels wide in a window of 300 starts at x 100.
  OutTextXY((Width - TextWidth(Title)) / 2, 5, Title);
}

void Window::HandleEvent(InputEvent& event) {
  // Children come first: one that uses Enter or Esc itself sets What to 0, and the window then
  // stays open.
  View::HandleEvent(event);
  switch (event.What) {
    case evCommand:
      if (event.Command == cmOK)
        EndState = 1;
      else if (event.Command == cmCancel)
        EndState = 2;
      break;
    case evKeyDown:
      if (event.KeyCode == kb::Esc)
        PostCommand(cmCancel, this);
      else if (event.KeyCode == kb::Enter)
        PostCommand(cmOK, this);
      break;
    case evLeftDown: {
      int ox, oy;
      ScreenOrigin(ox, oy);
      if (event.X >= ox && event.X <= ox + Width - 1 && event.Y >= oy &&
          event.Y <= oy + kTitleBarHeight - 1) {
        Drag();
        event.What = 0;
      }
      break;
    }
    case evRightDown:
      PostCommand(cmCancel, this);
      break;
  }
}

void Window::Drag() {
  int ox, oy;
  ScreenOrigin(ox, oy);
  // In mode 1 the pointer gives the frame's top left, so it is moved to the window's corner first;
  // otherwise the frame would jump at the first movement.
  SetMousePos(ox, oy);
  int16_t record[4] = {int16_t(ox), int16_t(oy), Width, Height};
  uint8_t result = ExecView(new DragFrame(ox, oy, Width, Height, 1), record);
  // ExecView has destroyed the frame by now, which erased its rectangle. The background must go
  // back while X and Y still hold the old place.
  RestoreScreen();
  if (result == 1) {
    // The record is in screen coordinates; X and Y are relative to the owner.
    X = int16_t(record[0] - (ox - X));
    // The bracket is the owner's screen position: with the owner at 40, a frame dropped at 90
    // gives Y 50.
    Y = int16_t(record[1] - (oy - Y));
  }
  // For a visible window this clears the bit, so Show draws it again and saves the screen at its
  // new place. A cancelled drag needs this too, since the window has been taken off the screen.
  State ^= sfVisible;
  Show();
}

DragFrame::DragFrame(int x, int y, int w, int h, uint8_t mode)
    : View(0, 0, GetMaxX() + 1, GetMaxY() + 1),
      FrameX(int16_t(x)),
      FrameY(int16_t(y)),
      FrameWidth(int16_t(w)),
      FrameHeight(int16_t(h)),
      Mode(mode) {
  Cursor = &GrabCursor;
}

// Erases only if the rectangle is on the screen, that is, after an odd number of Show calls:
// Execute makes one, and each Track makes two.
DragFrame::~DragFrame() {
  Show();
}

// Drawing the same outline twice in XOR gives back the pixels beneath it, so no copy of the screen
// is needed. Unlike View::Show this does not set sfVisible, so the hover code in View::HandleEvent
// skips the frame and its cursor comes from Execute.
void DragFrame::Show() {
  BeginPaint();
  SetWriteMode(XORPut);
  SetColor(ShadeTable[15]);
  SetLineStyle(SolidLn, 0, NormWidth);
  Rectangle(FrameX, FrameY, FrameX + FrameWidth - 1, FrameY + FrameHeight - 1);
  SetWriteMode(CopyPut);
  EndPaint();
}

void DragFrame::GetData(void* record) {
  int16_t values[4] = {FrameX, FrameY, FrameWidth, FrameHeight};
  std::memcpy(record, values, sizeof values);
}

void DragFrame::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  switch (event.What) {
    case evLeftUp:
      // Releasing the button outside the view cancels the drag.
      EndState = Contains(event.X, event.Y) ? 1 : 2;
      event.What = 0;
      break;
    case evMouseDrag:
      if (Contains(event.X, event.Y)) {
        int fx, fy;
        ScreenOrigin(fx, fy);
        Track(event.X - fx, event.Y - fy);
        event.What = 0;
      }
      break;
    case evKeyDown:
      if (event.KeyCode == kb::Esc) {
        EndState = 2;
        event.What = 0;
      }
      break;
  }
}

void DragFrame::Track(int px, int py) {
  // Erases the rectangle at its old place. This has to happen before the fields change, or the old
  // outline would stay on the screen.
  Show();
  if (Mode == 1) {
    FrameX = int16_t(px < 0 ? 0 : px);
    FrameY = int16_t(py < 0 ? 0 : py);
    // With Width 640 and a frame 200 wide, a pointer at 500 gives FrameX 440.
    if (FrameX + FrameWidth > Width) FrameX = int16_t(Width - FrameWidth);
    if (FrameY + FrameHeight > Height) FrameY = int16_t(Height - FrameHeight);
  } else {
    // Here the pointer sets the far corner: px 300 with FrameX 100 gives a width of 200, and a
    // pointer left of FrameX gives 0.
    FrameWidth = int16_t(px - FrameX < 0 ? 0 : px - FrameX);
    FrameHeight = int16_t(py - FrameY < 0 ? 0 : py - FrameY);
    if (FrameX + FrameWidth > Width) FrameWidth = int16_t(Width - FrameX);
    if (FrameY + FrameHeight > Height) FrameHeight = int16_t(Height - FrameY);
  }
  Show();
}
