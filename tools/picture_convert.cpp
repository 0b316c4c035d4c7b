/*
 * Two readers turn a PNG into colour indices, and the encoders turn those indices into bytes held
 * in memory. ReadPng matches colours against kStandard, while ReadIndexedPng keeps the file's own
 * indices and hands over its palette, which has to travel with them into EncodePcx. The PCX and
 * block encoders share PlaneRow to split a row into four bit planes but differ in line length and
 * compression; the icon encoder packs whole pixels instead. The encoders expect `pixels` to hold
 * width times height entries of 0 to 15, as both readers leave them.
 */
#include "tools/picture_convert.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <utility>

namespace pictures {

const uint8_t kStandard[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF}};

Palette StandardPalette() {
  Palette palette;
  for (int i = 0; i < 16; ++i)
    for (int c = 0; c < 3; ++c) palette[i][c] = kStandard[i][c];
  return palette;
}

namespace {

// Compares squared distances in RGB, with -1 standing for no candidate yet. Blue 0xA0 alone is 10
// * 10 = 100 away from entry 1 and 25600 from black, so it gives 1. The strict comparison lets the
// lowest index win a tie.
uint8_t Nearest(int r, int g, int b) {
  int best = 0;
  long bestDist = -1;
  for (int i = 0; i < 16; ++i) {
    const long dr = r - kStandard[i][0], dg = g - kStandard[i][1], db = b - kStandard[i][2];
    const long d = dr * dr + dg * dg + db * db;
    if (bestDist < 0 || d < bestDist) {
      bestDist = d;
      best = i;
    }
  }
  return uint8_t(best);
}

// Plane p of one row: bit p of each pixel, leftmost pixel in the top bit, `bytes` bytes.
void PlaneRow(const Indexed& img, int y, int p, int bytes, std::vector<uint8_t>& out) {
  // The row is appended, so planes and rows can be chained in one vector. The new bytes start at
  // zero because pixels are only ORed in, which also leaves the padding bits 0. `bytes` must cover
  // the width; pixel 9 lands in byte 1 as 0x40.
  const size_t at = out.size();
  out.resize(at + bytes, 0);
  for (int x = 0; x < img.width; ++x)
    if (img.pixels[size_t(y) * img.width + x] >> p & 1) out[at + x / 8] |= uint8_t(0x80 >> (x % 8));
}

// Low byte first, over bytes that must already exist; anything above 16 bits is cut off.
void Put16(std::vector<uint8_t>& v, size_t at, int value) {
  v[at] = uint8_t(value & 0xFF);
  v[at + 1] = uint8_t((value >> 8) & 0xFF);
}

void Put32(std::vector<uint8_t>& v, size_t at, uint32_t value) {
  Put16(v, at, int(value & 0xFFFF));
  Put16(v, at + 2, int(value >> 16));
}

}  // namespace

bool ReadPng(const std::string& path, Indexed& out, std::string& error,
             std::vector<uint8_t>* clear) {
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!f) {
    error = path + ": cannot open";
    return false;
  }
  png_image image{};
  // libpng's simplified reader wants a zeroed struct with its version set before the first call.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_stdio(&image, f.get())) {
    error = path + ": " + image.message;
    return false;
  }
  // Checked before the RGBA buffer is allocated, so that buffer stays within 4096 * 4096 * 4
  // bytes, 64 MiB.
  if (image.width == 0 || image.height == 0 || image.width > 4096 || image.height > 4096) {
    // The read has begun but will not be finished, so its libpng state has to be freed by hand;
    // the finishing call below frees it itself.
    png_image_free(&image);
    error = path + ": a picture is 1 to 4096 pixels each way";
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    error = path + ": " + image.message;
    return false;
  }
  // `out` and `clear` are first touched here, so a failed read leaves the caller's values as they
  // were.
  out.width = int(image.width);
  out.height = int(image.height);
  out.pixels.resize(size_t(out.width) * out.height);
  if (clear) clear->assign(out.pixels.size(), 0);
  for (size_t i = 0; i < out.pixels.size(); ++i) {
    const uint8_t* p = &rgba[4 * i];
    // Opaque white also becomes 15, so only `clear` can tell the two apart afterwards. Alpha 127
    // counts as transparent, 128 as opaque.
    if (clear) (*clear)[i] = p[3] < 128;
    out.pixels[i] = p[3] < 128 ? 15 : Nearest(p[0], p[1], p[2]);
  }
  return true;
}

namespace {

enum class PaletteRead { Ok, NotPng, NotIndexed, BadSize };

// The libpng side: it reports errors by a long jump, so the decoded data lives in the caller's
// objects and this frame holds only plain values.
PaletteRead DecodePalettePng(FILE* f, Indexed& out, std::vector<png_bytep>& rows, Palette& palette,
                             int& count) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Reached with a null `info` whether the first or the second creation failed; the destroy call
  // accepts a null read struct.
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return PaletteRead::NotPng;
  }
  // An error in any libpng call below comes back here with a nonzero value. `png` and `info` are
  // set before this point and not changed after it, so they can still be used for the cleanup.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return PaletteRead::NotPng;
  }
  png_init_io(png, f);
  png_read_info(png, info);
  png_colorp colours = nullptr;
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE ||
      !png_get_PLTE(png, info, &colours, &count) || count > 16) {
    png_destroy_read_struct(&png, &info, nullptr);
    return PaletteRead::NotIndexed;
  }
  const png_uint_32 width = png_get_image_width(png, info),
                    height = png_get_image_height(png, info);
  if (width == 0 || height == 0 || width > 4096 || height > 4096) {
    png_destroy_read_struct(&png, &info, nullptr);
    return PaletteRead::BadSize;
  }
  // `colours` points into libpng's own storage, so the entries are copied before the struct is
  // destroyed. Entries from `count` on keep what the caller put there.
  for (int i = 0; i < count; ++i) palette[i] = {colours[i].red, colours[i].green, colours[i].blue};
  png_set_packing(png);  // one byte an index whatever the bit depth
  png_set_interlace_handling(png);
  // Makes the two settings above take effect; from here a row is exactly `width` bytes, which the
  // buffer below counts on.
  png_read_update_info(png, info);
  out.width = int(width);
  out.height = int(height);
  out.pixels.assign(size_t(width) * height, 0);
  rows.resize(height);
  // The row pointers aim into `pixels`, which must not be resized until the image has been read.
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = &out.pixels[size_t(y) * width];
  png_read_image(png, rows.data());
  // Reads on to the end of the file, so damage after the pixels is also reported as NotPng.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return PaletteRead::Ok;
}

}  // namespace

bool ReadIndexedPng(const std::string& path, Indexed& out, Palette& palette, std::string& error) {
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!f) {
    error = path + ": cannot open";
    return false;
  }
  // Decoding goes into locals that are handed over only at the end, so a refused file leaves `out`
  // and `palette` unchanged.
  Indexed img;
  std::vector<png_bytep> rows;
  Palette colours = StandardPalette();
  int count = 0;
  switch (DecodePalettePng(f.get(), img, rows, colours, count)) {
    case PaletteRead::Ok:
      break;
    case PaletteRead::NotPng:
      error = path + ": not a readable PNG";
      return false;
    case PaletteRead::NotIndexed:
      error = path + ": a picture with its own palette is an indexed PNG of at most 16 colours";
      return false;
    case PaletteRead::BadSize:
      error = path + ": a picture is 1 to 4096 pixels each way";
      return false;
  }
  // The bit depth can allow more indices than the palette has: a 3-colour PNG at 2 bits a pixel
  // can hold index 3. As `count` is at most 16, passing this test also keeps each index within the
  // four planes.
  for (const uint8_t index : img.pixels)
    if (index >= count) {
      error = path + ": a pixel's index lies past the palette";
      return false;
    }
  out = std::move(img);
  palette = colours;
  return true;
}

std::vector<uint8_t> EncodePcx(const Indexed& img, int x, int y) {
  return EncodePcx(img, StandardPalette(), x, y);
}

std::vector<uint8_t> EncodePcx(const Indexed& img, const Palette& palette, int x, int y) {
  std::vector<uint8_t> out(128, 0);
  out[0] = 10;  // manufacturer
  out[1] = 5;   // version: palette in the header is meant
  out[2] = 1;   // run-length encoding
  out[3] = 1;   // bits per pixel and plane
  Put16(out, 4, x);
  Put16(out, 6, y);
  // The far corner is inclusive: a picture 517 wide at x = 0 ends at 516.
  Put16(out, 8, x + img.width - 1);
  Put16(out, 10, y + img.height - 1);
  Put16(out, 12, 72);
  Put16(out, 14, 72);
  for (int i = 0; i < 16; ++i)
    for (int c = 0; c < 3; ++c) out[16 + 3 * i + c] = palette[i][c];
  out[65] = 4;
  // Rounds up to whole 16-bit words: 517 pixels give 532 / 16 = 33 words, 66 bytes.
  const int bytes = (img.width + 15) / 16 * 2;
  Put16(out, 66, bytes);
  Put16(out, 68, 1);  // colour palette
  std::vector<uint8_t> line;
  for (int row = 0; row < img.height; ++row) {
    line.clear();
    // The four planes of a row lie one after another in `line`, so a run may cross from one plane
    // to the next but never into the next row.
    for (int p = 0; p < 4; ++p) PlaneRow(img, row, p, bytes, line);
    for (size_t i = 0; i < line.size();) {
      size_t n = 1;
      while (i + n < line.size() && n < 63 && line[i + n] == line[i]) ++n;
      // The two top bits mark a count, which leaves six bits and a longest run of 63. A lone byte
      // of 0xC0 or more needs a count of 1, or it would itself be read as a count. A hundred zero
      // bytes become FF 00 E5 00, runs of 63 and 37.
      if (n > 1 || line[i] >= 0xC0) out.push_back(uint8_t(0xC0 | n));
      out.push_back(line[i]);
      i += n;
    }
  }
  return out;
}

std::vector<uint8_t> EncodeBlock(const Indexed& img) {
  std::vector<uint8_t> out(4, 0);
  Put16(out, 0, img.width - 1);
  Put16(out, 2, img.height - 1);
  // Rounded up to whole bytes only, not to an even number as in a PCX: 9 pixels take 2 bytes.
  const int bytes = (img.width - 1) / 8 + 1;
  for (int row = 0; row < img.height; ++row)
    for (int p = 0; p < 4; ++p) PlaneRow(img, row, p, bytes, out);
  out.push_back(0);
  out.push_back(0);
  return out;
}

uint8_t IconValue(uint8_t colour) {
  colour &= 15;
  // Bits 1 and 3 stay while 0 and 2 trade places: 4 becomes 1, and 9 becomes 12. A second call
  // gives the colour back.
  return uint8_t((colour & 0b1010) | (colour & 1) << 2 | (colour & 4) >> 2);
}

std::vector<uint8_t> EncodeIcon(const Indexed& img, const std::vector<uint8_t>& clear) {
  constexpr int kSide = 32;
  if (img.width != kSide || img.height != kSide) return {};
  // The parts follow each other at fixed offsets: directory 0, bitmap header 22, colour table 62,
  // pixels 126 (32 rows of 16 bytes), mask 638 (32 rows of 4). Fields not set below stay 0.
  std::vector<uint8_t> out(766, 0);
  // The directory: one icon of 32 x 32, 16 colours, its image right after the entry.
  Put16(out, 2, 1);
  Put16(out, 4, 1);
  out[6] = kSide;
  out[7] = kSide;
  out[8] = 16;
  Put16(out, 10, 1);
  Put16(out, 12, 4);
  Put32(out, 14, 766 - 22);
  Put32(out, 18, 22);
  // The bitmap header: twice the height, for the colours and the mask.
  Put32(out, 22, 40);
  Put32(out, 26, kSide);
  Put32(out, 30, 2 * kSide);
  Put16(out, 34, 1);
  Put16(out, 36, 4);
  Put32(out, 42, 512 + 128);
  // The colour table in icon order, blue, green, red, 0 each.
  for (int v = 0; v < 16; ++v)
    for (int c = 0; c < 3; ++c)
      out[size_t(62 + 4 * v + c)] = kStandard[IconValue(uint8_t(v))][2 - c];
  for (int i = 0; i < kSide; ++i) {
    const int y = kSide - 1 - i;  // the bottom row first
    for (int x = 0; x < kSide; ++x) {
      const size_t at = size_t(y) * kSide + x;
      // A `clear` that is empty or too short counts the pixels it lacks as opaque.
      const bool see = at < clear.size() && clear[at];
      const uint8_t v = see ? 0 : IconValue(img.pixels[at]);
      // Two pixels share a byte, the left one in the high half: values 1 and 12 make 0x1C.
      out[size_t(126 + 16 * i + x / 2)] |= uint8_t(x % 2 == 0 ? v << 4 : v);
      if (see) out[size_t(638 + 4 * i + x / 8)] |= uint8_t(0x80 >> (x % 8));
    }
  }
  return out;
}

}  // namespace pictures
