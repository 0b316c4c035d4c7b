// libFuzzer entry of the drawing file reader: the bytes as a whole ".imm" file.
#include <cstddef>
#include <cstdint>

#include "programs/vuzarera/drawing_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 20) return 0;
  DrawingFileLoad load = ReadDrawingBytes(data, size);
  if (load.Drawings.size() > size_t(kMaxDrawings)) __builtin_trap();
  size_t bytes = 0;
  for (const auto& d : load.Drawings) {
    bytes += kDrawingHeaderSize + size_t(d->Count()) * kSegmentRecordSize;
    if (d->PictureName.size() < 4 || d->PictureName.size() > 259) __builtin_trap();
    for (int i = 1; i <= d->Count(); ++i)
      if (d->Line(i) == nullptr) __builtin_trap();
    // What was read writes back whole.
    const std::vector<uint8_t> again = EncodeDrawing(*d);
    if (again.size() != kDrawingHeaderSize + size_t(d->Count()) * kSegmentRecordSize)
      __builtin_trap();
  }
  if (bytes > size) __builtin_trap();
  return 0;
}
