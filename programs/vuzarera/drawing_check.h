// The check of the pupil's drawing against the exercise's model, and the rule of tries: 20
// points to win, 2 fewer for each failed check, 0 after the tenth.
#pragma once

#include <cstdint>

#include "programs/vuzarera/drawing.h"
#include "programs/vuzarera/drawing_board.h"
#include "shell/exercise_view.h"

// Wrong plus missing lines of the board against the model. When some are and `tries` is below 3
// (the last try), the correction goes on the board: wrong lines dashed in colour 13, missing
// ones in colour 4 in their own style, no message; else the pupil reads how many.
int CheckDrawing(DrawingBoard& board, const ExerciseDrawing& model, int16_t tries);

// One check of the exercise window: `view.Points` are the points still to win.
void CheckDrawingAnswer(ExerciseView& view, DrawingBoard& board, const ExerciseDrawing& model);
