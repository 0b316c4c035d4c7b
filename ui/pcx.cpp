/*
 * Decodes run-length PCX files line by line and writes them to the screen's bit planes. Load
 * drives it all: a Source supplies bytes, the PcxPicture constructor checks the header, then the
 * mode is chosen, SetWindow narrows the area and Draw sets the palette and alternates DecodeLine
 * with OutputPlanar. Errors stay where they arise, as a text in Source or a code in PcxPicture,
 * until PcxPicture::OK joins them; Load therefore asks it before each stage and once more at the
 * end.
 */
#include "ui/pcx.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "foundation/streams.h"
#include "platform/cp437.h"
#include "platform/dos/dos.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "platform/process.h"

namespace {

constexpr int kHeaderSize = 128;
// The PcxPicture constructor refuses a picture whose LineBytes exceeds this, which keeps
// DecodeLine inside LineBuf.
constexpr int kLineBufSize = 4001;
constexpr uint32_t kWindowSize = 16384;

// A read-only file with a 16 KB window, as the picture reader always read through one. The
// first error stays; a read past the end is an error, so a truncated picture stops drawing.
class Source {
 public:
  explicit Source(const std::string& name) {
    uint16_t rc = dos::Open(name, dos::kRead, handle_);
    if (rc != dos::kOk) {
      Fail("Erreur à l'initialisation. "_cp, rc);
      // Zero marks "no file", so the destructor does not close a handle that was never opened.
      handle_ = 0;
      return;
    }
    // The offset reached by seeking to the end is the file's size; the second seek returns to the
    // start.
    uint64_t end = 0, back = 0;
    if ((rc = dos::Seek(handle_, 0, dos::kFromEnd, end)) != dos::kOk ||
        (rc = dos::Seek(handle_, 0, dos::kFromStart, back)) != dos::kOk) {
      Fail("Erreur générale. "_cp, rc);
      return;
    }
    // No picture comes near 4 GB; a larger file is refused whole rather than read cut short.
    if (end > UINT32_MAX) {
      Fail("Erreur générale. "_cp, dos::kSeekError);
      return;
    }
    size_ = uint32_t(end);
  }
  // The bytes of a picture already in memory (the fuzz harness).
  Source(const uint8_t* data, size_t size)
      : memory_(data), size_(uint32_t(std::min<size_t>(size, UINT32_MAX))) {}
  ~Source() {
    if (handle_) dos::Close(handle_);
  }
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;

  bool OK() const { return text_.empty(); }
  const std::string& ErrorText() const { return text_; }
  uint32_t Size() const { return size_; }
  uint32_t Pos() const { return start_ + pos_; }

  bool Read(uint8_t* out, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i)
      if (!ReadByte(out[i])) return false;
    return true;
  }
  bool ReadByte(uint8_t& b) {
    if (!OK()) return false;
    // All window fields start at 0, so the first call loads from offset 0. Later the window
    // following the current one is loaded: after bytes 0 to 16383 it begins at 16384.
    if (pos_ >= len_ && !Fill(start_ + len_)) return false;
    b = window_[pos_++];
    return true;
  }
  void Seek(uint32_t pos) {
    if (!OK()) return;
    if (pos >= start_ && pos < start_ + len_) {
      pos_ = pos - start_;
      return;
    }
    Fill(pos);
  }

 private:
  // Loads the window that begins at pos. The fields change only on success, and asking for a byte
  // at or past size_ is an error, not a quiet end of file.
  bool Fill(uint32_t pos) {
    if (pos >= size_) {
      Fail("Erreur en cours d'utilisation. "_cp, dos::kReadFault);
      return false;
    }
    if (memory_) {
      len_ = std::min(kWindowSize, size_ - pos);
      std::copy_n(memory_ + pos, len_, window_.data());
      start_ = pos;
      pos_ = 0;
      return true;
    }
    uint64_t at = 0;
    uint32_t got = 0;
    uint16_t rc = dos::Seek(handle_, pos, dos::kFromStart, at);
    if (rc == dos::kOk) rc = dos::Read(handle_, window_.data(), kWindowSize, got);
    // A read that reports no error but brings no bytes counts as a read fault; otherwise ReadByte
    // would hand out a stale byte.
    if (rc != dos::kOk || got == 0) {
      Fail("Erreur en cours d'utilisation. "_cp, rc ? rc : uint16_t(dos::kReadFault));
      return false;
    }
    start_ = pos;
    // A read may bring less than a full window; the next Fill goes on from start_ + len_, so no
    // bytes are skipped.
    len_ = got;
    pos_ = 0;
    return true;
  }
  void Fail(const std::string& status, uint16_t code) {
    // An empty text_ means "no error" to OK, so a failure must leave some text here. Later
    // failures do not replace the first.
    if (text_.empty()) text_ = status + DosErrorText(code);
  }

  dos::Handle handle_ = 0;
  const uint8_t* memory_ = nullptr;
  // The window holds the file's bytes start_ to start_ + len_ - 1, and pos_ is the index in it of
  // the next byte to hand out.
  uint32_t size_ = 0, start_ = 0, len_ = 0, pos_ = 0;
  std::array<uint8_t, kWindowSize> window_{};
  std::string text_;
};

// What a picture must have for a BIOS mode, and the last screen line of that mode, where Draw
// stops.
struct ModeRow {
  int mode, planes, bits, lastLine;
};
constexpr ModeRow kModes[] = {
    {0x04, 1, 2, 199}, {0x06, 1, 1, 199}, {0x10, 4, 1, 349},
    {0x11, 1, 1, 479}, {0x12, 4, 1, 479}, {0x13, 1, 8, 199},
};

const ModeRow* FindMode(int mode) {
  for (const ModeRow& r : kModes)
    if (r.mode == mode) return &r;
  return nullptr;
}

// Low byte first and signed: 7F 02 gives 639, FF FF gives -1.
int16_t Word(const uint8_t* h, int at) {
  return int16_t(h[at] | h[at + 1] << 8);
}

class PcxPicture {
 public:
  explicit PcxPicture(std::unique_ptr<Source> source) : Source_(std::move(source)) {
    if (!Source_) {
      Error = pcxNoMemory;
      return;
    }
    if (!Source_->OK()) {
      Error = pcxStreamError;
      return;
    }
    // A file too short for its header, or a header that describes no picture, is no PCX.
    if (Source_->Size() < kHeaderSize || !Source_->Read(Header.data(), kHeaderSize)) {
      Error = pcxBadFormat;
      return;
    }
    // A decoded line holds its planes one after another: 4 planes of 80 bytes make 320.
    LineBytes = int32_t(Planes()) * BytesPerPlane();
    X = Word(Header.data(), 4);
    Y = Word(Header.data(), 6);
    // Both corners belong to the picture, so 0 to 639 is 640 wide. The sum is done in 32 bits
    // because two extreme 16-bit corners would overflow.
    int32_t w = int32_t(Word(Header.data(), 8)) - X + 1;
    int32_t h = int32_t(Word(Header.data(), 10)) - Y + 1;
    // The zero test on BitsPerPixel must stand before the division. The last test demands that a
    // plane row cover the width: 80 bytes at 1 bit hold 640 pixels, at 2 bits only 320.
    if (w <= 0 || h <= 0 || w > 0x7FFF || h > 0x7FFF || Planes() == 0 || BitsPerPixel() == 0 ||
        LineBytes > kLineBufSize || int32_t(BytesPerPlane()) * 8 / BitsPerPixel() < w) {
      Error = pcxBadFormat;
      return;
    }
    PictureWidth = Width = int16_t(w);
    PictureHeight = Height = int16_t(h);
    LineBuf = std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[kLineBufSize]);
    if (!LineBuf) Error = pcxNoMemory;
  }

  bool OK() {
    if (Error) return false;
    // DecodeLine reports a failed read just by returning false; this is where it becomes
    // pcxStreamError.
    if (!Source_->OK()) {
      Error = pcxStreamError;
      return false;
    }
    return true;
  }

  // The window never reaches past the picture's own lines.
  void SetWindow(int16_t x, int16_t y, int16_t w, int16_t h) {
    // A negative position or a size of 0 or less keeps the header's value. X and Y are screen
    // positions from here on, not offsets into the picture.
    if (x >= 0) X = x;
    if (y >= 0) Y = y;
    if (w > 0) Width = std::min(w, PictureWidth);
    if (h > 0) Height = std::min(h, PictureHeight);
  }

  void ModeFromHeader() {
    // Modes 0x06 and 0x10 are not chosen here, though kModes has them; they come only from the
    // caller or the current screen mode.
    const int p = Planes(), b = BitsPerPixel();
    if (p == 4 && b == 1)
      Mode = 0x12;
    else if (p == 1 && b == 1)
      Mode = 0x11;
    else if (p == 1 && b == 2)
      Mode = 0x04;
    else if (p == 1 && b == 8)
      Mode = 0x13;
    else
      Error = pcxBadFormat;
  }

  void Draw() {
    const ModeRow* row = FindMode(Mode);
    // First the picture must fit the mode, then the mode must be the one on screen; nothing is
    // drawn or recoloured before both hold.
    if (!row || row->planes != Planes() || row->bits != BitsPerPixel()) {
      Error = pcxBadFormat;
      return;
    }
    if (gfx::VideoMode() != Mode) {
      Error = pcxWrongMode;
      return;
    }
    // Only the planar modes can be current here; the others were refused just above.
    SetPalette();
    // Y = 100 and Height = 400 in mode 0x12 would end at 499 and are cut to 479.
    const int last = std::min<int>(Y + Height - 1, row->lastLine);
    for (int i = Y; i <= last; ++i) {
      // Lines above the screen are decoded as well, since the position of a line in the data is
      // known only by reading those before it.
      if (!DecodeLine()) return;
      if (i >= 0) OutputPlanar(i);
    }
  }

  std::string ErrorText() const {
    return PcxErrorText(Error, Source_ ? Source_->ErrorText() : std::string());
  }

  std::unique_ptr<Source> Source_;
  std::array<uint8_t, kHeaderSize> Header{};
  int16_t X = 0, Y = 0, Width = 0, Height = 0;
  std::unique_ptr<uint8_t[]> LineBuf;
  int32_t LineBytes = 0;
  int16_t Mode = 0;
  uint16_t Error = 0;

 private:
  int Version() const { return Header[1]; }
  int BitsPerPixel() const { return Header[3]; }
  int Planes() const { return Header[65]; }
  uint16_t BytesPerPlane() const { return uint16_t(Header[66] | Header[67] << 8); }

  void SetPalette() {
    // Other versions leave the screen's current palette as it is.
    if (Version() != 5) return;
    const uint8_t* pal = Header.data() + 16;
    if (Mode == 0x10) {
      // The EGA register layout: bits 2-0 the strong red, green, blue, bits 5-3 the weak ones.
      for (int i = 0; i < 16; ++i) {
        // The top two bits of each component give 0 to 3. For AA 55 00 they are 2, 1, 0: strong
        // red (4) and weak green (16), register value 20.
        const int r = pal[3 * i] >> 6, g = pal[3 * i + 1] >> 6, b = pal[3 * i + 2] >> 6;
        const int reg =
            (r >> 1) << 2 | (g >> 1) << 1 | (b >> 1) | (r & 1) << 5 | (g & 1) << 4 | (b & 1) << 3;
        ::SetPalette(i, reg);
      }
    } else if (Mode == 0x12) {
      // Colour i is first tied to DAC register i, so that the RGB values set next belong to it.
      // The DAC takes 6 bits, hence 255 >> 2 = 63.
      for (int i = 0; i < 16; ++i) {
        ::SetPalette(i, i);
        SetRGBPalette(i, pal[3 * i] >> 2, pal[3 * i + 1] >> 2, pal[3 * i + 2] >> 2);
      }
    }
  }

  // One line of run-length data; a run past the end of the line is cut there.
  bool DecodeLine() {
    int32_t n = 0;
    while (n < LineBytes) {
      uint8_t b;
      if (!Source_->ReadByte(b)) return false;
      // The low six bits are a repeat count for the next byte: C5 FF writes FF five times. A run
      // may cross from one plane into the next, and C0 uses up two bytes but writes none.
      if (b >= 0xC0) {
        int count = b & 0x3F;
        uint8_t v;
        if (!Source_->ReadByte(v)) return false;
        while (count-- > 0 && n < LineBytes) LineBuf[n++] = v;
      } else {
        LineBuf[n++] = b;
      }
    }
    return true;
  }

  // Whole bytes of each plane row; bytes left or right of the screen are dropped.
  void OutputPlanar(int line) {
    // The position is rounded down to a whole byte, so X = 13 starts at pixel 8. X = -20 gives col
    // -3: three bytes are skipped and the rest begins at column 0.
    const int col = X >> 3;
    int n = (Width + 7) / 8;
    bool clear = true;
    // A screen row is 80 bytes. With a negative col, n still counts the skipped bytes, so n - skip
    // stays within the 80 bytes of bits.
    if (col + n >= 80) {
      n = 80 - col;
      clear = false;
    }
    const int skip = col < 0 ? -col : 0;
    if (n - skip <= 0) return;
    const int bpl = BytesPerPlane();
    uint8_t bits[80];
    for (int p = 0; p < Planes(); ++p) {
      std::copy_n(LineBuf.get() + p * bpl + skip, n - skip, bits);
      // Blanks the padding after the last pixel: Width 13 takes 2 bytes, and the mask F8 keeps 5
      // bits of the second.
      if (clear && Width % 8) bits[n - skip - 1] &= uint8_t(0xFF << (8 - Width % 8));
      gfx::WritePlane((col + skip) * 8, line, p, bits, n - skip);
    }
  }

  int16_t PictureWidth = 0, PictureHeight = 0;
};

void WriteError(const std::string& text) {
  std::string out = text;
  // The error texts separate lines with '\r', which standard output needs as '\n'.
  std::replace(out.begin(), out.end(), '\r', '\n');
  process::WriteLnOut(out);
}

}  // namespace

std::string PcxErrorText(uint16_t error, const std::string& streamText) {
  switch (error) {
    case 0:
      return "";
    case pcxBadFormat:
      return "Format de fichier PCX non reconnu\rModes CGA, EGA, VGA ou MCGA seuls acceptés."_cp;
    case pcxWrongMode:
      return "Le mode vidéo utilisé ne convient pas."_cp;
    case pcxStreamError:
      return streamText;
    case pcxNoMemory:
      return "Mémoire insuffisante."_cp;
    default:
      return "Erreur inconnue."_cp;
  }
}

namespace {

uint16_t Load(std::unique_ptr<Source> source, int16_t x, int16_t y, int16_t w, int16_t h,
              int16_t mode) {
  // The picture takes over the source; a null one, from a failed allocation, becomes pcxNoMemory.
  PcxPicture pic(std::move(source));
  if (pic.OK()) {
    if (mode == 0)
      pic.ModeFromHeader();
    else
      pic.Mode = mode == -1 ? int16_t(gfx::VideoMode()) : mode;
  }
  if (pic.OK()) {
    pic.SetWindow(x, y, w, h);
    pic.Draw();
  }
  // Asked again after Draw to catch a file that ended or failed in mid-picture; the lines before
  // that point stay on screen.
  if (!pic.OK()) WriteError(pic.ErrorText());
  return pic.Error;
}

}  // namespace

uint16_t LoadPcx(const std::string& fileName, int16_t x, int16_t y, int16_t w, int16_t h,
                 int16_t mode, bool /*setMode*/, bool /*useXms*/) {
  return Load(std::unique_ptr<Source>(new (std::nothrow) Source(fileName)), x, y, w, h, mode);
}

uint16_t LoadPcxBytes(const uint8_t* data, size_t size, int16_t x, int16_t y, int16_t w, int16_t h,
                      int16_t mode) {
  return Load(std::unique_ptr<Source>(new (std::nothrow) Source(data, size)), x, y, w, h, mode);
}

uint16_t ShowPcx(const std::string& fileName) {
  // Position 0 overrides the header's, whereas size 0 keeps the full size.
  return LoadPcx(fileName, 0, 0, 0, 0, -1, false, false);
}

bool ReadPcxWindow(const std::string& fileName, int16_t& xmin, int16_t& ymin, int16_t& xmax,
                   int16_t& ymax) {
  auto src = std::make_unique<Source>(fileName);
  uint8_t h[kHeaderSize];
  // The four results are written only on success. Their order is not checked, so a caller must
  // compare the corners itself.
  if (!src->OK() || src->Size() < kHeaderSize || !src->Read(h, kHeaderSize)) return false;
  xmin = Word(h, 4);
  ymin = Word(h, 6);
  xmax = Word(h, 8);
  ymax = Word(h, 10);
  return true;
}
