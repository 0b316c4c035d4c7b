#!/usr/bin/env python3
"""Draws Quarmelo, the owl of the about box, as quarmelo.png (96 x 128, white is see-through).

White is the background only: what must look white on the owl (its eyes behind the glasses)
takes the palette's light cyan, so the screen never shows through it.

Run: python3 draw_quarmelo.py  (writes quarmelo.png beside this script)."""
import math
import os
import struct
import zlib

W, H = 96, 128
# The 16 standard colours.
PAL = [(0, 0, 0), (0, 0, 170), (0, 170, 0), (0, 170, 170), (170, 0, 0), (170, 0, 170),
       (170, 85, 0), (170, 170, 170), (85, 85, 85), (85, 85, 255), (85, 255, 85),
       (85, 255, 255), (255, 85, 85), (255, 85, 255), (255, 255, 85), (255, 255, 255)]
BLACK, BLUE, BROWN, GREY, DARK, YELLOW, WHITE, RED, LBLUE, LCYAN = 0, 1, 6, 7, 8, 14, 15, 4, 9, 11
px = [[WHITE] * W for _ in range(H)]


def ellipse(cx, cy, rx, ry, c):
    for y in range(H):
        for x in range(W):
            if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                px[y][x] = c


def ring(cx, cy, rx, ry, c, t=1.0):
    for y in range(H):
        for x in range(W):
            d = math.hypot((x - cx) / rx, (y - cy) / ry)
            if 1.0 - t / min(rx, ry) <= d <= 1.0:
                px[y][x] = c


def rect(x1, y1, x2, y2, c):
    for y in range(y1, y2 + 1):
        for x in range(x1, x2 + 1):
            px[y][x] = c


def poly(points, c):
    for y in range(H):
        for x in range(W):
            inside = False
            j = len(points) - 1
            for i in range(len(points)):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    inside = not inside
                j = i
            if inside:
                px[y][x] = c


# Body, belly and wings.
ellipse(48, 82, 34, 40, BROWN)
ring(48, 82, 34, 40, BLACK, 1.5)
ellipse(48, 92, 22, 28, YELLOW)
poly([(16, 70), (6, 100), (20, 108)], BROWN)
poly([(80, 70), (90, 100), (76, 108)], BROWN)
# Belly feathers.
for row, y in enumerate(range(80, 116, 8)):
    for x in range(34 + (row % 2) * 4, 62, 8):
        rect(x, y, x + 2, y, BROWN)
# Head with ear tufts.
ellipse(48, 44, 28, 24, BROWN)
ring(48, 44, 28, 24, BLACK, 1.5)
poly([(24, 30), (20, 12), (36, 24)], BROWN)
poly([(72, 30), (76, 12), (60, 24)], BROWN)
# Eyes behind round glasses.
for cx in (37, 59):
    ellipse(cx, 44, 10, 10, LCYAN)
    ring(cx, 44, 10, 10, BLACK, 2)
    ellipse(cx + 1, 45, 4, 4, BLUE)
    ellipse(cx + 2, 44, 1.5, 1.5, BLACK)
rect(46, 42, 50, 43, BLACK)
# Beak.
poly([(44, 54), (52, 54), (48, 62)], RED)
# Mortarboard.
poly([(20, 20), (48, 8), (76, 20), (48, 30)], BLACK)
rect(38, 22, 58, 27, BLACK)
rect(74, 20, 75, 34, YELLOW)
ellipse(75, 35, 2, 2, YELLOW)
# Feet on a book.
rect(18, 118, 78, 125, BLUE)
rect(18, 118, 78, 118, LBLUE)
rect(20, 121, 76, 121, GREY)
for fx in (38, 56):
    rect(fx - 4, 114, fx + 4, 117, RED)


def png(path):
    raw = b"".join(b"\x00" + bytes(v for x in range(W) for v in PAL[px[y][x]]) for y in range(H))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


png(os.path.join(os.path.dirname(os.path.abspath(__file__)), "quarmelo.png"))
