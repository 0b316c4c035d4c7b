// PCX pictures drawn straight into video memory page 0 at a screen position, bypassing the
// viewport. Errors go to standard output, as the programs always did, not into a window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Error codes of a picture (0 = all well).
enum : uint16_t {
  pcxBadFormat = 200,    // unknown mode, planes or bits, or a header that makes no sense
  pcxWrongMode = 201,    // the picture is not made for the mode the screen is in
  pcxStreamError = 203,  // the file cannot be opened or read
  pcxNoMemory = 204
};

// Draws fileName with its top left pixel at (x, y) (header position when negative), only its
// left w and top h pixels when above 0. mode: 0 from the header, -1 the current video mode,
// else that BIOS mode. setMode and useXms are accepted for the callers' sake: the screen mode
// never changes under a program here, and files are read directly.
// Returns the error code after writing its text to standard output.
uint16_t LoadPcx(const std::string& fileName, int16_t x, int16_t y, int16_t w, int16_t h,
                 int16_t mode, bool setMode, bool useXms);
// The same for the bytes of a picture file already in memory.
uint16_t LoadPcxBytes(const uint8_t* data, size_t size, int16_t x, int16_t y, int16_t w, int16_t h,
                      int16_t mode);
// The picture's own size at the screen's top left, in the current mode.
uint16_t ShowPcx(const std::string& fileName);

// The text of an error code; streamText is what the file layer said (for 203).
std::string PcxErrorText(uint16_t error, const std::string& streamText = "");

// The picture rectangle of a header: Xmin, Ymin, Xmax, Ymax. False when the file cannot be
// opened or is shorter than a header.
bool ReadPcxWindow(const std::string& fileName, int16_t& xmin, int16_t& ymin, int16_t& xmax,
                   int16_t& ymax);
