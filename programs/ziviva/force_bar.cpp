/*
 * Turns the lattice's current force into a strip of the gauge picture and two texts. Show asks the
 * lattice for the force, sizes the strip, and repaints over a saved copy of what lay beneath when
 * a shown number has changed. For a new maze the lattice calls DrawBackground, then sets Rebuild,
 * so that the next Show saves a fresh copy without the old bar in it.
 */
#include "programs/ziviva/force_bar.h"

#include <algorithm>
#include <cstring>

#include "foundation/events.h"
#include "foundation/helpers.h"
#include "platform/graph/graph.h"
#include "programs/ziviva/room_button.h"
#include "programs/ziviva/room_lattice.h"
#include "shell/exercise_app.h"
#include "ui/dialogs.h"

int16_t GaugeWidthOf(int mazeCount, int force) {
  // At least 1, because CutLeft refuses a width of 0. Two mazes at force 51 give 4 x 2 x 51 = 408
  // pixels.
  long width = 4L * mazeCount * force;
  return int16_t(std::clamp(width, 1L, long(kGaugeWidth)));
}

int16_t ShownForceOf(int mazeCount, int force) {
  // Two mazes at force 51 make 102, shown as 100: the 1 that ComputeForce adds for each maze is
  // cut off here.
  long shown = long(mazeCount) * force;
  return int16_t(std::clamp(shown, 0L, 100L));
}

bool CutLeft(const SpriteImage& from, int width, SpriteImage& out) {
  if (!from.Image || width < 1 || width > from.Width) return false;
  const int h = from.Height;
  // Bytes in one plane of a row, rounded up: 10 pixels take 9 / 8 + 1 = 2.
  const int fromRow = (from.Width - 1) / 8 + 1, toRow = (width - 1) / 8 + 1;
  out.Size = SpriteImage::BlockSize(uint32_t(width), uint32_t(h));
  out.Image = std::make_unique<uint8_t[]>(out.Size);
  out.Mask.reset();
  out.Width = int16_t(width);
  out.Height = int16_t(h);
  uint8_t* to = out.Image.get();
  // The block begins with width - 1 and height - 1, low byte first; the pixels follow from byte 4.
  to[0] = uint8_t((width - 1) & 0xFF);
  to[1] = uint8_t((width - 1) >> 8);
  to[2] = uint8_t((h - 1) & 0xFF);
  to[3] = uint8_t((h - 1) >> 8);
  const uint8_t* src = from.Image.get() + 4;
  uint8_t* dst = to + 4;
  // Each row holds its four planes one after the other.
  for (int r = 0; r < h; ++r)
    for (int k = 0; k < 4; ++k)
      std::memcpy(dst + (r * 4 + k) * toRow, src + (r * 4 + k) * fromRow, size_t(toRow));
  dst[h * 4 * toRow] = dst[h * 4 * toRow + 1] = 0;
  return true;
}

ForceBar::ForceBar(RoomLattice& lattice) : View(10, 400, 620, 51), lattice_(lattice) {}

void ForceBar::DrawBackground() {
  if (!Background) return;
  BeginPaint();
  Background->Draw(0, 0, CopyPut);
  EndPaint();
  // The gauge's band covers the foot of rooms y and z: they come back over it.
  for (char letter : {'y', 'z'})
    if (RoomButton* room = FindRoom(lattice_, letter)) room->Show();
}

void ForceBar::Show() {
  View::Show();
  auto* app = dynamic_cast<ExerciseApp*>(TheApplication);
  const int16_t points = app ? app->RunRecord.Score : 0;
  // The copy must be taken before the bar and texts are painted, or each later repaint would bring
  // them back.
  if (Rebuild) {
    BeginPaint();
    Background = std::make_unique<SpriteImage>();
    Background->InitCapture(0, 0, Width - 1, Height - 1);
    EndPaint();
    Rebuild = false;
    if (!Picture) {
      Picture = std::make_unique<SpriteImage>();
      Picture->InitLoad(ProgramDir + kGaugePicture, 1);
      if (!Picture->OK()) {
        PictureFailed(this, *Picture, kGaugePicture);
        return;
      }
    }
  }
  const int16_t force = lattice_.ComputeForce();
  GaugeWidth = GaugeWidthOf(lattice_.MazeCount, force);
  const int16_t shown = ShownForceOf(lattice_.MazeCount, force);
  Strip = std::make_unique<SpriteImage>();
  const bool cut = Picture && Picture->OK() &&
                   CutLeft(*Picture, std::min<int>(GaugeWidth, Picture->Width), *Strip);
  // Both start at -1, which no shown force can equal, so the first call paints.
  if (shown != LastForce || points != LastPoints) {
    LastForce = shown;
    LastPoints = points;
    BeginPaint();
    if (Background) Background->Draw(0, 0, CopyPut);
    // A GaugeWidth of 408 starts at x 58: the right end stays put while the left end moves.
    if (cut) Strip->Draw(kGaugeWidth - GaugeWidth, 0, 5);
    SetColor(15);
    OutTextXY(0, 0, "Force:  " + IntToStrWidth(shown, 3));
    OutTextXY(0, 16, "Points: " + IntToStrWidth(points, 3));
    EndPaint();
    for (char letter : {'y', 'z'})
      if (RoomButton* room = FindRoom(lattice_, letter)) room->Show();
  }
  Strip.reset();
  if (shown == 0) {
    MessageBox("Plus de force, erreur fatale!");
    PostFatalError(this);
  }
}
