// The framed, draggable window on which every dialog is built. It saves the screen under it
// when drawn and puts it back exactly when destroyed (after its children) or dragged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/view.h"

class Window : public View {
 public:
  // Title cut to 60 characters; BodyColour ShadeTable[14], TitleColour ShadeTable[0].
  Window(int x, int y, int w, int h, const std::string& title);
  // Destroys the children, then restores the saved screen: what a child paints when it goes
  // stays under the restored background.
  ~Window() override;

  // Enter posts cmOK, Esc posts cmCancel, a right press posts cmCancel (events left in place);
  // cmOK ends with EndState 1, cmCancel with 2; a left press in the title bar (18 rows) drags.
  void HandleEvent(InputEvent& event) override;
  // Captures the screen under the window, fills the body and calls DrawFrame. Derived windows
  // call Window::Draw first, then write their own content between BeginPaint and EndPaint.
  void Draw() override;
  // Title bar bevel, outline and the centred title; leaves the colour at TitleColour.
  virtual void DrawFrame();

  // Puts the saved screen back and drops it; nothing when none is held.
  void RestoreScreen();
  bool HasSavedScreen() const { return !SavedScreen.empty(); }

  std::string Title;
  std::vector<uint8_t> SavedScreen;  // image block of the screen under the window, or empty
  uint8_t BodyColour;
  uint8_t TitleColour;

 private:
  void SaveScreen();
  void Drag();
};

// A view over the whole screen that tracks a rectangle drawn in XOR while the left button is
// held; mode 1 moves it (the pointer gives the top left), mode 0 resizes it. Its data record is
// four int16_t: x, y, width, height. The rectangle never leaves the screen.
class DragFrame : public View {
 public:
  DragFrame(int x, int y, int w, int h, uint8_t mode);
  ~DragFrame() override;  // erases the rectangle

  void HandleEvent(InputEvent& event) override;
  void Show() override;  // toggles the XOR rectangle
  void GetData(void* record) override;
  uint16_t DataSize() override { return 8; }

  int16_t FrameX, FrameY, FrameWidth, FrameHeight;
  uint8_t Mode;

 private:
  void Track(int px, int py);
};
