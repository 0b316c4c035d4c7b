#!/bin/sh
# Draws souris.png, zuzedorud's mouse thinking over a sum, in the 16 EGA colours, on the
# program's yellow. The calculator covers the top rows of its box and the status bar the rows
# from 274 down, so the drawing stays between them. Needs ImageMagick's convert.
set -e
cd "$(dirname "$0")"
convert=/usr/bin/convert
pal=$(mktemp --suffix=.png)
trap 'rm -f "$pal"' EXIT
"$convert" -size 1x1 xc:'#000000' xc:'#0000AA' xc:'#00AA00' xc:'#00AAAA' xc:'#AA0000' \
  xc:'#AA00AA' xc:'#AA5500' xc:'#AAAAAA' xc:'#555555' xc:'#5555FF' xc:'#55FF55' \
  xc:'#55FFFF' xc:'#FF5555' xc:'#FF55FF' xc:'#FFFF55' xc:'#FFFFFF' +append "$pal"
"$convert" -size 160x320 xc:'#FFFF55' -stroke black -strokewidth 2 \
 -fill '#FFFFFF' -draw 'ellipse 92,48 62,30 0,360' \
 -draw 'circle 52,96 52,88' -draw 'circle 40,112 40,107' \
 -stroke none -fill '#0000AA' -font DejaVu-Sans-Bold -pointsize 18 -annotate +44+55 '3 x 2,4' \
 -fill '#AA0000' -pointsize 22 -annotate +134+58 '?' \
 -stroke '#FF55FF' -strokewidth 4 -fill none -draw 'bezier 96,232 150,224 112,268 154,262' \
 -stroke black -strokewidth 2 \
 -fill '#AAAAAA' -draw 'ellipse 62,216 40,46 0,360' \
 -fill '#AAAAAA' -draw 'circle 30,122 30,104' -draw 'circle 94,122 94,104' \
 -fill '#FF55FF' -draw 'circle 30,122 30,112' -draw 'circle 94,122 94,112' \
 -fill '#AAAAAA' -draw 'circle 62,156 62,120' \
 -fill '#FFFFFF' -draw 'circle 50,146 50,137' -draw 'circle 74,146 74,137' \
 -fill black -draw 'circle 52,143 52,139' -draw 'circle 76,143 76,139' \
 -fill '#FF5555' -draw 'circle 62,166 62,161' \
 -fill none -draw 'arc 52,170 72,182 20,160' \
 -strokewidth 1 -draw 'line 46,166 16,160' -draw 'line 46,171 14,174' \
 -draw 'line 78,166 108,160' -draw 'line 78,171 110,174' \
 -strokewidth 2 -fill '#AAAAAA' -draw 'ellipse 86,190 12,9 0,360' \
 -draw 'ellipse 38,226 10,14 0,360' \
 -draw 'ellipse 44,262 18,8 0,360' -draw 'ellipse 82,262 18,8 0,360' \
 +antialias +dither -remap "$pal" -type Palette souris.png
