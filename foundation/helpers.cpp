/*
 * Gathers helpers that pad, count and parse text in their arguments alone, and probes that ask the
 * dos, bios and gfx layers about a file, the printer and the video mode.
 */
#include "foundation/helpers.h"

#include "platform/bios/ports.h"
#include "platform/dos/dos.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"

void PadRight(std::string& s, uint8_t width) {
  s.resize(width, ' ');
}

void UpperCaseStr(std::string& s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
}

std::string IntToStrWidth(int32_t value, uint8_t width) {
  std::string s = std::to_string(value);
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

void CountLines(const std::string& text, uint16_t& lines, uint16_t& maxLen) {
  lines = 1;
  maxLen = 0;
  size_t run = 0;
  for (char c : text) {
    if (c == 13) {
      ++lines;
      run = 0;
    } else if (++run > maxLen) {
      maxLen = uint16_t(run);
    }
  }
}

bool FileExists(const std::string& name) {
  dos::Handle h = 0;
  if (dos::Open(name, dos::kRead, h) != dos::kOk) return false;
  dos::Close(h);
  return true;
}

bool PrinterReadyStatus(uint8_t status) {
  return status == 0x90;
}

bool PrinterReady() {
  return PrinterReadyStatus(bios::PrinterStatus());
}

uint8_t GetVideoMode() {
  // 10h: EGA 640 x 350, 12h: VGA 640 x 480; 3, the colour text mode, outside graphics.
  if (!gfx::Active()) return 0x03;
  return GetGraphMode() == EGAHi ? 0x10 : 0x12;
}

bool ReadWhole(const std::string& text, int32_t& value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return false;
  int64_t n = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    n = n * 10 + (text[i] - '0');
    // One past INT32_MAX is let through because "-2147483648" is valid; without the minus it fails
    // the range test below. Stopping here also keeps n from overflowing on long digit runs.
    if (n > int64_t(INT32_MAX) + 1) return false;
  }
  if (negative) n = -n;
  if (n < INT32_MIN || n > INT32_MAX) return false;
  value = int32_t(n);
  return true;
}
