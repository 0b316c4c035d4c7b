#include "ui/sprite.h"

#include <algorithm>
#include <new>

#include "platform/cp437.h"
#include "platform/dos/dos.h"
#include "platform/graph/graph.h"
#include "platform/process.h"

namespace {

// The largest screen of the graphics modes: no picture of a collection is larger.
constexpr uint32_t kMaxWidth = 640, kMaxHeight = 480;

std::unique_ptr<uint8_t[]> NewBlock(uint32_t size) {
  return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[size]);
}

// A read error after a good open is a broken disk, not bad data: it stops the program.
void ReadOrStop(dos::Handle h, uint8_t* out, uint32_t count) {
  uint32_t got = 0;
  if (dos::Read(h, out, count, got) != dos::kOk || got != count) {
    dos::Close(h);
    process::RunError(100, "Disk read error");
  }
}

}  // namespace

void SpriteImage::Reset() {
  Width = Height = 0;
  Size = 0;
  Image.reset();
  Mask.reset();
  Error = 0;
}

void SpriteImage::InitCapture(int x, int y, int w, int h) {
  Reset();
  Width = w;
  Height = h;
  if (w <= 0 || h <= 0) return;  // nothing to keep
  Size = ImageSize(x, y, x + w - 1, y + h - 1);
  Image = NewBlock(Size);
  if (!Image) {
    Error = imgNoMemory;
    return;
  }
  std::fill_n(Image.get(), Size, 0);
  GetImage(x, y, x + w - 1, y + h - 1, Image.get());
}

void SpriteImage::InitLoad(const std::string& fileName, int index) {
  Reset();
  dos::Handle h = 0;
  // The whole name: a program installed deep in a teacher's folders keeps its pictures.
  if (dos::Open(fileName, dos::kRead, h) != dos::kOk) {
    Error = imgCannotOpen;
    return;
  }
  uint64_t size = 0, at = 0;
  if (dos::Seek(h, 0, dos::kFromEnd, size) != dos::kOk) {
    dos::Close(h);
    Error = imgCannotOpen;
    return;
  }
  Walk(size, index, [&](uint64_t pos, uint8_t* out, uint32_t count) {
    dos::Seek(h, int64_t(pos), dos::kFromStart, at);
    ReadOrStop(h, out, count);
  });
  dos::Close(h);
}

void SpriteImage::InitLoadBytes(const uint8_t* data, size_t size, int index) {
  Reset();
  Walk(size, index,
       [&](uint64_t pos, uint8_t* out, uint32_t count) { std::copy_n(data + pos, count, out); });
}

// Sizes in 64 bits: a block claiming more than the file holds is no image.
void SpriteImage::Walk(uint64_t size, int index,
                       const std::function<void(uint64_t, uint8_t*, uint32_t)>& read) {
  uint64_t pos = 0;
  for (int k = 1;; ++k) {
    if (pos + 4 > size) {
      Error = imgBadFormat;
      return;
    }
    uint8_t head[4];
    read(pos, head, 4);
    const uint32_t w = uint32_t(head[0] | head[1] << 8) + 1;
    const uint32_t ht = uint32_t(head[2] | head[3] << 8) + 1;
    const uint64_t block = uint64_t(ht) * ((w - 1) / 8 + 1) * 4 + 6;
    if (pos + block > size || (k == index && (w > kMaxWidth || ht > kMaxHeight))) {
      Error = imgBadFormat;
      return;
    }
    if (k == index) {
      Image = NewBlock(uint32_t(block));
      if (!Image) {
        Error = imgNoMemory;
        return;
      }
      Width = int32_t(w);
      Height = int32_t(ht);
      Size = uint32_t(block);
      std::copy_n(head, 4, Image.get());
      read(pos + 4, Image.get() + 4, Size - 4);
      return;
    }
    pos += block;
  }
}

std::string SpriteImage::ErrorText() const {
  switch (Error) {
    case 0:
      return "";
    case imgCannotOpen:
      return "Ouverture du fichier image impossible."_cp;
    case imgBadFormat:
      return "Format du fichier image non valide."_cp;
    default:
      return "Erreur inconnue."_cp;
  }
}

// The mask is black where the image is white and white elsewhere, in all four planes.
bool SpriteImage::MakeMask() {
  Mask = NewBlock(Size);
  if (!Mask) return false;
  std::copy_n(Image.get(), Size, Mask.get());
  const uint32_t bpr = (uint32_t(Width) - 1) / 8 + 1;
  for (uint32_t r = 0; r < uint32_t(Height); ++r) {
    uint8_t* row = Mask.get() + 4 + r * 4 * bpr;
    for (uint32_t j = 0; j < bpr; ++j) {
      const uint8_t white = row[j] & row[bpr + j] & row[2 * bpr + j] & row[3 * bpr + j];
      for (int k = 0; k < 4; ++k) row[k * bpr + j] = uint8_t(~white);
    }
  }
  return true;
}

void SpriteImage::Draw(int x, int y, uint8_t mode) {
  if (!Image) return;
  if (mode <= NotPut) {
    PutImage(x, y, Image.get(), mode);
    return;
  }
  if (!Mask && !MakeMask()) {
    PutImage(x, y, Image.get(), CopyPut);  // no memory for the mask: drawn opaque
    return;
  }
  PutImage(x, y, Mask.get(), OrPut);
  PutImage(x, y, Image.get(), AndPut);
}
