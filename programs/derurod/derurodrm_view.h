// One derurod exercise: the instruction, the board on which the pupil draws the image of the
// figure, "Verification" (one check, pixel by pixel) and "  Effacer   " (the same figure again
// on a clean board).
#pragma once

#include <cstdint>
#include <string>

#include "foundation/command_ranges.h"
#include "programs/derurod/derurodrm_board.h"
#include "shell/exercise_view.h"

enum : uint16_t { cmCheckDrawing = 76 };  // "Verification"
static_assert(CommandsOf(CommandOwner::Program, {cmCheckDrawing}));

// The pixels of the scan: where the pupil's lines and the true image disagree, and those of the
// figure itself.
struct ImageCount {
  long Wrong = 0;
  long Figure = 0;
};
// The points lost at a check and what the pupil reads.
struct ImageVerdict {
  int16_t Lost;
  std::string Text;  // code page 437
};
// Fewer than 10 wrong pixels is right; else Round(min(10, 10 wrong / figure)) points go (all
// of them when no pixel of the figure is left). `points` are those before the check.
ImageVerdict JudgeImage(long wrong, long figure, int16_t points);

class DerurodrmView : public ExerciseView {
 public:
  DerurodrmView(int x, int y, int w, int h, int16_t number, int16_t points, const Figure& figure,
                int16_t kind);

  void HandleEvent(InputEvent& event) override;
  void Draw() override;

  // The true image drawn over the pupil's lines, then every pixel of the board counted, under
  // a "Patience" box that is put back afterwards.
  ImageCount ScanImage();
  // ScanImage, the points and the message; returns 0.
  int CheckImageByPixels();

  DerurodrmBoard* Board;
  int16_t Kind;
};
