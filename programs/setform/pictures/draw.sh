#!/bin/sh
# Draws setform's pictures in the 16 EGA colours with ImageMagick's convert: the title label,
# the default exercise picture and the small motif that paves the exercise window.
set -e
cd "$(dirname "$0")"
c=/usr/bin/convert
font=DejaVu-Sans-Bold

# setform.png: "Mise en équation" on a yellow label (104 x 42).
"$c" -size 104x42 xc:'#FFFF55' -stroke '#0000AA' -strokewidth 2 -fill none \
  -draw 'rectangle 1,1 102,40' -stroke none -fill '#AA0000' -font $font -pointsize 14 \
  -annotate +22+18 'Mise en' -fill '#0000AA' -annotate +14+35 'équation' -colors 16 setform.png

# setform2.png: a pupil at the blackboard, which shows "x = ?" (344 x 160).
"$c" -size 344x160 xc:'#55FFFF' \
  -fill '#AA5500' -draw 'rectangle 0,140 343,159' \
  -stroke '#AA5500' -strokewidth 6 -fill '#00AA00' -draw 'rectangle 120,14 330,116' \
  -stroke none -fill '#AA5500' -draw 'rectangle 150,116 300,122' \
  -fill '#FFFFFF' -draw 'rectangle 160,112 176,116' -fill '#FFFF55' -draw 'rectangle 184,112 194,116' \
  -fill '#FFFFFF' -font $font -pointsize 40 -annotate +156+80 'x = ?' \
  -fill '#FFFFFF' -pointsize 14 -annotate +134+36 '2x + 3 = 27' \
  -stroke black -strokewidth 2 \
  -fill '#0000AA' -draw 'polygon 40,88 76,88 82,140 34,140' \
  -fill '#FFAA55' -draw 'circle 58,66 58,48' \
  -fill '#AA5500' -draw 'ellipse 58,56 18,10 180,360' \
  -fill none -draw 'line 76,96 112,60' -draw 'line 40,96 26,124' \
  -fill '#FFAA55' -draw 'circle 114,58 114,53' \
  -fill black -draw 'circle 52,66 52,68' -draw 'circle 64,66 64,68' \
  -fill none -draw 'arc 50,68 66,78 20,160' \
  -fill '#555555' -draw 'rectangle 42,140 54,152' -draw 'rectangle 62,140 74,152' \
  -colors 16 setform2.png

# motif.png: small "x" and "=" in light blue and light red on white (32 x 32), image 1 of
# setform.xgf.
"$c" -size 32x32 xc:'#FFFFFF' -stroke '#5555FF' -strokewidth 2 \
  -draw 'line 4,4 11,11' -draw 'line 11,4 4,11' -draw 'line 20,20 27,27' -draw 'line 27,20 20,27' \
  -stroke '#FF5555' -draw 'line 19,6 28,6' -draw 'line 19,10 28,10' \
  -draw 'line 3,22 12,22' -draw 'line 3,26 12,26' \
  -colors 16 motif.png
