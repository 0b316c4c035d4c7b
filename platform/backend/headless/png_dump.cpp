// PNG dumps of the pages as they would be shown, for tests and for looking at screens.
#include <dlfcn.h>
#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/graph/framebuffer.h"

namespace platform {

namespace {

// libpng is opened at the first dump: a headless run that dumps nothing maps none of it.
struct Png {
  decltype(&png_image_write_to_file) write = nullptr;
  decltype(&png_image_free) free = nullptr;
};

const Png* LoadPng() {
  // The load is tried once per process, and a failure is remembered. The library stays open
  // because the stored pointers refer into it.
  static const Png png = [] {
    Png p;
    if (void* h = dlopen("libpng16.so.16", RTLD_NOW | RTLD_LOCAL)) {
      p.write = reinterpret_cast<decltype(p.write)>(dlsym(h, "png_image_write_to_file"));
      p.free = reinterpret_cast<decltype(p.free)>(dlsym(h, "png_image_free"));
    }
    return p;
  }();
  // Both functions are needed, so a library with only one of them counts as missing.
  return png.write && png.free ? &png : nullptr;
}

bool WritePng(const std::string& path, const std::vector<uint32_t>& argb, int w, int h) {
  const Png* png = LoadPng();
  if (!png) return false;
  std::vector<png_byte> rgb(argb.size() * 3);
  for (size_t i = 0; i < argb.size(); ++i) {
    // Bytes go out as red, green, blue and the top byte is dropped: 0x00FF8000 becomes FF 80 00.
    rgb[3 * i] = static_cast<png_byte>(argb[i] >> 16);
    rgb[3 * i + 1] = static_cast<png_byte>(argb[i] >> 8);
    rgb[3 * i + 2] = static_cast<png_byte>(argb[i]);
  }
  // libpng expects the structure zeroed, with its version set, before the first call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(w);
  image.height = png_uint_32(h);
  image.format = PNG_FORMAT_RGB;
  // A row stride of 0 means tightly packed rows, here 3 * w bytes, which matches how rgb was
  // filled.
  const bool ok = png->write(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
  png->free(&image);
  return ok;
}

}  // namespace

bool DumpPng(const std::string& path) {
  // Without an active graphics mode there is no page to size the buffer from.
  if (!gfx::Active()) return false;
  std::vector<uint32_t> argb(static_cast<size_t>(gfx::Width()) * gfx::Height());
  gfx::ShownRgb32(argb.data());
  return WritePng(path, argb, gfx::Width(), gfx::Height());
}

bool DumpPagePng(int page, const std::string& path) {
  // Pages run from 0 to kPages - 1; any other number fails before the page is read.
  if (!gfx::Active() || page < 0 || page >= gfx::kPages) return false;
  std::vector<uint32_t> argb(static_cast<size_t>(gfx::Width()) * gfx::Height());
  gfx::PageRgb32(page, argb.data());
  return WritePng(path, argb, gfx::Width(), gfx::Height());
}

}  // namespace platform
