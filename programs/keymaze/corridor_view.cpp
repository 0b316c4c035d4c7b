/*
 * Holds a level's state and shows it through two display pages. The constructors fill the state
 * with SetLevel, then add the buttons. The first Draw has the whole application painted on both
 * pages; afterwards moves and turns go through RedrawFlipped, which draws on the hidden page
 * before showing it. The page number and the two first-frame flags are globals that KeymazeApp
 * resets.
 */
#include "programs/keymaze/corridor_view.h"

#include "foundation/events.h"
#include "platform/graph/graph.h"
#include "programs/keymaze/level_file.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/draw.h"

int16_t ActivePage = 0;
bool FirstFrame = true, BothPagesPending = true;

CorridorView::CorridorView(int x, int y, int w, int h, int16_t level, int16_t points)
    : ExerciseView(x, y, w, h, level, points) {
  State |= sfClickSelect;
  LevelData data;
  std::string message;
  if (!LoadLevel(level, data, message)) {
    MessageBox(message);
    ErrorCode = 3;
  }
  SetLevel(data);
  AddButtons();
}

CorridorView::CorridorView(int x, int y, int w, int h, const LevelData& level, int16_t points)
    : ExerciseView(x, y, w, h, 1, points) {
  State |= sfClickSelect;
  SetLevel(level);
  AddButtons();
}

void CorridorView::SetLevel(const LevelData& level) {
  Size = level.Size;
  Par = level.Par;
  Map = level.Map;
  for (auto& row : SeenMap) row.fill(kWall);
  Texts = level.Texts;
  Row = level.Row;
  Col = level.Col;
  // The entrance counts as seen from the start.
  if (Row > 0 && Col > 0) SeenMap[size_t(Row)][size_t(Col)] = Map[size_t(Row)][size_t(Col)];
}

char CorridorView::CellAt(int row, int col) const {
  if (row < 0 || col < 0 || row >= kMapSide || col >= kMapSide) return kWall;
  return Map[size_t(row)][size_t(col)];
}

void CorridorView::Show() {
  View::Show();
  if (FirstFrame)
    Draw3D();
  else
    RedrawFlipped();
}

void CorridorView::Draw() {
  if (!FirstFrame) return;
  DrawFrame();
  if (BothPagesPending && TheApplication) {
    // Cleared before the call, because app.Show leads back to this Draw and would start again
    // without end. FirstFrame is cleared only afterwards, so that both passes still paint the
    // frame.
    BothPagesPending = false;
    DrawBothPages(*TheApplication);
    FirstFrame = false;
  }
}

void CorridorView::Turn(int quarters) {
  // Adding 4 keeps a left turn from north positive: 0 - 1 + 4 = 3, west.
  Facing = uint8_t((Facing + quarters + 4) & 3);
  if (!ExitVisible) ExitVisible = Facing == ExitFacing;
  if (!ContentVisible) ContentVisible = Facing == ContentFacing;
}

void CorridorView::ClearPanel() {
  if (!PlanShown && !InfoShown) return;
  BeginPaint();
  SetFillStyle(SolidFill, ShadeTable[4]);
  Bar(367, 42, 592, 197);
  EndPaint();
}

void CorridorView::RedrawFlipped() {
  ClearPanel();
  ActivePage = int16_t(1 - ActivePage);
  SetActivePage(ActivePage);
  Draw3D();
  HideMouse();
  SetVisualPage(ActivePage);
  SetMousePage(ActivePage);
  ShowMouse();
}

void DrawBothPages(Application& app) {
  HideMouse();
  for (int i = 0; i < 2; ++i) {
    ActivePage = int16_t(1 - ActivePage);
    SetActivePage(ActivePage);
    app.Show();
    SetVisualPage(ActivePage);
  }
  // A third flip: starting from page 0, the loop draws page 1, then page 0, and page 1 ends up
  // active and shown.
  ActivePage = int16_t(1 - ActivePage);
  SetActivePage(ActivePage);
  SetVisualPage(ActivePage);
  SetMousePage(ActivePage);
  ShowMouse();
}
