// Dialog pieces of portes and ortolin: a fixed 400 x 300 picture box with a three-line speech
// bubble, a scrolling text panel with up, OK and down buttons, and a message box whose text is
// written outlined in a colour of its own over a dotted body that lets the screen show through.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/collections.h"
#include "ui/dialogs.h"
#include "ui/view.h"

class ThreeLineBubble : public View {
 public:
  ThreeLineBubble(int x, int y, int width, int height, const std::array<std::string, 3>* lines);
  void Draw() override;

  const std::array<std::string, 3>* Lines;  // the program's
};

class FixedPictureBubbleBox : public ThreeLineBubble {
 public:
  // pictureFile: a collection beside the program; its image 1 fills the box.
  FixedPictureBubbleBox(int x, int y, const std::array<std::string, 3>* lines,
                        const std::string& pictureFile);
  void HandleEvent(InputEvent& event) override;  // cmOK ends it with EndState 1
  // Image 1, white transparent; the box has no background of its own.
  void Draw() override;

  std::string PictureFile;
};

class ScrollingTextPanel : public View {
 public:
  // Lines belong to the program; font is a graphics font number, drawn at size 2.
  ScrollingTextPanel(int x, int y, int width, int height, const StringList* lines, int font);
  // cmOK ends it (EndState 1); the arrows page by 14 lines.
  void HandleEvent(InputEvent& event) override;
  void Show() override;
  void Draw() override;  // sizes the panel to the lines shown, at most 14

  const StringList* Lines;
  int16_t Font;
  int16_t TopLine = 1;
  int16_t Shown = 0;
  int16_t LineHeight = 0;

 private:
  int Count() const { return Lines ? Lines->Count() : 0; }
};

class ColorInfoBox : public InfoBox {
 public:
  ColorInfoBox(const std::string& text, uint8_t colour);
  void Show() override;
  void Draw() override;
  void DrawFrame() override;
};

// Runs a ColorInfoBox on the text and colour until it is closed.
void MessageBoxColor(const std::string& text, uint8_t colour);
