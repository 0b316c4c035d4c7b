// One answer of a quiz question: a large button of its lines, highlighted while the pointer is
// over it, chosen by a click or by its digit key. It puts back the screen under it when it goes.
#pragma once

#include <cstdint>
#include <memory>

#include "programs/quiz/quiz_file.h"
#include "ui/sprite.h"
#include "ui/view.h"

enum : uint16_t {
  cmCheckChoice = 2000,  // the question checks its chosen answer
  cmAnswer1 = 2001,      // to cmAnswer4 = 2004
  cmAnswer4 = 2004,
};
static_assert(CommandsOf(CommandOwner::Program, {cmCheckChoice, cmAnswer1, cmAnswer4}));

// The commands of the digit keys '1' to '4'.
extern const uint16_t AnswerCommands[4];

class AnswerButton : public View {
 public:
  AnswerButton(int x, int y, int w, const TextBlock& block, uint16_t command);
  ~AnswerButton() override;

  void HandleEvent(InputEvent& event) override;
  void Draw() override;
  void Select() override;
  void Unselect() override;
  // The point lies strictly inside the border.
  bool Inside(int x, int y) const;

  bool Highlighted = false;
  bool Pressed = false;
  TextBlock Block;
  uint16_t Command;

 private:
  void DrawFace();
  std::unique_ptr<SpriteImage> Saved;  // the screen under the button, from its first drawing
};
