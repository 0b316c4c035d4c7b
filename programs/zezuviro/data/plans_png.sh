#!/bin/sh
# Draws c1.png to c4.png, zezuviro's plans of a flat of 3, 4, 5 and 6 rooms: black walls on
# white, a door between neighbouring rooms, and in each room a sample of the tile it is to get
# (parme, bleu ciel, blanc, damier, jaune, grès). The program writes the measures at fixed
# points beside the walls (left of and above the first column, inside the second, right of the
# third), so walls and samples keep clear of those places. Needs ImageMagick's convert.
set -e
cd "$(dirname "$0")"
convert=/usr/bin/convert
wall() { printf " -fill black -draw 'rectangle %s'" "$1"; }
tile() { printf " -stroke '#555555' -fill '%s' -draw 'rectangle %s' -stroke none" "$1" "$2"; }
for rooms in 3 4 5 6; do
  d=""
  # Column A: room 2 (the bedroom) over room 1 (the living room), a door between them.
  d="$d$(wall '22,30 23,134')$(wall '22,30 65,31')$(wall '22,133 65,134')"
  d="$d$(wall '22,56 37,57')$(wall '48,56 65,57')"
  d="$d$(tile '#55FFFF' '50,37 59,46')$(tile '#FF55FF' '30,118 41,127')"
  # Column B: room 3 (the bathroom), a door from room 1; room 4 (the kitchen) under it.
  d="$d$(wall '64,30 65,69')$(wall '64,80 65,134')$(wall '64,45 110,46')"
  d="$d$(tile '#FFFFFF' '70,74 81,85')"
  if [ $rooms -ge 4 ]; then
    d="$d$(wall '64,89 74,90')$(wall '85,89 110,90')$(wall '64,133 110,134')"
    d="$d$(tile '#FFFFFF' '70,118 81,129')"
    d="$d -fill '#555555' -draw 'rectangle 70,118 75,123' -draw 'rectangle 76,124 81,129'"
  else
    d="$d$(wall '64,89 110,90')"
  fi
  if [ $rooms -ge 5 ]; then
    # Column C: room 5 (the child's room) beyond room 3, a door between them; room 6 (the
    # hall) under it, with the front door.
    d="$d$(wall '109,30 110,52')$(wall '109,63 110,100')$(wall '109,30 138,31')"
    d="$d$(wall '137,30 138,100')$(tile '#FFFF55' '118,80 129,91')"
    if [ $rooms -ge 6 ]; then
      d="$d$(wall '109,100 110,134')$(wall '137,100 138,134')"
      d="$d$(wall '109,99 117,100')$(wall '128,99 138,100')"
      d="$d$(wall '109,133 116,134')$(wall '128,133 138,134')"
      d="$d$(tile '#AA5500' '118,106 129,117')"
    else
      d="$d$(wall '109,99 138,100')$(wall '109,100 110,134')"
    fi
  else
    d="$d$(wall '109,45 110,90')"
    [ $rooms -ge 4 ] && d="$d$(wall '109,90 110,134')"
  fi
  eval "\"$convert\" -size 150x150 xc:white -stroke none $d -type Palette c$((rooms - 2)).png"
done
