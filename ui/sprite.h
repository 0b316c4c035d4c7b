// One image in the graphics library's image block layout: a copy of a screen rectangle (to put
// back what lies under something) or image n of an image collection (".xgf": blocks one after
// the other, image 1 first), drawn with a put mode or with white transparent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

enum : uint16_t { imgNoMemory = 3000, imgCannotOpen = 3001, imgBadFormat = 3002 };

class SpriteImage {
 public:
  SpriteImage() = default;
  virtual ~SpriteImage() = default;
  SpriteImage(const SpriteImage&) = delete;
  SpriteImage& operator=(const SpriteImage&) = delete;

  // The screen rectangle (x, y, w x h) of the current viewport.
  void InitCapture(int x, int y, int w, int h);
  // Image `index` (from 1) of a collection; the other images are walked over, never read. A
  // block larger than the largest screen (640 x 480) is no image of ours: imgBadFormat.
  void InitLoad(const std::string& fileName, int index);
  // The same over the bytes of a collection already in memory.
  void InitLoadBytes(const uint8_t* data, size_t size, int index);

  bool OK() const { return Error == 0; }
  std::string ErrorText() const;
  // Mode 0-4: PutImage with that put mode; above 4: white is transparent.
  void Draw(int x, int y, uint8_t mode);

  // Bytes of a block of w x h pixels.
  static uint32_t BlockSize(uint32_t w, uint32_t h) { return h * ((w - 1) / 8 + 1) * 4 + 6; }

  // Wide: a block header holds up to 65,536 pixels a side, which 16 bits would turn negative.
  int32_t Width = 0, Height = 0;
  uint32_t Size = 0;  // bytes of the block (a full screen is more than 64 KB)
  std::unique_ptr<uint8_t[]> Image;
  std::unique_ptr<uint8_t[]> Mask;  // made on the first transparent draw
  uint16_t Error = 0;

 private:
  void Reset();
  bool MakeMask();
  void Walk(uint64_t size, int index,
            const std::function<void(uint64_t, uint8_t*, uint32_t)>& read);
};
