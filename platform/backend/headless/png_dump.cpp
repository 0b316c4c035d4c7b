// PNG dumps of the pages as they would be shown, for tests and for looking at screens.
#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/graph/framebuffer.h"

namespace platform {

namespace {

bool WritePng(const std::string& path, const std::vector<uint32_t>& argb, int w, int h) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<png_byte> row(static_cast<size_t>(w) * 3);
  if (setjmp(png_jmpbuf(png))) {  // libpng reports write failures by jumping here
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint32_t c = argb[static_cast<size_t>(y) * w + x];
      row[3 * x] = static_cast<png_byte>(c >> 16);
      row[3 * x + 1] = static_cast<png_byte>(c >> 8);
      row[3 * x + 2] = static_cast<png_byte>(c);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fflush(file.get()) == 0;
}

}  // namespace

bool DumpPng(const std::string& path) {
  if (!gfx::Active()) return false;
  std::vector<uint32_t> argb(static_cast<size_t>(gfx::Width()) * gfx::Height());
  gfx::ShownRgb32(argb.data());
  return WritePng(path, argb, gfx::Width(), gfx::Height());
}

bool DumpPagePng(int page, const std::string& path) {
  if (!gfx::Active() || page < 0 || page >= gfx::kPages) return false;
  std::vector<uint32_t> argb(static_cast<size_t>(gfx::Width()) * gfx::Height());
  gfx::PageRgb32(page, argb.data());
  return WritePng(path, argb, gfx::Width(), gfx::Height());
}

}  // namespace platform
