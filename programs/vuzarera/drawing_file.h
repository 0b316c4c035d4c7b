// The ".imm" file: drawings back to back, no file header. One drawing is a 262-byte header
// (Grid, Dotted, Count, StartCount, the picture name as a length-prefixed string of 255) and
// Count records of 26 bytes (X1, Y1, X2, Y2 as 6-byte reals, Kind), all little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "programs/vuzarera/drawing.h"

constexpr int kDrawingHeaderSize = 262;
constexpr int kSegmentRecordSize = 26;
constexpr int kMaxDrawings = 5;  // a file may hold more (the editor appends); they are not read

std::array<uint8_t, kSegmentRecordSize> EncodeSegment(const LineSegment& line);
// The header of the drawing as it stands (Count = its lines now), zeros after the picture name.
std::array<uint8_t, kDrawingHeaderSize> EncodeDrawingHeader(const ExerciseDrawing& drawing);
// The whole drawing: header, then one record per line in collection order.
std::vector<uint8_t> EncodeDrawing(const ExerciseDrawing& drawing);

// At the current position of an open file; false when a write fails or falls short.
bool WriteSegment(dos::Handle file, const LineSegment& line);
bool WriteDrawing(dos::Handle file, const ExerciseDrawing& drawing);

struct DrawingFileLoad {
  bool Opened = false;
  // The drawings read completely, at most 5, in file order. A drawing cut inside its header or
  // one of its records, and whatever follows it, is left out.
  std::vector<std::unique_ptr<ExerciseDrawing>> Drawings;
};

// `read` fills up to n bytes and returns how many it gave (fewer only at the end).
DrawingFileLoad ReadDrawings(const std::function<size_t(uint8_t*, size_t)>& read);
// From memory: the bytes of a whole file.
DrawingFileLoad ReadDrawingBytes(const uint8_t* data, size_t size);
DrawingFileLoad ReadDrawingFile(const std::string& fileName);
