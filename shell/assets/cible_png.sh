#!/bin/sh
# Draws cibleok.png (the target with numbers, arrows, brackets and operator signs that
# voreduvizo and cibleok show beside their exercises, on their light cyan) and COPYR_S.png (the
# small rights notice laid over its lower left corner, which therefore stays plain), in the 16
# EGA colours. Needs ImageMagick's convert.
set -e
cd "$(dirname "$0")"
convert=/usr/bin/convert
pal=$(mktemp --suffix=.png)
trap 'rm -f "$pal"' EXIT
"$convert" -size 1x1 xc:'#000000' xc:'#0000AA' xc:'#00AA00' xc:'#00AAAA' xc:'#AA0000' \
  xc:'#AA00AA' xc:'#AA5500' xc:'#AAAAAA' xc:'#555555' xc:'#5555FF' xc:'#55FF55' \
  xc:'#55FFFF' xc:'#FF5555' xc:'#FF55FF' xc:'#FFFF55' xc:'#FFFFFF' +append "$pal"
"$convert" -size 296x300 xc:'#55FFFF' -stroke black -strokewidth 2 \
  -fill '#FF5555' -draw 'circle 160,130 160,30' \
  -fill '#FFFFFF' -draw 'circle 160,130 160,50' \
  -fill '#FF5555' -draw 'circle 160,130 160,70' \
  -fill '#FFFFFF' -draw 'circle 160,130 160,90' \
  -fill '#FFFF55' -draw 'circle 160,130 160,110' \
  -stroke '#AA5500' -strokewidth 4 -draw 'line 60,40 150,122' -draw 'line 270,60 170,124' \
  -stroke black -strokewidth 2 -fill '#AAAAAA' \
  -draw 'polygon 150,122 136,118 146,108' -draw 'polygon 170,124 176,112 182,124' \
  -fill '#FF55FF' -draw 'polygon 60,40 46,30 54,46' -draw 'polygon 270,60 286,54 280,70' \
  -stroke none -fill '#0000AA' -font DejaVu-Sans-Bold -pointsize 26 \
  -annotate +146+140 '36' -annotate +14+150 '( )' -annotate +230+178 '+' \
  -annotate +246+238 '-' -annotate +180+258 'x' -annotate +20+230 '=' \
  -fill '#AA00AA' -pointsize 20 -annotate +196+104 '7' -annotate +100+214 '5' -annotate +222+150 '4' \
  +antialias +dither -remap "$pal" -type Palette cibleok.png
"$convert" -size 104x42 xc:'#55FFFF' -stroke '#0000AA' -strokewidth 1 -fill none \
  -draw 'rectangle 1,1 102,40' -stroke none -fill '#0000AA' -font DejaVu-Sans-Bold \
  -pointsize 14 -annotate +12+18 'Quarmelo' -pointsize 11 -annotate +14+34 '(c) 2026' \
  +antialias +dither -remap "$pal" -type Palette COPYR_S.png
