// The lines of a building and the drawings they make: a model read from a ".imm" file, the
// pupil's lines on the board, and the copies the check works on.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/collections.h"
#include "maths/real.h"

// LineSegment::Kind. KindWrong is only the dashed style of a wrong line in the correction; it is
// never stored in a drawing.
enum : uint16_t { KindSolid = 5, KindDotted = 6, KindWrong = 7 };

struct LineSegment {
  LineSegment() = default;
  LineSegment(Real x1, Real y1, Real x2, Real y2, uint16_t kind)
      : X1(x1), Y1(y1), X2(x2), Y2(y2), Kind(kind) {}
  // The ends in the order they were drawn: press point first, release point second.
  Real X1, Y1, X2, Y2;
  uint16_t Kind = KindSolid;
};

// Owns its lines: deleting one or destroying the drawing frees them.
class ExerciseDrawing : public PointerArray {
 public:
  // The reader makes its drawings with (10, 5); the board, the editor and the check with (10, 10).
  ExerciseDrawing(uint16_t limit, uint16_t delta, uint8_t grid, uint8_t dotted);
  ~ExerciseDrawing() override;
  void FreeItem(void*& item) override;

  // nullptr outside 1..Count().
  LineSegment* Line(int index) const { return static_cast<LineSegment*>(Pointer(index)); }
  // Takes the line; one the array refuses (full) is freed. False then.
  bool AddLine(LineSegment* line);
  bool AddLine(const LineSegment& line) { return AddLine(new LineSegment(line)); }

  std::string PictureName;  // a base name with ".pcx", looked for beside the program
  int16_t StartCount = -1;  // model lines already on the board at the start; -1 or 0: none
  uint8_t Grid;             // 1 square grid, 0 triangular lattice of dots
  uint8_t Dotted;           // 1 dotted lines count, 0 they play no part in the check
};

// √3 × n in the 48-bit arithmetic: the one value of every lattice ordinate, so that the board,
// the files and the check agree bit for bit.
Real LatticeY(int n);
