// The check of the drawing exercises that read their board back from the screen: a
// "Patience, je vérifie!" box with a progress bar at (460, 10) while every pixel of the board is
// read, then the screen under the box put back as it was.
#pragma once

#include <functional>

// Reads the screen pixels of columns x0..x1 and rows y0..y1 (both ends included, screen
// coordinates whatever the current viewport), column by column, and gives each palette index to
// `visit`. The bar grows after each column; the pointer is kept out of the framebuffer.
void ScanScreenPixels(int x0, int y0, int x1, int y1, const std::function<void(int)>& visit);
