#!/bin/sh
# Draws vuzivore's pictures in the 16 EGA colours with ImageMagick's convert:
#   arbre.png     200 x 480, the elevator tree: red sky, a yellow ground line, black earth with
#                 roots; the cable column x 103-107 plain red from y 60 and plain black from y 245
#                 (the Mirobal's move repaints it so), a branch near y 50 holding the cable;
#   vuzivore.png  104 x 36, the title "Les relatifs";
#   mirobal.png   16 x 40, the Mirobal hugging its cable (columns 6-10 white, see-through);
#   mirolette.png 96 x 88 and balette.png 96 x 52, his two friends;
#   grivolin.png  120 x 180, the narrator of the about box;
#   mirolett.png  100 x 140, Mirolette explaining with her pointer (the course box).
set -e
cd "$(dirname "$0")"
convert=/usr/bin/convert
[ -x "$convert" ] || convert=convert

"$convert" -size 200x480 xc:'#AA0000' +antialias \
  -fill '#000000' -draw 'rectangle 0,245 199,479' \
  -fill '#FFFF55' -draw 'rectangle 0,245 102,251' -draw 'rectangle 108,245 199,251' \
  -fill '#AA5500' -draw 'rectangle 150,30 176,251' \
  -fill '#00AA00' -draw 'circle 163,26 163,4' -draw 'circle 140,36 140,20' -draw 'circle 186,38 186,24' \
  -fill '#55FF55' -draw 'circle 158,20 158,12' -draw 'circle 180,32 180,27' \
  -fill '#AA5500' -draw 'polygon 150,44 96,46 96,56 150,58' \
  -fill '#555555' -draw 'rectangle 100,56 110,59' \
  -stroke '#AA5500' -strokewidth 4 -fill none \
  -draw 'line 156,252 126,300' -draw 'line 126,300 116,350' -draw 'line 163,252 165,330' \
  -draw 'line 165,330 150,400' -draw 'line 170,252 194,310' -draw 'line 194,310 198,380' \
  -stroke '#AA5500' -strokewidth 2 \
  -draw 'line 126,300 112,310' -draw 'line 165,330 182,360' -draw 'line 150,400 158,450' \
  -draw 'line 194,310 180,290' -draw 'line 116,350 112,420' \
  -stroke none -fill '#AA0000' -draw 'rectangle 103,60 107,244' \
  -fill '#000000' -draw 'rectangle 103,245 107,479' \
  -type Palette arbre.png

"$convert" -size 104x36 xc:'#FFFF55' +antialias \
  -fill '#AA0000' -draw 'rectangle 0,0 103,1' -draw 'rectangle 0,34 103,35' \
  -draw 'rectangle 0,0 1,35' -draw 'rectangle 102,0 103,35' \
  -font DejaVu-Sans-Bold -pointsize 15 -fill '#0000AA' -annotate +5+24 'Les relatifs' \
  -type Palette vuzivore.png

# The Mirobal: two furry green halves around the cable, eyes on each side, little feet.
"$convert" -size 16x40 xc:'#FFFFFF' +antialias \
  -fill '#00AA00' -draw 'rectangle 0,6 5,34' -draw 'rectangle 11,6 15,34' \
  -fill '#55FF55' -draw 'rectangle 1,8 4,30' -draw 'rectangle 12,8 14,30' \
  -fill '#FFFFFF' -draw 'rectangle 1,10 4,14' -draw 'rectangle 11,10 14,14' \
  -fill '#000000' -draw 'rectangle 3,11 4,13' -draw 'rectangle 11,11 12,13' \
  -fill '#AA0000' -draw 'rectangle 2,20 5,21' -draw 'rectangle 11,20 13,21' \
  -fill '#AA5500' -draw 'rectangle 0,35 4,39' -draw 'rectangle 11,35 15,39' \
  -fill '#00AA00' -draw 'rectangle 2,0 4,5' -draw 'rectangle 11,0 13,5' \
  -type Palette mirobal.png

# Mirolette: a round pink creature with a bow.
"$convert" -size 96x88 xc:'#FFFFFF' +antialias \
  -fill '#AA00AA' -draw 'ellipse 48,50 36,34 0,360' \
  -fill '#FF55FF' -draw 'ellipse 48,52 30,28 0,360' \
  -fill '#FFFF55' -draw 'polygon 48,14 30,4 30,24' -draw 'polygon 48,14 66,4 66,24' \
  -fill '#AA0000' -draw 'circle 48,14 48,9' \
  -fill '#FFFFFF' -draw 'circle 36,44 36,36' -draw 'circle 60,44 60,36' \
  -fill '#000000' -draw 'circle 38,46 38,42' -draw 'circle 58,46 58,42' \
  -fill '#AA0000' -draw 'ellipse 48,66 10,5 0,180' \
  -fill '#AA00AA' -draw 'rectangle 30,82 40,87' -draw 'rectangle 56,82 66,87' \
  -type Palette mirolette.png

# Balette: a long blue creature lying down.
"$convert" -size 96x52 xc:'#FFFFFF' +antialias \
  -fill '#0000AA' -draw 'ellipse 50,30 44,20 0,360' \
  -fill '#5555FF' -draw 'ellipse 50,32 38,15 0,360' \
  -fill '#FFFFFF' -draw 'circle 22,22 22,15' -draw 'circle 40,20 40,13' \
  -fill '#000000' -draw 'circle 23,23 23,20' -draw 'circle 41,21 41,18' \
  -fill '#AA0000' -draw 'ellipse 30,36 8,4 0,180' \
  -fill '#0000AA' -draw 'rectangle 20,46 28,51' -draw 'rectangle 70,46 78,51' \
  -type Palette balette.png

# Grivolin: a wizard in a long blue coat with a pointed hat.
"$convert" -size 120x180 xc:'#FFFFFF' +antialias \
  -fill '#0000AA' -draw 'polygon 60,2 30,52 90,52' \
  -fill '#FFFF55' -draw 'circle 60,26 60,22' -draw 'circle 50,42 50,39' \
  -fill '#FF5555' -draw 'circle 60,68 60,48' \
  -fill '#FFFFFF' -draw 'circle 52,64 52,59' -draw 'circle 68,64 68,59' \
  -fill '#000000' -draw 'circle 53,65 53,62' -draw 'circle 67,65 67,62' \
  -fill '#AAAAAA' -draw 'polygon 44,76 76,76 60,110' \
  -fill '#0000AA' -draw 'polygon 36,90 84,90 104,172 16,172' \
  -fill '#5555FF' -draw 'polygon 56,90 64,90 70,172 50,172' \
  -fill '#0000AA' -draw 'polygon 36,92 14,130 22,134 42,104' -draw 'polygon 84,92 106,120 100,126 78,104' \
  -fill '#FF5555' -draw 'circle 18,134 18,128' -draw 'circle 104,124 104,118' \
  -fill '#AA5500' -draw 'rectangle 104,70 108,172' \
  -fill '#000000' -draw 'rectangle 30,172 54,179' -draw 'rectangle 66,172 90,179' \
  -type Palette grivolin.png

# Mirolette explaining: her arm raised, a pointer up to the examples beside her, mouth open.
"$convert" -size 100x140 xc:'#FFFFFF' +antialias \
  -stroke '#AA5500' -strokewidth 3 -draw 'line 80,70 96,6' -stroke none \
  -fill '#AA00AA' -draw 'polygon 70,80 78,66 86,72 80,86' \
  -fill '#FF55FF' -draw 'circle 82,70 82,64' \
  -fill '#AA00AA' -draw 'ellipse 46,92 38,40 0,360' \
  -fill '#FF55FF' -draw 'ellipse 46,94 32,34 0,360' \
  -fill '#FFFF55' -draw 'polygon 46,52 26,40 26,64' -draw 'polygon 46,52 66,40 66,64' \
  -fill '#AA0000' -draw 'circle 46,52 46,46' \
  -fill '#FFFFFF' -draw 'circle 34,84 34,76' -draw 'circle 58,84 58,76' \
  -fill '#000000' -draw 'circle 36,84 36,80' -draw 'circle 60,84 60,80' \
  -fill '#AA0000' -draw 'ellipse 46,108 9,7 0,360' \
  -fill '#FF5555' -draw 'ellipse 46,111 5,3 0,360' \
  -fill '#AA00AA' -draw 'rectangle 26,130 38,139' -draw 'rectangle 54,130 66,139' \
  -type Palette mirolett.png
