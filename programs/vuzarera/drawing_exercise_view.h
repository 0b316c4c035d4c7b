// One exercise of vuzarera: the drawing board on the left, the building's picture on the
// right, the check and restart buttons and the three tools at the bottom, the mascot.
#pragma once

#include <cstdint>

#include "foundation/command_ranges.h"
#include "programs/vuzarera/drawing.h"
#include "programs/vuzarera/drawing_board.h"
#include "shell/exercise_view.h"
#include "ui/radio_button.h"
#include "ui/sprite.h"

enum : uint16_t { cmCheckDrawing = 76, cmRestartDrawing = 182 };
static_assert(CommandsOf(CommandOwner::Program, {cmCheckDrawing, cmRestartDrawing}));

class DrawingExerciseView : public ExerciseView {
 public:
  // `model` and `mascot` stay the application's; the mascot may be an image that failed.
  DrawingExerciseView(int x, int y, int w, int h, int16_t number, int16_t points,
                      const ExerciseDrawing& model, SpriteImage* mascot);
  void HandleEvent(InputEvent& event) override;
  void Draw() override;

  const ExerciseDrawing* Model;
  DrawingBoard* Board = nullptr;
  RadioButton* Tools[3] = {};
  SpriteImage* Mascot;

 private:
  void NewBoard();
  void ApplyTool();
};
