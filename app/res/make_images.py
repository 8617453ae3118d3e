#!/usr/bin/env python3
"""Draws the designer's toolbar and button bitmaps and its program icon.

Run once after changing a picture; the .bmp and .ico files it writes are checked in.
Bitmaps use light grey (192, 192, 192) as background: the toolbar, and the buttons that
load them with LR_LOADMAP3DCOLORS, map it to the button face colour.
"""
import struct
from pathlib import Path

HERE = Path(__file__).resolve().parent

# One character per pixel.
PALETTE = {
    '.': (192, 192, 192),  # background of the toolbar bitmaps
    ' ': None,             # transparent (icon only)
    'k': (0, 0, 0),
    'g': (128, 128, 128),
    'w': (255, 255, 255),
    'b': (30, 90, 200),
    'B': (0, 0, 128),
    'r': (210, 40, 40),
    'y': (240, 180, 0),
    'G': (30, 150, 60),
    'l': (200, 220, 255),
    'Y': (250, 220, 110),  # folder
    'o': (190, 140, 30),   # folder edge
}

SAVE_CHART = [  # a bar chart picture on a stand
    "................",
    ".kkkkkkkkkkkkk..",
    ".kwwwwwwwwwwwk..",
    ".kwwwwwwwwrrwk..",
    ".kwwwwwwwwrrwk..",
    ".kwwwwyywwrrwk..",
    ".kwwwwyywwrrwk..",
    ".kwbbwyywwrrwk..",
    ".kwbbwyywwrrwk..",
    ".kwbbwyywwrrwk..",
    ".kwkkkkkkkkkwk..",
    ".kwwwwwwwwwwwk..",
    ".kkkkkkkkGGkkk..",
    "........GGGG....",
    ".......GGGGGG...",
    "................",
]

HELP = [  # a blue disc with a white question mark
    "................",
    ".....BBBBBB.....",
    "...BBbbbbbbBB...",
    "..BbbbwwwwbbbB..",
    "..BbbwwbbwwbbB..",
    ".BbbbwwbbwwbbbB.",
    ".BbbbbbbbwwbbbB.",
    ".BbbbbbbwwbbbbB.",
    ".BbbbbbwwbbbbbB.",
    ".BbbbbbwwbbbbbB.",
    ".BbbbbbbbbbbbbB.",
    "..BbbbbwwbbbbB..",
    "..BbbbbwwbbbbB..",
    "...BBbbbbbbBB...",
    ".....BBBBBB.....",
    "................",
]

FIND1 = [  # the colour picker's "..." button: a magnifying glass over three colour dots
    "................",
    "....kkkkk.......",
    "...klllllk......",
    "..kwwlllllk.....",
    "..kwllllllk.....",
    "..klllllllk.....",
    "...klllllk......",
    "....kkkkkgg.....",
    "..........gg....",
    "...........gg...",
    "............gg..",
    "................",
    "................",
    "................",
    ".rr..yy..GG..bb.",
    ".rr..yy..GG..bb.",
]

FOPEN = [  # the data-file button: an opening folder
    "................",
    "................",
    "..oooo..........",
    ".oYYYYo.........",
    ".oYYYYooooooo...",
    ".oYYYYYYYYYYo...",
    ".oYYoooooooooooo",
    ".oYoYYYYYYYYYYo.",
    ".ooYYYYYYYYYYYo.",
    ".oYYYYYYYYYYYo..",
    ".oYYYYYYYYYYYo..",
    ".ooooooooooooo..",
    "................",
    "................",
    "................",
    "................",
]

ICON = [  # a chart sheet with three bars and a line
    "                                ",
    "   kkkkkkkkkkkkkkkkkkkkkkkkkk   ",
    "   kwwwwwwwwwwwwwwwwwwwwwwwwk   ",
    "   kwwwwwwwwwwwwwwwwwwwwwwwwk   ",
    "   kwwwwwwwwwwwwwwwwwwwwwwwwk   ",
    "   kwwkwwwwwwwwwwwwwwwwwwrrwk   ",
    "   kwwkwwwwwwwwwwwwwwwwwwrrwk   ",
    "   kwwkwwwwwwwwwwwwwwwwrrwwwk   ",
    "   kwwkwwwwwwwwwwwwwwwrrwwwwk   ",
    "   kwwkwwwwwwwwwwwwwwrrwwwwwk   ",
    "   kwwkwwwwwwwwwwwwwrrwwwwwwk   ",
    "   kwwkwwwwwwwwwwwwrrwwGGGGwk   ",
    "   kwwkwwwwwwwwwwwrrwwwGGGGwk   ",
    "   kwwkwwwwwwwwwwrrwwwwGGGGwk   ",
    "   kwwkwwwwwwyyyyrwwwwwGGGGwk   ",
    "   kwwkwwwwwrryyyywwwwwGGGGwk   ",
    "   kwwkwwwwrrwyyyywwwwwGGGGwk   ",
    "   kwwkwwwrrwwyyyywwwwwGGGGwk   ",
    "   kwwkwwrrwwwyyyywwwwwGGGGwk   ",
    "   kwwkwrrwwwwyyyywwwwwGGGGwk   ",
    "   kwwkrbbbbwwyyyywwwwwGGGGwk   ",
    "   kwwkwbbbbwwyyyywwwwwGGGGwk   ",
    "   kwwkwbbbbwwyyyywwwwwGGGGwk   ",
    "   kwwkwbbbbwwyyyywwwwwGGGGwk   ",
    "   kwwkwbbbbwwyyyywwwwwGGGGwk   ",
    "   kwwkkkkkkkkkkkkkkkkkkkkkwk   ",
    "   kwwwwwwwwwwwwwwwwwwwwwwwwk   ",
    "   kwwwwwwwwwwwwwwwwwwwwwwwwk   ",
    "   kkkkkkkkkkkkkkkkkkkkkkkkkk   ",
    "    gggggggggggggggggggggggggg  ",
    "                                ",
    "                                ",
]


def check(rows, size):
    assert len(rows) == size and all(len(r) == size for r in rows), "picture must be %d x %d" % (size, size)


def bmp(rows):
    """A 24-bit bottom-up Windows bitmap."""
    check(rows, 16)
    stride = 16 * 3  # already a multiple of four
    pixels = b"".join(bytes(c for px in row for c in reversed(PALETTE[px])) for row in reversed(rows))
    header = struct.pack("<IiiHHIIiiII", 40, 16, 16, 1, 24, 0, stride * 16, 2835, 2835, 0, 0)
    offset = 14 + len(header)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + header + pixels


def shrink(rows):
    """Half size: a pixel is the first non-transparent one of its 2 x 2 block."""
    out = []
    for y in range(0, len(rows), 2):
        line = ""
        for x in range(0, len(rows), 2):
            block = [rows[y][x], rows[y][x + 1], rows[y + 1][x], rows[y + 1][x + 1]]
            solid = [p for p in block if p != ' ']
            # Prefer the colour over white so the bars stay visible.
            coloured = [p for p in solid if p not in 'w']
            line += (coloured or solid or [' '])[0]
        out.append(line)
    return out


def icon_image(rows):
    """One icon image: BGRA pixels bottom-up, then the AND mask."""
    n = len(rows)
    check(rows, n)
    header = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for row in reversed(rows):
        for px in row:
            c = PALETTE[px]
            pixels += bytes((0, 0, 0, 0)) if c is None else bytes((c[2], c[1], c[0], 255))
    mask_stride = ((n + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, px in enumerate(row):
            if PALETTE[px] is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + bytes(pixels) + bytes(mask)


def ico(images):
    entries = b""
    data = b""
    offset = 6 + 16 * len(images)
    for rows in images:
        img = icon_image(rows)
        n = len(rows)
        entries += struct.pack("<BBBBHHII", n, n, 0, 0, 1, 32, len(img), offset + len(data))
        data += img
    return struct.pack("<HHH", 0, 1, len(images)) + entries + data


if __name__ == "__main__":
    (HERE / "save_chart.bmp").write_bytes(bmp(SAVE_CHART))
    (HERE / "help.bmp").write_bytes(bmp(HELP))
    (HERE / "find1.bmp").write_bytes(bmp(FIND1))
    (HERE / "fopen.bmp").write_bytes(bmp(FOPEN))
    (HERE / "program.ico").write_bytes(ico([ICON, shrink(ICON)]))
