/*
 * Shows a column of letter buttons and a picture that moves to the height of the chosen letter. A
 * pressed button sends a command that the picture answers, and the arrow keys are turned into
 * letter keys so that they take the same path. The buttons find each other through their owner's
 * child list and keep one letter pressed. The picture saves the background it covers, which must
 * be put back before its position changes.
 */
#include "programs/vuzivore/elevator.h"

#include "foundation/events.h"
#include "foundation/helpers.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "ui/cursors.h"
#include "ui/draw.h"
#include "ui/key_codes.h"
#include "ui/pcx.h"

namespace {

const std::string& LetterTag() {
  static const std::string tag = "étiquette"_cp;
  return tag;
}

// Gives null for a null view, for another type and for a button with another tag, so loops can
// pass it any child.
LetterButton* AsLetter(View* v) {
  auto* b = dynamic_cast<LetterButton*>(v);
  return b && b->Tag == LetterTag() ? b : nullptr;
}

}  // namespace

LetterButton::LetterButton(int x, int y, int w, int h, char letter)
    : Button(x, y, w, h, cmLetterPressed, uint16_t(letter), bsUpperHotkey | bsToggle),
      Letter(letter),
      Tag(LetterTag()) {
  State = 0;
  Cursor = &HandCursor;
}

void LetterButton::Show() {
  State |= sfVisible;
  const int w = Width, h = Height;
  int colour = ShadeTable[15];
  auto* panel = dynamic_cast<ElevatorPanel*>(Owner);
  // Pressed wins over the start letter's colour, so the start letter shows blue only while it is
  // not pressed.
  if (Pressed)
    colour = Magenta;
  else if (panel && panel->StartLetter == Letter)
    colour = LightBlue;
  BeginPaint();
  SetFillStyle(SolidFill, colour);
  Bar(0, 0, 2 * w / 3, h - 1);
  SetColor(ShadeTable[0]);
  Rectangle(0, 0, 2 * w / 3, h - 1);
  SetColor(colour);
  // Lines from the body's edge to one point fill the arrow head. At 30 by 18 they start at x = 20,
  // y = 6 to 12, and meet at (29, 9).
  for (int y = h / 3; y <= 2 * h / 3; ++y) Line(2 * w / 3, y, w - 1, h / 2);
  SetColor(ShadeTable[0]);
  Line(2 * w / 3, h / 3, w - 1, h / 2);
  Line(2 * w / 3, 2 * h / 3, w - 1, h / 2);
  SetTextJustify(CenterText, CenterText);
  OutTextXY(w / 3, h / 2, std::string(1, Letter));
  EndPaint();
}

// The base call comes first because Release works only when another letter is pressed: this button
// must already count as pressed before the others are let go.
void LetterButton::Press() {
  Button::Press();
  if (!Owner) return;
  for (View* c = Owner->First; c; c = c->Next)
    if (LetterButton* b = AsLetter(c); b && b != this && b->Pressed) b->Release();
}

// Does nothing unless another letter is pressed, so releasing the chosen letter by itself cannot
// leave the column without a choice.
void LetterButton::Release() {
  if (!Owner) return;
  for (View* c = Owner->First; c; c = c->Next)
    if (LetterButton* b = AsLetter(c); b && b != this && b->Pressed) {
      Button::Release();
      return;
    }
}

CharacterView::CharacterView(int x, int y, int w, int h, int position, const std::string& fileName)
    : View(x, y, w, h), PictureY(int16_t(20 * position + 56)) {
  State = 0;  // never takes the focus from the letters
  if (FileExists(fileName)) {
    Image = std::make_unique<SpriteImage>();
    Image->InitLoad(fileName, 1);
    // After this, a non-null Image is one that loaded; Show draws nothing of its own without it.
    if (!Image->OK()) Image.reset();
  }
}

void CharacterView::HandleEvent(InputEvent& event) {
  // The pointer belongs to the letter buttons under the picture.
  if (event.What != 0 && event.What < evKeyDown) return;
  View::HandleEvent(event);
  if (event.What != evCommand || event.Command != cmLetterPressed) return;
  if (auto* b = dynamic_cast<LetterButton*>(static_cast<View*>(event.Info))) MoveTo(b->Letter);
  event.What = 0;
}

// Hide restores the background at the old PictureY, so it must run before the change. 'A' gives 56
// and 'C' gives 20 * 2 + 56 = 96.
void CharacterView::MoveTo(char letter) {
  Hide();
  PictureY = int16_t(20 * (letter - 'A') + 56);
  Show();
}

void CharacterView::Show() {
  View::Show();
  if (!Image) return;
  BeginPaint();
  // Captured before anything is drawn over it, and only once until Hide; a second Show would
  // otherwise save the picture as background.
  if (!Saved) {
    Saved = std::make_unique<SpriteImage>();
    Saved->InitCapture(PictureX, PictureY, Image->Width, Image->Height);
  }
  SetFillStyle(SolidFill, ShadeTable[15]);
  Bar(104, 56, 106, PictureY + 30);
  SetColor(ShadeTable[0]);
  Line(103, 56, 103, PictureY + 30);
  Line(107, 56, 107, PictureY + 30);
  Line(103, PictureY + 30, 107, PictureY + 30);
  Image->Draw(PictureX, PictureY, 5);
  EndPaint();
}

void CharacterView::Hide() {
  if (!Saved) return;
  BeginPaint();
  // The shaft's background is not saved but repainted in flat colours, red down to 244 and black
  // below, so these must match what lies behind it.
  SetFillStyle(SolidFill, Red);
  Bar(103, 60, 107, 244);
  SetFillStyle(SolidFill, Black);
  Bar(103, 245, 107, 480);
  Saved->Draw(PictureX, PictureY, CopyPut);
  EndPaint();
  // Lets the next Show capture the background at the new position.
  Saved.reset();
}

ElevatorPanel::ElevatorPanel(int x, int y, int w, int h) : View(x, y, w, h) {
  // Letters run from A at y = 76 to Q at y = 396.
  for (int i = 1; i <= 17; ++i) Insert(new LetterButton(60, 20 * i + 56, 30, 18, char(64 + i)));
  // Covers the whole panel, which is why it has to leave pointer events alone.
  Character = new CharacterView(0, 0, Width, Height, 1, ProgramDir + "mirobal.xgf");
  Insert(Character);
  State |= sfClickSelect;
}

void ElevatorPanel::Draw() {
  BeginPaint();
  LoadPcx(ProgramDir + "arbre.pcx", X, Y, 200, 480, 0, false, false);
  EndPaint();
}

void ElevatorPanel::HandleEvent(InputEvent& event) {
  if (event.What == evKeyDown && (event.KeyCode == kb::Down || event.KeyCode == kb::Up)) {
    LetterButton* pressed = PressedLetter();
    if (!pressed) {
      event.What = 0;
      return;
    }
    // Before A and after Q lie characters that no button takes.
    event.KeyCode = uint16_t(pressed->Letter + (event.KeyCode == kb::Down ? 1 : -1));
  }
  View::HandleEvent(event);
}

void ElevatorPanel::MarkStartLetter(char letter) {
  // Pressed and moved at once rather than through a posted command, which the message box of
  // a level change would take first.
  if (LetterButton* b = ButtonOf(letter)) b->Press();
  if (Character) Character->MoveTo(letter);
  const char old = StartLetter;
  StartLetter = letter;
  // Redrawn only after StartLetter has changed, since Show reads it; earlier, the old letter would
  // stay blue.
  if (LetterButton* b = ButtonOf(old)) b->Show();
}

// While Press switches letters two buttons are pressed for a moment; the later one in the child
// list is then returned.
LetterButton* ElevatorPanel::PressedLetter() const {
  LetterButton* last = nullptr;
  for (View* c = First; c; c = c->Next)
    if (LetterButton* b = AsLetter(c); b && b->Pressed) last = b;
  return last;
}

// Null for a letter without a button, so callers test the result.
LetterButton* ElevatorPanel::ButtonOf(char letter) const {
  for (View* c = First; c; c = c->Next)
    if (LetterButton* b = AsLetter(c); b && b->Letter == letter) return b;
  return nullptr;
}
