/*
 * Finds the pupil's wrong lines and the model's missing ones. CompareDrawings copies both
 * drawings, NormalizeDrawing reduces each copy to a common form, and equal segments then cancel in
 * pairs, so that what remains is the errors. The predicates that guide merging and trimming use
 * tolerances, but new ends are copied from existing coordinates, which lets the final match be
 * exact. Merging and trimming both expect ordered ends, so ordering comes before them.
 */
#include "programs/vuzarera/drawing_compare.h"

#include <cmath>
#include <utility>

#include "foundation/helpers.h"
#include "platform/cp437.h"

namespace {

double V(Real r) {
  return r.Value();
}

bool SamePoint(Real x1, Real y1, Real x2, Real y2) {
  return x1 == x2 && y1 == y2;
}

}  // namespace

bool NearlyEqual(double a, double b) {
  return std::fabs(a - b) < 0.1;
}

bool NearlyEqualLoose(double a, double b) {
  return std::fabs(a - b) < 0.4;
}

// Flat and upright lines are settled first; others compare dx/dy measured from the end point. For
// the line (0,0)-(4,2) and P (2,1), both ratios are 2, so P is on the support. On a slanted line,
// a P level with the end fails the guard, even the end itself, which is why IsOnSegment tests the
// ends separately.
bool IsCollinear(double px, double py, const LineSegment& s) {
  const double x1 = V(s.X1), y1 = V(s.Y1), x2 = V(s.X2), y2 = V(s.Y2);
  if (NearlyEqual(y2, y1) && NearlyEqual(y2, py)) return true;
  if (NearlyEqual(x2, x1) && NearlyEqual(x2, px)) return true;
  return !NearlyEqual(y2 - y1, 0) && !NearlyEqual(y2 - py, 0) &&
         NearlyEqual((x2 - x1) / (y2 - y1), (x2 - px) / (y2 - py));
}

bool IsCollinearLoose(double px, double py, const LineSegment& s) {
  const double x1 = V(s.X1), y1 = V(s.Y1), x2 = V(s.X2), y2 = V(s.Y2);
  if (std::fabs(y2 - y1) < 0.2 && std::fabs(y2 - py) < 0.2) return true;
  if (std::fabs(x2 - x1) < 0.2 && std::fabs(x2 - px) < 0.2) return true;
  return std::fabs(y2 - y1) >= 0.4 && std::fabs(y2 - py) >= 0.4 &&
         std::fabs((x2 - x1) / (y2 - y1) - (x2 - px) / (y2 - py)) < 0.4;
}

bool IsOnSameSide(double px, double py, const LineSegment& s) {
  const double x1 = V(s.X1), y1 = V(s.Y1), x2 = V(s.X2), y2 = V(s.Y2);
  // A negative product means P lies past the end: on a line from x = 0 to 4, P at 5 gives
  // (4-5)*(4-0) = -4. Points before the start still pass.
  return (x2 - px) * (x2 - x1) >= 0 && (y2 - py) * (y2 - y1) >= 0;
}

bool IsWithinLength(double px, double py, const LineSegment& s) {
  const double x1 = V(s.X1), y1 = V(s.Y1), x2 = V(s.X2), y2 = V(s.Y2);
  // Rejects the points before the start that IsOnSameSide lets through: on a line from 0 to 4, P
  // at -1 gives 25 < 16, which is false. The start itself fails too, as the comparison is strict.
  return (x2 - px) * (x2 - px) + (y2 - py) * (y2 - py) <
         (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}

bool IsNearSegment(double px, double py, const LineSegment& s) {
  return IsCollinearLoose(px, py, s) && IsOnSameSide(px, py, s) && IsWithinLength(px, py, s);
}

bool IsOnSegment(double px, double py, const LineSegment& s) {
  if (NearlyEqual(px, V(s.X1)) && NearlyEqual(py, V(s.Y1))) return true;
  if (NearlyEqual(px, V(s.X2)) && NearlyEqual(py, V(s.Y2))) return true;
  return IsCollinear(px, py, s) && IsOnSameSide(px, py, s) && IsWithinLength(px, py, s);
}

bool SegmentsEqual(const LineSegment& a, const LineSegment& b) {
  return a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2 && a.Kind == b.Kind;
}

bool IsDegenerate(const LineSegment& s) {
  return SamePoint(s.X1, s.Y1, s.X2, s.Y2);
}

// The cross product tests for parallel directions, then one end of either line must lie on the
// other. Both ways are tried because a short line inside a long one contains neither of the long
// one's ends. Lines that merely touch count as well, so 0 to 2 and 2 to 5 on one row can be
// merged.
bool SegmentsOverlap(const LineSegment& a, const LineSegment& b) {
  const double cross =
      (V(a.X2) - V(a.X1)) * (V(b.Y2) - V(b.Y1)) - (V(b.X2) - V(b.X1)) * (V(a.Y2) - V(a.Y1));
  if (!(std::fabs(cross) < 0.1)) return false;
  return IsOnSegment(V(b.X1), V(b.Y1), a) || IsOnSegment(V(b.X2), V(b.Y2), a) ||
         IsOnSegment(V(a.X1), V(a.Y1), b) || IsOnSegment(V(a.X2), V(a.Y2), b);
}

bool EndsMeet(const LineSegment& a, const LineSegment& b) {
  return SamePoint(a.X1, a.Y1, b.X2, b.Y2) || SamePoint(b.X1, b.Y1, a.X2, a.Y2);
}

// Without this, the same line drawn in the opposite direction would not be equal to the model's.
void OrderEndpoints(LineSegment& s) {
  if (s.X1 > s.X2 || (s.X1 == s.X2 && s.Y1 > s.Y2)) {
    std::swap(s.X1, s.X2);
    std::swap(s.Y1, s.Y2);
  }
}

void MergeSegments(const LineSegment& a, LineSegment& b) {
  // The tests need b as it was, since b changes along the way. With a from 2 to 6 and b from 0 to
  // 4, a's start lies on the old b, so b keeps 0; b's end lies on a, so b takes 6, giving 0 to 6.
  const LineSegment before = b;
  if (IsOnSegment(V(before.X1), V(before.Y1), a)) {
    b.X1 = a.X1;
    b.Y1 = a.Y1;
  }
  if (IsOnSegment(V(a.X1), V(a.Y1), before)) {
    b.X1 = before.X1;
    b.Y1 = before.Y1;
  }
  if (IsOnSegment(V(before.X2), V(before.Y2), a)) {
    b.X2 = a.X2;
    b.Y2 = a.Y2;
  }
  if (IsOnSegment(V(a.X2), V(a.Y2), before)) {
    b.X2 = before.X2;
    b.Y2 = before.Y2;
  }
}

// With d from 2 to 8 and s from 0 to 4, only d's start is covered, so d becomes 4 to 8. A wholly
// covered d becomes zero-length and is removed by the last step of NormalizeDrawing.
void TrimDottedBySolid(LineSegment& d, const LineSegment& s) {
  const bool start = IsOnSegment(V(d.X1), V(d.Y1), s);
  const bool end = IsOnSegment(V(d.X2), V(d.Y2), s);
  if (start && end) {
    d.X1 = d.X2 = s.X1;
    d.Y1 = d.Y2 = s.Y1;
    return;
  }
  if (start) {
    d.X1 = s.X2;
    d.Y1 = s.Y2;
  }
  if (end) {
    d.X2 = s.X1;
    d.Y2 = s.Y1;
  }
}

namespace {

void DropDegenerateAndOrder(ExerciseDrawing& d) {
  // Going backwards keeps the indices still to be visited valid after a deletion.
  for (int i = d.Count(); i >= 1; --i) {
    if (IsDegenerate(*d.Line(i)))
      d.Delete(i);
    else
      OrderEndpoints(*d.Line(i));
  }
}

}  // namespace

void NormalizeDrawing(ExerciseDrawing& d) {
  if (d.Dotted == 0)
    for (int i = d.Count(); i >= 1; --i)
      if (d.Line(i)->Kind == KindDotted) d.Delete(i);
  DropDegenerateAndOrder(d);
  for (int i = d.Count(); i >= 2; --i)
    for (int j = 1; j < i; ++j)
      if (SegmentsEqual(*d.Line(i), *d.Line(j))) {
        d.Delete(i);
        break;
      }
  // Each line is folded into an earlier one, which is itself visited later, so chains collapse:
  // with 0-2, 4-6 and 2-4, the third turns the second into 2-6, which then turns the first into
  // 0-6. The break is required because a no longer exists after the deletion.
  for (int i = d.Count(); i >= 2; --i)
    for (int j = i - 1; j >= 1; --j) {
      LineSegment& a = *d.Line(i);
      LineSegment& b = *d.Line(j);
      if (a.Kind == b.Kind && SegmentsOverlap(a, b)) {
        MergeSegments(a, b);
        d.Delete(i);
        break;
      }
    }
  const int n = d.Count();
  for (int i = 1; i <= n; ++i) {
    if (d.Line(i)->Kind != KindDotted) continue;
    for (int j = 1; j <= d.Count(); ++j) {
      LineSegment& dotted = *d.Line(i);
      const LineSegment solid = *d.Line(j);
      if (solid.Kind != KindSolid || !IsOnSegment(V(solid.X1), V(solid.Y1), dotted) ||
          !IsOnSegment(V(solid.X2), V(solid.Y2), dotted))
        continue;
      // A dotted line from 0 to 10 over a solid one from 4 to 6 keeps 0 to 4, and rest takes 6 to
      // 10. It must be built before the dotted end moves. If both lines start together, the front
      // piece has zero length and is dropped at the end.
      const LineSegment rest(solid.X2, solid.Y2, dotted.X2, dotted.Y2, dotted.Kind);
      dotted.X2 = solid.X1;
      dotted.Y2 = solid.Y1;
      d.AddLine(rest);
    }
  }
  // This pass trims dotted lines whose ends run under a solid one. Lines that only meet end to
  // start are skipped, as nothing is covered.
  for (int i = d.Count(); i >= 1; --i) {
    if (d.Line(i)->Kind != KindDotted) continue;
    for (int j = 1; j <= d.Count(); ++j) {
      LineSegment& dotted = *d.Line(i);
      const LineSegment& solid = *d.Line(j);
      if (solid.Kind == KindSolid && SegmentsOverlap(dotted, solid) && !EndsMeet(dotted, solid))
        TrimDottedBySolid(dotted, solid);
    }
  }
  DropDegenerateAndOrder(d);
}

void CompareDrawings(const ExerciseDrawing& model, const ExerciseDrawing& pupil,
                     DrawingComparison& out) {
  out.Wrong.Clear();
  out.Missing.Clear();
  // Both copies take the model's Dotted before normalisation, which reads it: when dotted lines do
  // not count, the pupil's are discarded too.
  out.Wrong.Grid = out.Missing.Grid = model.Grid;
  out.Wrong.Dotted = out.Missing.Dotted = model.Dotted;
  for (int i = 1; i <= model.Count(); ++i) out.Missing.AddLine(*model.Line(i));
  for (int i = 1; i <= pupil.Count(); ++i) out.Wrong.AddLine(*pupil.Line(i));
  NormalizeDrawing(out.Wrong);
  NormalizeDrawing(out.Missing);
  // Each match removes one line from both sides, and the break stops line i from being used again
  // after its deletion.
  for (int i = out.Wrong.Count(); i >= 1; --i)
    for (int j = out.Missing.Count(); j >= 1; --j)
      if (SegmentsEqual(*out.Wrong.Line(i), *out.Missing.Line(j))) {
        out.Wrong.Delete(i);
        out.Missing.Delete(j);
        break;
      }
}

std::string CheckMessage(int wrong, int missing) {
  std::string text;
  if (missing > 1)
    text = "Tu as oublié "_cp + IntToStrWidth(missing, 0) + " traits.";
  else if (missing == 1)
    text = "Tu as oublié un trait."_cp;
  if (missing > 0 && wrong > 0) text += "\r";
  if (wrong > 1)
    text += "Tu as " + IntToStrWidth(wrong, 0) + " traits faux\rou incomplets";
  else if (wrong == 1)
    text += "Tu as un trait faux ou incomplet.";
  return text;
}
