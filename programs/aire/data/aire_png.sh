#!/bin/sh
# Draws Aire.png, aire's picture beside the exercise: a ruler, a squared sheet with a figure
# being measured and a pencil, in the 16 EGA colours. Needs ImageMagick's convert.
# The bottom of the 160 x 320 box lies under the status bar, so it stays plain.
set -e
out=${1:-Aire.png}
convert=/usr/bin/convert
pal=$(mktemp --suffix=.png)
trap 'rm -f "$pal"' EXIT
"$convert" -size 1x1 xc:'#000000' xc:'#0000AA' xc:'#00AA00' xc:'#00AAAA' xc:'#AA0000' \
  xc:'#AA00AA' xc:'#AA5500' xc:'#AAAAAA' xc:'#555555' xc:'#5555FF' xc:'#55FF55' \
  xc:'#55FFFF' xc:'#FF5555' xc:'#FF55FF' xc:'#FFFF55' xc:'#FFFFFF' +append "$pal"
grid=""
for i in 0 1 2 3 4 5 6 7 8; do
  x=$((20 + 15 * i)); y=$((60 + 15 * i))
  grid="$grid -draw 'line $x,60 $x,180' -draw 'line 20,$y 140,$y'"
done
eval "\"$convert\" -size 160x320 xc:'#FFFF55' \
 -stroke black -strokewidth 2 -fill '#FFFFFF' -draw 'rectangle 12,52 148,188' \
 -stroke '#55FFFF' -strokewidth 1 $grid \
 -stroke '#0000AA' -strokewidth 3 -fill '#5555FF' \
 -draw 'polygon 35,75 95,75 95,120 125,120 125,165 35,165' \
 -stroke none -fill '#FFFFFF' -font DejaVu-Sans-Bold -pointsize 20 -annotate +54+130 '30' \
 -stroke black -strokewidth 2 -fill '#FFFF55' -draw 'rectangle 10,200 150,228' \
 -strokewidth 1 -draw 'line 20,200 20,214' -draw 'line 34,200 34,208' -draw 'line 48,200 48,214' \
 -draw 'line 62,200 62,208' -draw 'line 76,200 76,214' -draw 'line 90,200 90,208' \
 -draw 'line 104,200 104,214' -draw 'line 118,200 118,208' -draw 'line 132,200 132,214' \
 -strokewidth 2 -fill '#AA5500' -draw 'polygon 108,250 146,212 154,220 116,258' \
 -fill '#FF5555' -draw 'polygon 146,212 150,208 158,216 154,220' \
 -fill '#FFFF55' -draw 'polygon 108,250 116,258 102,264' \
 -stroke none -fill '#AA0000' -font DejaVu-Sans-Bold -pointsize 30 -annotate +30+38 'AIRE' \
 -fill '#0000AA' -pointsize 16 -annotate +14+256 'cm²' \
 +antialias +dither -remap \"$pal\" -type Palette \"$out\""
