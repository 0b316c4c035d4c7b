// Three small views of the exercise windows of vuzarera, regtrois and setform: the exercise's
// PCX picture in a bevelled frame (tagged "Dessin"), up to 13 lines of statement under it,
// and setform's answer line that blinks on a timer command and posts its own command on Enter.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/command_ranges.h"
#include "ui/input_line.h"
#include "ui/view.h"

enum : uint16_t { cmCaretOn = 33, cmCaretOff = 34, cmBlinkTick = 35 };
static_assert(CommandsOf(CommandOwner::Widgets, {cmCaretOn, cmCaretOff, cmBlinkTick}));

class PictureView : public View {
 public:
  // fileName: a picture beside the program, without directory.
  PictureView(int x, int y, int width, int height, const std::string& fileName);
  // The first draw shrinks the view to the picture and puts the picture on a byte boundary
  // of the planar screen, the frame 2 pixels around it; later draws keep that place.
  // A missing or empty picture leaves an empty frame.
  void Draw() override;

  std::string Tag = "Dessin";
  std::string FileName;

 private:
  bool placed_ = false;
  bool hasPicture_ = false;
  int pictureX_ = 0, pictureWidth_ = 0;
};

class TextPanel : public View {
 public:
  // The panel's largest rectangle; the program sets Lines.
  TextPanel(int x, int y, int width, int height) : View(x, y, width, height) {}
  // Sizes itself to its text (below the "Dessin" sibling when there is one) and draws it;
  // nothing when all lines are empty.
  void Draw() override;

  std::array<std::string, 13>* Lines = nullptr;
  // setform lets the panel run to the owner's full width instead of half of it.
  bool FullWidth = false;
};

class BlinkingInputLine : public InputLine {
 public:
  BlinkingInputLine(int x, int y, int width, int height, uint16_t command);

  void HandleEvent(InputEvent& event) override;
  void Draw() override;  // a white field without bevel
  // Selected, it names its next blink to the idle wait, so that the idle hook's tick comes;
  // each tick handled names the next one.
  void Select() override;

  uint16_t Command;
  uint32_t LastBlink = 0;
};
