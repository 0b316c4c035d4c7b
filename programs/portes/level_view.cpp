/*
 * Lays out one level as a question bubble above the background with a row of doors, and turns a
 * click into a verdict. A door posts a command that carries its own pointer; the level view finds
 * that pointer among its children, keeps the door's number and runs the callback given at
 * construction. The verdict compares the number with the right doors of the level, and the text
 * for a failure is built separately.
 */
#include "programs/portes/level_view.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "ui/cursors.h"
#include "ui/sprite.h"

static_assert(CommandsOf(CommandOwner::Shell, {cmCheckAnswer}));

// The base class gets the address of Shown before that member is built, so its constructor must
// not read the lines through it. The fourth line of the row is dropped here.
DoorView::DoorView(int x, int y, int16_t number, const std::array<std::string, 4>& lines,
                   const std::string& doorPicture)
    : ThreeLineBubble(x, y, kDoorWidth, kDoorHeight, &Shown),
      DoorNumber(number),
      Shown{lines[0], lines[1], lines[2]},
      DoorPicture(doorPicture) {
  Cursor = &HandCursor;
}

void DoorView::Draw() {
  BeginPaint();
  SetTextStyle(ScriptFont, HorizDir, 1);
  SpriteImage image;
  image.InitLoad(DoorPicture, 1);
  // Without a usable picture the number and the texts are still drawn.
  if (image.OK()) image.Draw(0, 0, 5);
  SetColor(Black);
  OutTextXY(10, 70, "n°"_cp + std::to_string(DoorNumber));
  for (int k = 0; k < 3; ++k) OutTextXY(10, 86 + 16 * k, Shown[size_t(k)]);
  EndPaint();
}

void DoorView::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  if (event.What == evLeftUp && Contains(event.X, event.Y)) {
    PostCommand(cmCheckAnswer, this);
    event.What = 0;
  }
}

// The record is kept by reference, so it must outlive the view.
LevelView::LevelView(int x, int y, int w, int h, int16_t maxPoints, const LevelRecord& level,
                     const std::string& doorPicture, std::function<void(LevelView&)> onDoor)
    : View(x, y, w, h),
      MaxPoints(maxPoints),
      Level(level),
      Question{level.Texts[0][0], level.Texts[0][1], level.Texts[0][2]},
      OnDoor(std::move(onDoor)) {
  if (std::any_of(Question.begin(), Question.end(),
                  [](const std::string& s) { return !s.empty(); }))
    Insert(new ThreeLineBubble(88, h - 120, 240, 60, &Question));
  const int n = std::clamp<int>(level.DoorCount, 0, 3);
  if (n == 0) return;
  // The width left over is split into equal gaps around the doors: with w 639 and three doors,
  // (639 - 630) / 4 gives 2, hence x 2, 214 and 426.
  const int gap = (w - n * kDoorWidth) / (n + 1);
  for (int i = 1; i <= n; ++i)
    Insert(new DoorView((gap + kDoorWidth) * (i - 1) + gap, 30, int16_t(i), level.Texts[size_t(i)],
                        doorPicture));
}

void LevelView::Draw() {
  BeginPaint();
  SetFillStyle(SolidFill, 11);
  Bar(0, 0, 639, 370);
  // An empty question must not leave the previous level's bubble on the screen.
  Bar(88, Height - 120, 88 + 239, Height - 120 + 59);
  EndPaint();
}

void LevelView::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  if (event.What != evCommand || event.Command != cmCheckAnswer) return;
  View* sender = static_cast<View*>(event.Info);
  DoorView* door = nullptr;
  // The sender is only compared by address, and the cast is done on the matching child, so a check
  // from elsewhere passes on untouched.
  for (View* v = First; v; v = v->Next)
    if (v == sender) door = dynamic_cast<DoorView*>(v);
  if (!door) return;
  event.What = 0;
  ChosenDoor = door->DoorNumber;
  if (OnDoor) OnDoor(*this);
}

// Unused entries are 0 and doors are numbered from 1, so a filler matches no door. A ChosenDoor
// still at 0 could match one, so ask only after a click.
bool WrongDoor(const LevelRecord& level, int16_t door) {
  return std::find(level.CorrectDoors.begin(), level.CorrectDoors.end(), door) ==
         level.CorrectDoors.end();
}

bool WrongDoor(const LevelView& view) {
  return WrongDoor(view.Level, view.ChosenDoor);
}

std::array<std::string, 3> WrongDoorLines(int level, int score) {
  static const char* const kComments[kLevelCount][2] = {
      {"Concentre-toi!", ""},
      {"Hélas, tu échoues déjà...", ""},
      {"C'est difficile la logique?", ""},
      {"Dommage, ce sera", "pour une autre fois."},
      {"Tu échoue juste à la moitée!", ""},
      {"Après tant d'effort...", "quel dommage!"},
      {"De plus en plus difficile,", "et tu as perdu!"},
      {"Et oui, c'est perdu!", ""},
      {"Presque au but!", "Tu peux ne pas recommencer."},
      {"Presque arrivé au bout!", "Tu peux ne pas recommencer."},
  };
  std::array<std::string, 3> lines;
  size_t next = 0;
  if (level >= 1 && level <= kLevelCount) {
    lines[0] = cp437::FromUtf8(kComments[level - 1][0]);
    lines[1] = cp437::FromUtf8(kComments[level - 1][1]);
    // The score follows the last comment line directly: second line at level 1, third at level 4.
    // A level outside the table gives the score alone.
    next = lines[1].empty() ? 1 : 2;
  }
  lines[next] = "Ton score est de: " + std::to_string(score) + "%";
  return lines;
}
