// The teacher's editor: the drawing on the board of any exercise becomes an exercise of a
// ".imm" file (Alt+F): its start lines, picture, grid or lattice and dotted rule chosen in turn.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/command_ranges.h"
#include "programs/vuzarera/drawing_board.h"
#include "ui/window.h"

enum : uint16_t { cmAddStartLine = 12, cmRemoveStartLine = 13 };

// Two small radio buttons with their texts and an OK that needs one of them pressed.
class TwoChoiceDialog : public Window {
 public:
  TwoChoiceDialog(const std::string& text1, const std::string& text2);
  void Show() override;
  void HandleEvent(InputEvent& event) override;
  std::string Text1, Text2;
};

// 1 or 2: the choice pressed at OK; 1 when the dialog is closed any other way.
int AskChoice(const std::string& text1, const std::string& text2);

class StartDrawingDialog : public Window {
 public:
  StartDrawingDialog();
  void Show() override;
  // ">>" ends the run with EndState 3, "<<" with 4.
  void HandleEvent(InputEvent& event) override;
  std::string Text;
};

void EditExerciseDrawing(DrawingBoard& board);
