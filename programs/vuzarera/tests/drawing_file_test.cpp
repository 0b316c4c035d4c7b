/*
 * Checks that drawings survive encoding and reading, in memory and on disk. Helpers build small
 * drawings and join their encoded bytes, so a test can cut or alter the result before it is read.
 * Together the tests fix the reader's rules: five drawings at most, a drawing cut short is dropped
 * while those before it stay, and coordinates come back exactly. One test reads a Free Pascal
 * file, so the layout is not checked against our own encoder alone.
 */
#include "programs/vuzarera/drawing_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// A file that cannot be opened gives an empty vector, so a caller checks the size before it takes
// a range of the bytes.
Bytes ReadBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Line i runs from (i, 1) to (i + 2, 3), so no two lines are alike. StartCount keeps the
// constructor's value, which the round trip below expects to be -1.
std::unique_ptr<ExerciseDrawing> Drawing(int lines, uint8_t grid, const std::string& picture) {
  auto d = std::make_unique<ExerciseDrawing>(10, 10, grid, 1);
  d->PictureName = picture;
  for (int i = 0; i < lines; ++i) d->AddLine(LineSegment(i, 1, i + 2, 3, KindSolid));
  return d;
}

void Append(Bytes& file, const ExerciseDrawing& d) {
  const Bytes b = EncodeDrawing(d);
  file.insert(file.end(), b.begin(), b.end());
}

// For an empty vector, data() may be null, so the reader must accept a null pointer with size 0.
DrawingFileLoad Load(const Bytes& b) {
  return ReadDrawingBytes(b.data(), b.size());
}

TEST(DrawingFile, EmptyFileGivesNoDrawing) {
  DrawingFileLoad load = Load({});
  // Opened says that the bytes could be had, not that they held a drawing; the application picks
  // its error message from this difference.
  EXPECT_TRUE(load.Opened);
  EXPECT_TRUE(load.Drawings.empty());
}

TEST(DrawingFile, MissingFileIsNotOpened) {
  DrawingFileLoad load = ReadDrawingFile("/nonexistent/vuzarera/x.imm");
  EXPECT_FALSE(load.Opened);
  EXPECT_TRUE(load.Drawings.empty());
}

TEST(DrawingFile, EmptyDrawingIsFollowedByTheNextHeader) {
  Bytes file;
  Append(file, *Drawing(0, 1, "a.pcx"));
  Append(file, *Drawing(2, 0, "b.pcx"));
  // Both records belong to the second drawing. A reader that took even one record for the empty
  // first drawing would miss the second header.
  ASSERT_EQ(file.size(), size_t(2 * kDrawingHeaderSize + 2 * kSegmentRecordSize));
  DrawingFileLoad load = Load(file);
  ASSERT_EQ(load.Drawings.size(), 2u);
  EXPECT_EQ(load.Drawings[0]->Count(), 0);
  EXPECT_EQ(load.Drawings[1]->Count(), 2);
  EXPECT_EQ(load.Drawings[1]->PictureName, "b.pcx");
  EXPECT_EQ(load.Drawings[1]->Grid, 0);
}

// Written by Free Pascal's packed records (tests/fixtures/make_drawing_file.pas).
TEST(DrawingFile, ReadsTheFreePascalFile) {
  DrawingFileLoad load = ReadDrawingFile(QUARMELO_FIXTURES "/fpc_drawings.imm");
  ASSERT_TRUE(load.Opened);
  ASSERT_EQ(load.Drawings.size(), 2u);
  const ExerciseDrawing& a = *load.Drawings[0];
  EXPECT_EQ(a.Grid, 1);
  EXPECT_EQ(a.Dotted, 1);
  EXPECT_EQ(a.StartCount, 2);
  EXPECT_EQ(a.PictureName, "MAISON.pcx");  // directory and ".BMP" dropped, $AA filler ignored
  ASSERT_EQ(a.Count(), 3);
  // These coordinates are sums of powers of two, such as 4.5 and -1.25, so exact comparison needs
  // no tolerance.
  const LineSegment want[] = {
      {0, 1, 6, 1, KindSolid}, {6, 1, 6, 4.5, KindDotted}, {-1.25, 10, 27, 0.5, KindSolid}};
  for (int i = 0; i < 3; ++i) {
    // Line counts from 1, the array from 0.
    const LineSegment& s = *a.Line(i + 1);
    EXPECT_EQ(s.X1, want[i].X1) << i;
    EXPECT_EQ(s.Y1, want[i].Y1) << i;
    EXPECT_EQ(s.X2, want[i].X2) << i;
    EXPECT_EQ(s.Y2, want[i].Y2) << i;
    EXPECT_EQ(s.Kind, want[i].Kind) << i;
  }
  const ExerciseDrawing& b = *load.Drawings[1];
  EXPECT_EQ(b.Grid, 0);
  EXPECT_EQ(b.Dotted, 0);
  EXPECT_EQ(b.StartCount, -1);
  EXPECT_EQ(b.PictureName, "toit.pcx");
  EXPECT_EQ(b.Count(), 0);

  // Our writer gives Free Pascal's bytes back, but for the zeros behind the picture name.
  const Bytes fpc = ReadBytes(QUARMELO_FIXTURES "/fpc_drawings.imm");
  ExerciseDrawing copy(10, 10, 1, 1);
  copy.StartCount = 2;
  // The full path is needed here because the file stores it whole; the shortening to "MAISON.pcx"
  // happens on reading.
  copy.PictureName = "C:\\DESSINS\\MAISON.BMP";
  for (const LineSegment& s : want) copy.AddLine(s);
  Bytes ours = EncodeDrawing(copy);
  // The name has 21 characters, so the unused part of the name field begins at byte 7 + 21 = 28.
  for (size_t i = 7 + copy.PictureName.size(); i < size_t(kDrawingHeaderSize); ++i)
    EXPECT_EQ(ours[i], 0) << i;
  // Once checked, our zeros are overwritten with the fixture's filler, so that one comparison can
  // cover the whole drawing.
  for (size_t i = 7 + copy.PictureName.size(); i < size_t(kDrawingHeaderSize); ++i) ours[i] = 0xAA;
  // The fixture also holds a second drawing, so it is longer than our bytes. The check also keeps
  // the range below from running past the end.
  ASSERT_GE(fpc.size(), ours.size());
  EXPECT_EQ(Bytes(fpc.begin(), fpc.begin() + long(ours.size())), ours);
}

TEST(DrawingFile, KeepsTheFirstFiveDrawings) {
  Bytes file;
  // Drawing i has i lines and its own name, so the checks below prove which drawings were kept and
  // in what order.
  for (int i = 1; i <= 7; ++i) Append(file, *Drawing(i, 1, "d" + std::to_string(i) + ".pcx"));
  DrawingFileLoad load = Load(file);
  ASSERT_EQ(load.Drawings.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(load.Drawings[i]->Count(), i + 1);
    EXPECT_EQ(load.Drawings[i]->PictureName, "d" + std::to_string(i + 1) + ".pcx");
  }
}

TEST(DrawingFile, CutFileKeepsTheDrawingsReadWhole) {
  Bytes whole;
  for (int i = 1; i <= 3; ++i) Append(whole, *Drawing(3, 1, "x.pcx"));
  // The third drawing starts after two drawings of one header and three records each.
  const size_t third = 2 * (kDrawingHeaderSize + 3 * kSegmentRecordSize);
  // Inside the third header, inside its second record, one byte short of its end.
  for (size_t cut :
       {third + 10, third + kDrawingHeaderSize + kSegmentRecordSize + 7, whole.size() - 1}) {
    DrawingFileLoad load = Load(Bytes(whole.begin(), whole.begin() + long(cut)));
    EXPECT_EQ(load.Drawings.size(), 2u) << cut;
  }
  // A count far beyond the bytes left is a cut drawing.
  Bytes big;
  Append(big, *Drawing(1, 1, "x.pcx"));
  // Bytes 2 and 3 of the header hold the line count; only one record follows them.
  big[2] = 0xFF;
  big[3] = 0xFF;
  EXPECT_TRUE(Load(big).Drawings.empty());
}

TEST(DrawingFile, RoundTripKeepsLinesBitForBit) {
  ExerciseDrawing d(10, 10, 0, 1);
  d.StartCount = 4;
  d.PictureName = "cube.pcx";
  // Odd lines are solid and even ones dotted. 22 - n runs from 21 down to 1, so both lattice
  // arguments stay within 1 to 21.
  for (int n = 1; n <= 21; ++n)
    d.AddLine(LineSegment(n, LatticeY(n), -n, LatticeY(22 - n), n % 2 ? KindSolid : KindDotted));
  const std::string name = testing::TempDir() + "vuzarera_round_trip.imm";
  dos::Handle h = 0;
  ASSERT_EQ(dos::Create(name, h), 0);
  ASSERT_TRUE(WriteDrawing(h, d));
  // Written through the same handle, this drawing lands right behind the first.
  ASSERT_TRUE(WriteDrawing(h, *Drawing(0, 1, "vide.pcx")));
  dos::Close(h);
  DrawingFileLoad load = ReadDrawingFile(name);
  // Removed before the assertions, so that a failed one does not leave the file behind; the
  // drawings are already in memory.
  std::remove(name.c_str());
  ASSERT_EQ(load.Drawings.size(), 2u);
  const ExerciseDrawing& r = *load.Drawings[0];
  EXPECT_EQ(r.Grid, 0);
  EXPECT_EQ(r.Dotted, 1);
  EXPECT_EQ(r.StartCount, 4);
  EXPECT_EQ(r.PictureName, "cube.pcx");
  ASSERT_EQ(r.Count(), 21);
  for (int i = 1; i <= 21; ++i) {
    const LineSegment& a = *d.Line(i);
    const LineSegment& b = *r.Line(i);
    EXPECT_EQ(b.X1.Value(), a.X1.Value());
    EXPECT_EQ(b.Y1.Value(), a.Y1.Value());
    EXPECT_EQ(b.X2.Value(), a.X2.Value());
    EXPECT_EQ(b.Y2.Value(), a.Y2.Value());
    EXPECT_EQ(b.Kind, a.Kind);
  }
  EXPECT_EQ(load.Drawings[1]->StartCount, -1);
}

}  // namespace
