// One duvizode exercise: the title, the graph on which the pupil draws the story's journey, the
// column of exercise numbers, "Vérifier" (one check, pixel by pixel) and "Effacer " (the same
// story again on a clean graph).
#pragma once

#include <cstdint>
#include <string>

#include "programs/duvizode/journey_board.h"
#include "shell/commands.h"
#include "shell/exercise_view.h"

// The pixels of the scan: on both lines (good), on one of them only (wrong).
struct PixelCount {
  long Good = 0;
  long Wrong = 0;
};
// The points of a check and what the pupil reads.
struct JourneyVerdict {
  int16_t Points;
  std::string Text;  // code page 437
};
JourneyVerdict JudgeJourney(long good, long wrong);

class JourneyView : public ExerciseView {
 public:
  JourneyView(int x, int y, int w, int h, int16_t number, int16_t points, const Journey& journey);

  void HandleEvent(InputEvent& event) override;
  void Draw() override;

  // The true journey drawn over the pupil's, then every pixel of the graph counted, under a
  // "Patience" box that is put back afterwards.
  PixelCount ScanJourney();
  // ScanJourney, the points and the message; returns 0.
  int CheckJourneyByPixels();

  JourneyBoard* Board;
};
