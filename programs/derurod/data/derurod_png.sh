#!/bin/sh
# Draws derurod's picture in the 16 EGA colours (needs ImageMagick's convert): Derurod.png,
# 160 x 320 beside the board: a butterfly over a flower and its mirror image across a red
# dotted axis, on a sky over grass (the status bar hides the rows below 274).
set -e
dir=${1:-.}
convert=/usr/bin/convert
[ -x "$convert" ] || convert=convert
pal=$(mktemp --suffix=.png)
half=$(mktemp --suffix=.png)
trap 'rm -f "$pal" "$half"' EXIT
"$convert" -size 1x1 xc:'#000000' xc:'#0000AA' xc:'#00AA00' xc:'#00AAAA' xc:'#AA0000' \
  xc:'#AA00AA' xc:'#AA5500' xc:'#AAAAAA' xc:'#555555' xc:'#5555FF' xc:'#55FF55' \
  xc:'#55FFFF' xc:'#FF5555' xc:'#FF55FF' xc:'#FFFF55' xc:'#FFFFFF' +append "$pal"

# The left half; the right one is its mirror.
"$convert" -size 80x320 xc:'#55FFFF' \
  -stroke none -fill '#FFFFFF' -draw 'ellipse 30,24 20,8 0,360' -draw 'ellipse 46,20 14,7 0,360' \
  -fill '#55FF55' -draw 'rectangle 0,200 79,319' \
  -fill '#00AA00' -draw 'polygon 0,200 20,192 44,198 66,190 79,194 79,206 0,206' \
  -stroke '#00AA00' -strokewidth 3 -draw 'line 34,250 34,196' \
  -stroke none -fill '#00AA00' -draw 'ellipse 26,226 9,4 0,360' \
  -fill '#FF5555' -draw 'circle 34,188 34,176' \
  -fill '#FFFF55' -draw 'circle 34,188 34,183' \
  -fill '#FF55FF' -stroke '#AA00AA' -strokewidth 2 \
  -draw 'polygon 40,80 18,52 6,62 8,90 38,94' \
  -draw 'polygon 40,100 14,104 12,124 24,132 40,112' \
  -stroke none -fill '#FFFF55' -draw 'circle 20,72 20,66' -draw 'circle 24,116 24,112' \
  -fill '#5555FF' -draw 'circle 30,84 30,81' \
  -fill '#AA5500' -draw 'ellipse 46,98 5,24 0,360' \
  -fill '#AA5500' -draw 'circle 46,70 46,64' \
  -stroke '#000000' -strokewidth 1 -fill none \
  -draw 'line 44,66 36,52' -draw 'line 36,52 32,50' \
  -stroke none -fill '#000000' -draw 'point 44,70' \
  -fill '#FFFFFF' -draw 'circle 10,262 10,259' -draw 'circle 60,284 60,281' \
  -fill '#FFFF55' -draw 'point 10,262' -draw 'point 60,284' \
  +antialias "$half"

# The axis of the symmetry, dotted in red.
dashes=""
y=6
while [ $y -lt 268 ]; do
  dashes="$dashes rectangle 79,$y 80,$((y + 5))"
  y=$((y + 10))
done
"$convert" "$half" \( "$half" -flop \) +append \
  -stroke none -fill '#AA0000' -draw "$dashes" \
  +antialias +dither -remap "$pal" -type Palette "$dir/Derurod.png"
