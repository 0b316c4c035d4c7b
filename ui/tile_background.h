// A small motif paving an exercise window (regtrois, setform): image 1 of an image collection,
// white transparent, in whole tiles centred in the view.
#pragma once

#include <string>

#include "ui/view.h"

// Called between the view's BeginPaint and EndPaint. The tiles leave 4 pixels of the width for
// the window's frame. Nothing is drawn when the collection cannot be read or no whole tile fits.
void TileBackground(const std::string& fileName, const View& view);
