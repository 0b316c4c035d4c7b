// The comparison of a pupil's drawing with its model: both brought to one canonical form (no
// uncounted dotted lines, no zero-length lines, ends ordered, no duplicates, collinear lines of
// one kind merged, dotted lines cut where solid ones cover them), then matched exactly. The
// predicates also serve the board's eraser. Tolerances are absolute, in plane units.
#pragma once

#include "maths/real.h"
#include "programs/vuzarera/drawing.h"

bool NearlyEqual(double a, double b);       // |a - b| < 0.1
bool NearlyEqualLoose(double a, double b);  // |a - b| < 0.4
// P on the line's support (the slopes' guards keep every division away from zero).
bool IsCollinear(double px, double py, const LineSegment& s);
bool IsCollinearLoose(double px, double py, const LineSegment& s);
// P on the start's side of the end, on each axis.
bool IsOnSameSide(double px, double py, const LineSegment& s);
// P nearer the end than the start is.
bool IsWithinLength(double px, double py, const LineSegment& s);
// The eraser's hit test.
bool IsNearSegment(double px, double py, const LineSegment& s);
bool IsOnSegment(double px, double py, const LineSegment& s);
// Exact: the 48-bit values.
bool SegmentsEqual(const LineSegment& a, const LineSegment& b);
bool IsDegenerate(const LineSegment& s);
bool SegmentsOverlap(const LineSegment& a, const LineSegment& b);
bool EndsMeet(const LineSegment& a, const LineSegment& b);

// The smaller end first (x, then y).
void OrderEndpoints(LineSegment& s);
// b becomes the union of the collinear a and b (both with ordered ends).
void MergeSegments(const LineSegment& a, LineSegment& b);
// d (dotted) loses what s (solid) covers of it; wholly covered, it shrinks to s's start.
void TrimDottedBySolid(LineSegment& d, const LineSegment& s);
// The canonical form, in place. Every coordinate left is one the drawing held before.
void NormalizeDrawing(ExerciseDrawing& drawing);

struct DrawingComparison {
  // Canonical lines the model does not have, and model lines the pupil did not draw.
  ExerciseDrawing Wrong{10, 10, 1, 1};
  ExerciseDrawing Missing{10, 10, 1, 1};
  int Errors() const { return Wrong.Count() + Missing.Count(); }
};

// Copies of both are normalised (the board's lines are left as they are) and matched from the
// pupil's last line.
void CompareDrawings(const ExerciseDrawing& model, const ExerciseDrawing& pupil,
                     DrawingComparison& out);
// What the pupil reads after a failed check ("" when nothing is wrong).
std::string CheckMessage(int wrong, int missing);
