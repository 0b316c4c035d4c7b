// A tiny exercise program for the shell's whole-program tests: three exercises (40, 30 and 30
// points by default). On each exercise the pupil presses "b" (right: full points) or "m"
// (wrong: no point); the view reports and posts the next exercise or cmQuit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graph/graph.h"
#include "shell/exercise_app.h"
#include "ui/draw.h"
#include "ui/view.h"

class TestExerciseView : public View {
 public:
  TestExerciseView(int number, int16_t points)
      : View(100, 100, 300, 40), Number(number), Points(points) {}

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
    int16_t left = ReportAnswer(event.KeyCode == 'b' ? Points : int16_t(0));
    PostCommand(left > 0 ? uint16_t(cmNextExercise) : uint16_t(cmQuit), this);
    event.What = 0;
  }

  int Number;
  int16_t Points;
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

  void HandleEvent(InputEvent& event) override {
    ExerciseApp::HandleEvent(event);
    if (event.What != evCommand || event.Command != cmNextExercise) return;
    delete Current;
    Current = nullptr;
    if (ExercisesDone < int(Points.size())) {
      Current = new TestExerciseView(ExercisesDone + 1, Points[size_t(ExercisesDone)]);
      InsertView(Current);
    }
    event.What = 0;
  }

  std::vector<int16_t> Points;
  std::string DataFile;
  View* Current = nullptr;
};
