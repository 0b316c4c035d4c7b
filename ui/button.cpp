/*
 * Turns clicks and hotkeys into posted commands and keeps the pressed look in step with them.
 * HandleEvent changes state through Press and Release, which set Pressed and repaint through Show,
 * and it zeroes What on events it has used up. Commands are posted, not carried out here, so a
 * button can meet its own command again later as evCommand.
 */
#include "ui/button.h"

#include "platform/graph/graph.h"
#include "ui/cursors.h"
#include "ui/draw.h"
#include "ui/edition.h"

Button::Button(int x, int y, int w, int h, uint16_t command, uint16_t hotkey, uint16_t style)
    : View(x, y, w, h), Style(style), Command(command), Hotkey(hotkey) {}

void Button::Press() {
  Pressed = true;
  Show();
}

void Button::Release() {
  Pressed = false;
  Show();
}

void Button::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  if (!Owner || !Owner->InFocusChain()) return;
  const bool second = Edition() == 2;
  // Edition 2 presses and releases through the button's own operations, not the virtual ones.
  auto press = [&] { second ? Button::Press() : Press(); };
  auto release = [&] { second ? Button::Release() : Release(); };
  const bool toggle = Style & bsToggle;
  switch (event.What) {
    case evCommand:
      // What is left alone, so the command still travels on to its receiver.
      if (second && event.Command == Command) FlushKeyboard();
      break;
    case evLeftDown:
      if (!Contains(event.X, event.Y)) break;
      // A toggle flips and posts on the way down; its evLeftUp changes nothing. A push button only
      // goes down here and posts on release.
      if (toggle) {
        PostCommand(Command, this);
        if (Pressed)
          release();
        else
          press();
      } else if (!Pressed) {
        press();
      }
      event.What = 0;
      break;
    case evMouseHeld:
      if ((Style & bsRepeat) && Pressed) {
        if (Contains(event.X, event.Y)) PostCommand(Command, this);
        event.What = 0;
      }
      break;
    case evLeftUp:
      if (toggle) {
        if (Contains(event.X, event.Y)) event.What = 0;
      } else if (Pressed) {
        // Outside edition 2 a repeating button posts here too, so a click too short for
        // evMouseHeld still gives one command. Letting go outside the button posts nothing.
        if (Contains(event.X, event.Y) && !(second && (Style & bsRepeat)))
          PostCommand(Command, this);
        release();
        event.What = 0;
      }
      break;
    case evKeyDown: {
      uint16_t key = event.KeyCode;
      if ((Style & bsUpperHotkey) && key >= 'a' && key <= 'z') key = uint16_t(key - 'a' + 'A');
      if (Hotkey == 0 || key != Hotkey) break;
      if (toggle && Pressed)
        release();
      else
        press();
      PostCommand(Command, this);
      // The pressed look stays on screen meanwhile: the wait sleeps and presents.
      if (Style & bsLongPress) WaitTicks(2);
      // With bsLongPress the two waits add up to 4 ticks, otherwise 2.
      WaitTicks(2);
      if (!toggle) release();
      event.What = 0;
      break;
    }
  }
}

// The caption is cut in both places because the base class needs the width before Caption exists.
// Eight characters give 8 * 8 + 10 = 74 pixels.
TextButton::TextButton(int x, int y, uint16_t command, const std::string& caption, uint16_t hotkey)
    : Button(x, y, 8 * int(caption.substr(0, 40).size()) + 10, 18, command, hotkey,
             bsUpperHotkey | bsLongPress),
      Caption(caption.substr(0, 40)),
      FaceColour(ShadeTable[14]),
      TextColour(ShadeTable[0]) {
  // With sfVisible clear, the first Show paints the face and caption.
  State = 0;
  Cursor = &HandCursor;
}

void TextButton::Show() {
  BeginPaint();
  if (!(State & sfVisible)) {
    SetFillStyle(SolidFill, FaceColour);
    Bar(0, 0, Width - 1, Height - 1);
    SetColor(TextColour);
    OutTextXY(5, 5, Caption);
    State |= sfVisible;
  }
  if (Pressed)
    DrawBevel(0, 0, Width, Height, ShadeTable[1], ShadeTable[0], ShadeTable[14], ShadeTable[15]);
  else
    DrawBevel(0, 0, Width, Height, ShadeTable[15], ShadeTable[14], ShadeTable[1], ShadeTable[0]);
  EndPaint();
}
