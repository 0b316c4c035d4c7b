// What the backends and the picture readers see of the graphics library: the raw pages, the
// colours they show, the display start, and the log of texts drawn.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace gfx {

constexpr int kPages = 2;

bool Active();                  // between a good InitGraph and CloseGraph
int Width();                    // 640
int Height();                   // 350 or 480
const uint8_t* Page(int page);  // Width() x Height() colour indices
uint8_t* MutablePage(int page);
int VisualPage();

// RGB (8 bits a channel) of the 16 colour indices as the hardware shows them now.
std::array<std::array<uint8_t, 3>, 16> ShownColors();

// The shown picture (visual page through the palette, from the display start) as 0xFFRRGGBB,
// Width() x Height() values; what backends present and PNG dumps write.
void ShownRgb32(uint32_t* out);
// The same for any page, without the display start.
void PageRgb32(int page, uint32_t* out);

// Bumped on every change of what is shown: pixels of the visual page, the visual page itself,
// the palette, the display start. Backends present only when it moved.
uint64_t ShownSerial();

// Planar write of video memory page 0: replace `plane` (0-3) of the pixels x .. x + 8 * count - 1
// of row y with the bits given (most significant bit leftmost). Bounds-checked: nothing outside
// the page is written.
void WritePlane(int x, int y, int plane, const uint8_t* bits, int count);

// CRT start address in bytes of video memory (80 bytes a row in both modes); the shown picture
// starts that far into the visual page. Bounds-checked.
void SetDisplayStart(uint32_t offset);
uint32_t DisplayStart();

// BIOS video mode: 03h text, 10h EGA 640 x 350, 12h VGA 640 x 480.
int VideoMode();

// Every text drawn, in order: tests read this instead of guessing at pixels.
struct TextRecord {
  std::string text;      // code page 437
  int x, y;              // screen position after justification of the anchor (absolute)
  int anchorX, anchorY;  // the OutTextXY point, absolute
  int color, font, size, direction, horiz, vert, page;
};
const std::vector<TextRecord>& TextLog();
void ClearTextLog();
void SetTextLogEnabled(bool on);  // on by default in the headless backend

}  // namespace gfx
