// The force gauge under the maze: a bar from red to green that grows leftwards from x 466 with
// the force left, and the texts "Force:" and "Points:". At force 0 the run ends.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/sprite.h"
#include "ui/view.h"

class RoomLattice;

constexpr int kGaugeWidth = 466;  // the gauge picture's width
constexpr int kStripHeight = 50;
constexpr const char* kGaugePicture = "essai.xgf";

// The gauge's width for a force: 4 x N x force, at least 1, at most the picture's width; and the
// force shown, N x force at most 100.
int16_t GaugeWidthOf(int mazeCount, int force);
int16_t ShownForceOf(int mazeCount, int force);
// The left `width` pixels of an image, as a new image.
bool CutLeft(const SpriteImage& from, int width, SpriteImage& out);

class ForceBar : public View {
 public:
  explicit ForceBar(RoomLattice& lattice);

  void Show() override;
  // Puts back what lay under the gauge, and the rooms it overlaps over it.
  void DrawBackground();

  int16_t GaugeWidth = 0;
  std::unique_ptr<SpriteImage> Background;
  std::unique_ptr<SpriteImage> Strip;
  std::unique_ptr<SpriteImage> Picture;  // image 1 of essai.xgf, loaded on a rebuild
  int16_t LastForce = -1, LastPoints = -1;
  bool Rebuild = true;

 private:
  RoomLattice& lattice_;
};
