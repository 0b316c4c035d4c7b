#!/bin/sh
# Draws regtrois's pictures in the 16 EGA colours with ImageMagick's convert: the title
# picture, one picture per kind of problem of the shipped sets, and the small motif that
# paves the exercise window.
set -e
cd "$(dirname "$0")"
c=/usr/bin/convert
font=DejaVu-Sans-Bold

# regtrois.pcx: "Règle de trois" on a yellow label (104 x 42).
"$c" -size 104x42 xc:'#FFFF55' -stroke '#0000AA' -strokewidth 2 -fill none \
  -draw 'rectangle 1,1 102,40' -stroke none -fill '#AA0000' -font $font -pointsize 14 \
  -annotate +8+18 'Règle' -fill '#0000AA' -annotate +30+35 'de trois' -colors 16 regtrois.png

# marche: a market stall with apples and a price tag (288 x 144).
"$c" -size 288x144 xc:'#55FFFF' \
  -fill '#00AA00' -draw 'rectangle 0,120 287,143' \
  -stroke black -strokewidth 2 -fill '#AA5500' -draw 'rectangle 30,80 258,124' \
  -fill '#FF5555' -draw 'polygon 20,40 268,40 258,60 30,60' \
  -fill '#FFFFFF' -draw 'polygon 60,40 92,40 88,60 64,60' -draw 'polygon 124,40 156,40 154,60 126,60' \
  -draw 'polygon 188,40 220,40 218,60 190,60' \
  -fill '#AA5500' -draw 'rectangle 30,60 36,80' -draw 'rectangle 252,60 258,80' \
  -fill '#FF5555' -draw 'circle 70,78 70,66' -draw 'circle 96,76 96,64' -draw 'circle 122,78 122,66' \
  -fill '#55FF55' -draw 'circle 160,78 160,66' -draw 'circle 186,76 186,64' \
  -fill '#FFFF55' -draw 'rectangle 200,64 256,92' \
  -stroke none -fill black -font $font -pointsize 12 -annotate +204+83 '2 €/kg' \
  -colors 16 marche.png

# gateau: a cake with candles beside a bowl of eggs (288 x 144).
"$c" -size 288x144 xc:'#FFFFFF' \
  -stroke black -strokewidth 2 -fill '#AAAAAA' -draw 'ellipse 80,124 70,12 0,360' \
  -fill '#AA5500' -draw 'rectangle 20,70 140,120' -fill '#FF55FF' -draw 'rectangle 20,62 140,78' \
  -fill '#FFFF55' -draw 'rectangle 46,40 52,62' -draw 'rectangle 78,36 84,62' -draw 'rectangle 110,40 116,62' \
  -fill '#FF5555' -draw 'ellipse 49,34 3,6 0,360' -draw 'ellipse 81,30 3,6 0,360' -draw 'ellipse 113,34 3,6 0,360' \
  -fill '#5555FF' -draw 'polygon 170,80 270,80 256,124 184,124' \
  -fill '#FFFFFF' -draw 'ellipse 196,76 10,13 0,360' -draw 'ellipse 220,72 10,13 0,360' -draw 'ellipse 244,76 10,13 0,360' \
  -colors 16 gateau.png

# carte: a map with a road between two towns and its scale bar (288 x 144).
"$c" -size 288x144 xc:'#55FF55' \
  -fill '#5555FF' -stroke none -draw 'polygon 200,0 287,0 287,60 240,40' \
  -stroke '#AA5500' -strokewidth 5 -draw 'line 40,100 70,70' -draw 'line 70,70 110,55' -draw 'line 110,55 150,62' -draw 'line 150,62 190,52' -draw 'line 190,52 240,60' \
  -stroke black -strokewidth 2 -fill '#FF5555' -draw 'rectangle 30,90 50,110' -draw 'rectangle 230,50 250,70' \
  -fill '#FFFFFF' -draw 'rectangle 20,124 120,134' -fill black -draw 'rectangle 20,124 70,134' \
  -stroke none -font $font -pointsize 11 -fill black -annotate +126+134 '1 cm' \
  -colors 16 carte.png

# voiture: a car on a road, a kilometre post (288 x 144).
"$c" -size 288x144 xc:'#55FFFF' \
  -fill '#555555' -draw 'rectangle 0,110 287,143' -fill '#FFFFFF' \
  -draw 'rectangle 10,124 50,128' -draw 'rectangle 90,124 130,128' -draw 'rectangle 170,124 210,128' -draw 'rectangle 250,124 287,128' \
  -stroke black -strokewidth 2 -fill '#FF5555' -draw 'polygon 40,100 60,70 130,70 150,88 180,90 180,110 40,110' \
  -fill '#55FFFF' -draw 'polygon 66,74 96,74 96,88 56,88' -draw 'polygon 102,74 128,74 142,88 102,88' \
  -fill '#000000' -draw 'circle 72,110 72,96' -draw 'circle 150,110 150,96' \
  -fill '#AAAAAA' -draw 'circle 72,110 72,104' -draw 'circle 150,110 150,104' \
  -fill '#FFFFFF' -draw 'rectangle 230,50 262,108' -fill '#FF5555' -draw 'rectangle 230,50 262,64' \
  -stroke none -fill black -font $font -pointsize 12 -annotate +236+90 '60' \
  -colors 16 voiture.png

# pourcent: a class of pupils as a bar, part of it coloured, and "%" (288 x 144).
"$c" -size 288x144 xc:'#FFFF55' \
  -stroke black -strokewidth 2 -fill '#FFFFFF' -draw 'circle 80,72 80,12' \
  -fill '#5555FF' -draw 'path "M 80,72 L 80,12 A 60,60 0 0,1 137,91 Z"' \
  -stroke none -fill '#AA0000' -font $font -pointsize 64 -annotate +170+96 '%' \
  -colors 16 pourcent.png

# pourtemp.xgf: a small "×" and "=" on white, paved behind the exercise (32 x 32).
"$c" -size 32x32 xc:'#FFFFFF' -stroke '#FF55FF' -strokewidth 2 \
  -draw 'line 4,4 12,12' -draw 'line 12,4 4,12' \
  -draw 'line 20,22 28,22' -draw 'line 20,26 28,26' -colors 16 pourtemp.png
