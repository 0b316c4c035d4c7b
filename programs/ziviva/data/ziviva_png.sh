#!/bin/sh
# Draws ziviva's pictures in the 16 EGA colours with ImageMagick's convert:
#   espace.png  640 x 480, the night sky under the maze: stars, a blue planet at the left edge,
#               a ringed one and a moon at the top right, the bottom left plain for the gauge;
#   fusee.png   40 x 32, the pupil's rocket (white is see-through, so its body is light grey);
#   arrivee.png 120 x 80, the goal beside room z: a small green planet with a chequered flag;
#   jauge.png   466 x 50, the force gauge: 24 white rows, then a bar from red to green.
set -e
cd "$(dirname "$0")"
convert=/usr/bin/convert
[ -x "$convert" ] || convert=convert

# Stars at fixed places (a small linear congruential sequence), some bright, some dim.
stars=""
seed=12345
i=0
while [ $i -lt 260 ]; do
  seed=$(( (seed * 1103515245 + 12345) % 2147483648 ))
  x=$(( seed % 640 ))
  seed=$(( (seed * 1103515245 + 12345) % 2147483648 ))
  y=$(( seed % 454 ))
  case $(( i % 5 )) in
    0) colour='#FFFFFF' ;;
    1) colour='#FFFF55' ;;
    2) colour='#55FFFF' ;;
    *) colour='#555555' ;;
  esac
  stars="$stars -fill '$colour' -draw 'point $x,$y'"
  if [ $(( i % 23 )) -eq 0 ]; then
    stars="$stars -stroke '$colour' -draw 'line $((x - 2)),$y $((x + 2)),$y' -draw 'line $x,$((y - 2)) $x,$((y + 2))' -stroke none"
  fi
  i=$((i + 1))
done

eval "\"$convert\" -size 640x480 xc:'#000000' +antialias \
  $stars \
  -fill '#0000AA' -draw 'circle -40,215 -40,140' \
  -fill '#5555FF' -draw 'circle -46,208 -46,148' \
  -fill '#0000AA' -draw 'ellipse -10,190 30,6 0,360' -draw 'ellipse 0,235 26,5 0,360' \
  -fill '#55FFFF' -draw 'ellipse 10,170 8,4 0,360' \
  -fill '#AA5500' -draw 'circle 585,70 585,40' \
  -fill '#FF5555' -draw 'ellipse 578,62 14,10 0,360' \
  -stroke '#FFFF55' -strokewidth 2 -fill none -draw 'ellipse 585,70 52,12 190,350' \
  -stroke none -fill '#AAAAAA' -draw 'circle 530,130 530,122' \
  -fill '#555555' -draw 'circle 527,128 527,126' -draw 'circle 533,133 533,132' \
  -type Palette espace.png"

"$convert" -size 40x32 xc:'#FFFFFF' +antialias \
  -fill '#FFFF55' -draw 'polygon 0,16 7,11 7,21' \
  -fill '#FF5555' -draw 'polygon 3,16 8,13 8,19' \
  -fill '#AA0000' -draw 'polygon 10,4 18,10 10,10' -draw 'polygon 10,28 18,22 10,22' \
  -fill '#AAAAAA' -stroke '#555555' -draw 'polygon 8,10 28,10 38,16 28,22 8,22' \
  -stroke none -fill '#AA0000' -draw 'polygon 28,10 38,16 28,22' \
  -fill '#5555FF' -stroke '#0000AA' -draw 'circle 21,16 21,13' \
  -stroke none -fill '#AA0000' -draw 'rectangle 8,15 14,17' \
  -type Palette fusee.png

"$convert" -size 120x80 xc:'#FFFFFF' +antialias \
  -fill '#00AA00' -draw 'ellipse 70,80 48,30 180,360' \
  -fill '#55FF55' -draw 'ellipse 58,62 10,4 0,360' -draw 'ellipse 88,70 8,3 0,360' \
  -fill '#555555' -draw 'rectangle 84,8 86,52' \
  -fill '#000000' -draw 'rectangle 87,8 113,24' \
  -fill '#FFFF55' -draw 'rectangle 87,8 93,13' -draw 'rectangle 100,8 106,13' \
  -draw 'rectangle 93,13 100,18' -draw 'rectangle 106,13 113,18' \
  -draw 'rectangle 87,18 93,24' -draw 'rectangle 100,18 106,24' \
  -fill '#FFFF55' -draw 'point 30,20' -draw 'line 28,20 32,20' -draw 'line 30,18 30,22' \
  -type Palette arrivee.png

bands="-fill '#AA0000' -draw 'rectangle 0,25 77,46' \
  -fill '#FF5555' -draw 'rectangle 78,25 155,46' \
  -fill '#AA5500' -draw 'rectangle 156,25 232,46' \
  -fill '#FFFF55' -draw 'rectangle 233,25 310,46' \
  -fill '#55FF55' -draw 'rectangle 311,25 388,46' \
  -fill '#00AA00' -draw 'rectangle 389,25 465,46'"
eval "\"$convert\" -size 466x50 xc:'#FFFFFF' +antialias \
  -fill '#000000' -draw 'rectangle 0,24 465,24' -draw 'rectangle 0,47 465,47' \
  $bands -type Palette jauge.png"
