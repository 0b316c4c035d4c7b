// The right-hand half of a setform exercise: the instructions and, under them, the blinking
// line in which the pupil writes his equations, Enter after each (cmCheckAnswer). Each
// accepted line stays written and the input moves one line down.
#pragma once

#include "ui/picture_view.h"
#include "ui/view.h"

class EquationEditor : public View {
 public:
  EquationEditor(int x, int y, int w, int h);

  void Draw() override;
  // After an accepted line: the input 12 pixels lower, empty, its caret at the start.
  void NextLine();

  BlinkingInputLine* EquationLine;
};

// The instructions above the line, as the pupils read them.
extern const char* const kEditorInstructions[10];
