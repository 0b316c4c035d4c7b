// derurod: ten figures from a ".tfo" file, shuffled; the pupil draws the image of each under
// the run's transformation (a symmetry or a translation) and checks it once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "programs/derurod/figure_file.h"
#include "shell/exercise_app.h"

// The figures of a ".tfo" file, or why it cannot serve (cannot be opened or read, fewer than
// ten figures).
FigureSet ReadFigures(const std::string& fileName);
// The kind named among parameters 1 to count - 1: the digit after a "/" ("/3"), 0 for another
// option ("/VGA") or none; the last one wins. A "/" parameter naming an existing file is the
// figure file, not an option.
int16_t KindParameter();
// The names the run is recorded under: "Symétrie" or "Isométri" (code page 437), and
// "Horizont" ... "Translat".
std::string KindProgramName(int16_t kind);
std::string KindExerciseName(int16_t kind);

class DerurodApp : public ExerciseApp {
 public:
  explicit DerurodApp(int16_t count);

  void Draw() override;

  // Reads DataFileName and shuffles its figures; a file that cannot serve is said to the pupil
  // and ends the run before any exercise (false).
  bool ReadFigureFile();
  // The figure of that number on a clean board; none (and the run ends) without figures.
  View* MakeExercise(int16_t number) override;

  std::string DataFileName;
  int16_t Kind = dkNone;
  std::vector<Figure> Figures;  // the 10 figures in shuffled order
};
