/*
 * Loads the teacher's drawings once, in the constructor, and hands one to each exercise view as
 * its model. If loading stops early, Drawings stays empty and MakeExercise quits instead of
 * building a view. Help requests are taken here before the base class sees them.
 */
#include "programs/vuzarera/vuzarera_app.h"

#include "platform/cp437.h"
#include "platform/dos/dos.h"
#include "platform/graph/graph.h"
#include "programs/vuzarera/drawing_exercise_view.h"
#include "programs/vuzarera/drawing_file.h"
#include "ui/dialogs.h"
#include "ui/help.h"
#include "ui/pcx.h"

VuzareraApp::VuzareraApp(int16_t count) {
  ExerciseCount = count;
  if (!Valid()) return;
  DataFileName = ScanDataFileParameter(".imm");
  if (DataFileName.empty()) return;
  BuildingImage.InitLoad(ProgramDir + "vuzarera.xgf", 1);
  DrawingFileLoad load = ReadDrawingFile(DataFileName);
  std::string error;
  if (!load.Opened)
    error = "Ouverture du fichier impossible.";
  else if (load.Drawings.empty())
    error = "Aucun dessin dans le fichier.";
  if (!error.empty()) {
    // Nothing to draw: said, then the run ends before any code is asked.
    MessageBox(error);
    PostCommand(cmQuit, this);
    return;
  }
  Drawings = std::move(load.Drawings);
}

void VuzareraApp::Draw() {
  BeginPaint();
  SetFillStyle(SolidFill, 6);
  Bar(0, 0, Width - 1, Height - 1);
  LoadPcx(ProgramDir + "vuzarera.pcx", 0, 0, 104, 42, 0, false, false);
  EndPaint();
  ExerciseApp::Draw();
}

View* VuzareraApp::MakeExercise(int16_t number) {
  // The empty check must come first, since the modulo below would divide by zero.
  if (Drawings.empty() || number < 1) {
    PostCommand(cmQuit, this);
    return nullptr;
  }
  // With two drawings, exercise 3 takes index (3 - 1) % 2 = 0, the first again. The view keeps a
  // pointer to the model, so Drawings must not change while a view lives.
  const ExerciseDrawing& model = *Drawings[size_t(number - 1) % Drawings.size()];
  return new DrawingExerciseView(10, 40, 620, 400, number, 20, model, &BuildingImage);
}

void VuzareraApp::HandleEvent(InputEvent& event) {
  // The help of the exercise file when it has one, else the program's.
  if (event.What == evCommand && event.Command == cmHelp) {
    std::string help = ProgramDir + RunRecord.ExerciseName + ".hlp";
    if (!dos::FileExists(help)) help = ProgramDir + "vuzarera.hlp";
    ShowHelp(help, 1);
    // Clearing the event marks it as handled.
    event.What = 0;
    return;
  }
  ExerciseApp::HandleEvent(event);
}
