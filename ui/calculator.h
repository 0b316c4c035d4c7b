// The pocket calculator placed beside some exercises: 24 coloured buttons, a 17-character
// display, four operations with a pending operator, sign, point and memory. Its "GO" command
// (cmCalcGo) passes to the owner, which reads Sign and Display.
#pragma once

#include <cstdint>

#include "ui/calculator_engine.h"
#include "ui/view.h"

class Calculator : public View, public CalculatorEngine {
 public:
  // 164 x 185 pixels.
  Calculator(int x, int y);

  // The modal loop of the view and the calculator's own command.
  using CalculatorEngine::Execute;
  using View::Execute;

  void HandleEvent(InputEvent& event) override;
  void Show() override;
  void Draw() override;
  void Select() override;
  void Unselect() override;

  void DrawDisplay();

  uint16_t DisplayColour;
};
