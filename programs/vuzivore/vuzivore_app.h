// vuzivore: signed numbers as the moves of the Mirobal on a tree-elevator of 17 floors. Seven
// levels played one after the other in one run of 50 exercises, each recorded on its own
// under its own name; the pupil may start at the first level he has not yet passed.
#pragma once

#include <cstdint>

#include "shell/exercise_app.h"
#include "ui/window.h"

class ElevatorPanel;

class VuzivoreApp : public ExerciseApp {
 public:
  explicit VuzivoreApp(int16_t count);

  void Draw() override;
  // Up and Down give the focus to the elevator, typing keys to the exercise (never consumed);
  // our own about box; then the shell; cmNextExercise moves the course on.
  void HandleEvent(InputEvent& event) override;
  // The stored results decide the levels offered; asks when there is a choice; presets
  // ExercisesDone to the first exercise of the chosen level.
  void ChooseStartLevel();
  // The level change when one is due (the finished level recorded, the banner, the new key),
  // then the window of the current level.
  void StartNextExercise();
  void ShowVuzivoreAbout();

  ElevatorPanel* Elevator = nullptr;
  int16_t Level = 0;
  bool FirstStart = true;
};

// "Choix du niveau": one radio button per level offered, OK refused until one is set.
class LevelChoiceDialog : public Window {
 public:
  explicit LevelChoiceDialog(int16_t n);
  void HandleEvent(InputEvent& event) override;

  int16_t LevelCount;
};

// The level chosen in the dialog, 1 when it is left without OK.
int16_t RunLevelChoice(int16_t n);
// Selects the view, then its first selectable child, and so on down.
void SelectFocusPath(View* view);
// ExercisesDone at the first exercise of the level after `level` (0 gives level 1's 0).
int16_t FirstExerciseAfter(int16_t level);
