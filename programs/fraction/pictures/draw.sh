#!/bin/sh
# Draws etape.png, fraction's background, in the 16 EGA colours with ImageMagick's convert: a
# black screen (the bands of the exercises stand on it) with, in its right-hand 104 pixels, a
# staircase of ten steps climbing to the top, one step for each band, blue and green in turn,
#. 640 x 450: the status bar below is not the picture's.
set -e
cd "$(dirname "$0")"
c=/usr/bin/convert
draw=""
i=0
while [ $i -lt 10 ]; do
  top=$((405 - 45 * i))
  bottom=$((top + 44))
  left=$((536 + 10 * i))
  if [ $((i % 2)) -eq 0 ]; then face='#0000AA'; edge='#5555FF'; else face='#00AA00'; edge='#55FF55'; fi
  draw="$draw -fill '$face' -draw 'rectangle $left,$top 639,$bottom'"
  draw="$draw -fill '$edge' -draw 'rectangle $left,$top 639,$((top + 3))'"
  draw="$draw -fill '$edge' -draw 'rectangle $left,$top $((left + 2)),$bottom'"
  draw="$draw -fill '#000000' -draw 'rectangle $left,$bottom 639,$bottom'"
  i=$((i + 1))
done
eval "$c -size 640x450 xc:'#000000' $draw -colors 16 etape.png"
