#!/bin/sh
# Draws quiz's pictures in the 16 EGA colours: angle.png, the obtuse angle of the shipped quiz
# (black on light grey, with its arc mark), and tableau.png, a green blackboard in a wooden
# frame for the background (the title bar covers its top, the status bar its bottom).
# Needs ImageMagick's convert.
set -e
cd "$(dirname "$0")"
convert=/usr/bin/convert
pal=$(mktemp --suffix=.png)
trap 'rm -f "$pal"' EXIT
"$convert" -size 1x1 xc:'#000000' xc:'#0000AA' xc:'#00AA00' xc:'#00AAAA' xc:'#AA0000' \
  xc:'#AA00AA' xc:'#AA5500' xc:'#AAAAAA' xc:'#555555' xc:'#5555FF' xc:'#55FF55' \
  xc:'#55FFFF' xc:'#FF5555' xc:'#FF55FF' xc:'#FFFF55' xc:'#FFFFFF' +append "$pal"
# The angle of 130 degrees at O (110, 200): one side to the right, the other up to the left.
"$convert" -size 280x240 xc:'#FFFFFF' -stroke black -strokewidth 3 \
  -draw 'line 110,200 266,200' -draw 'line 110,200 14,85' \
  -fill none -stroke '#AA0000' -strokewidth 2 -draw 'arc 70,160 150,240 230,360' \
  -stroke none -fill black -font DejaVu-Sans-Bold -pointsize 20 \
  -annotate +103+228 'O' -annotate +250+190 'B' -annotate +6+76 'A' \
  +antialias +dither -remap "$pal" -type Palette angle.png
# The blackboard: a brown frame, the green board, a chalk ledge with two pieces of chalk.
"$convert" -size 640x480 xc:'#AA5500' \
  -fill '#00AA00' -stroke black -strokewidth 2 -draw 'rectangle 16,36 623,437' \
  -stroke none -fill '#55FF55' -draw 'rectangle 24,44 40,48' -draw 'rectangle 599,425 615,429' \
  -fill '#555555' -draw 'rectangle 16,438 623,446' \
  -fill '#FFFFFF' -draw 'rectangle 420,440 446,444' -fill '#FFFF55' -draw 'rectangle 470,440 490,444' \
  +antialias +dither -remap "$pal" -type Palette tableau.png
