// Our pictures start as PNG files in the repository; the build turns them into the DOS forms
// the programs read: 16-colour planar PCX (version 5) and image collections (".xgf").
#pragma once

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

// Reads any PNG (indexed, grey or true colour); each pixel takes the nearest standard colour
// and a transparent one (alpha below 128) becomes white, the see-through colour of image
// collections. False with a message when the file is no readable PNG or is too large.
bool ReadPng(const std::string& path, Indexed& out, std::string& error);

// A version-5 PCX file: 4 planes of 1 bit, run-length encoded, the standard palette in the
// header, even bytes per line; (x, y) is the position written in the header.
std::vector<uint8_t> EncodePcx(const Indexed& img, int x = 0, int y = 0);
// One image block as GetImage makes it.
std::vector<uint8_t> EncodeBlock(const Indexed& img);

}  // namespace pictures
