#!/bin/sh
# Draws wageslip.png, the paper of the pay slip (448 x 363) in the 16 EGA colours: white
# with a few light grey fibres, so that the slip's blue, red and black 8 x 8 texts stay
# clear on it, and a thin light cyan line inside the edge, as printed forms have. Needs
# ImageMagick's convert.
set -e
cd "$(dirname "$0")"
convert=/usr/bin/convert
pal=$(mktemp --suffix=.png)
trap 'rm -f "$pal"' EXIT
"$convert" -size 1x1 xc:'#000000' xc:'#0000AA' xc:'#00AA00' xc:'#00AAAA' xc:'#AA0000' \
  xc:'#AA00AA' xc:'#AA5500' xc:'#AAAAAA' xc:'#555555' xc:'#5555FF' xc:'#55FF55' \
  xc:'#55FFFF' xc:'#FF5555' xc:'#FF55FF' xc:'#FFFF55' xc:'#FFFFFF' +append "$pal"
# Fibres: sparse random dots stretched into short horizontal strokes, light grey on white.
"$convert" -seed 11 -size 448x363 xc:white +noise Random -channel G -separate +channel \
  -threshold 99.4% -negate -morphology Erode Rectangle:3x1 \
  -fill '#AAAAAA' -opaque black \
  -stroke '#55FFFF' -strokewidth 1 -fill none -draw 'rectangle 3,3 444,359' \
  +antialias +dither -remap "$pal" -type Palette wageslip.png
