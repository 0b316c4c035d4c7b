/*
 * Loads one image and repeats it over a view in a grid of whole, centred tiles.
 */
#include "ui/tile_background.h"

#include "ui/sprite.h"

void TileBackground(const std::string& fileName, const View& view) {
  SpriteImage image;
  image.InitLoad(fileName, 1);
  if (!image.OK() || image.Width <= 0 || image.Height <= 0) return;
  const int w = image.Width, h = image.Height;
  const int cols = (view.Width - 4) / w, rows = view.Height / h;
  if (cols <= 0 || rows <= 0) return;
  // With Width 104 and tiles 30 wide, three columns fit in 100 pixels and half the remaining 10
  // gives offX 5.
  const int offX = ((view.Width - 4) % w) / 2, offY = (view.Height % h) / 2;
  for (int c = cols - 1; c >= 0; --c)
    for (int r = rows - 1; r >= 0; --r) image.Draw(c * w + offX, r * h + offY, 5);
}
