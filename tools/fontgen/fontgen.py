#!/usr/bin/env python3
"""Writes the font tables of the graphics library as C++ sources.

Run by hand when the font choice changes, never at build time:
    tools/fontgen/fontgen.py platform/graph
Needs Debian's console-setup-linux (the 8 x 8 bitmap font) and hershey-fonts-data (the stroked
fonts). The Hershey data has no accented letters: French accents are composed here from the base
letter and accent strokes of our own.
"""

import gzip
import struct
import sys

CONSOLE_FONTS = ["/usr/share/consolefonts/Uni2-VGA8.psf.gz",
                 "/usr/share/consolefonts/FullGreek-VGA8.psf.gz"]
HERSHEY_DIR = "/usr/share/hershey-fonts"

# Graphic glyphs of the control bytes and of 127, as code page 437 shows them.
LOW = "\u0000☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"


def cp437_unicode(c):
    if c < 32:
        return ord(LOW[c])
    if c == 127:
        return 0x2302
    return ord(bytes([c]).decode("cp437"))


# Glyphs the console font lacks, drawn by us (rows top to bottom, leftmost pixel in bit 7).
OWN_GLYPHS = {
    0: [0] * 8,
    16: [0x80, 0xE0, 0xF8, 0xFE, 0xF8, 0xE0, 0x80, 0x00],  # right-pointing triangle
    17: [0x02, 0x0E, 0x3E, 0xFE, 0x3E, 0x0E, 0x02, 0x00],  # left-pointing triangle
    158: [0xF0, 0x88, 0x88, 0xF4, 0x8E, 0x84, 0x85, 0x82],  # peseta sign
    169: [0x00, 0x00, 0x00, 0xFC, 0x80, 0x80, 0x00, 0x00],  # reversed not sign
    236: [0x00, 0x00, 0x6C, 0x92, 0x92, 0x6C, 0x00, 0x00],  # infinity
    239: [0x38, 0x44, 0x44, 0x44, 0x44, 0x44, 0x44, 0x00],  # intersection
    240: [0x00, 0xFE, 0x00, 0xFE, 0x00, 0xFE, 0x00, 0x00],  # identical to
    # The console fonts give these the glyph of another character (alpha is the sharp s, pi the
    # identical-to sign...): drawn by us too.
    224: [0x00, 0x00, 0x76, 0xDC, 0xC8, 0xDC, 0x76, 0x00],  # alpha
    226: [0xFE, 0xC6, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0x00],  # Gamma
    227: [0x00, 0xFE, 0x6C, 0x6C, 0x6C, 0x6C, 0x6C, 0x00],  # pi
    233: [0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0x6C, 0x38, 0x00],  # Theta
    234: [0x38, 0x6C, 0xC6, 0xC6, 0x6C, 0x6C, 0xEE, 0x00],  # Omega
    237: [0x03, 0x06, 0x7E, 0xDB, 0xDB, 0x7E, 0x60, 0xC0],  # phi
    # Uni2-VGA8 lists these under their letters but holds other shapes there (sigma is the
    # less-or-equal sign, tau the top of the integral, delta the capital Sigma).
    228: [0xFE, 0xC6, 0x60, 0x30, 0x60, 0xC6, 0xFE, 0x00],  # Sigma
    229: [0x00, 0x00, 0x7E, 0xD8, 0xD8, 0xD8, 0x70, 0x00],  # sigma
    231: [0x00, 0x76, 0xDC, 0x18, 0x18, 0x18, 0x18, 0x00],  # tau
    232: [0xFC, 0x30, 0x78, 0xCC, 0xCC, 0x78, 0x30, 0xFC],  # Phi
    235: [0x1C, 0x30, 0x18, 0x7C, 0xCC, 0xCC, 0x78, 0x00],  # delta
    238: [0x1C, 0x30, 0x60, 0x7C, 0x60, 0x30, 0x1C, 0x00],  # epsilon
}


def read_psf(path):
    """(glyph bytes, code point -> glyph, glyph -> the code point it is listed under first)."""
    data = gzip.open(path).read()
    if data[0:2] != b"\x36\x04":
        sys.exit("not a PSF1 font: " + path)
    mode, height = data[2], data[3]
    if height != 8 or not mode & 2:
        sys.exit(path + ": expected an 8-line font with a Unicode table")
    count = 512 if mode & 1 else 256
    table = data[4 + count * height:]
    where, first = {}, {}
    index, in_sequence = 0, False
    for value in struct.unpack("<%dH" % (len(table) // 2), table):
        if value == 0xFFFF:
            index, in_sequence = index + 1, False
        elif value == 0xFFFE:
            in_sequence = True
        elif not in_sequence:
            where.setdefault(value, index)
            first.setdefault(index, value)
    return data[4:4 + count * height], where, first


def bitmap_font():
    # A font's Unicode table also sends look-alikes to a glyph (the up arrow serves for the
    # triangle, single box lines for double ones): a glyph counts only for the code point it is
    # listed under first, and the next font is asked for the others.
    fonts = [read_psf(path) for path in CONSOLE_FONTS]
    rows = []
    for c in range(256):
        if c in OWN_GLYPHS:
            rows.append(OWN_GLYPHS[c])
            continue
        u = cp437_unicode(c)
        for glyphs, where, first in fonts:
            if u in where and first[where[u]] == u:
                g = where[u]
                rows.append(list(glyphs[g * 8:(g + 1) * 8]))
                break
        else:
            sys.exit("glyph U+%04X (code %d) missing from the console fonts" % (u, c))
    shapes = {}
    for c, r in enumerate(rows):
        if c not in (0, 32, 255):
            shapes.setdefault(tuple(r), []).append(c)
    twins = [codes for codes in shapes.values() if len(codes) > 1]
    if twins:
        sys.exit("codes sharing one glyph: %s" % twins)
    return rows


def parse_jhf(path):
    """Glyphs in file order: (left, right, strokes), a stroke a list of (x, y) points."""
    lines = [l.rstrip("\n") for l in open(path) if l.strip()]
    out, j = [], 0
    while j < len(lines):
        line = lines[j]
        n = int(line[5:8])
        body = line[8:]
        while len(body) < 2 * n:  # long glyphs continue on the next lines
            j += 1
            body += lines[j]
        j += 1
        body = body[:2 * n]
        left, right = ord(body[0]) - 82, ord(body[1]) - 82
        strokes, cur = [], []
        for k in range(2, len(body), 2):
            if body[k:k + 2] == " R":
                if cur:
                    strokes.append(cur)
                cur = []
            else:
                cur.append((ord(body[k]) - 82, ord(body[k + 1]) - 82))
        if cur:
            strokes.append(cur)
        out.append((left, right, strokes))
    return out


# CP437 code -> (base letter, accent).
ACCENTED = {
    128: ("C", "cedilla"), 129: ("u", "diaeresis"), 130: ("e", "acute"), 131: ("a", "circumflex"),
    132: ("a", "diaeresis"), 133: ("a", "grave"), 134: ("a", "ring"), 135: ("c", "cedilla"),
    136: ("e", "circumflex"), 137: ("e", "diaeresis"), 138: ("e", "grave"),
    139: ("i", "diaeresis"), 140: ("i", "circumflex"), 141: ("i", "grave"),
    142: ("A", "diaeresis"), 143: ("A", "ring"), 144: ("E", "acute"), 147: ("o", "circumflex"),
    148: ("o", "diaeresis"), 149: ("o", "grave"), 150: ("u", "circumflex"), 151: ("u", "grave"),
    152: ("y", "diaeresis"), 153: ("O", "diaeresis"), 154: ("U", "diaeresis"),
    160: ("a", "acute"), 161: ("i", "acute"), 162: ("o", "acute"), 163: ("u", "acute"),
    164: ("n", "tilde"), 165: ("N", "tilde"),
}


def dot(x, y):
    return [(x, y - 1), (x + 1, y), (x, y + 1), (x - 1, y), (x, y - 1)]


def ring(x, y, r):
    pts = [(x, y - r), (x + r - 1, y - r + 1), (x + r, y), (x + r - 1, y + r - 1), (x, y + r),
           (x - r + 1, y + r - 1), (x - r, y), (x - r + 1, y - r + 1), (x, y - r)]
    return [pts]


def accent_strokes(kind, cx, bottom, h, baseline):
    """Strokes of an accent centred on cx whose lowest point is at y = bottom (upward is -y)."""
    top = bottom - h
    if kind == "acute":
        return [[(cx - 1, bottom), (cx + 2, top)]]
    if kind == "grave":
        return [[(cx - 2, top), (cx + 1, bottom)]]
    if kind == "circumflex":
        return [[(cx - 3, bottom), (cx, top), (cx + 3, bottom)]]
    if kind == "diaeresis":
        mid = bottom - h // 2
        return [dot(cx - 4, mid), dot(cx + 4, mid)]
    if kind == "ring":
        return ring(cx, bottom - 2, 2)
    if kind == "tilde":
        return [[(cx - 4, bottom), (cx - 3, top), (cx - 1, top), (cx + 1, bottom), (cx + 3, bottom),
                 (cx + 4, top)]]
    if kind == "cedilla":
        return [[(cx, baseline), (cx, baseline + 2), (cx + 2, baseline + 3), (cx + 1, baseline + 5),
                 (cx - 1, baseline + 5)]]
    raise ValueError(kind)


def compose(glyphs, base, kind, bold):
    left, right, strokes = glyphs[ord(base) - 32]
    xtop = min(y for s in glyphs[ord("x") - 32][2] for _, y in s)
    if base == "i":  # dotless: drop what lies wholly above the x-height
        strokes = [s for s in strokes if max(y for _, y in s) >= xtop]
    xs = [x for s in strokes for x, _ in s]
    ys = [y for s in strokes for _, y in s]
    cx = (min(xs) + max(xs)) // 2
    capital = base.isupper()
    h = 3 if capital else 4
    bottom = min(ys) - 2
    if kind == "cedilla":
        bottom = 0
    extra = accent_strokes(kind, cx, bottom, h, 9)
    if bold and kind != "diaeresis":  # doubled dots would run into a bar
        extra = extra + [[(x + 1, y) for x, y in s] for s in extra]
    return (left, right, strokes + extra)


def extra_symbols(glyphs):
    out = {}
    # degree sign
    out[248] = (-5, 5, ring(0, -9, 3))
    # superscript two: the 2 at half size, raised
    left, right, strokes = glyphs[ord("2") - 32]
    small = [[(round(x * 0.5), round((y - 9) * 0.5) - 3) for x, y in s] for s in strokes]
    out[253] = (left // 2 - 1, right // 2 + 1, small)
    # plus-minus: the plus raised, a bar below
    left, right, strokes = glyphs[ord("+") - 32]
    raised = [[(x, y - 3) for x, y in s] for s in strokes]
    xs = [x for s in strokes for x, _ in s]
    out[241] = (left, right, raised + [[(min(xs), 9), (max(xs), 9)]])
    return out


STROKED = [
    # name in C++, file, doubled accents
    ("kTriplex", "rowmant", True),
    ("kSmall", "rowmans", False),
    ("kGothic", "gothgbt", True),
    ("kScript", "scripts", False),
    ("kSimplex", "futural", False),
    ("kBold", "futuram", True),
]


def stroked_font(path, bold):
    glyphs = parse_jhf(path)
    if len(glyphs) < 95:
        sys.exit(path + ": fewer than 95 glyphs")
    table = {32 + i: glyphs[i] for i in range(95)}
    for code, (base, kind) in ACCENTED.items():
        table[code] = compose(glyphs, base, kind, bold)
    table.update(extra_symbols(glyphs))
    return table


def write_bitmap(folder):
    rows = bitmap_font()
    with open(folder + "/font_bitmap_data.cpp", "w") as f:
        f.write("// Generated by tools/fontgen/fontgen.py from %s\n" % " and ".join(CONSOLE_FONTS))
        f.write("// (Debian console-setup-linux, public domain), read through their Unicode tables;\n")
        f.write("// codes %s drawn by us. Do not edit.\n" % ", ".join(str(c) for c in sorted(OWN_GLYPHS)))
        f.write('#include "platform/graph/font_data.h"\n\nnamespace gfx::fontdata {\n\n')
        f.write("const uint8_t kBitmap[256][8] = {\n")
        for c, r in enumerate(rows):
            f.write("    {%s},  // %d\n" % (", ".join("0x%02X" % b for b in r), c))
        f.write("};\n\n}  // namespace gfx::fontdata\n")


def write_stroked(folder):
    with open(folder + "/font_stroked_data.cpp", "w") as f:
        f.write("// Generated by tools/fontgen/fontgen.py from the Hershey fonts of Debian's\n")
        f.write("// hershey-fonts-data (%s/*.jhf; see NOTICE), with French accents composed\n" % HERSHEY_DIR)
        f.write("// by the generator. Do not edit.\n")
        f.write('#include "platform/graph/font_data.h"\n\nnamespace gfx::fontdata {\n')
        for name, file, bold in STROKED:
            table = stroked_font("%s/%s.jhf" % (HERSHEY_DIR, file), bold)
            points, entries = [], []
            for c in range(256):
                if c not in table:
                    entries.append(None)
                    continue
                left, right, strokes = table[c]
                start = len(points) // 2
                for k, s in enumerate(strokes):
                    if k:
                        points += [-128, -128]
                    for x, y in s:
                        assert -127 <= x <= 127 and -127 <= y <= 127
                        points += [x, y]
                entries.append((left, right, start, len(points) // 2 - start))
            space = entries[32]
            f.write("\nnamespace {\n// %s.jhf: x, y pairs; x = -128 lifts the pen.\n" % file)
            f.write("const int8_t %sPoints[] = {\n" % name)
            for k in range(0, len(points), 24):
                f.write("    %s,\n" % ", ".join(str(v) for v in points[k:k + 24]))
            f.write("};\n")
            f.write("const Glyph %sGlyphs[256] = {\n" % name)
            for c, e in enumerate(entries):
                e = e or (space[0], space[1], 0, 0)  # no glyph: a blank as wide as a space
                f.write("    {%d, %d, %d, %d},  // %d\n" % (e[0], e[1], e[2], e[3], c))
            f.write("};\n}  // namespace\n")
            f.write('const Stroked %s = {"%s.jhf", %sGlyphs, %sPoints};\n' % (name, file, name, name))
        f.write("\n}  // namespace gfx::fontdata\n")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "platform/graph"
    write_bitmap(folder)
    write_stroked(folder)


if __name__ == "__main__":
    main()
