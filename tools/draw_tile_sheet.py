#!/usr/bin/env python3
"""Draw the decoration tile sheet of the sample game.

Usage: draw_tile_sheet.py OUTPUT.bmp

The sheet is one row of 28 tiles of 15 x 15 pixels (420 x 15 in all); tile d
covers pixel columns 15(d-1) to 15d-1 and is the picture of decoration code d.
It is written as an uncompressed 24-bit BMP, which the decoration editor loads.

Every tile is drawn on the same background colour. The editor takes the colour
of the sheet's pixel at column 1, row 1 (inside tile 1) as the sheet's
transparent colour, so that pixel is background and no picture uses that
colour; the script checks both. The background is a dark earthy grey rather
than a loud key colour such as magenta, because a tile painted into a map cell
is copied opaque and its background shows there, next to black water and the
dark green ground.

Pictures are character maps, one character per pixel, looked up in PALETTE.
Tiles that differ only in colour or direction are made from one map with
recolour() and turn_clockwise().
"""

import struct
import sys

TILE = 15
TILE_COUNT = 28

BACKGROUND = (46, 42, 38)

PALETTE = {
    '.': BACKGROUND,
    'K': (0, 0, 0),          # outline, holes, shadow
    'd': (72, 72, 80),       # dark stone / iron
    'g': (118, 118, 128),    # stone / iron
    'l': (168, 168, 176),    # light stone / iron
    'w': (222, 222, 214),    # highlight
    'b': (226, 214, 178),    # bone
    'e': (160, 148, 112),    # bone shadow
    'n': (78, 48, 22),       # dark wood
    'm': (128, 82, 40),      # wood
    'o': (178, 122, 64),     # light wood
    'y': (238, 198, 52),     # gold
    'Y': (168, 128, 24),     # dark gold
    'r': (150, 72, 36),      # rusty iron
    'R': (96, 44, 24),       # dark rusty iron
    'q': (146, 108, 54),     # sand in shadow
    'S': (176, 138, 74),     # dark sand
    's': (214, 182, 112),    # sand
    't': (240, 214, 152),    # light sand
    'u': (250, 236, 196),    # sand highlight
    'G': (24, 96, 30),       # dark leaf
    'v': (52, 156, 52),      # leaf
    'V': (120, 204, 84),     # light leaf
    'B': (36, 84, 196),      # water
    'c': (120, 184, 240),    # light water
    'h': (112, 104, 96),     # mark of a reserved tile
}


def picture(text):
    """Checks a character map and returns it as a list of 15 rows."""
    rows = [row for row in text.split('\n') if row]
    if len(rows) != TILE or any(len(row) != TILE for row in rows):
        raise ValueError('a tile map must be 15 rows of 15 characters:\n' + '\n'.join(rows))
    unknown = {ch for row in rows for ch in row} - PALETTE.keys()
    if unknown:
        raise ValueError('characters without a colour: ' + ''.join(sorted(unknown)))
    return rows


def recolour(rows, mapping):
    return [''.join(mapping.get(ch, ch) for ch in row) for row in rows]


def turn_clockwise(rows, quarters=1):
    """Turns a map by quarters to the right: one quarter takes its top edge to the right edge."""
    for _ in range(quarters % 4):
        rows = [''.join(rows[TILE - 1 - c][r] for c in range(TILE)) for r in range(TILE)]
    return rows


FLOOR_GRATE = picture("""
...............
..lllllllllll..
.lKKlKKlKKlKKg.
.lKKlKKlKKlKKg.
.llllllllllllg.
.lKKlKKlKKlKKg.
.lKKlKKlKKlKKg.
.llllllllllllg.
.lKKlKKlKKlKKg.
.lKKlKKlKKlKKg.
.llllllllllllg.
.lKKlKKlKKlKKg.
.lKKlKKlKKlKKg.
..ggggggggggg..
...............
""")

# Roles: w lit edge, l lid, d shaded edge, y cross on the lid.
COFFIN = picture("""
...............
...............
.....KKKKK.....
....KwwwwdK....
...KwllllldK...
...KwllylldK...
...KwlyyyldK...
...KwllylldK...
...KwllylldK...
....KwlyldK....
....KwlyldK....
....KwllldK....
....KwllldK....
.....KKKKK.....
...............
""")

METAL_COFFIN = recolour(COFFIN, {'w': 'l', 'l': 'g', 'y': 'w'})
WOODEN_COFFIN = recolour(COFFIN, {'w': 'o', 'l': 'm', 'd': 'n', 'y': 'y'})

FOUNTAIN = picture("""
...............
.....ddddd.....
...ddllllldd...
..dllBBBBBlld..
..dlBBcBcBBld..
.dlBBBcwcBBBld.
.dlBBcwwwcBBld.
.dlBcwwgwwcBld.
.dlBBcwwwcBBld.
.dlBBBcwcBBBld.
..dlBBcBcBBld..
..dllBBBBBlld..
...ddllllldd...
.....ddddd.....
...............
""")

CHEST = picture("""
...............
...............
...KKKKKKKKK...
..KooYoooYooK..
.KoomYmmmYmmnK.
.KmmmYmmmYmmnK.
.KYYYYyyyYYYYK.
.KmmmYyKyYmmnK.
.KmmmYyyyYmmnK.
.KmmmYmmmYmmnK.
.KnnnYnnnYnnnK.
.KmmmYmmmYmmnK.
.KmmmYmmmYmmnK.
.KKKKKKKKKKKKK.
...............
""")

SKULL = [
    '.bbbbb.',
    'bwwbbbe',
    'bKKbKKe',
    'bKKbKKe',
    '.bbKbe.',
    '.ebebe.',
]


def stamp(rows, sprite, left, top):
    """Draws a small map onto a tile map; '.' in the sprite leaves the tile as it was."""
    rows = [list(row) for row in rows]
    for dy, line in enumerate(sprite):
        for dx, ch in enumerate(line):
            if ch != '.':
                rows[top + dy][left + dx] = ch
    return [''.join(row) for row in rows]


EMPTY = ['.' * TILE] * TILE

SKULLS = stamp(stamp(stamp(EMPTY, SKULL, 4, 2), SKULL, 0, 8), SKULL, 8, 8)

CROSS = picture("""
...............
.....KKKKK.....
.....KwllK.....
.KKKKKwlgKKKKK.
.KwwwwwlllllgK.
.KlllllllllgdK.
.KKKKKwlgKKKKK.
.....KwlgK.....
.....KwlgK.....
.....KwlgK.....
.....KwlgK.....
.....KwlgK.....
...mmmmmmmmm...
..mnnnnnnnnnm..
...............
""")

# Left half crypt stone, right half desert sandstone, the dark way through between.
PASSAGE = picture("""
...............
.dddddddSSSSSS.
.dggggggsssssS.
.dggggKKKssssS.
.dgggKKKKKsssS.
.dggKKKKKKKssS.
.dddKKKdKKKSSS.
.dggKKdgSKKssS.
.dggKKdgSKKssS.
.dddKKdgSKKSSS.
.dggKKdgSKKssS.
.dggKKdgSKKssS.
.dggKKKKKKKssS.
.dddKKKKKKKSSS.
...............
""")

DRAIN_GRATE = picture("""
...............
.....RRRRR.....
...RRrrrrrRR...
..RroKKKKKorR..
..RrrrrrrrrrR..
.RroKKKKKKKorR.
.RrrrrrrrrrrrR.
.RroKKKKKKKorR.
.RrrrrrrrrrrrR.
.RroKKKKKKKorR.
..RrrrrrrrrrR..
..RroKKKKKorR..
...RRrrrrrRR...
.....RRRRR.....
...............
""")

# Runs left to right and joins its neighbours on both sides.
BRIDGE = picture("""
...............
mmmmmmmmmmmmmmm
nnnnnnnnnnnnnnn
oKnoKnoKnoKnoKn
omnomnomnomnomn
omnomnomnomnomn
omnomnomnomnomn
omnomnomnomnomn
omnomnomnomnomn
omnomnomnomnomn
omnomnomnomnomn
oKnoKnoKnoKnoKn
mmmmmmmmmmmmmmm
nnnnnnnnnnnnnnn
...............
""")

# A roof strip with its ridge running left to right; joins its neighbours on both sides.
ROOF_STRIP = picture("""
...............
SSSSSSSSSSSSSSS
ttsttsttsttstts
ttsttsttsttstts
sssssssssssssss
ttsttsttsttstts
ttsttsttsttstts
uuuuuuuuuuuuuuu
ssSssSssSssSssS
ssSssSssSssSssS
SSSSSSSSSSSSSSS
ssSssSssSssSssS
ssSssSssSssSssS
qqqqqqqqqqqqqqq
...............
""")


def hip_roof():
    """A roof that slopes to all four sides and fills the whole cell."""
    faces = {'top': 't', 'left': 's', 'right': 'S', 'bottom': 'q'}
    courses = {'top': 's', 'left': 'S', 'right': 'q', 'bottom': 'S'}
    rows = []
    for r in range(TILE):
        row = ''
        for c in range(TILE):
            dx, dy = c - 7, r - 7
            if abs(dx) == abs(dy):
                row += 'u'
                continue
            if abs(dy) > abs(dx):
                face = 'top' if dy < 0 else 'bottom'
            else:
                face = 'left' if dx < 0 else 'right'
            row += courses[face] if max(abs(dx), abs(dy)) in (3, 6) else faces[face]
        rows.append(row)
    return picture('\n'.join(rows))


PALM = picture("""
.....V...V.....
..VVVvV.VvVVV..
.VvvvvvVvvvvvV.
Vv..GvvnvvG..vV
v..Gv.nnm.vG..v
..Gv..nm...vG..
..G..mn.....G..
.....mn........
.....on........
.....mn........
....on.........
....mn.........
....on.........
..SSsssSS......
...............
""")

# Steps rising away from the viewer between two walls that close in towards the top.
STAIRS_UP = picture("""
...............
...dd.....dd...
...dlwwwwwld...
...dlgggggld...
..ddKKKKKKKdd..
..dlwwwwwwwld..
..dlgggggggld..
.ddKKKKKKKKKdd.
.dlwwwwwwwwwld.
.dlgggggggggld.
ddKKKKKKKKKKKdd
dlwwwwwwwwwwwld
dlgggggggggggld
dKKKKKKKKKKKKKd
...............
""")

DESERT_STONE = {'K': 'n', 'w': 'u', 'l': 't', 'g': 's', 'd': 'S'}

RESERVED = picture("""
...............
.h.h.h.h.h.h.h.
...............
.h...........h.
.....hhhh......
.h...h...h...h.
.....h...h.....
.h...hhhh....h.
.....h.h.......
.h...h..h....h.
.....h...h.....
.h...........h.
...............
.h.h.h.h.h.h.h.
...............
""")

TILES = [
    FLOOR_GRATE,                                    # 1
    METAL_COFFIN,                                   # 2
    WOODEN_COFFIN,                                  # 3
    FOUNTAIN,                                       # 4
    CHEST,                                          # 5
    SKULLS,                                         # 6
    CROSS,                                          # 7
    PASSAGE,                                        # 8
    DRAIN_GRATE,                                     # 9
    BRIDGE,                                         # 10
    ROOF_STRIP,                                     # 11
    turn_clockwise(ROOF_STRIP, 3),                  # 12
    hip_roof(),                                     # 13
    PALM,                                           # 14
    STAIRS_UP,                                      # 15
    turn_clockwise(STAIRS_UP),                      # 16
    recolour(STAIRS_UP, DESERT_STONE),              # 17
    recolour(turn_clockwise(STAIRS_UP), DESERT_STONE),  # 18
] + [RESERVED] * 10                                 # 19 to 28


def check_sheet(tiles):
    if len(tiles) != TILE_COUNT:
        raise ValueError(f'the sheet needs {TILE_COUNT} tiles, not {len(tiles)}')
    if tiles[0][1][1] != '.':
        raise ValueError('pixel 1, 1 of tile 1 gives the transparent colour and must be background')
    clashes = [ch for ch, colour in PALETTE.items() if ch != '.' and colour == BACKGROUND]
    if clashes:
        raise ValueError('colours equal to the background would turn transparent: ' + ''.join(clashes))


def sheet_pixels(tiles):
    """Returns the sheet as rows of (red, green, blue), top row first."""
    return [[PALETTE[tile[y][x]] for tile in tiles for x in range(TILE)] for y in range(TILE)]


def bmp_bytes(pixels):
    """An uncompressed 24-bit BMP: BITMAPINFOHEADER, rows bottom-up, each padded to 4 bytes."""
    height, width = len(pixels), len(pixels[0])
    row_size = (width * 3 + 3) // 4 * 4
    image = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for red, green, blue in row:
            line += bytes((blue, green, red))
        image += line + bytes(row_size - len(line))
    header_size = 14 + 40
    file_header = struct.pack('<2sIHHI', b'BM', header_size + len(image), 0, 0, header_size)
    info_header = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(image),
                              2835, 2835, 0, 0)
    return file_header + info_header + bytes(image)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write('usage: draw_tile_sheet.py OUTPUT.bmp\n')
        return 2
    check_sheet(TILES)
    with open(argv[1], 'wb') as out:
        out.write(bmp_bytes(sheet_pixels(TILES)))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
