// A tiny exercise program for the shell's whole-program tests: three exercises (40, 30 and 30
// points by default). On each exercise the pupil presses "b" (right: full points) or "m"
// (wrong: no point); the exercise then ends through the protocol.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graph/graph.h"
#include "shell/exercise_app.h"
#include "shell/exercise_view.h"
#include "ui/draw.h"

class TestExerciseView : public ExerciseView {
 public:
  TestExerciseView(int16_t number, int16_t points)
      : ExerciseView(100, 100, 300, 40, number, points) {}

  void Draw() override {
    BeginPaint();
    SetFillStyle(SolidFill, ShadeTable[14]);
    Bar(0, 0, Width - 1, Height - 1);
    SetColor(ShadeTable[0]);
    OutTextXY(8, 16, "Exercice " + std::to_string(Number));
    EndPaint();
  }

  void HandleEvent(InputEvent& event) override {
    View::HandleEvent(event);
    if (event.What != evKeyDown || (event.KeyCode != 'b' && event.KeyCode != 'm')) return;
    if (event.KeyCode == 'm') Points = 0;
    event.What = 0;
    Finish();
  }
};

class TestExerciseApp : public ExerciseApp {
 public:
  // With `dataFile`, the set comes from a ".tst" data file as the programs with data do (the
  // file is not read: its name is shown as "Fichier " + the completed name).
  explicit TestExerciseApp(std::vector<int16_t> points = {40, 30, 30}, bool dataFile = false)
      : Points(std::move(points)) {
    ExerciseCount = int16_t(Points.size());
    RunRecord.ExerciseName = "SERIE1";
    if (dataFile) DataFile = ScanDataFileParameter(".tst");
  }

  void Draw() override {
    ExerciseApp::Draw();
    if (DataFile.empty()) return;
    BeginPaint();
    SetColor(White);
    OutTextXY(8, 8, "Fichier " + DataFile);
    EndPaint();
  }

  View* MakeExercise(int16_t number) override {
    if (number > int(Points.size())) return nullptr;
    return new TestExerciseView(number, Points[size_t(number - 1)]);
  }

  std::vector<int16_t> Points;
  std::string DataFile;
};
