// The maze view's commands: walking, turning, the plan, the panel, the action on a cell, and
// the bump into a wall.
#include <algorithm>
#include <cstdio>

#include "foundation/events.h"
#include "foundation/speaker.h"
#include "platform/backend/backend.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/keymaze/corridor_view.h"
#include "programs/keymaze/info_dialog.h"
#include "programs/keymaze/level_file.h"
#include "shell/exercise_app.h"
#include "shell/screen_shake.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/draw.h"

namespace {

// The siren of a bump: five sweeps up from 440 Hz to 1000 Hz and down again, each frequency in
// turn, over the time it took on the machines the game was made for.
constexpr int kSirenLow = 440, kSirenHigh = 1000, kSirenSweeps = 5;
// In milliseconds, for all five sweeps together: 5610 steps of about 0.1 ms.
constexpr int kSirenMs = 560;

// The pitch follows the clock, not the number of loop turns, so a slow turn skips frequencies but
// the siren keeps its length. At 280 ms the step is 2805, which is 561 within its sweep of 1122:
// the top, 1000 Hz. The call blocks until the end.
void Siren() {
  constexpr int kRise = kSirenHigh - kSirenLow + 1;
  constexpr long kSteps = long(kSirenSweeps) * 2 * kRise;
  platform::Backend& clock = platform::CurrentBackend();
  const uint64_t start = clock.NowMicros();
  for (;;) {
    const long step = long((clock.NowMicros() - start) * kSteps / (uint64_t(kSirenMs) * 1000));
    if (step >= kSteps) break;
    const int at = int(step % (2 * kRise));
    SpeakerOn(uint16_t(at < kRise ? kSirenLow + at : kSirenHigh - (at - kRise)));
    DelayMs(1);
  }
  SpeakerOff();
}

}  // namespace

// The base class sees the event first. A command handled here ends with What cleared, so nobody
// else acts on it; an unknown one returns early and stays available to other views.
void CorridorView::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Command) {
    case cmAbout:
      // Edition 2's shell has no about box: the program's own box shows the shell's lines.
      if (auto* app = dynamic_cast<ExerciseApp*>(TheApplication)) ShowInfo(app->AboutText());
      break;
    case cmForward:
      Forward();
      break;
    case cmTurnLeft:
      Turn(-1);
      RedrawFlipped();
      break;
    case cmTurnRight:
      Turn(1);
      RedrawFlipped();
      break;
    case cmShowPlan:
      if (ConfirmBox("Attention, tu vas perdre des points ! Voir le plan ?", "Accès au plan"_cp)) {
        PlanShown = true;
        DrawPlan();
        // No clamping here or in Forward: Points can pass below 0 until DoAction calls
        // ClampPoints.
        --Points;
      }
      break;
    case cmShowInfo:
      InfoShown = true;
      ShowInfoPanel();
      break;
    case cmAction:
      // The button takes the same road as any other cmCheckAnswer, so finishing the exercise is
      // decided in one place, the case below.
      PostCommand(cmCheckAnswer, this);
      break;
    case cmCheckAnswer:
      if (DoAction()) Finish();
      break;
    default:
      return;
  }
  event.What = 0;
}

// The move is counted before the wall test. On a bump Row and Col keep their values and no page is
// flipped; otherwise the new cell is copied to SeenMap, which is what DrawPlan reads, before the
// redraw.
void CorridorView::Forward() {
  ++Moves;
  int fr, fc, rr, rc;
  Steps(Facing, fr, fc, rr, rc);
  const int row = Row + fr, col = Col + fc;
  if (CellAt(row, col) == kWall) {
    CrackEffect();
    ShakeScreen();
    ShowInfo("\rAïeeee ! Le mur ..."_cp);
    --Points;
    return;
  }
  Row = int16_t(row);
  Col = int16_t(col);
  SeenMap[size_t(row)][size_t(col)] = Map[size_t(row)][size_t(col)];
  RedrawFlipped();
}

void CorridorView::ClampPoints() {
  // std::clamp needs its lower bound not above the upper one, so a negative LevelPoints counts as
  // 0.
  Points = std::clamp<int16_t>(Points, 0, std::max<int16_t>(LevelPoints, 0));
}

// Only 's' with key 'c' in hand returns true. The wrong key, or none, costs 2 points there;
// picking up 'c' is free, and picking up 'f' to 'j' costs 3. Other cells only give a message.
bool CorridorView::DoAction() {
  bool opened = false;
  const char cell = CellAt(Row, Col);
  if (cell == 's') {
    if (CarriedKey == 'c') {
      // DrawClosedDoor has probably hidden the door already, so ExitVisible must be set again or
      // the redraw below would skip the open door.
      ExitOpen = ExitVisible = ContentVisible = true;
      // One point for each full Size moves above Par: 50 moves for a Par of 30 and a Size of 8
      // cost 20 / 8 = 2 points. A Par of 0 means no such penalty.
      if (Moves > Par && Par != 0)
        Points = int16_t(Points - (Moves - Par) / std::max<int16_t>(Size, 1));
      // Clamped before the message, so that the loss it states lies between 0 and LevelPoints.
      ClampPoints();
      RedrawFlipped();
      char lost[8];
      std::snprintf(lost, sizeof lost, "%2d", LevelPoints - Points);
      ShowInfo("La sortie est ouverte !\r\rTu as perdu " + std::string(lost) + " point(s).");
      opened = true;
    } else {
      Points = int16_t(Points - 2);
      ShowInfo("  Pour ouvrir,\rtu dois trouver\rla BONNE clé !"_cp);
    }
  } else if (cell == 'c') {
    TakeKey();
  } else if (cell >= 'f' && cell <= 'j') {
    TakeKey();
    Points = int16_t(Points - 3);
  } else {
    ShowInfo("  Il n'y a pas d'action ici.");
  }
  ClampPoints();
  return opened;
}

void CorridorView::TakeKey() {
  if (CarriedKey != ' ')
    ShowInfo("Tu prends cette clé,\rmais tu déposes ici\rla clé que tu avais\rdéjà ramassée !"_cp);
  char& cell = Map[size_t(Row)][size_t(Col)];
  // The swap changes the level's own map. An empty hand leaves ' ' behind, a plain cell; holding
  // 'f' on a 'c' cell leaves 'f' there, to be found again later. SeenMap is updated so that the
  // plan agrees.
  std::swap(CarriedKey, cell);
  SeenMap[size_t(Row)][size_t(Col)] = cell;
  ContentVisible = true;
  RedrawFlipped();
}

void CorridorView::CrackEffect() {
  BeginPaint();
  SetColor(ShadeTable[0]);
  // Four cracks of two segments each, starting from (182, 158). That is the middle of the 3D
  // picture: its corner at 20, 20 plus half of 324 by 276.
  const int lines[4][4] = {
      {202, 138, 212, 118}, {157, 138, 137, 113}, {202, 176, 222, 188}, {162, 180, 152, 198}};
  for (const auto& l : lines) {
    Line(182, 158, l[0], l[1]);
    Line(l[0], l[1], l[2], l[3]);
  }
  EndPaint();
  // The cracked glass is on show before the siren starts.
  platform::PollHost(0);
  Siren();
}
