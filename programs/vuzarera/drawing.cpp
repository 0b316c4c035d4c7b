/*
 * Gives a drawing ownership of its heap-allocated segments and computes the ordinates of lattice
 * rows.
 */
#include "programs/vuzarera/drawing.h"

#include "maths/safe_math.h"

ExerciseDrawing::ExerciseDrawing(uint16_t limit, uint16_t delta, uint8_t grid, uint8_t dotted)
    : PointerArray(limit, delta), Grid(grid), Dotted(dotted) {}

ExerciseDrawing::~ExerciseDrawing() {
  // Clearing has to happen here: once the base destructor runs, virtual calls no longer reach this
  // class's FreeItem.
  Clear();
}

void ExerciseDrawing::FreeItem(void*& item) {
  delete static_cast<LineSegment*>(item);
  item = nullptr;
}

bool ExerciseDrawing::AddLine(LineSegment* line) {
  const uint16_t before = Count();
  // The change in Count(), not a return value, tells whether the append succeeded.
  if (Status == 0) Append(&line);
  if (Count() == before) {
    delete line;
    return false;
  }
  return true;
}

Real LatticeY(int n) {
  return SafeMul(SafeSqrt(Real(3)), Real(n));
}
