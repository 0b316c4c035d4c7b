// Small text and number helpers shared across the system. Strings hold code page 437 bytes.
#pragma once

#include <cstdint>
#include <string>

// Blanks appended up to width; a longer s is cut to width.
void PadRight(std::string& s, uint8_t width);
// a to z become capitals; everything else, accented letters included, stays.
void UpperCaseStr(std::string& s);
// The decimal form right-aligned in at least width characters (never cut).
std::string IntToStrWidth(int32_t value, uint8_t width);
// A signed 32-bit whole number written as digits with an optional sign, nothing else; false
// (value untouched) otherwise: "12,5", "12.0", "" and "1e3" are no whole numbers.
bool ReadWhole(const std::string& text, int32_t& value);
// lines := 1 + the carriage returns of text; maxLen := the longest piece between them.
void CountLines(const std::string& text, uint16_t& lines, uint16_t& maxLen);
// The file can be opened for reading.
bool FileExists(const std::string& name);
// LPT1 answers "not busy, selected, no error" (status 90h exactly).
bool PrinterReady();
bool PrinterReadyStatus(uint8_t status);
// The BIOS video mode of the graphics screen.
uint8_t GetVideoMode();
