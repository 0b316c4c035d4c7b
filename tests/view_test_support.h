// Helpers of the tests that draw, for every module and program: a fresh headless machine per
// test, scripts written in the headless script language, screen snapshots, the striped
// background and golden screens (fixtures/NAME.png beside the test files).
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/bios/keyboard.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"

namespace uitest {

// A new headless backend (virtual clock, empty script, guard on) for every test.
inline platform::HeadlessBackend& FreshHeadless() {
  platform::SetBackend(std::make_unique<platform::HeadlessBackend>());
  bios::ClearKeys();
  return platform::UseHeadless();
}

inline void Script(const std::string& text) {
  std::string error;
  auto steps = platform::HeadlessBackend::ParseScript(text, &error);
  ASSERT_TRUE(error.empty()) << error;
  platform::UseHeadless().AddSteps(steps);
}

// The colour indices of page 0.
inline std::vector<uint8_t> Screen() {
  const uint8_t* p = gfx::Page(0);
  return std::vector<uint8_t>(p, p + gfx::Width() * gfx::Height());
}

inline int Pixel(int x, int y) {
  return gfx::Page(0)[y * gfx::Width() + x];
}

// Paints a background in which any misplaced pixel shows: stripes of every colour.
inline void PaintBackground() {
  SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
  for (int y = 0; y <= GetMaxY(); ++y) {
    SetColor((y / 3 + y % 7) % 16);
    Line(0, y, GetMaxX(), y);
  }
  for (int x = 0; x <= GetMaxX(); x += 5) PutPixel(x, (x * 7) % (GetMaxY() + 1), x % 16);
}

// The texts drawn whose text is exactly `text` (code page 437).
inline std::vector<gfx::TextRecord> TextsDrawn(const std::string& text) {
  std::vector<gfx::TextRecord> found;
  for (const auto& r : gfx::TextLog())
    if (r.text == text) found.push_back(r);
  return found;
}

inline bool ReadPng(const std::string& path, int& w, int& h, std::vector<uint32_t>& pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_BGRA;
  w = int(image.width);
  h = int(image.height);
  pixels.assign(size_t(w) * h, 0);
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  return true;
}

// Compares the shown screen with fixtures/NAME.png. A missing reference is written and the
// test fails (a person looks at it first); a mismatch writes NAME-ACTUAL.png beside it.
inline void ExpectGolden(const std::string& name) {
  const std::string ref = std::string(QUARMELO_FIXTURES) + "/" + name + ".png";
  const std::string actual = std::string(QUARMELO_FIXTURES) + "/" + name + "-ACTUAL.png";
  std::vector<uint32_t> shown(size_t(gfx::Width()) * gfx::Height());
  gfx::ShownRgb32(shown.data());
  int w = 0, h = 0;
  std::vector<uint32_t> want;
  if (!ReadPng(ref, w, h, want)) {
    platform::DumpPng(ref);
    ADD_FAILURE() << "golden screen written, check it: " << ref;
    return;
  }
  if (w != gfx::Width() || h != gfx::Height() || want != shown) {
    platform::DumpPng(actual);
    ADD_FAILURE() << "screen differs from " << ref << ", see " << actual;
    return;
  }
  std::remove(actual.c_str());
}

}  // namespace uitest
