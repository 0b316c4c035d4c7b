// vuzarera: the pupil draws buildings on a grid or a lattice, five exercises from a ".imm"
// file of the teacher, 20 points each.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "programs/vuzarera/drawing.h"
#include "shell/exercise_app.h"
#include "ui/sprite.h"

class VuzareraApp : public ExerciseApp {
 public:
  explicit VuzareraApp(int16_t count);

  void HandleEvent(InputEvent& event) override;
  void Draw() override;
  // Exercise k plays drawing ((k - 1) mod n) + 1 of a file of n drawings.
  View* MakeExercise(int16_t number) override;

  std::string DataFileName;
  std::vector<std::unique_ptr<ExerciseDrawing>> Drawings;
  SpriteImage BuildingImage;
};
