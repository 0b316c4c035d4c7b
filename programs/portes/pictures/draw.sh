#!/bin/sh
# Draws portes's pictures in the 16 EGA colours with ImageMagick's convert:
#   portes0.png  88 x 72, the castle guardian's face in his helmet, looking right (towards the
#                question bubble), on the light cyan of the game;
#   porte.png    210 x 320, a wooden arched door, white around the arch (see-through), with a
#                light yellow plaque from y 60 to 138 for its number and its three lines (the third,
#                written at y 118, keeps its descenders on it);
#   gardien.png  100 x 120, the guardian smiling, for the explanation box;
#   trappe.png   400 x 300, an open trapdoor and the guardian looking sad in the left 160
#                pixels, white (see-through) elsewhere for the bubble and the OK button.
set -e
cd "$(dirname "$0")"
convert=/usr/bin/convert
[ -x "$convert" ] || convert=convert

# The guardian's head at (x, y) (centre of the face), mood smile or sad, looking right.
head() {
  x=$1; y=$2; mood=$3
  echo "-fill '#AAAAAA' -stroke '#000000' -draw 'ellipse $x,$((y - 8)) 26,24 180,360'"
  echo "-fill '#555555' -draw 'rectangle $((x - 28)),$((y - 10)) $((x + 28)),$((y - 4))'"
  echo "-fill '#FFFF55' -draw 'ellipse $x,$((y + 8)) 20,20 0,360'"
  echo "-fill '#FFFF55' -draw 'circle $((x + 21)),$((y + 8)) $((x + 25)),$((y + 8))'"
  echo "-fill '#FFFFFF' -draw 'ellipse $((x + 4)),$((y + 2)) 5,6 0,360' -draw 'ellipse $((x + 14)),$((y + 2)) 5,6 0,360'"
  echo "-fill '#000000' -draw 'circle $((x + 7)),$((y + 3)) $((x + 9)),$((y + 3))' -draw 'circle $((x + 17)),$((y + 3)) $((x + 19)),$((y + 3))'"
  echo "-fill '#AA5500' -draw 'ellipse $((x + 9)),$((y + 12)) 9,3 0,360'"
  if [ "$mood" = smile ]; then
    echo "-fill none -stroke '#AA0000' -strokewidth 2 -draw 'arc $((x + 2)),$((y + 12)) $((x + 20)),$((y + 24)) 10,170' -strokewidth 1"
  else
    echo "-fill none -stroke '#AA0000' -strokewidth 2 -draw 'arc $((x + 2)),$((y + 19)) $((x + 20)),$((y + 29)) 190,350' -strokewidth 1"
    echo "-fill '#5555FF' -stroke none -draw 'ellipse $((x + 16)),$((y + 13)) 2,3 0,360'"
  fi
  echo "-stroke none"
}

# The body under a head: the guardian's blue tunic with a yellow key on it.
body() {
  x=$1; y=$2
  echo "-fill '#0000AA' -stroke '#000000' -draw 'roundrectangle $((x - 26)),$((y + 28)) $((x + 26)),$((y + 80)) 8,8'"
  echo "-fill '#FFFF55' -draw 'circle $x,$((y + 44)) $((x + 5)),$((y + 44))' -draw 'rectangle $((x - 2)),$((y + 48)) $((x + 2)),$((y + 66))' -draw 'rectangle $((x + 2)),$((y + 60)) $((x + 7)),$((y + 63))'"
  echo "-stroke none"
}

eval "\"$convert\" -size 88x72 xc:'#55FFFF' +antialias $(head 40 38 smile | tr "\n" " ") portes0.png"

eval "\"$convert\" -size 210x320 xc:'#FFFFFF' +antialias \
  -fill '#555555' -draw 'ellipse 105,105 103,103 180,360' -draw 'rectangle 2,104 207,319' \
  -fill '#AA5500' -draw 'ellipse 105,108 95,95 180,360' -draw 'rectangle 10,107 199,319' \
  -stroke '#000000' -draw 'line 58,40 58,319' -draw 'line 105,14 105,319' -draw 'line 152,40 152,319' \
  -stroke none -fill '#000000' -draw 'rectangle 20,180 190,186' -draw 'rectangle 20,270 190,276' \
  -fill '#FFFF55' -stroke '#000000' -draw 'rectangle 4,60 205,138' -stroke none \
  -fill '#FFFF55' -stroke '#000000' -draw 'circle 170,225 178,225' -stroke none \
  porte.png"

eval "\"$convert\" -size 100x120 xc:'#FFFFFF' +antialias $(head 48 34 smile | tr "\n" " ") $(body 48 34 | tr "\n" " ") gardien.png"

eval "\"$convert\" -size 400x300 xc:'#FFFFFF' +antialias \
  -fill '#555555' -stroke '#000000' -draw 'polygon 10,220 150,220 130,290 30,290' \
  -fill '#000000' -draw 'polygon 25,228 135,228 120,280 40,280' \
  -fill '#AA5500' -draw 'polygon 25,228 135,228 150,170 40,170' \
  -stroke '#000000' -draw 'line 62,228 75,170' -draw 'line 98,228 112,170' -stroke none \
  $(head 80 60 sad | tr "\n" " ") $(body 80 60 | tr "\n" " ") trappe.png"
