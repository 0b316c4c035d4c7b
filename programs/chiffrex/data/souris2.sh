#!/bin/sh
# Draws souris2.png, chiffrex's mouse holding a number card, in the 16 EGA colours.
# Needs ImageMagick's convert and ega.png (the 16-colour palette strip).
# The picture stands at the screen's right edge, where 176 columns show (from x = 464): the
# mouse keeps inside them, with a margin of background on both sides.
set -e
out=${1:-souris2.png}
pal=${2:-ega.png}
convert -size 176x344 xc:'#00AAAA' -stroke black -strokewidth 2 \
 -fill none -stroke '#FF55FF' -strokewidth 4 -draw 'bezier 128,282 166,276 132,326 164,334' \
 -stroke black -strokewidth 2 \
 -fill '#AAAAAA' -draw 'ellipse 86,230 54,80 0,360' \
 -fill '#AAAAAA' -draw 'circle 86,120 86,66' \
 -fill '#AAAAAA' -draw 'circle 40,72 40,38' -draw 'circle 132,72 132,38' \
 -fill '#FF55FF' -draw 'circle 40,72 40,52' -draw 'circle 132,72 132,52' \
 -fill '#AAAAAA' -draw 'ellipse 86,150 30,22 0,360' \
 -fill '#FFFFFF' -draw 'circle 66,104 66,91' -draw 'circle 106,104 106,91' \
 -fill black -draw 'circle 69,106 69,100' -draw 'circle 103,106 103,100' \
 -fill '#FF5555' -draw 'circle 86,140 86,133' \
 -fill none -draw 'arc 72,146 100,166 20,160' \
 -strokewidth 1 -draw 'line 60,140 24,131' -draw 'line 60,146 22,148' \
 -draw 'line 112,140 148,131' -draw 'line 112,146 150,148' \
 -strokewidth 2 -fill '#FFFF55' -draw 'roundrectangle 30,200 142,260 8,8' \
 -fill '#AAAAAA' -draw 'ellipse 34,230 12,10 0,360' -draw 'ellipse 138,230 12,10 0,360' \
 -fill '#AAAAAA' -draw 'ellipse 60,312 22,12 0,360' -draw 'ellipse 112,312 22,12 0,360' \
 -stroke none -fill '#0000AA' -font DejaVu-Sans-Bold -pointsize 30 -annotate +45+242 '7,05' \
 +antialias +dither -remap "$pal" -type Palette "$out"
