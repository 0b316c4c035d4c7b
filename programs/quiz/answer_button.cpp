/*
 * Turns a click or a digit key into a posted answer command, and shows the button plain or
 * highlighted. Pointer moves call Select and Unselect, which keep Highlighted and repaint the face
 * when the view is visible; a left press then arms Pressed, and a release inside posts Command.
 * The first Draw captures the screen beneath before painting the face, and the destructor puts
 * that image back.
 */
#include "programs/quiz/answer_button.h"

#include "foundation/events.h"
#include "foundation/speaker.h"
#include "platform/graph/graph.h"
#include "ui/cursors.h"
#include "ui/draw.h"

const uint16_t AnswerCommands[4] = {2001, 2002, 2003, 2004};

// The height follows the text: 12 pixels a line plus 8, so three lines make a button 44 pixels
// high.
AnswerButton::AnswerButton(int x, int y, int w, const TextBlock& block, uint16_t command)
    : View(x, y, w, 12 * int(block.Lines.size()) + 8), Block(block), Command(command) {
  State |= sfClickSelect;
  Cursor = &HandCursor;
}

AnswerButton::~AnswerButton() {
  if (!Saved || !Saved->OK()) return;
  int ox = 0, oy = 0;
  ScreenOrigin(ox, oy);
  HideMouse();
  // ox and oy are screen coordinates, so the viewport must cover the whole screen before the image
  // is put back.
  SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
  Saved->Draw(ox, oy, CopyPut);
  ShowMouse();
}

void AnswerButton::Draw() {
  // The screen under it is taken once: a second drawing would save the button itself.
  if (!Saved) {
    BeginPaint();
    Saved = std::make_unique<SpriteImage>();
    Saved->InitCapture(0, 0, Width, Height);
    EndPaint();
  }
  DrawFace();
}

void AnswerButton::DrawFace() {
  BeginPaint();
  SetFillStyle(SolidFill, Highlighted ? ShadeTable[9] : ShadeTable[13]);
  Bar(0, 0, Width - 1, Height - 1);
  SetColor(ShadeTable[15]);
  Rectangle(0, 0, Width - 1, Height - 1);
  Rectangle(1, 1, Width - 2, Height - 2);
  SetColor(ShadeTable[0]);
  Line(0, Height - 1, Width - 1, Height - 1);
  Line(Width - 1, 0, Width - 1, Height - 1);
  SetColor(ShadeTable[3]);
  Line(1, Height - 2, Width - 2, Height - 2);
  Line(Width - 2, 1, Width - 2, Height - 2);
  SetColor(Highlighted ? ShadeTable[8] : ShadeTable[6]);
  for (size_t i = 0; i < Block.Lines.size(); ++i) OutTextXY(10, 6 + 12 * int(i), Block.Lines[i]);
  EndPaint();
}

void AnswerButton::Select() {
  View::Select();
  Highlighted = true;
  if (State & sfVisible) DrawFace();
}

void AnswerButton::Unselect() {
  View::Unselect();
  Highlighted = false;
  Pressed = false;
  if (State & sfVisible) DrawFace();
}

bool AnswerButton::Inside(int x, int y) const {
  int ox = 0, oy = 0;
  ScreenOrigin(ox, oy);
  // The border itself does not count: with ox = 10 and Width = 100, x must be 11 to 108.
  return x > ox && y > oy && x < ox + Width - 1 && y < oy + Height - 1;
}

void AnswerButton::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  switch (event.What) {
    case evKeyDown: {
      const uint16_t key = event.KeyCode;
      if (key >= '1' && key <= '4') {
        // The event is left untouched here, so that the button owning the digit can still receive
        // it.
        if (AnswerCommands[key - '1'] != Command) return;  // another answer's digit
        // The pupil sees which answer the key chose before the verdict.
        Select();
        DelayMs(1000);
        Unselect();
        PostCommand(Command, this);
      }
      // Every other key is taken: the menu's and the shell's keys do not act during a question.
      event.What = 0;
      break;
    }
    case evMouseMove: {
      const bool inside = Inside(event.X, event.Y);
      if (inside && !Highlighted)
        Select();
      else if (!inside && Highlighted)
        Unselect();
      else
        break;
      // A move is taken only when it changes the highlight; otherwise the break above leaves it
      // for other views.
      event.What = 0;
      break;
    }
    case evLeftDown:
      if (Highlighted && Inside(event.X, event.Y)) {
        Pressed = true;
        event.What = 0;
      }
      break;
    case evLeftUp:
      // A press that began elsewhere posts nothing. A release outside drops the highlight, and
      // Unselect clears Pressed with it.
      if (Pressed && Inside(event.X, event.Y)) {
        Pressed = false;
        PostCommand(Command, this);
        event.What = 0;
      } else if (Highlighted) {
        Unselect();
      }
      break;
    default:
      break;
  }
}
