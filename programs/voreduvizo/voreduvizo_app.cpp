/*
 * Runs a series of bracket exercises whose mode comes from the first command-line argument. The
 * constructor stores the mode's name in RunRecord, from which Draw builds the screen title and
 * MakeExercise asks for matching exercises. Progress is created and inserted by the constructor,
 * then redrawn each time an exercise is handed out.
 */
#include "programs/voreduvizo/voreduvizo_app.h"

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/voreduvizo/brackets_view.h"
#include "shell/command_line.h"
#include "shell/ladder_progress.h"
#include "shell/target_screen.h"
#include "ui/calculator.h"
#include "ui/pcx.h"

VoreduvizoApp::VoreduvizoApp(int16_t count) {
  NoBracketCount = 0;
  ExerciseCount = count;
  Insert(new Calculator(110, 145));
  Progress = new LadderProgressView(10, 20, 73, 220);
  Insert(Progress);
  const std::string mode = ParamCount() >= 1 ? ParamStr(1) : "";
  if (mode == "/1") RunRecord.ExerciseName = "Positive";
  if (mode == "/2") RunRecord.ExerciseName = "Relative";
}

void VoreduvizoApp::Draw() {
  BeginPaint();
  const char* const lines[] = {"Place les parenthèses pour retrouver le bon résultat.",
                               "Il peut y en avoir plusieurs, ou aucune à toi de juger.",
                               "Attention, il faut qu'elles soient vraiment utiles.",
                               "Si tu en ouvres une, n'oublie pas de la refermer."};
  DrawTargetScreen(Width, Height, "Vazorururo: version " + RunRecord.ExerciseName + ".", lines);
  EndPaint();
  ExerciseApp::Draw();
}

View* VoreduvizoApp::MakeExercise(int16_t number) {
  // ExerciseCount is itself a valid number: with a count of 10, number 10 still gets a view and 11
  // gets nullptr.
  if (number > ExerciseCount) return nullptr;
  BracketsExercise e = GenerateBracketsExercise(RunRecord.ExerciseName, NoBracketCount);
  Progress->Draw();
  return new BracketsView(10, 350, 345, 100, number, 10, e);
}
