/*
 * Chooses and loads the set when the program starts, then makes one exercise window per number
 * from the records kept here. Each path that leaves Records empty leads MakeExercise to post the
 * quit command instead of building a window.
 */
#include "programs/setform/setform_app.h"

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/setform/equation_view.h"
#include "ui/dialogs.h"
#include "ui/picture_view.h"

SetformApp::SetformApp(int16_t count) {
  ExerciseCount = count;
  if (!Valid()) return;
  ProgressView = new LetterProgressView(0, 0, 222, 55);
  Insert(ProgressView);
  FileName = ScanDataFileParameter(".mis");
  // No message or command is needed when no file was chosen: MakeExercise ends the run.
  if (FileName.empty()) return;
  EquationSet set = LoadEquationFile(FileName);
  if (!set.Error.empty()) {
    // Nothing is played from a set that cannot serve: the run ends before any code is asked.
    MessageBox(set.Error);
    PostCommand(cmQuit, this);
    return;
  }
  Records = std::move(set.Records);
}

void SetformApp::Draw() {
  DrawBackground(LightCyan, "setform.pcx", 530, 0, 104, 42);
  BeginPaint();
  SetColor(LightRed);
  SetTextStyle(TriplexFont, HorizDir, 1);
  OutTextXY(230, 0, "Mise en équation: fichier "_cp + RunRecord.ExerciseName);
  OutTextXY(230, 18, "Ecris l'équation et résous-la!"_cp);
  EndPaint();
  ExerciseApp::Draw();
}

void SetformApp::Idle() {
  PostCommand(cmBlinkTick, this);
}

View* SetformApp::MakeExercise(int16_t number) {
  // This test also protects ProgressView below, which is set whenever Records has an entry.
  if (number < 1 || number > int(Records.size())) {
    PostCommand(cmQuit, this);
    return nullptr;
  }
  // The window keeps a pointer to its record, so Records must not change while it is open.
  auto* view = new EquationView(0, 55, 640, 400, 10, Records[size_t(number - 1)], number);
  if (ProgressView->State & sfVisible) ProgressView->Draw();
  return view;
}
