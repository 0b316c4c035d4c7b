#!/bin/sh
# Draws demo's pictures as indexed PNGs in demo's own palette (the 16 colours below, in this
# order; the build keeps indices and palette): DemoPal.png (8 x 1, its palette for the screen),
# DemoLogo.png (the banner), DemoFond.png (compass, ruler and set square, for a problem without
# figure), perpend.png and rectangl.png (the figures of the shipped problems). The figures are
# 304 wide, a multiple of 16, so the panel draws them on whole bytes with no edge of padding.
# Needs ImageMagick's convert and python3.
set -e
cd "$(dirname "$0")"
convert=/usr/bin/convert
[ -x "$convert" ] || convert=convert
# 0 black, 1 blue, 2 button face, 3 cyan, 4 navy title bars, 5 screen background, 6 amber title
# bar, 7 grey of "Solution" (near the standard), 8 dark grey, 9 dark blue text, 10 dark green
# column, 11 light cyan, 12 light red, 13 light magenta, 14 yellow text, 15 white.
colours="#000000 #0000AA #8CD98C #00AAAA #2B4C8C #C7D3EA #F0C040 #A4A4A4 #555555 #1A2A80 #2F6E3F #55FFFF #FF5555 #FF55FF #FFF176 #FFFFFF"
pal=$(mktemp --suffix=.png)
tmp=$(mktemp --suffix=.png)
trap 'rm -f "$pal" "$tmp"' EXIT
set --
for c in $colours; do set -- "$@" "xc:$c"; done
"$convert" -size 1x1 "$@" +append "$pal"

# Maps each pixel of an RGB picture to the index of its colour in the palette above and writes
# an indexed PNG with the whole palette, in order.
indexed() {  # in.png out.png
  w=$("$convert" "$1" -format %w info:)
  h=$("$convert" "$1" -format %h info:)
  "$convert" "$1" +dither -remap "$pal" -depth 8 rgb:- | python3 -c '
import struct, sys, zlib
w, h, out = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
pal = [bytes.fromhex(c[1:]) for c in sys.argv[4].split()]
data = sys.stdin.buffer.read()
def nearest(p):
    return min(range(16), key=lambda i: sum((a - b) ** 2 for a, b in zip(p, pal[i])))
known = {c: i for i, c in enumerate(pal)}
rows = b""
for y in range(h):
    row = bytearray([0])
    for x in range(w):
        p = data[3 * (y * w + x):3 * (y * w + x) + 3]
        row.append(known[p] if p in known else nearest(p))
    rows += bytes(row)
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 3, 0, 0, 0))
png += chunk(b"PLTE", b"".join(pal)) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
open(out, "wb").write(png)
' "$w" "$h" "$2" "$colours"
}

# The palette carrier: its eight pixels in the first eight colours.
"$convert" -size 1x1 xc:'#000000' xc:'#0000AA' xc:'#8CD98C' xc:'#00AAAA' xc:'#2B4C8C' \
  xc:'#C7D3EA' xc:'#F0C040' xc:'#A4A4A4' +append "$tmp"
indexed "$tmp" DemoPal.png

# The banner: DÉMONSTRATIONS in yellow on navy, an amber edge.
"$convert" -size 168x16 xc:'#2B4C8C' -fill none -stroke '#F0C040' -draw 'rectangle 0,0 167,15' \
  -stroke none -fill '#FFF176' -font DejaVu-Sans-Bold -pointsize 11 -gravity center \
  -annotate +0+0 'DÉMONSTRATIONS' +antialias "$tmp"
indexed "$tmp" DemoLogo.png

# Compass, ruler and set square on white.
"$convert" -size 304x150 xc:'#FFFFFF' \
  -fill '#F0C040' -stroke black -strokewidth 2 -draw 'rectangle 20,110 280,135' \
  -strokewidth 1 -draw 'line 40,110 40,122' -draw 'line 60,110 60,118' -draw 'line 80,110 80,122' \
  -draw 'line 100,110 100,118' -draw 'line 120,110 120,122' -draw 'line 140,110 140,118' \
  -draw 'line 160,110 160,122' -draw 'line 180,110 180,118' -draw 'line 200,110 200,122' \
  -draw 'line 220,110 220,118' -draw 'line 240,110 240,122' -draw 'line 260,110 260,118' \
  -fill '#8CD98C' -strokewidth 2 -draw 'polygon 30,95 30,15 130,95' \
  -fill '#FFFFFF' -draw 'polygon 45,82 45,52 83,82' \
  -fill none -stroke '#555555' -strokewidth 4 -draw 'line 215,20 180,95' -draw 'line 215,20 250,95' \
  -fill '#1A2A80' -stroke black -strokewidth 1 -draw 'circle 215,20 215,28' \
  -draw 'rectangle 211,4 219,12' -fill black -draw 'line 250,95 252,104' \
  -fill '#FF5555' -draw 'rectangle 177,95 183,104' +antialias "$tmp"
indexed "$tmp" DemoFond.png

# (d) across, (d1) and (d2) standing on it, with their right-angle marks.
"$convert" -size 304x150 xc:'#FFFFFF' -stroke black -strokewidth 2 \
  -draw 'line 15,110 285,110' -draw 'line 100,12 100,140' -draw 'line 200,12 200,140' \
  -fill none -strokewidth 1 -draw 'rectangle 100,98 112,110' -draw 'rectangle 200,98 212,110' \
  -stroke none -fill black -font DejaVu-Sans-Bold -pointsize 16 \
  -annotate +250+102 '(d)' -annotate +60+30 '(d1)' -annotate +160+30 '(d2)' +antialias "$tmp"
indexed "$tmp" perpend.png

# ABCD with the right-angle marks at A, B and C.
"$convert" -size 304x150 xc:'#FFFFFF' -stroke black -strokewidth 2 \
  -fill none -draw 'polygon 60,30 240,30 240,120 60,120' -strokewidth 1 \
  -draw 'rectangle 60,30 72,42' -draw 'rectangle 228,30 240,42' -draw 'rectangle 228,108 240,120' \
  -stroke none -fill black -font DejaVu-Sans-Bold -pointsize 16 \
  -annotate +40+28 'A' -annotate +246+28 'B' -annotate +246+136 'C' -annotate +40+136 'D' \
  +antialias "$tmp"
indexed "$tmp" rectangl.png
