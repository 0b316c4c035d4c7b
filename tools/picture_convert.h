// Our pictures start as PNG files in the repository; the build turns them into the DOS forms
// the programs read: 16-colour planar PCX (version 5), image collections (".xgf") and 32 x 32
// icons of 16 colours (".ico", keymaze's keys).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pictures {

// One colour index 0-15 a pixel, rows top to bottom.
struct Indexed {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

// The 16 standard colours (EGA order) as 8-bit red, green, blue.
extern const uint8_t kStandard[16][3];

// The 16 colours of a PCX header, as 8-bit red, green, blue.
using Palette = std::array<std::array<uint8_t, 3>, 16>;
Palette StandardPalette();

// Reads any PNG (indexed, grey or true colour); each pixel takes the nearest standard colour
// and a transparent one (alpha below 128) becomes white, the see-through colour of image
// collections; `clear`, when given, gets 1 for each such pixel, 0 for the others. False with a
// message when the file is no readable PNG or is too large.
bool ReadPng(const std::string& path, Indexed& out, std::string& error,
             std::vector<uint8_t>* clear = nullptr);

// Reads an indexed PNG of at most 16 colours as it stands: each pixel keeps its index and
// `palette` receives the PNG's colours (the standard ones past the PNG's last entry). For a
// picture that brings its own palette. False with a message for any other PNG.
bool ReadIndexedPng(const std::string& path, Indexed& out, Palette& palette, std::string& error);

// A version-5 PCX file: 4 planes of 1 bit, run-length encoded, the standard palette in the
// header, even bytes per line; (x, y) is the position written in the header.
std::vector<uint8_t> EncodePcx(const Indexed& img, int x = 0, int y = 0);
// The same with `palette` in the header in place of the standard one.
std::vector<uint8_t> EncodePcx(const Indexed& img, const Palette& palette, int x = 0, int y = 0);
// One image block as GetImage makes it.
std::vector<uint8_t> EncodeBlock(const Indexed& img);
// A 32 x 32 icon of 16 colours, the 766 bytes of a one-icon Windows file: its headers filled,
// the colour table of the icon values, pixels bottom row first with each colour written as its
// icon value (bits 0 and 2 swapped), the pixels `clear` names (one byte a pixel, 1 for
// transparent) colour 0 and mask 1. Empty when the picture is not 32 x 32.
std::vector<uint8_t> EncodeIcon(const Indexed& img, const std::vector<uint8_t>& clear);
// The icon value of a colour, and back (the same swap).
uint8_t IconValue(uint8_t colour);

}  // namespace pictures
