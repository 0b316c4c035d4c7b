#!/bin/sh
# Draws dodovur.png, the picture beside the problems: a wall clock at ten past ten and a board
# of departures, on the blue of the screen, in the 16 EGA colours. Needs ImageMagick's convert.
# The bottom of the 160 x 320 box lies under the status bar, so it stays plain.
set -e
out=${1:-dodovur.png}
convert=/usr/bin/convert
pal=$(mktemp --suffix=.png)
trap 'rm -f "$pal"' EXIT
"$convert" -size 1x1 xc:'#000000' xc:'#0000AA' xc:'#00AA00' xc:'#00AAAA' xc:'#AA0000' \
  xc:'#AA00AA' xc:'#AA5500' xc:'#AAAAAA' xc:'#555555' xc:'#5555FF' xc:'#55FF55' \
  xc:'#55FFFF' xc:'#FF5555' xc:'#FF55FF' xc:'#FFFF55' xc:'#FFFFFF' +append "$pal"
# The hour marks between the numbers 12, 3, 6 and 9.
ticks=$(awk 'BEGIN { for (h = 0; h < 12; h++) { if (h % 3 == 0) continue; a = h * 3.14159265 / 6; r = 44;
  printf " -draw \"line %d,%d %d,%d\"", 80 + 52 * sin(a), 72 - 52 * cos(a),
    80 + r * sin(a), 72 - r * cos(a) } }')
eval "\"$convert\" -size 160x320 xc:'#0000AA' \
 -stroke '#AA5500' -strokewidth 6 -fill '#FFFFFF' -draw 'circle 80,72 80,12' \
 -stroke '#000000' -strokewidth 1 -fill none -draw 'circle 80,72 80,16' \
 -strokewidth 3 $ticks \
 -stroke none -fill '#000000' -font DejaVu-Sans-Bold -pointsize 13 \
 -annotate +71+36 '12' -annotate +118+77 '3' -annotate +76+123 '6' -annotate +34+77 '9' \
 -stroke '#0000AA' -strokewidth 5 -draw 'line 80,72 57,59' \
 -stroke '#AA0000' -strokewidth 3 -draw 'line 80,72 117,51' \
 -stroke none -fill '#000000' -draw 'circle 80,72 80,77' \
 -stroke '#AAAAAA' -strokewidth 2 -fill '#000000' -draw 'rectangle 8,148 152,258' \
 -stroke none -fill '#FFFF55' -font DejaVu-Sans-Bold -pointsize 14 -annotate +36+166 'DÉPARTS' \
 -stroke '#555555' -strokewidth 1 -draw 'line 12,172 148,172' \
 -stroke none -fill '#55FF55' -font DejaVu-Sans-Mono-Bold -pointsize 13 \
 -annotate +14+192 '09:10 Lyon' -annotate +14+213 '12:20 Nice' \
 -annotate +14+234 '14:30 Caen' -annotate +14+253 '16:05 Metz' \
 +antialias +dither -remap \"$pal\" -type Palette \"$out\""
