#!/bin/sh
# Draws vuzarera's pictures in the 16 EGA colours with ImageMagick's convert: the title, the
# builder mascot (on white, which the window makes transparent) and one picture per building
# of maisons.imm.
set -e
cd "$(dirname "$0")"
c=/usr/bin/convert
[ -x "$c" ] || c=convert
font=DejaVu-Sans-Bold

# vuzarera.png: "Vuzarera" on a yellow label with a little house (104 x 42).
"$c" -size 104x42 xc:'#FFFF55' -stroke '#0000AA' -strokewidth 2 -fill none \
  -draw 'rectangle 1,1 102,40' -stroke black -strokewidth 1 -fill '#AA0000' \
  -draw 'polygon 8,20 18,10 28,20' -fill '#FFFFFF' -draw 'rectangle 10,20 26,34' \
  -fill '#0000AA' -draw 'rectangle 16,26 20,34' -stroke none -fill '#AA0000' -font $font \
  -pointsize 13 -annotate +32+26 'Vuzarera' -colors 16 vuzarera.png

# mascot.png: a builder with a yellow helmet, a pencil and a ruler (160 x 180, on white).
"$c" -size 160x180 xc:'#FFFFFF' -stroke black -strokewidth 2 \
  -fill '#0000AA' -draw 'rectangle 52,96 108,150' \
  -fill '#0000AA' -draw 'rectangle 56,150 76,172' -draw 'rectangle 84,150 104,172' \
  -fill '#AA5500' -draw 'rectangle 50,170 78,177' -draw 'rectangle 82,170 110,177' \
  -fill '#55FF55' -draw 'rectangle 58,96 102,126' \
  -fill '#FF5555' -draw 'circle 80,66 80,38' \
  -fill '#FFFF55' -draw 'polygon 48,52 56,32 80,24 104,32 112,52' -draw 'rectangle 44,50 116,56' \
  -fill black -draw 'circle 70,64 70,60' -draw 'circle 90,64 90,60' \
  -fill none -draw 'arc 68,68 92,84 20,160' \
  -fill '#FF5555' -draw 'polygon 52,100 30,128 38,134 56,112' -draw 'polygon 108,100 132,120 126,128 104,112' \
  -fill '#FFFF55' -draw 'polygon 124,84 132,80 140,126 132,130' \
  -fill '#AAAAAA' -draw 'rectangle 10,134 60,142' \
  -colors 16 mascot.png

# The buildings, each as the pupil will draw it (288 x 192).
"$c" -size 288x192 xc:'#55FFFF' -fill '#00AA00' -draw 'rectangle 0,168 287,191' \
  -stroke black -strokewidth 3 -fill '#FF5555' -draw 'polygon 144,38 184,18 184,98 144,118' \
  -fill '#FFFF55' -draw 'polygon 64,38 104,18 184,18 144,38' \
  -fill '#FF5555' -draw 'rectangle 64,38 144,118' \
  -strokewidth 2 -stroke '#555555' -draw 'stroke-dasharray 6 4 line 104,18 104,98' \
  -draw 'stroke-dasharray 6 4 line 104,98 184,98' -draw 'stroke-dasharray 6 4 line 104,98 64,118' \
  -stroke none -fill black -font $font -pointsize 16 -annotate +20+160 'Le cube' \
  -colors 16 cube.png

"$c" -size 288x192 xc:'#55FFFF' -fill '#00AA00' -draw 'rectangle 0,168 287,191' \
  -stroke black -strokewidth 3 -fill '#AA5500' -draw 'polygon 160,60 206,30 206,90 160,120' \
  -fill '#FFAA55' -draw 'polygon 48,60 94,30 206,30 160,60' \
  -fill '#AA5500' -draw 'rectangle 48,60 160,120' \
  -strokewidth 2 -stroke '#555555' -draw 'stroke-dasharray 6 4 line 94,30 94,90' \
  -draw 'stroke-dasharray 6 4 line 94,90 206,90' -draw 'stroke-dasharray 6 4 line 94,90 48,120' \
  -stroke none -fill black -font $font -pointsize 16 -annotate +20+160 'La boîte' \
  -colors 16 boite.png

"$c" -size 288x192 xc:'#55FFFF' -fill '#00AA00' -draw 'rectangle 0,168 287,191' \
  -fill '#FFFF55' -draw 'circle 250,34 250,16' \
  -stroke black -strokewidth 3 -fill '#FFFFFF' -draw 'rectangle 54,90 234,170' \
  -fill '#AA0000' -draw 'polygon 54,90 144,22 234,90' \
  -fill '#AA5500' -draw 'rectangle 90,114 126,170' \
  -fill '#5555FF' -draw 'rectangle 162,112 208,144' \
  -strokewidth 2 -draw 'line 185,112 185,144' -draw 'line 162,128 208,128' \
  -colors 16 maison.png

# The lattice cube and box, seen as the dots of the board show them.
"$c" -size 288x192 xc:'#55FFFF' -stroke black -strokewidth 3 \
  -fill '#FFFF55' -draw 'polygon 144,102 183,35 105,35 66,102' \
  -fill '#FF5555' -draw 'polygon 144,102 66,102 105,170 183,170' \
  -fill '#AA0000' -draw 'polygon 144,102 183,35 222,102 183,170' \
  -colors 16 cubeiso.png

"$c" -size 288x192 xc:'#55FFFF' -stroke black -strokewidth 3 \
  -fill '#55FF55' -draw 'polygon 164,97 190,52 86,52 60,97' \
  -fill '#00AA00' -draw 'polygon 164,97 60,97 99,165 203,165' \
  -fill '#005500' -draw 'polygon 164,97 203,165 229,120 190,52' \
  -colors 16 boiteiso.png
