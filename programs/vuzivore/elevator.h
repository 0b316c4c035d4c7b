// The elevator at the left of the screen: the tree with the floor buttons A to Q (I the ground
// floor) and the Mirobal hanging from its cable at the floor last pressed. The pupil tries his
// moves on it; it takes no part in the checks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/command_ranges.h"
#include "ui/button.h"
#include "ui/sprite.h"
#include "ui/view.h"

enum : uint16_t { cmLetterPressed = 1872 };
static_assert(CommandsOf(CommandOwner::Program, {cmLetterPressed}));

// The floor of a signed position: +8 is A, 0 is I, -8 is Q.
constexpr char FloorOf(int position) {
  return char('I' - position);
}

// One floor button: pressed like a radio button (one at a time, a click on the pressed one
// keeps it), magenta when pressed, light blue on the start floor, else white.
class LetterButton : public Button {
 public:
  LetterButton(int x, int y, int w, int h, char letter);

  void Show() override;
  // Pressed, then every other pressed letter button of the owner released.
  void Press() override;
  // Released only while another letter button of the owner is pressed.
  void Release() override;

  char Letter;
  std::string Tag;  // "étiquette": tells the letter buttons from the picture
};

// The Mirobal with its cable, over the whole panel; moves to the floor of each cmLetterPressed.
class CharacterView : public View {
 public:
  CharacterView(int x, int y, int w, int h, int position, const std::string& fileName);

  void HandleEvent(InputEvent& event) override;
  // The screen under the picture kept (first time), the cable, the picture white transparent.
  void Show() override;
  // The cable column repainted as the tree has it and the screen under the picture put back.
  void Hide();
  // Hide, the new floor, Show.
  void MoveTo(char letter);

  int16_t PictureX = 97, PictureY;
  std::unique_ptr<SpriteImage> Image;  // none without the collection
  std::unique_ptr<SpriteImage> Saved;  // none while the picture is not drawn
};

class ElevatorPanel : public View {
 public:
  ElevatorPanel(int x, int y, int w, int h);

  void Draw() override;
  // Up and Down become the key of the floor above or below the pressed one.
  void HandleEvent(InputEvent& event) override;
  // The Mirobal on that floor, its button pressed, and the floor marked as the start.
  void MarkStartLetter(char letter);
  // The last pressed letter button, nullptr when none is.
  LetterButton* PressedLetter() const;
  LetterButton* ButtonOf(char letter) const;

  CharacterView* Character = nullptr;
  char StartLetter = 'Z';
};
