// keymaze: a title screen, then one maze level after another, seen in perspective on the EGA
// 640 x 350 mode with two display pages; edition 2 of the shell.
#pragma once

#include <cstdint>

#include "shell/exercise_app.h"

class CorridorView;

// True until the first level starts.
extern bool TitleScreen;

class KeymazeApp : public ExerciseApp {
 public:
  KeymazeApp();
  ~KeymazeApp() override;

  void Draw() override;
  void Show() override;
  // The shell's next exercise is the next level (StartMazeLevel).
  View* MakeExercise(int16_t number) override;
  // The title screen gives way to level `number`'s view, at the top of the screen centred,
  // which becomes the current view; nullptr when the levels file no longer serves.
  CorridorView* StartMazeLevel(int16_t number);

  CorridorView* CurrentView = nullptr;  // the level on screen
};

// The main body's start-ups before the application exists: edition 2, the EGA driver unless
// "/VGA", sound, ProgramDir, and the two key icons.
void KeymazeStartUp();
