/*
 * Makes one random flat at construction and hands out its steps in turn. GeneratePlan settles the
 * plan, the room count and the results together; Draw and MakeExercise then read them, so the
 * measures on screen agree with the expected answers. HandleEvent lets the shell act on the next
 * command before it moves the focus to the scratchpad.
 */
#include "programs/zezuviro/zezuviro_app.h"

#include "foundation/helpers.h"
#include "maths/scratchpad.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/zezuviro/tiling_step_view.h"
#include "shell/random.h"
#include "ui/dialogs.h"
#include "ui/draw.h"

// Each row holds a measure's number from 1, its screen position and the smallest room count that
// shows it. Measure 7 belongs to room 4, so it appears from 4 rooms.
const MeasureLabel kMeasureLabels[9] = {
    {1, 484, 200, 3}, {3, 484, 140, 3}, {4, 505, 120, 3},  {5, 570, 165, 3},  {6, 555, 135, 3},
    {7, 570, 210, 4}, {9, 621, 160, 5}, {10, 600, 120, 5}, {11, 621, 210, 6},
};

std::string RoomText(int room) {
  static const char* const kRooms[6] = {
      "en parme le séjour",   "en bleu ciel la chambre",      "en blanc la salle de bain",
      "en damier la cuisine", "en jaune la chambre d'enfant", "en grès l'entrée",
  };
  if (room < 1 || room > 6) return "";
  return cp437::FromUtf8(kRooms[room - 1]);
}

ZezuviroApp::ZezuviroApp() {
  // Seeding must come before GeneratePlan, which draws from the generator.
  Randomize();
  GeneratePlan();
  Scratchpad = new ScratchpadEditor(12, 252, 40, 7);
  Insert(Scratchpad);
}

void ZezuviroApp::GeneratePlan() {
  PlanNo = int16_t(1 + Random(10));
  Measures = PlanNumber(PlanNo);
  // The room count is drawn after the plan; the run tests search for seeds in this same order.
  RoomCount = int16_t(3 + Random(4));
  ExerciseCount = int16_t(RoomCount + 2);
  Results = ComputeTiling(Measures, RoomCount);
}

void ZezuviroApp::Draw() {
  // Flats of 3 to 6 rooms use pictures c1 to c4.
  DrawBackground(Cyan, "c" + std::to_string(RoomCount - 2) + ".pcx", 480, 100, 150, 150);
  BeginPaint();
  SetColor(ShadeTable[2]);
  for (const MeasureLabel& m : kMeasureLabels)
    if (RoomCount >= m.FromRooms)
      OutTextXY(m.X, m.Y, IntToStrWidth(Measures[size_t(m.Measure - 1)], 1));
  EndPaint();
  ExerciseApp::Draw();
}

View* ZezuviroApp::MakeExercise(int16_t number) {
  if (number < 1 || number > ExerciseCount) return nullptr;
  // Each step sits 3 pixels further right and down than the one before.
  int offset = 3 * (number - 1);
  return new TilingStepView(offset, offset, 448, 224, number, ExerciseCount,
                            Results.Steps[size_t(number - 1)]);
}

void ZezuviroApp::HandleEvent(InputEvent& event) {
  const bool next = event.What == evCommand && event.Command == cmNextExercise;
  // Read before the shell handles the event, which may change both the event and the count.
  const bool first = next && ExercisesDone == 0;
  ExerciseApp::HandleEvent(event);
  if (!next) return;
  // The pupil notes his results as he goes: the scratchpad has the keys after each new step.
  Scratchpad->Select();
  if (first)
    MessageBox(
        "Il faut que tu aides Orvane et sabeline \rà carreler leur appartement.\r\rTu "
        "rédigeras tes réponses sur\rl'éditeur car tu en auras besoin\rà la fin."_cp);
}
