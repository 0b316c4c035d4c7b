// A board of ortolin: a square with the line PQ and the point A, on which the pupil clicks the
// foot of the perpendicular from A. A destroyed board leaves its drawing, so the boards done
// pile up behind the current one.
#pragma once

#include <cstdint>

#include "programs/ortolin/board_geometry.h"
#include "shell/exercise_view.h"

class PerpendicularView : public ExerciseView {
 public:
  // Board `number` (from 1), with its points placed at random.
  PerpendicularView(int x, int y, int w, int h, uint8_t backColour, uint8_t lineColour,
                    int16_t number = 1);

  // Clicks on the board are judged; the verdicts it posts to itself are said in see-through
  // message boxes; a right one, or the eleventh wrong one, ends the exercise.
  void HandleEvent(InputEvent& event) override;
  // The line, the cross at A and its name, over what Draw painted.
  void Show() override;
  // The board in its colour, framed.
  void Draw() override;

  // Judges the click at the screen point (x, y) and posts the verdict to the board.
  virtual void CheckClick(int x, int y);
  void PlaceRandomPoints();

  uint8_t BackColour;
  uint8_t LineColour;
  BoardPoint A, P, Q;

 protected:
  // The click as a board point, and the answer segment A-M drawn when it is right.
  BoardPoint ToBoard(int x, int y) const;
  void Post(uint16_t verdict, BoardPoint m);

 private:
  void EndExercise(int16_t points);
};
