/*
 * Runs a course of seven levels inside the exercise shell. On the first cmNextExercise,
 * HandleEvent has ChooseStartLevel set Level and ExercisesDone; StartNextExercise then replaces
 * the window held in CurrentExercise. Level stays one below the level about to begin until
 * StartNextExercise raises it, so the choice must come first and the two counters must agree.
 * RunRecord is shared: it first serves to look up stored scores, then holds the result of the
 * level being played.
 */
#include "programs/vuzivore/vuzivore_app.h"

#include <vector>

#include "foundation/events.h"
#include "foundation/helpers.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/vuzivore/course.h"
#include "programs/vuzivore/elevator.h"
#include "programs/vuzivore/move_levels.h"
#include "programs/vuzivore/row_exercises.h"
#include "shell/commands.h"
#include "shell/random.h"
#include "ui/button.h"
#include "ui/dialogs.h"
#include "ui/key_codes.h"
#include "ui/pcx.h"
#include "ui/picture_message.h"
#include "ui/radio_button.h"
#include "ui/sprite.h"
#include "ui/widgets.h"

namespace {

// Passed here, though the mastery message asks for more.
constexpr int16_t kPassed = 75;

void DrawPicture(const std::string& file, int index, int x, int y) {
  SpriteImage image;
  image.InitLoad(file, index);
  if (image.OK()) image.Draw(x, y, 5);
}

// Left and Right count as typing because they move within an answer; Up and Down belong to the
// elevator, and HandleEvent tests them first.
bool TypingKey(uint16_t key) {
  return key == 2 || key == kb::Backspace || (key >= 25 && key <= 125) || key == kb::Left ||
         key == kb::Right;
}

// Gives null for a level without a course entry or a window class, so the caller must test the
// result.
View* MakeLevelWindow(int level, int16_t number, MovePair moves) {
  const CourseLevel* l = CourseLevelOf(level);
  if (!l) return nullptr;
  const LevelPlace p{l->X, l->Y, l->W, l->H, number, l->Points, l->Penalty};
  switch (level) {
    case 1:
      return new ArrivalLetterExercise(p, moves);
    case 2:
      return new StepSignsExercise(p, moves);
    case 3:
      return new EqualityExercise(p, moves);
    case 4:
      return new OperationChoiceExercise(p, moves);
    case 5:
      return new SumRowExercise(p, moves);
    case 6:
      return new SimplifyExercise(p, moves, Random(2) == 1);
    case 7:
      return new BracketSumExercise(p, moves, Random(2) == 1);
    default:
      return nullptr;
  }
}

}  // namespace

// Levels 1 to 4 take five exercises, levels 5 to 7 ten: 4 gives 20, 5 gives 30, 7 gives 50. The
// remainder test in StartNextExercise follows the same boundaries, so both must change together.
int16_t FirstExerciseAfter(int16_t level) {
  return level < 5 ? int16_t(5 * level) : int16_t(10 * level - 20);
}

VuzivoreApp::VuzivoreApp(int16_t count) : ExerciseApp(false) {
  const int x = Width - 78;
  Insert(new TextButton(x, Height - 110, cmQuit, " Quitte ", kb::AltQ));
  Insert(new TextButton(x, Height - 88, cmHelp, "  Aide  ", kb::F1));
  Insert(new TextButton(x, Height - 66, cmShowScore, "  Score ", kb::AltR));
  Insert(new TextButton(x, Height - 44, cmAbout, "Au Sujet", kb::F9));
  ExerciseCount = count;
  // HandleEvent and StartNextExercise use this pointer without a null test, so the panel must
  // exist before events arrive.
  Elevator = new ElevatorPanel(0, 0, 200, 480);
  Insert(Elevator);
}

void VuzivoreApp::Draw() {
  ExerciseApp::Draw();
  BeginPaint();
  SetFillStyle(SolidFill, Red);
  Bar(0, 0, 640, 244);
  SetFillStyle(SolidFill, Yellow);
  Bar(0, 246, 640, 254);
  SetFillStyle(SolidFill, Cyan);
  Bar(0, 256, 640, 480);
  LoadPcx(ProgramDir + "vuzivore.pcx", 536, 0, 104, 36, 0, false, false);
  DrawPicture(ProgramDir + "mirobal.xgf", 2, 540, 120);
  DrawPicture(ProgramDir + "mirobal.xgf", 3, 540, 285);
  DrawOutlinedText(540, 210, "Mirolette", LightBlue, Black);
  DrawOutlinedText(540, 340, "Balette", LightGray, Black);
  EndPaint();
}

void VuzivoreApp::HandleEvent(InputEvent& event) {
  if (event.What == evKeyDown) {
    if (event.KeyCode == kb::Down || event.KeyCode == kb::Up) {
      Elevator->Select();
    } else if (TypingKey(event.KeyCode) && CurrentExercise) {
      CurrentExercise->Select();
    }
  }
  if (event.What == evCommand && event.Command == cmAbout) {
    ShowVuzivoreAbout();
    event.What = 0;
    return;
  }
  if (event.What == evCommand && event.Command == cmNextExercise) {
    // FirstStart is cleared inside StartNextExercise, so the level is asked for once per run.
    if (FirstStart) ChooseStartLevel();
    StartNextExercise();
    event.What = 0;
    return;
  }
  ExerciseApp::HandleEvent(event);
}

void VuzivoreApp::ShowVuzivoreAbout() {
  const std::string text = "  Pour Quarmelo\r     " + ProgramName + "\rVersion 1.0\r" +
                           ExeDateText() + "\r" + "Libre pour l'école et la maison"_cp;
  std::string picture = ProgramDir + "Grivolin.xgf";
  if (!FileExists(picture)) picture = "Grivolin.xgf";
  ShowPictureMessage(0, Height - 206, text, picture);
}

// Stops at the first level whose stored score is below kPassed. With levels 1 and 2 passed and 3
// not, levels 1 to 3 are offered; choosing 2 sets Level to 1 and ExercisesDone to 5, and
// StartNextExercise then raises Level to 2. When all are passed, all are offered.
void VuzivoreApp::ChooseStartLevel() {
  int16_t highest = kLevelCount;
  for (int16_t level = 1; level <= kLevelCount; ++level) {
    RunRecord.ExerciseName = LevelScoreName(level);
    ReadScoreRecord(PupilCode, RunRecord, Pupil);
    if (RunRecord.Score < kPassed) {
      highest = level;
      break;
    }
  }
  Level = highest == 1 ? 0 : int16_t(RunLevelChoice(highest) - 1);
  ExercisesDone = FirstExerciseAfter(Level);
}

void VuzivoreApp::StartNextExercise() {
  Elevator->Select();
  Elevator->MarkStartLetter('I');
  // The old window is deleted only if it is still among the children. The loop must end right
  // after the delete, since c->Next would read freed memory.
  for (View* c = First; c; c = c->Next)
    if (c == CurrentExercise) {
      delete c;
      break;
    }
  CurrentExercise = nullptr;
  // Level is still the old one here. Level 4 runs from 15 to 20 exercises done, so from there on
  // multiples of ten mark the ends.
  const bool change = Level <= 3 ? ExercisesDone % 5 == 0 : ExercisesDone % 10 == 0;
  if (change) {
    // Must precede the new Level and ExerciseName, or the finished level's score would be stored
    // under the next one's name. At the first start no level has been finished.
    if (!FirstStart) RecordScore();
    FirstStart = false;
    ++Level;
    RunRecord.ExerciseName = LevelScoreName(Level);
    if (const CourseLevel* l = CourseLevelOf(Level)) {
      BeginPaint();
      SetFillStyle(SolidFill, Red);
      // The style is set before TextHeight measures it; with vertical text the letter height is
      // the width of the strip to wipe.
      SetTextStyle(TriplexFont, VertDir, 4);
      Bar(Width - 151, 0, Width - 140 + TextHeight("hg"), 244);
      DrawOutlinedText(Width - 150, 0,
                       "n°"_cp + std::to_string(Level) + " " + cp437::FromUtf8(l->Banner), Yellow,
                       Black);
      EndPaint();
    }
    ReadScoreRecord(PupilCode, RunRecord, Pupil);
    // The stored score was loaded with the rest of the record; the new attempt starts from 0.
    RunRecord.Score = 0;
  }
  View* window =
      MakeLevelWindow(Level, int16_t(ExercisesDone + 1), Level <= 4 ? DrawMoves() : DrawRowMoves());
  // CurrentExercise stays null here, which HandleEvent checks before passing the focus on.
  if (!window) return;
  CurrentExercise = window;
  InsertView(window);
  SelectFocusPath(window);
}

void SelectFocusPath(View* view) {
  while (view) {
    view->Select();
    View* next = nullptr;
    for (View* c = view->First; c && !next; c = c->Next)
      if (c->State & sfSelectable) next = c;
    view = next;
  }
}

LevelChoiceDialog::LevelChoiceDialog(int16_t n)
    : Window((GetMaxX() - 310) / 2, (GetMaxY() - (n + 5) * 16) / 2, 310, (n + 5) * 16,
             "Choix du niveau"),
      LevelCount(n) {
  for (int i = 1; i <= n; ++i) Insert(new RadioButton(10, (i + 1) * 16, LevelTitle(i)));
  Insert(new TextButton((310 - 74) / 2, (n + 2) * 16, cmOK, "   OK   ", kb::Enter));
}

void LevelChoiceDialog::HandleEvent(InputEvent& event) {
  Window::HandleEvent(event);
  // Ending in another way than OK needs no choice; resetting EndState below withdraws the OK.
  if (EndState != 1) return;
  for (View* c = First; c; c = c->Next)
    if (auto* r = dynamic_cast<RadioButton*>(c); r && r->Pressed) return;
  MessageBox("Il faut remplir une rubriques !");
  EndState = 0;
}

int16_t RunLevelChoice(int16_t n) {
  // One byte per radio button, in level order: {0, 0, 1} gives level 3.
  std::vector<uint8_t> states(size_t(n), 0);
  if (ExecView(new LevelChoiceDialog(n), states.data()) != 1) return 1;
  int16_t chosen = 1;
  for (int16_t i = 0; i < n; ++i)
    if (states[size_t(i)]) chosen = int16_t(i + 1);
  return chosen;
}
