#!/bin/sh
# Draws grognon.png, wageslip's grumpy clerk at his desk, in the 16 EGA colours on a light
# wall. The program tiles it over the screen, 4 x 2: the desk runs from edge to edge and the
# wall shows along the top and bottom rows, so the tiles meet without a seam. Needs
# ImageMagick's convert.
set -e
cd "$(dirname "$0")"
convert=/usr/bin/convert
pal=$(mktemp --suffix=.png)
trap 'rm -f "$pal"' EXIT
"$convert" -size 1x1 xc:'#000000' xc:'#0000AA' xc:'#00AA00' xc:'#00AAAA' xc:'#AA0000' \
  xc:'#AA00AA' xc:'#AA5500' xc:'#AAAAAA' xc:'#555555' xc:'#5555FF' xc:'#55FF55' \
  xc:'#55FFFF' xc:'#FF5555' xc:'#FF55FF' xc:'#FFFF55' xc:'#FFFFFF' +append "$pal"
"$convert" -size 160x236 xc:'#55FFFF' \
 -stroke black -strokewidth 2 \
 -fill '#0000AA' -draw 'roundrectangle 38,118 122,190 18,18' \
 -fill '#FFFFFF' -draw 'polygon 68,118 80,134 92,118' \
 -fill '#AA0000' -draw 'polygon 76,124 84,124 86,150 80,158 74,150' \
 -fill '#FFFFFF' -draw 'rectangle 72,104 88,120' \
 -fill '#FFFFFF' -draw 'ellipse 80,78 32,36 0,360' \
 -fill '#FFFFFF' -draw 'ellipse 47,80 6,10 0,360' -draw 'ellipse 113,80 6,10 0,360' \
 -fill '#AAAAAA' -draw 'ellipse 52,62 7,11 0,360' -draw 'ellipse 108,62 7,11 0,360' \
 -fill none -strokewidth 3 -draw 'line 58,62 76,70' -draw 'line 102,62 84,70' \
 -strokewidth 2 -fill '#FFFFFF' -draw 'circle 68,78 68,71' -draw 'circle 92,78 92,71' \
 -draw 'line 75,78 85,78' \
 -fill black -draw 'circle 69,79 69,76' -draw 'circle 91,79 91,76' \
 -fill '#FF55FF' -stroke none -draw 'ellipse 60,94 5,3 0,360' -draw 'ellipse 100,94 5,3 0,360' \
 -stroke black -fill '#FFFFFF' -draw 'ellipse 80,90 5,7 0,360' \
 -fill none -draw 'arc 68,100 92,116 200,340' \
 -fill '#AA5500' -draw 'rectangle -2,176 162,186' -draw 'rectangle -2,186 162,220' \
 -fill '#0000AA' -draw 'roundrectangle 44,164 116,182 8,8' \
 -fill '#FFFFFF' -draw 'ellipse 46,173 9,8 0,360' -draw 'ellipse 114,173 9,8 0,360' \
 -fill '#FFFFFF' -draw 'polygon 4,174 10,156 34,160 30,178' \
 -strokewidth 1 -draw 'line 12,162 30,165' -draw 'line 11,166 29,169' -draw 'line 10,170 26,173' \
 -strokewidth 2 -fill '#AA0000' -draw 'rectangle 132,166 148,176' \
 -fill '#AAAAAA' -draw 'rectangle 136,152 144,166' -draw 'ellipse 140,150 7,4 0,360' \
 -fill none -strokewidth 2 -draw 'line 0,198 160,198' \
 -fill '#FFFF55' -draw 'rectangle 72,204 88,212' \
 -stroke none -fill '#FFFFFF' -draw 'roundrectangle 110,10 152,34 10,10' \
 -draw 'circle 118,40 118,37' -draw 'circle 112,46 112,44' \
 -stroke black -strokewidth 1 -fill none -draw 'roundrectangle 110,10 152,34 10,10' \
 -stroke none -fill '#AA0000' -font DejaVu-Sans-Bold -pointsize 14 -annotate +113+28 'Grrr' \
 +antialias +dither -remap "$pal" -type Palette grognon.png
