// keymaze's two key pictures: 32 x 32 icons of 16 colours read from ".ico" files (their first
// 766 bytes) into buffers of pixel colours and masks, and drawn over the screen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

constexpr int kIconSide = 32;
constexpr size_t kIconFileBytes = 766;

// 32 x 32 colours (row i, column j at 32 i + j, row 0 the bottom one), then as many masks: 15
// where the icon is see-through, 0 where it is opaque.
using IconBuffer = std::array<uint8_t, 2 * kIconSide * kIconSide>;

// The key on the pupil's cell, and the small one of the key in hand.
extern IconBuffer KeyIcon, SmallKeyIcon;

// An icon that shows nothing: every pixel colour 0 and see-through.
IconBuffer ClearIcon();
// The display colour of an icon's 4-bit pixel value (bits 0 and 2 swapped).
uint8_t IconColour(uint8_t value);
// The buffer from the file's first 766 bytes (`size` fewer: the rest read as zeros).
void DecodeIcon(const uint8_t* bytes, size_t size, IconBuffer& buffer);
// Reads fileName into buffer; a file that cannot be opened leaves it untouched (false).
bool ReadIconFile(IconBuffer& buffer, const std::string& fileName);
// The icon with its top left at (x, y) of the viewport: opaque pixels take the icon's colour,
// see-through ones keep the screen.
void DrawIconImage(int x, int y, const IconBuffer& buffer);
