/*
 * Draws a room and handles two messages: a mouse press inside it becomes a cmRoomClicked command
 * for the lattice, and a cmFindRoom query bearing its letter is answered on the spot. Select and
 * Unselect set the colour that the next Show paints.
 */
#include "programs/ziviva/room_button.h"

#include "maths/parser.h"
#include "platform/graph/graph.h"
#include "programs/ziviva/maze_text.h"
#include "programs/ziviva/room_lattice.h"

RoomButton::RoomButton(int x, int y, char letter) : View(x, y, 66, 36), RoomLetter(letter) {}

void RoomButton::SetExpression(const std::string& text) {
  Caption = text.substr(0, kCaptionLength);
  bool failed = false;
  // The value comes from the whole line, even where the caption was cut at 40 characters.
  Real value = EvaluateExpression(EvaluatorText(text), failed);
  Value = failed ? Real(0) : value;
  if (failed) ErrorCode = 3;
}

void RoomButton::Select() {
  View::Select();
  FillColour = 14;
}

void RoomButton::Unselect() {
  View::Unselect();
  FillColour = 7;
}

void RoomButton::Show() {
  View::Show();
  BeginPaint();
  SetColor(10);
  SetFillStyle(CloseDotFill, FillColour);
  Bar3D(0, 6, Width - 7, Height - 7, 6, true);
  SetFillStyle(SolidFill, 7);
  SetColor(15);
  SetTextJustify(CenterText, CenterText);
  OutTextXY((Width - 6) / 2, (Height - 6) / 2 + 6, Caption);
  EndPaint();
}

void RoomButton::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  switch (event.What) {
    case evLeftDown:
      if (Contains(event.X, event.Y)) {
        InputEvent click{};
        click.What = evCommand;
        click.Command = cmRoomClicked;
        SetInfoNumber(click, uint8_t(RoomLetter));
        PutEvent(click);
        event.What = 0;
      }
      break;
    case evCommand:
      if (event.Command == cmFindRoom && uint8_t(InfoNumber(event)) == uint8_t(RoomLetter)) {
        // The answer takes the place of the letter in Info, and What at 0 tells FindRoom that a
        // room replied.
        event.Info = this;
        event.What = 0;
      }
      break;
    default:
      break;
  }
}
