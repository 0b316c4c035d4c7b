/*
 * Converts drawings to and from the bytes of the drawing file. The segment and header encoders
 * fill fixed arrays, and both EncodeDrawing and WriteDrawing are built on them, so memory and disk
 * get the same bytes. Reading has one loop, ReadDrawings, which pulls bytes through a callback;
 * the memory and file readers differ in that callback. The field offsets stand in the encoders and
 * again in ReadDrawings, so they must change together.
 */
#include "programs/vuzarera/drawing_file.h"

#include <algorithm>
#include <cstring>

#include "shell/data_file.h"

namespace {

// Low byte first whatever the machine's own order: 300 is stored as 44, 1.
void PutWord(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}

uint16_t GetWord(const uint8_t* p) {
  return uint16_t(p[0] | (p[1] << 8));
}

void PutReal(uint8_t* p, Real v) {
  const std::array<uint8_t, 6> b = v.ToBytes();
  std::memcpy(p, b.data(), b.size());
}

bool WriteAll(dos::Handle file, const void* bytes, uint32_t count) {
  uint32_t written = 0;
  // A short write counts as a failure even when the call itself reports 0.
  return dos::Write(file, bytes, count, written) == 0 && written == count;
}

}  // namespace

std::array<uint8_t, kSegmentRecordSize> EncodeSegment(const LineSegment& line) {
  std::array<uint8_t, kSegmentRecordSize> r{};
  PutReal(&r[0], line.X1);
  PutReal(&r[6], line.Y1);
  PutReal(&r[12], line.X2);
  PutReal(&r[18], line.Y2);
  PutWord(&r[24], line.Kind);
  return r;
}

std::array<uint8_t, kDrawingHeaderSize> EncodeDrawingHeader(const ExerciseDrawing& drawing) {
  std::array<uint8_t, kDrawingHeaderSize> h{};
  h[0] = drawing.Grid;
  h[1] = drawing.Dotted;
  PutWord(&h[2], drawing.Count());
  PutWord(&h[4], uint16_t(drawing.StartCount));
  // The length must fit the one byte h[6], so longer names are cut. The longest ends exactly at
  // the header's end: 7 + 255 = 262.
  const size_t n = std::min<size_t>(drawing.PictureName.size(), 255);
  h[6] = uint8_t(n);
  std::memcpy(&h[7], drawing.PictureName.data(), n);
  return h;
}

std::vector<uint8_t> EncodeDrawing(const ExerciseDrawing& drawing) {
  const std::array<uint8_t, kDrawingHeaderSize> h = EncodeDrawingHeader(drawing);
  std::vector<uint8_t> out(h.begin(), h.end());
  for (int i = 1; i <= drawing.Count(); ++i) {
    const std::array<uint8_t, kSegmentRecordSize> r = EncodeSegment(*drawing.Line(i));
    out.insert(out.end(), r.begin(), r.end());
  }
  return out;
}

bool WriteSegment(dos::Handle file, const LineSegment& line) {
  const std::array<uint8_t, kSegmentRecordSize> r = EncodeSegment(line);
  return WriteAll(file, r.data(), r.size());
}

bool WriteDrawing(dos::Handle file, const ExerciseDrawing& drawing) {
  const std::array<uint8_t, kDrawingHeaderSize> h = EncodeDrawingHeader(drawing);
  if (!WriteAll(file, h.data(), h.size())) return false;
  // Stops at the first failure; what was written before it stays in the file.
  for (int i = 1; i <= drawing.Count(); ++i)
    if (!WriteSegment(file, *drawing.Line(i))) return false;
  return true;
}

DrawingFileLoad ReadDrawings(const std::function<size_t(uint8_t*, size_t)>& read) {
  DrawingFileLoad load;
  // Set before any read, so an empty file gives Opened true and no drawings, unlike a file that
  // could not be opened.
  load.Opened = true;
  while (load.Drawings.size() < size_t(kMaxDrawings)) {
    uint8_t h[kDrawingHeaderSize];
    if (read(h, sizeof h) != sizeof h) break;  // the end, or a cut header
    auto drawing = std::make_unique<ExerciseDrawing>(10, 5, h[0], h[1]);
    // The cast brings back the sign: the bytes FF FF become -1.
    drawing->StartCount = int16_t(GetWord(&h[4]));
    const std::string stored(reinterpret_cast<const char*>(&h[7]), h[6]);
    // An extension is always added, so the name has at least the 4 characters of ".pcx".
    drawing->PictureName = SplitFileName(stored).Base + ".pcx";
    // Records one at a time: a Count beyond the bytes left ends at the cut, unallocated.
    const uint16_t count = GetWord(&h[2]);
    bool whole = true;
    for (uint16_t i = 0; i < count && whole; ++i) {
      uint8_t r[kSegmentRecordSize];
      if (read(r, sizeof r) != sizeof r) {
        whole = false;
        break;
      }
      drawing->AddLine(new LineSegment(Real::FromBytes(&r[0]), Real::FromBytes(&r[6]),
                                       Real::FromBytes(&r[12]), Real::FromBytes(&r[18]),
                                       GetWord(&r[24])));
    }
    // Reading cannot resume after a cut, so the partial drawing is dropped and the loop ends.
    if (!whole) break;
    load.Drawings.push_back(std::move(drawing));
  }
  return load;
}

DrawingFileLoad ReadDrawingBytes(const uint8_t* data, size_t size) {
  size_t at = 0;
  return ReadDrawings([&](uint8_t* out, size_t n) {
    // `at` never passes `size`, so the subtraction cannot wrap. At the end `got` is 0 and the copy
    // is skipped.
    const size_t got = std::min(n, size - at);
    if (got > 0) std::memcpy(out, data + at, got);
    at += got;
    return got;
  });
}

DrawingFileLoad ReadDrawingFile(const std::string& fileName) {
  dos::Handle file = 0;
  if (dos::Open(fileName, dos::kRead, file) != 0) return {};
  DrawingFileLoad load = ReadDrawings([&](uint8_t* out, size_t n) -> size_t {
    uint32_t got = 0;
    // A read error looks like the end of the data: the drawings completed before it are kept and
    // the file is still closed.
    if (dos::Read(file, out, uint32_t(n), got) != 0) return 0;
    return got;
  });
  dos::Close(file);
  return load;
}
