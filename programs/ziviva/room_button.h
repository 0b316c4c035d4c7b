// One room of the maze: a box in perspective showing its expression, yellow while the pupil
// stands in it. A click on it tells the lattice which room was clicked.
#pragma once

#include <cstdint>
#include <string>

#include "maths/real.h"
#include "ui/view.h"

class RoomButton : public View {
 public:
  RoomButton(int x, int y, char letter);

  // The caption is the line as written; its value is the line in the evaluator's signs,
  // evaluated (0 and ErrorCode 3 when it does not evaluate).
  void SetExpression(const std::string& text);
  char Letter() const { return RoomLetter; }

  void HandleEvent(InputEvent& event) override;
  void Show() override;
  void Select() override;
  void Unselect() override;

  std::string Caption;
  Real Value;
  uint8_t FillColour = 7;
  char RoomLetter;
};
