#!/bin/sh
# Draws keymaze's pictures in the 16 EGA colours with ImageMagick's convert:
#   cle.png      32 x 32, the golden key on the pupil's cell: about 28 x 12, centred, the rest
#                transparent (the icon's see-through pixels);
#   clepte.png   32 x 32, the small key in hand: about 16 x 8 in the top left corner;
#   copyr_s.png  40 x 40, the title's round emblem: a golden key in a little maze.
set -e
cd "$(dirname "$0")"
convert=/usr/bin/convert
[ -x "$convert" ] || convert=convert
gold='#FFFF55'
brown='#AA5500'

# The big key: a ring at the left, the shaft to the right, two teeth under its end. Pure
# magenta (no colour of the 16) marks what becomes see-through.
hole='#FF00FF'
$convert -size 32x32 xc:"$hole" +antialias \
  -fill "$brown" -draw 'circle 8,15 8,9' \
  -fill "$gold" -draw 'circle 8,15 8,10' \
  -fill "$brown" -draw 'circle 8,15 8,12' \
  -fill "$hole" -draw 'circle 8,15 8,13' \
  -fill "$brown" -draw 'rectangle 13,13 29,17' \
  -fill "$gold" -draw 'rectangle 13,14 28,16' \
  -fill "$brown" -draw 'rectangle 22,17 24,21' -draw 'rectangle 26,17 29,20' \
  -fill "$gold" -draw 'rectangle 23,17 23,20' -draw 'rectangle 27,17 28,19' \
  -fill "$gold" -draw 'point 6,12' -draw 'point 5,13' \
  -transparent "$hole" PNG32:cle.png

# The small key: the same shapes at half size.
$convert -size 32x32 xc:"$hole" +antialias \
  -fill "$brown" -draw 'circle 3,3 3,0' \
  -fill "$gold" -draw 'circle 3,3 3,1' \
  -fill "$brown" -draw 'rectangle 6,2 15,4' \
  -fill "$gold" -draw 'rectangle 6,3 14,3' \
  -fill "$brown" -draw 'rectangle 11,5 12,7' -draw 'rectangle 14,5 15,6' \
  -fill "$hole" -draw 'point 3,3' \
  -transparent "$hole" PNG32:clepte.png

# The emblem: a dark blue disc ringed in light cyan, maze walls in light grey, the key across.
$convert -size 40x40 xc:black +antialias \
  -fill '#55FFFF' -draw 'circle 19.5,19.5 19.5,0' \
  -fill '#0000AA' -draw 'circle 19.5,19.5 19.5,2' \
  -fill '#AAAAAA' \
  -draw 'rectangle 8,9 31,10' -draw 'rectangle 8,9 9,20' -draw 'rectangle 30,9 31,24' \
  -draw 'rectangle 14,14 25,15' -draw 'rectangle 14,14 15,20' \
  -draw 'rectangle 8,29 31,30' -draw 'rectangle 20,24 21,30' -draw 'rectangle 8,24 15,25' \
  -fill "$brown" -draw 'circle 11,20 11,16' -draw 'rectangle 14,19 30,21' \
  -fill "$gold" -draw 'circle 11,20 11,17' -draw 'rectangle 14,20 29,20' \
  -fill '#0000AA' -draw 'circle 11,20 11,19' \
  -fill "$brown" -draw 'rectangle 25,22 26,25' -draw 'rectangle 28,22 29,24' \
  -fill "$gold" -draw 'point 25,22' -draw 'point 28,22' \
  PNG24:copyr_s.png
