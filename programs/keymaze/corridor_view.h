// One level of keymaze: the maze seen from the pupil's eyes, drawn on the hidden one of the
// two display pages, which is then shown. The view holds the level's state.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/command_ranges.h"
#include "programs/keymaze/level_text.h"
#include "shell/commands.h"
#include "shell/exercise_view.h"

class Application;

// The display page drawing goes to (0 or 1).
extern int16_t ActivePage;
// True until the first maze view of the run has been drawn on both pages.
extern bool FirstFrame, BothPagesPending;

enum : uint16_t {
  cmTurnLeft = 5000,
  cmForward = 5001,
  cmTurnRight = 5002,
  cmShowPlan = 5003,
  cmAction = 5004,
  cmShowInfo = 5005,
};
static_assert(CommandsOf(CommandOwner::Program,
                         {cmTurnLeft, cmForward, cmTurnRight, cmShowPlan, cmAction, cmShowInfo}));

// The compass strip for a facing (0 north, 1 east, 2 south, 3 west).
const char* CompassText(int facing);

class CorridorView : public ExerciseView {
 public:
  // Level `level` of MazeFileName with `points` to win. A level that cannot be read says so
  // in a message box and leaves the view not valid.
  CorridorView(int x, int y, int w, int h, int16_t level, int16_t points);
  // A level already read (the fuzz target's).
  CorridorView(int x, int y, int w, int h, const LevelData& level, int16_t points);

  void Show() override;
  // The frame, the titles and the panel, on the first frame only (the 3D view follows).
  void Draw() override;
  void HandleEvent(InputEvent& event) override;

  // The level's state from a level of the file (the tests give their own).
  void SetLevel(const LevelData& level);
  // The 3D view on the active page.
  void Draw3D();
  // The panel cleared on this page, then the 3D view drawn on the other one, which is shown.
  void RedrawFlipped();
  void ClearPanel();
  // A quarter turn to the right (1) or the left (-1): a key, a text or the exit door seen
  // already shows again only when the pupil faces the way he saw it.
  void Turn(int quarters);
  // The entrance text (the letter E's) in the panel, signed.
  void ShowInfoPanel();
  // The cells walked on so far, the pupil and the four compass letters, in the panel.
  void DrawPlan();
  // One step forward: a wall cracks, shakes and costs a point, the move counted all the same.
  void Forward();
  // Enter on the pupil's cell: true when it opened the exit (the points then final).
  bool DoAction();
  // The key on the cell goes into the pupil's hand; one already held is left there instead.
  void TakeKey();
  // The broken glass of a bump, then the siren.
  void CrackEffect();
  // The points back within 0 .. LevelPoints.
  void ClampPoints();

  // Facing steps on the map: forward and to the right, as (row, column).
  static void Steps(int facing, int& fr, int& fc, int& rr, int& rc);
  char CellAt(int row, int col) const;  // a wall outside the map

  int16_t Row = 0, Col = 0;
  uint8_t Facing = 0;
  MazeMap Map{};
  MazeMap SeenMap{};
  int16_t Size = 0;
  uint8_t ExitFacing = 0, ContentFacing = 0;
  bool ExitVisible = true, ExitOpen = false, ContentVisible = true;
  bool PlanShown = false, InfoShown = true;
  std::array<std::string, 26> Texts;
  int16_t Par = 0, Moves = 0;
  char CarriedKey = ' ';

 private:
  void AddButtons();
  void DrawFrame();
  void DrawCells();
  void DrawCell(int d, int l, int row, int col, int fr, int fc, int rr, int rc);
  void DrawOwnCell();
  void DrawLetterText(char letter);
  void DrawClosedDoor();
  void DrawOpenDoor();
};

// Both pages get the whole screen: the application is shown on each in turn, and the page
// drawn last stays active and shown.
void DrawBothPages(Application& app);
