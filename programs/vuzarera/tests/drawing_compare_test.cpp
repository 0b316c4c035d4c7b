/*
 * Checks how a pupil's drawing is compared with the model, from whole drawings down to single
 * geometric tests. The main table runs each pair through CompareDrawings and turns the two counts
 * into the pupil's message. Its rows fix the rule: direction, order, repeats and cuts of a line do
 * not matter, and a dotted part under a solid line does not count. Fill turns short coordinate
 * lists into drawings, and Texts turns drawings back into strings, so a failed normal form can be
 * read directly.
 */
#include "programs/vuzarera/drawing_compare.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437.h"

namespace {

struct L {
  double x1, y1, x2, y2;
  // Solid unless given, so the table names a kind just for dotted lines.
  uint16_t kind = KindSolid;
};

void Fill(ExerciseDrawing& d, const std::vector<L>& lines) {
  for (const L& l : lines) d.AddLine(LineSegment(l.x1, l.y1, l.x2, l.y2, l.kind));
}

std::vector<std::string> Texts(const ExerciseDrawing& d) {
  std::vector<std::string> out;
  for (int i = 1; i <= d.Count(); ++i) {
    const LineSegment& s = *d.Line(i);
    // Fractions are cut off, so this suits drawings on whole coordinates.
    out.push_back(std::to_string(int(s.X1.Value())) + "," + std::to_string(int(s.Y1.Value())) +
                  "-" + std::to_string(int(s.X2.Value())) + "," +
                  std::to_string(int(s.Y2.Value())) + (s.Kind == KindDotted ? " d" : ""));
  }
  return out;
}

const uint16_t D = KindDotted;

// `wrong` counts the pupil's lines that the model lacks, `missing` the model's lines that the
// pupil lacks. An exact drawing has an empty message.
struct Row {
  const char* name;
  uint8_t dotted;
  std::vector<L> model, pupil;
  int wrong, missing;
  const char* message;
};

TEST(DrawingCompare, ModelAgainstPupil) {
  // The lines are compared after being reduced. In the partly covered row the pupil's dotted 0 to
  // 4 loses 2 to 4 under the solid 2 to 6, which leaves 0 to 2 as in the model. A wall too short
  // counts on both sides: 0 to 5 is wrong and 0 to 6 is missing. With Dotted 0, dotted lines are
  // ignored in both drawings.
  const Row rows[] = {
      {"two touching halves of a wall", 1, {{0, 0, 6, 0}}, {{0, 0, 3, 0}, {3, 0, 6, 0}}, 0, 0, ""},
      {"a wall drawn backwards", 1, {{0, 0, 6, 0}}, {{6, 0, 0, 0}}, 0, 0, ""},
      {"a line twice",
       1,
       {{0, 0, 6, 0}, {0, 0, 0, 4}},
       {{0, 0, 0, 4}, {0, 0, 6, 0}, {0, 4, 0, 0}},
       0,
       0,
       ""},
      {"a zero-length line", 1, {{0, 0, 6, 0}}, {{0, 0, 6, 0}, {3, 3, 3, 3}}, 0, 0, ""},
      {"dotted lines with Dotted 0",
       0,
       {{0, 0, 6, 0}, {0, 0, 0, 4, D}},
       {{0, 0, 6, 0}, {2, 2, 5, 5, D}},
       0,
       0,
       ""},
      {"a dotted line under a solid one cut in two",
       1,
       {{0, 0, 2, 0, D}, {2, 0, 4, 0}, {4, 0, 6, 0, D}},
       {{0, 0, 6, 0, D}, {2, 0, 4, 0}},
       0,
       0,
       ""},
      {"a dotted line partly under a solid one",
       1,
       {{0, 0, 2, 0, D}, {2, 0, 6, 0}},
       {{0, 0, 4, 0, D}, {2, 0, 6, 0}},
       0,
       0,
       ""},
      {"a dotted line wholly under a solid one",
       1,
       {{0, 0, 6, 0}},
       {{0, 0, 6, 0}, {1, 0, 3, 0, D}},
       0,
       0,
       ""},
      {"the dotted line is not the solid one",
       1,
       {{0, 0, 6, 0}},
       {{0, 0, 6, 0, D}},
       1,
       1,
       "Tu as oublié un trait.\rTu as un trait faux ou incomplet."},
      {"2 missing + 1 wrong",
       1,
       {{0, 0, 6, 0}, {6, 0, 6, 4}, {6, 4, 0, 4}},
       {{0, 0, 6, 0}, {0, 0, 0, 4}},
       1,
       2,
       "Tu as oublié 2 traits.\rTu as un trait faux ou incomplet."},
      {"3 wrong",
       1,
       {{0, 0, 6, 0}},
       {{0, 0, 6, 0}, {1, 1, 2, 2}, {3, 5, 3, 9}, {0, 4, 3, 4, D}},
       3,
       0,
       "Tu as 3 traits faux\rou incomplets"},
      {"one missing",
       1,
       {{0, 0, 6, 0}, {0, 0, 0, 4}},
       {{0, 0, 0, 4}},
       0,
       1,
       "Tu as oublié un trait."},
      {"a wall too short",
       1,
       {{0, 0, 6, 0}},
       {{0, 0, 5, 0}},
       1,
       1,
       "Tu as oublié un trait.\rTu as un trait faux ou incomplet."},
  };
  for (const Row& r : rows) {
    // New drawings for each row, so no line carries over, and both follow the row's Dotted rule.
    ExerciseDrawing model(10, 10, 1, r.dotted), pupil(10, 10, 1, r.dotted);
    Fill(model, r.model);
    Fill(pupil, r.pupil);
    DrawingComparison c;
    CompareDrawings(model, pupil, c);
    EXPECT_EQ(c.Wrong.Count(), r.wrong) << r.name;
    EXPECT_EQ(c.Missing.Count(), r.missing) << r.name;
    // The table is in UTF-8 while the messages are in code page 437, so the expected text is
    // converted first.
    EXPECT_EQ(CheckMessage(c.Wrong.Count(), c.Missing.Count()), cp437::FromUtf8(r.message))
        << r.name;
    // Reducing the pupil's own drawing in place would show here: the two touching halves would
    // have become one line.
    EXPECT_EQ(pupil.Count(), int(r.pupil.size())) << r.name;  // the board's lines are kept
  }
}

TEST(DrawingCompare, NormalFormsOfTheCuts) {
  ExerciseDrawing cut(10, 10, 1, 1);
  // The solid line runs from 4 back to 2 and comes out as 2 to 4, so the ends are put in order
  // too. It splits the dotted line into two pieces.
  Fill(cut, {{0, 0, 6, 0, D}, {4, 0, 2, 0}});
  NormalizeDrawing(cut);
  EXPECT_EQ(Texts(cut), (std::vector<std::string>{"0,0-2,0 d", "2,0-4,0", "4,0-6,0 d"}));

  ExerciseDrawing part(10, 10, 1, 1);
  // The solid line covers just the dotted one's end, so a single dotted piece is left.
  Fill(part, {{0, 0, 4, 0, D}, {2, 0, 6, 0}});
  NormalizeDrawing(part);
  EXPECT_EQ(Texts(part), (std::vector<std::string>{"0,0-2,0 d", "2,0-6,0"}));

  // Three pieces of one wall and a duplicate come down to the one wall.
  ExerciseDrawing wall(10, 10, 1, 1);
  // 0 to 3 touches 3 to 6, which overlaps 5 to 9; the last line is 5 to 9 backwards. The joining
  // has to go on until only 0 to 9 is left.
  Fill(wall, {{5, 0, 9, 0}, {0, 0, 3, 0}, {3, 0, 6, 0}, {9, 0, 5, 0}});
  NormalizeDrawing(wall);
  EXPECT_EQ(Texts(wall), (std::vector<std::string>{"0,0-9,0"}));
}

TEST(DrawingCompare, LatticeValuesMatchExactly) {
  ExerciseDrawing model(10, 10, 0, 0), pupil(10, 10, 0, 0);
  model.AddLine(LineSegment(1, LatticeY(1), 5, LatticeY(1), KindSolid));
  model.AddLine(LineSegment(1, LatticeY(1), 3, LatticeY(3), KindSolid));
  // The two halves come in reverse order and the sloping line backwards. Both drawings take y from
  // LatticeY, so the same point has the same value in each.
  pupil.AddLine(LineSegment(3, LatticeY(1), 5, LatticeY(1), KindSolid));
  pupil.AddLine(LineSegment(1, LatticeY(1), 3, LatticeY(1), KindSolid));
  pupil.AddLine(LineSegment(3, LatticeY(3), 1, LatticeY(1), KindSolid));
  DrawingComparison c;
  CompareDrawings(model, pupil, c);
  EXPECT_EQ(c.Errors(), 0);
}

TEST(DrawingCompare, Predicates) {
  const LineSegment s(0, 0, 6, 3, KindSolid);
  EXPECT_TRUE(IsOnSegment(2, 1, s));
  EXPECT_TRUE(IsOnSegment(6.05, 3.05, s));  // near an end
  // (8, 4) and (-2, -1) both satisfy y = x / 2, so testing the slope alone would accept them; the
  // ends must limit the segment.
  EXPECT_FALSE(IsOnSegment(8, 4, s));       // beyond the end
  EXPECT_FALSE(IsOnSegment(-2, -1, s));     // beyond the start
  // At x = 2.1 the line is at y = 1.05, so the point is 0.15 above it: near enough for the loose
  // test, too far for the strict one. (2, 2) is a full unit above and fails both.
  EXPECT_TRUE(IsNearSegment(2.1, 1.2, s));  // the eraser is loose
  EXPECT_FALSE(IsOnSegment(2.1, 1.2, s));
  EXPECT_FALSE(IsNearSegment(2, 2, s));
  const LineSegment v(3, 0, 3, 5, KindSolid);  // vertical: no division by zero
  EXPECT_TRUE(IsOnSegment(3, 2, v));
  EXPECT_TRUE(IsNearSegment(3.1, 2, v));
  EXPECT_FALSE(IsNearSegment(4.5, 2, v));
  // A shared end is enough, whatever the two kinds.
  EXPECT_TRUE(EndsMeet(LineSegment(0, 0, 2, 0, D), LineSegment(2, 0, 4, 0, KindSolid)));
  EXPECT_TRUE(SegmentsOverlap(LineSegment(0, 0, 4, 0, D), LineSegment(2, 0, 6, 0, KindSolid)));
  // The x ranges still overlap here, but the lines are parallel and one unit apart, so they must
  // not count as overlapping.
  EXPECT_FALSE(SegmentsOverlap(LineSegment(0, 0, 4, 0, D), LineSegment(2, 1, 6, 1, KindSolid)));
}

}  // namespace
