#!/usr/bin/env python3
"""Draws the programs' icons: packaging/icons/NAME.svg, and from each the PNG
files packaging/icons/SIZExSIZE/NAME.png (rsvg-convert, Debian package
librsvg2-bin), and the contact sheet docs/icons.png (ImageMagick).

The sword, the scroll and the statistics card are the pictures the item,
quest and calculator windows draw for themselves (item_editor/window_icon.cpp
and the like), on the same 32 x 32 grid: flat colours, thin dark outlines.
The committed files are what the install uses; run this after changing a
picture:  tools/draw_icons.py
"""

import pathlib
import subprocess

ROOT = pathlib.Path(__file__).resolve().parent.parent
ICONS = ROOT / "packaging" / "icons"
SIZES = (16, 32, 48, 64, 128, 256)


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
            + body + "</svg>\n")


def polygon(points, fill, stroke="#28283c"):
    text = " ".join(f"{x},{y}" for x, y in points)
    return f'  <polygon points="{text}" fill="{fill}" stroke="{stroke}" stroke-width="1"/>\n'


def circle(cx, cy, r, fill, stroke="#28283c", width=1):
    return f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{width}"/>\n'


def rect(x, y, w, h, fill, stroke="#000000", rx=0):
    corner = f' rx="{rx}"' if rx else ""
    return (f'  <rect x="{x}" y="{y}" width="{w}" height="{h}"{corner} fill="{fill}" '
            f'stroke="{stroke}" stroke-width="1"/>\n')


def line(x1, y1, x2, y2, stroke):
    return f'  <line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" stroke-width="1"/>\n'


def sword(guard, pommel, blade="#d2d7e1", grip="#6e3c1e"):
    """The item editor's sword, moved onto the 32 grid (its 30 x 30 picture, one pixel in)."""
    def moved(points):
        return [(x + 1, y + 1) for x, y in points]
    return (polygon(moved([(26, 2), (28, 4), (12, 20), (9, 18)]), blade)
            + polygon(moved([(6, 15), (8, 13), (16, 21), (14, 23)]), guard)
            + polygon(moved([(9, 20), (11, 22), (6, 27), (4, 25)]), grip)
            + circle(5, 28, 2, pommel))


def item_editor():
    return svg(sword("#c8a028", "#c8a028"))


def item_editor_basic():
    # The same sword in plain iron, on a round wooden shield: the basic edition.
    return svg(circle(11, 11, 9.5, "#a0703c", "#46280f")
               + circle(11, 11, 2.5, "#a0a0aa")
               + sword("#8c8c96", "#8c8c96", blade="#bec3cd"))


def quest_editor():
    ink = "#462d14"
    body = (rect(7.5, 5.5, 17, 21, "#eedcaa", ink)
            + rect(4.5, 3.5, 23, 4, "#d6ba78", ink, rx=2)
            + rect(4.5, 24.5, 23, 4, "#d6ba78", ink, rx=2))
    for row in range(4):
        y = 11.5 + 3 * row
        body += line(10.5, y, 16.5 if row == 3 else 21.5, y, ink)
    body += circle(20.5, 21, 3.5, "#be1919", "#780a0a")
    return svg(body)


def stat_calculator():
    body = rect(1.5, 1.5, 29, 29, "#ffffff")
    for left, top, colour in ((5, 18, "#ff0000"), (13, 11, "#008000"), (21, 5, "#0000ff")):
        body += rect(left + 0.5, top + 0.5, 6, 26 - top, colour)
    body += line(3, 27.5, 29, 27.5, "#000000")
    return svg(body)


def loot_editor():
    wood, band, dark = "#8c5a2d", "#c8a028", "#3c2814"
    body = (rect(4.5, 14.5, 23, 13, wood, dark)                                     # the chest
            + f'  <path d="M4.5 14.5 V11 Q16 3 27.5 11 V14.5 Z" fill="#a06a35" stroke="{dark}" stroke-width="1"/>\n'
            + rect(4.5, 13.5, 23, 2, band, dark)                                    # the lid's rim
            + rect(14.5, 15.5, 3, 4, band, dark))                                   # the lock
    for x, y in ((8, 27), (13, 28.5), (25, 27.5)):                                  # spilt coins
        body += circle(x, y, 2.5, "#e6be32", "#785a0a")
    return svg(body)


def monster_editor():
    skin, dark = "#5aa03c", "#1e3c14"
    body = (polygon([(7, 9), (4, 2), (11, 6)], "#e6dcbe", dark)                    # horns
            + polygon([(25, 9), (28, 2), (21, 6)], "#e6dcbe", dark)
            + f'  <ellipse cx="16" cy="17" rx="12.5" ry="11.5" fill="{skin}" stroke="{dark}" stroke-width="1"/>\n'
            + circle(11, 14, 3, "#ffff64", dark) + circle(21, 14, 3, "#ffff64", dark)
            + circle(11, 14.5, 1.2, "#000000", "#000000", 0)
            + circle(21, 14.5, 1.2, "#000000", "#000000", 0)
            + f'  <path d="M9 21.5 Q16 27 23 21.5 Z" fill="#501414" stroke="{dark}" stroke-width="1"/>\n'
            + polygon([(11, 22.5), (12.5, 25), (13.5, 23.3)], "#ffffff", dark)
            + polygon([(21, 22.5), (19.5, 25), (18.5, 23.3)], "#ffffff", dark))
    return svg(body)


def decor_editor():
    body = ""
    grounds = ("#50a03c", "#5aaa46", "#468c32")
    for row in range(3):                                                            # a 3 x 3 piece of ground
        for column in range(3):
            body += rect(1.5 + 10 * column, 1.5 + 10 * row, 10, 10, grounds[(row + column) % 3], "#1e3c14")
    body += rect(14.5, 19.5, 3, 8, "#6e3c1e", "#3c2814")                              # a tree on it
    body += circle(16, 13, 7.5, "#287828", "#143c14")
    body += circle(13, 11, 2, "#3c9632", "#3c9632", 0)
    return svg(body)


def spawn_editor():
    body = rect(1.5, 1.5, 29, 29, "#50a03c", "#1e3c14")
    # Spawn points as the editor shows them: coloured by their number of monsters.
    for x, y, colour in ((8, 8, "#00ff00"), (22, 7, "#ffff00"), (9, 22, "#ff8000"), (23, 22, "#ff0000")):
        body += circle(x, y, 3.5, colour, "#000000")
    body += circle(23, 22, 6, "none", "#00ffff", 1.5)                               # the selected one
    return svg(body)


PICTURES = {
    "rpg-item-editor": item_editor,
    "rpg-item-editor-basic": item_editor_basic,
    "rpg-loot-editor": loot_editor,
    "rpg-monster-editor": monster_editor,
    "rpg-quest-editor": quest_editor,
    "rpg-decor-editor": decor_editor,
    "rpg-spawn-editor": spawn_editor,
    "rpg-stat-calculator": stat_calculator,
}


def main():
    ICONS.mkdir(parents=True, exist_ok=True)
    for name, draw in PICTURES.items():
        source = ICONS / f"{name}.svg"
        source.write_text(draw())
        for size in SIZES:
            folder = ICONS / f"{size}x{size}"
            folder.mkdir(exist_ok=True)
            subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(folder / f"{name}.png"),
                            str(source)], check=True)
    sheet = ["montage", "-background", "#d4d0c8", "-geometry", "+24+12", "-tile", "6x"]
    for name in PICTURES:
        for size in (32, 64, 128):
            label = name if size == 128 else f"{size} px"
            sheet += ["-label", label, str(ICONS / f"{size}x{size}" / f"{name}.png")]
    subprocess.run(sheet + [str(ROOT / "docs" / "icons.png")], check=True)


if __name__ == "__main__":
    main()
