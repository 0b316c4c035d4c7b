#!/bin/sh
# Draws souris2.png, chiffrex's mouse holding a number card, in the 16 EGA colours.
# Needs ImageMagick's convert and ega.png (the 16-colour palette strip).
set -e
out=${1:-souris2.png}
pal=${2:-ega.png}
convert -size 200x344 xc:'#00AAAA' -stroke black -strokewidth 2 \
 -fill none -stroke '#FF55FF' -strokewidth 4 -draw 'bezier 150,280 196,270 150,330 196,336' \
 -stroke black -strokewidth 2 \
 -fill '#AAAAAA' -draw 'ellipse 100,230 62,80 0,360' \
 -fill '#AAAAAA' -draw 'circle 100,120 100,62' \
 -fill '#AAAAAA' -draw 'circle 48,72 48,34' -draw 'circle 152,72 152,34' \
 -fill '#FF55FF' -draw 'circle 48,72 48,50' -draw 'circle 152,72 152,50' \
 -fill '#AAAAAA' -draw 'ellipse 100,150 34,24 0,360' \
 -fill '#FFFFFF' -draw 'circle 80,108 80,94' -draw 'circle 120,108 120,94' \
 -fill black -draw 'circle 83,110 83,103' -draw 'circle 117,110 117,103' \
 -fill '#FF5555' -draw 'circle 100,140 100,132' \
 -fill none -draw 'arc 84,146 116,168 20,160' \
 -strokewidth 1 -draw 'line 70,140 30,130' -draw 'line 70,146 28,148' \
 -draw 'line 130,140 170,130' -draw 'line 130,146 172,148' \
 -strokewidth 2 -fill '#FFFF55' -draw 'roundrectangle 40,200 160,260 8,8' \
 -fill '#AAAAAA' -draw 'ellipse 44,230 14,10 0,360' -draw 'ellipse 156,230 14,10 0,360' \
 -fill '#AAAAAA' -draw 'ellipse 70,312 24,12 0,360' -draw 'ellipse 130,312 24,12 0,360' \
 -stroke none -fill '#0000AA' -font DejaVu-Sans-Bold -pointsize 30 -annotate +58+242 '7,05' \
 +antialias +dither -remap "$pal" -type Palette "$out"
