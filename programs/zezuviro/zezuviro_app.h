// zezuviro: a flat of 3 to 6 rooms to tile, step by step: each room, the whole flat in one
// colour, then the packs saved; the pupil keeps his results in the scratchpad.
#pragma once

#include <cstdint>
#include <string>

#include "programs/zezuviro/tiling.h"
#include "shell/exercise_app.h"

class ScratchpadEditor;

class ZezuviroApp : public ExerciseApp {
 public:
  ZezuviroApp();

  void HandleEvent(InputEvent& event) override;
  // The cyan screen, the plan and its measures, then the status bar.
  void Draw() override;
  // Step `number`, a little lower and to the right of the one before, which stays drawn.
  View* MakeExercise(int16_t number) override;

  // Plan 1 + Random(10), 3 + Random(4) rooms, and the answers of every step.
  void GeneratePlan();

  Plan Measures{};
  int16_t PlanNo = 1;
  int16_t RoomCount = 3;
  Tiling Results;
  ScratchpadEditor* Scratchpad = nullptr;
};

// The end of "Orvane et Sabeline décident de carreler " for room 1 to 6.
std::string RoomText(int room);

// Where the plan's measures are written (screen points), and from how many rooms on.
struct MeasureLabel {
  int Measure;  // 1 to 12
  int X, Y;
  int FromRooms;
};
extern const MeasureLabel kMeasureLabels[9];
