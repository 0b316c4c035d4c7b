#!/bin/sh
# Draws ortolin.png, the set squares, the ruler and the parallel lines beside the boards, in the
# 16 EGA colours. The boards hide the left 90 columns and the title the rows from 380, so the
# drawing keeps to x 90..390, y 0..375. Needs ImageMagick's convert.
set -e
out=${1:-ortolin.png}
pal=$(mktemp --suffix=.png)
trap 'rm -f "$pal"' EXIT
convert xc:'#000000' xc:'#0000AA' xc:'#00AA00' xc:'#00AAAA' xc:'#AA0000' xc:'#AA00AA' \
  xc:'#AA5500' xc:'#AAAAAA' xc:'#555555' xc:'#5555FF' xc:'#55FF55' xc:'#55FFFF' \
  xc:'#FF5555' xc:'#FF55FF' xc:'#FFFF55' xc:'#FFFFFF' +append "$pal"
convert -size 400x400 xc:'#FFFFFF' +antialias \
 -stroke '#AA0000' -strokewidth 3 -draw 'line 100,40 390,110' -draw 'line 100,110 390,180' \
 -stroke '#0000AA' -draw 'line 250,10 210,175' \
 -stroke '#0000AA' -strokewidth 2 -fill none \
 -draw 'polyline 246,75 243,87 231,84' -draw 'polyline 230,141 227,153 215,150' \
 -stroke black -strokewidth 2 -fill '#55FFFF' \
 -draw 'polygon 110,170 110,290 230,290' \
 -fill '#FFFFFF' -draw 'polygon 128,212 128,272 188,272' \
 -fill '#55FF55' -draw 'polygon 250,200 380,290 250,290' \
 -fill '#FFFFFF' -draw 'polygon 268,236 338,272 268,272' \
 -fill '#FFFF55' -draw 'rectangle 96,312 388,360' \
 -strokewidth 1 \
 -draw 'line 106,312 106,332' -draw 'line 116,312 116,320' -draw 'line 126,312 126,320' \
 -draw 'line 136,312 136,320' -draw 'line 146,312 146,320' -draw 'line 156,312 156,326' \
 -draw 'line 166,312 166,320' -draw 'line 176,312 176,320' -draw 'line 186,312 186,320' \
 -draw 'line 196,312 196,320' -draw 'line 206,312 206,332' -draw 'line 216,312 216,320' \
 -draw 'line 226,312 226,320' -draw 'line 236,312 236,320' -draw 'line 246,312 246,320' \
 -draw 'line 256,312 256,326' -draw 'line 266,312 266,320' -draw 'line 276,312 276,320' \
 -draw 'line 286,312 286,320' -draw 'line 296,312 296,320' -draw 'line 306,312 306,332' \
 -draw 'line 316,312 316,320' -draw 'line 326,312 326,320' -draw 'line 336,312 336,320' \
 -draw 'line 346,312 346,320' -draw 'line 356,312 356,326' -draw 'line 366,312 366,320' \
 -draw 'line 376,312 376,320' \
 -stroke none -fill black -font DejaVu-Sans-Bold -pointsize 12 \
 -annotate +103+350 '0' -annotate +203+350 '1' -annotate +303+350 '2' \
 -fill '#AA0000' -font DejaVu-Sans-Bold -pointsize 20 -annotate +360+100 'd' -annotate +360+170 "d'" \
 +dither -remap "$pal" -type Palette "$out"
