#!/bin/sh
# Draws duvizode's pictures in the 16 EGA colours (needs ImageMagick's convert):
# Duvizode.png, 160 x 275 beside the graph: a path winding up a green hill to a signpost under
# the sun; chapero2.png, 136 x 54 at the bottom right: a child walking with a backpack on a
# white (see-through) ground.
set -e
dir=${1:-.}
convert=/usr/bin/convert
pal=$(mktemp --suffix=.png)
trap 'rm -f "$pal"' EXIT
"$convert" -size 1x1 xc:'#000000' xc:'#0000AA' xc:'#00AA00' xc:'#00AAAA' xc:'#AA0000' \
  xc:'#AA00AA' xc:'#AA5500' xc:'#AAAAAA' xc:'#555555' xc:'#5555FF' xc:'#55FF55' \
  xc:'#55FFFF' xc:'#FF5555' xc:'#FF55FF' xc:'#FFFF55' xc:'#FFFFFF' +append "$pal"

"$convert" -size 160x275 xc:'#55FFFF' \
  -stroke none -fill '#FFFF55' -draw 'circle 128,34 128,54' \
  -stroke '#FFFF55' -strokewidth 3 \
  -draw 'line 128,4 128,0' -draw 'line 98,34 92,34' -draw 'line 106,12 101,7' \
  -draw 'line 106,56 101,61' -draw 'line 150,12 155,7' \
  -stroke none -fill '#FFFFFF' -draw 'ellipse 40,40 26,10 0,360' -draw 'ellipse 58,34 18,9 0,360' \
  -fill '#00AA00' -draw 'ellipse 110,150 90,55 0,360' \
  -fill '#55FF55' -draw 'polygon 0,140 40,118 80,126 120,150 160,160 160,275 0,275' \
  -fill '#AA5500' -draw 'polygon 60,275 100,275 92,240 60,215 56,190 76,168 96,150 88,148 66,164 44,190 48,220 74,244' \
  -fill '#FFFF55' -draw 'polygon 70,275 88,275 84,244 60,222 54,192 72,170 90,152 86,150 66,166 48,192 52,222 76,246' \
  -fill '#AA5500' -stroke '#000000' -strokewidth 1 -draw 'rectangle 118,100 123,176' \
  -fill '#FFFFFF' -draw 'polygon 96,104 146,104 154,113 146,122 96,122' \
  -draw 'polygon 146,130 96,130 88,139 96,148 146,148' \
  -stroke none -fill '#AA0000' -font DejaVu-Sans-Bold -pointsize 11 \
  -annotate +100+117 '6 km' -annotate +104+143 '2 km' \
  -fill '#00AA00' -draw 'circle 24,214 24,200' -draw 'circle 140,236 140,224' \
  -fill '#AA5500' -draw 'rectangle 22,226 26,240' -draw 'rectangle 138,246 142,258' \
  -fill '#FF55FF' -draw 'circle 20,262 20,258' -draw 'circle 120,266 120,262' \
  -fill '#FFFFFF' -draw 'circle 34,250 34,247' -draw 'circle 150,200 150,197' \
  +antialias +dither -remap "$pal" -type Palette "$dir/Duvizode.png"

"$convert" -size 136x54 xc:'#FFFFFF' \
  -stroke none -fill '#00AA00' -draw 'rectangle 0,50 135,53' \
  -stroke '#000000' -strokewidth 1 \
  -fill '#0000AA' -draw 'polygon 58,30 64,30 70,48 64,48' -draw 'polygon 58,30 64,30 56,48 50,48' \
  -fill '#000000' -draw 'rectangle 62,46 72,49' -draw 'rectangle 46,46 56,49' \
  -fill '#FF5555' -draw 'polygon 54,14 68,14 68,32 54,32' \
  -fill '#AA5500' -draw 'polygon 46,14 54,14 54,30 46,30' \
  -fill '#FFFF55' -stroke '#000000' -draw 'polygon 66,18 74,26 72,28 64,20' \
  -draw 'polygon 56,18 50,28 52,30 58,20' \
  -fill '#FFFF55' -draw 'circle 61,8 61,2' \
  -fill '#AA5500' -stroke none -draw 'polygon 55,5 61,1 67,4 66,6 56,7' \
  -fill '#000000' -draw 'point 63,8' \
  -stroke '#555555' -strokewidth 1 -fill none \
  -draw 'line 8,50 20,48' -draw 'line 26,50 36,48' -draw 'line 84,48 96,50' -draw 'line 104,48 118,50' \
  +antialias +dither -remap "$pal" -type Palette "$dir/chapero2.png"
