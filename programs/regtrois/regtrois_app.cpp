/*
 * Loads the run's records once in the constructor, then hands them out one by one as exercise
 * windows, asked for by number. A load that fails leaves Records empty, and MakeExercise then
 * posts cmQuit and returns null.
 */
#include "programs/regtrois/regtrois_app.h"

#include "platform/graph/graph.h"
#include "programs/regtrois/proportion_view.h"
#include "ui/dialogs.h"

RegtroisApp::RegtroisApp(int16_t count) {
  ExerciseCount = count;
  if (!Valid()) return;
  FileName = ScanDataFileParameter(".pcr");
  if (FileName.empty()) return;
  ProportionSet set = LoadProportionFile(FileName);
  if (!set.Error.empty()) {
    // Nothing is played from a set that cannot serve: the run ends before any code is asked.
    MessageBox(set.Error);
    PostCommand(cmQuit, this);
    return;
  }
  Records = std::move(set.Records);
}

void RegtroisApp::Draw() {
  DrawBackground(LightCyan, "regtrois.pcx", 530, 0, 104, 42);
  BeginPaint();
  SetColor(Black);
  SetTextStyle(BoldFont, HorizDir, 1);
  OutTextXY(0, 0, "Produit en croix, fichier: " + RunRecord.ExerciseName);
  EndPaint();
  ExerciseApp::Draw();
}

View* RegtroisApp::MakeExercise(int16_t number) {
  if (number < 1 || number > int(Records.size())) {
    PostCommand(cmQuit, this);
    return nullptr;
  }
  // Numbers start at 1 and records at 0: exercise 1 plays Records[0].
  return new ProportionView(0, 40, 640, 410, 10, Records[size_t(number - 1)], number);
}
