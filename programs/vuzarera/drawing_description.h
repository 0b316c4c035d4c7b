// The drawings we ship, kept as text and written to a ".imm" file at build time. One drawing:
//   dessin grille|reseau POINTILLES START PICTURE
// then one line per segment, "x1 y1 x2 y2 plein|pointille", in board units; on a lattice
// ("reseau") the ordinates are row numbers (√3 units each). "#" starts a comment.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "programs/vuzarera/drawing.h"

struct DrawingDescription {
  std::vector<std::unique_ptr<ExerciseDrawing>> Drawings;
  std::string Error;  // the first wrong line, with its number
};

DrawingDescription ParseDrawingDescription(const std::string& text);
