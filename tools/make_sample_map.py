#!/usr/bin/env python3
"""Write map 1 of the sample game: map01.prf (ground) and dec_map01.prf (decorations).

Usage: make_sample_map.py [OUTPUT_FOLDER]     (default: the sample folder)

The map is 30 x 30 cells. GROUND holds one digit per cell: 0 water, 1 low
ground, 2 high ground, 9 a ramp between the two. DECOR holds one symbol per
cell, looked up in DECORATIONS; '.' is a cell without decoration.

The crypt lies on the high ground in the north-west, the desert town on the
high ground in the north-east and on the low ground east of the river, which
runs south into the lake. A bridge crosses the river between the two.
"""

import os
import sys

SIZE = 30

GROUND = """
111111111111111100111222222222
111222222222111100111222222222
112222222222211100111222222222
112222222222211100119222222222
192222222222211100119222222222
192222222222211100111222222222
112222222222211100111222222222
112222222222211100111222222222
112222222222211100111222222222
112222222222211100111111991111
112222222222111100011111111111
111111991111111100011111111111
111111111111111100111111111111
111111111111111100111111111111
111111111111111100111111111111
111111111111111100111111111111
111111191111111100111111111111
111111222211111100111111111111
111112222291111001111111111111
111112222291111000111111111111
111112222111111001111111111111
111111111111111001111111111111
111111111111110011111111111111
111111111111100000001111111111
111111111111000000000011111100
111111111110000000000000110000
000111111000000000000000000000
000011111000000000000000000000
000000000000000000000000000000
000000000000000000000000000000
"""

DECORATIONS = {
    '#': 1,   # floor grate
    'M': 2,   # metal coffin
    'W': 3,   # wooden coffin
    'F': 4,   # fountain
    'C': 5,   # chest
    'K': 6,   # skulls
    '+': 7,   # cross
    'P': 8,   # way between crypt and desert
    'O': 9,   # round drain grate
    '=': 10,  # bridge
    '-': 11,  # sand roof, ridge left to right
    '|': 12,  # sand roof, ridge top to bottom
    'H': 13,  # sand roof sloping to all sides
    'T': 14,  # palm
    'u': 15,  # crypt stairs up
    'r': 16,  # crypt stairs to the right
    'U': 17,  # desert stairs up
    'R': 18,  # desert stairs to the right
}

DECOR = """
..............................
..........K...........----|...
....+.+.+.+...........F...|...
....M.W.M.W.........R.....|...
.r..................R.........
.r.....................H.C..T.
.....#.#.#..P.................
...O...............T.......T..
......W.M..O...........T......
...K.....K..............UU....
..............................
......uu......................
...........................HH.
................==..T.........
..............................
......................T.......
...................T....F.....
..........................C...
.......+.............|........
........K............|.....---
..................T..|....T...
..............................
..............................
.......................T......
..........................T...
..............................
..............................
..............................
..............................
..............................
"""


def grid(text, width):
    rows = [row for row in text.split('\n') if row]
    if len(rows) != SIZE or any(len(row) != width for row in rows):
        raise ValueError(f'a map layer needs {SIZE} rows of {width} characters')
    return rows


def ground_lines():
    rows = grid(GROUND, SIZE)
    used = {int(ch) for row in rows for ch in row}
    if used != {0, 1, 2, 9}:
        raise ValueError(f'the ground should use exactly the codes 0, 1, 2 and 9, not {sorted(used)}')
    return rows


def decor_lines():
    rows = grid(DECOR, SIZE)
    codes = [[0 if ch == '.' else DECORATIONS[ch] for ch in row] for row in rows]
    missing = set(DECORATIONS.values()) - {code for row in codes for code in row}
    if missing:
        raise ValueError(f'decorations never placed: {sorted(missing)}')
    return [''.join(f'{code:02d}' for code in row) for row in codes]


def write_lines(path, lines):
    with open(path, 'wb') as out:
        out.write(''.join(line + '\r\n' for line in lines).encode('ascii'))


def main(argv):
    if len(argv) > 2:
        sys.stderr.write('usage: make_sample_map.py [OUTPUT_FOLDER]\n')
        return 2
    folder = argv[1] if len(argv) == 2 else os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                         os.pardir, 'sample')
    write_lines(os.path.join(folder, 'map01.prf'), ground_lines())
    write_lines(os.path.join(folder, 'dec_map01.prf'), decor_lines())
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
