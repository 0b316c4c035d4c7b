/*
 * Chooses the kind of fraction exercise from the first parameter and stacks the exercises as bands
 * down the screen. The mode is kept in RunRecord.ExerciseName, which then decides both the title
 * Draw paints and the sum DrawSum supplies.
 */
#include "programs/fraction/fraction_app.h"

#include "foundation/events.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/fraction/fraction_sum_view.h"
#include "shell/command_line.h"
#include "ui/draw.h"
#include "ui/pcx.h"
#include "ui/widgets.h"

std::string FractionMode(const std::string& param) {
  // An empty parameter gives an empty head and so FracComp, the fallback for anything but /2 and
  // /3; "/25" still counts as /2.
  const std::string head = param.substr(0, 2);
  if (head == "/2") return "FracSimp";
  if (head == "/3") return "FracMele";
  return "FracComp";
}

FractionApp::FractionApp(int16_t count) {
  VersionText = "1.2";
  ExerciseCount = count;
  RunRecord.ExerciseName = FractionMode(ParamStr(1));
}

void FractionApp::Draw() {
  ExerciseApp::Draw();
  BeginPaint();
  ShowPcx(ProgramDir + "etape.pcx");
  for (int i = 0; i <= 319; ++i)
    for (int j = 0; j <= 15; ++j) PutPixel(2 * i, Height - 2 * j, ShadeTable[1]);
  const std::string& mode = RunRecord.ExerciseName;
  const std::string title = mode == "FracSimp"   ? "Simplifier"
                            : mode == "FracMele" ? "Mélange"_cp
                                                 : "Compliquer";
  SetTextStyle(TriplexFont, VertDir, 4);
  DrawOutlinedText(Width - 100, 50, title, White, Blue);
  EndPaint();
}

View* FractionApp::MakeExercise(int16_t number) {
  return MakeBand(number, DrawSum(RunRecord.ExerciseName));
}

View* FractionApp::MakeBand(int16_t number, const SumDraw& sum) {
  // The last band posts cmQuit itself; nothing may stand below the tenth.
  if (number > ExerciseCount) {
    PostCommand(cmQuit, this);
    return nullptr;
  }
  // The place follows ExercisesDone, not number: with three done, the band starts at y = 135.
  return new FractionSumView(0, 45 * ExercisesDone, Width - 1, 45, 10, number, sum);
}
