#!/usr/bin/env python3
"""Builds the eight built-in board character sets.

Three sets come from the board maker's bitmap files; the others are derived
from them as the board families' fonts differ: the 1.2 fonts carry older
glyphs for a handful of codes, the 1.1 fonts ("per-Kesmit" without a version)
draw most glyphs one pixel further left, and the IchigoLatte and IchigonQuest
fonts draw theirs one pixel lower and further right, with their own block
pattern, "A" and a few IchigonQuest symbols. The IchigonQuest set holds the
digits 0 to 9 at codes 128 to 137, the codes its readable listings write line
numbers and jump targets in.

Writes one text file per set (numbers separated as the set requires) and a C++
source holding them as constants.
"""
import argparse
import os
import sys

GLYPHS = 256
ROWS = 8

# Codes whose 1.2 glyphs differ from the 1.4 ones.
OLDER_IN_12 = [40, 41, 60, 62, 99, 123, 125, 202]
# The 1.2 glyphs of the braces are the ones the Mongolian file still carries.
BRACES = [123, 125]
KANA = range(160, 224)
# How many glyphs of the 1.1 and IchigoLatte sets differ from the 1.2 set.
DIFFERING_IN_11 = 181
DIFFERING_IN_LATTE = 235
# The IchigonQuest set's own glyphs; everything else is the IchigoLatte set.
QUEST_OWN = [39, 96, 98, 100, *range(128, 142), *range(152, 156), 178, 180, 215, 255]
# Among them the digits 0 to 9, drawn as the set draws "0" to "9".
QUEST_DIGITS = range(128, 138)
LATTE_BLOCK = [170, 85, 170, 85, 170, 85, 170, 85]
LATTE_A = [0, 28, 34, 34, 62, 34, 34, 0]

# (constant name, file name, separator, popup name)
SETS = [
    ("kChrIJ14", "ij14", "\n"),
    ("kChrIJ12", "ij12", "\n"),
    ("kChrIJMN12", "ijmn12", "\r"),
    ("kChrIJVI12", "ijvi12", "\r"),
    ("kChrIJPK", "ijpk", "\n"),
    ("kChrIJPKMN", "ijpkmn", "\n"),
    ("kChrLatte", "latte", "\n"),
    ("kChrQuest", "quest", "\n"),
]


def read_set(path):
    with open(path, encoding="ascii") as f:
        numbers = [int(x) for x in f.read().split()]
    if len(numbers) != GLYPHS * ROWS or any(not 0 <= n <= 255 for n in numbers):
        sys.exit(f"{path}: expected {GLYPHS * ROWS} numbers from 0 to 255")
    return [numbers[c * ROWS:(c + 1) * ROWS] for c in range(GLYPHS)]


def shift_right(glyph):
    return [row >> 1 for row in glyph]


def shift_left(glyph):
    return [(row << 1) & 0xFF for row in glyph]


def one_pixel_left(glyph):
    """The 1.1 drawing: one pixel left, or right where the left column is in use."""
    if not any(row & 0x80 for row in glyph):
        return shift_left(glyph)
    if not any(row & 0x01 for row in glyph):
        return shift_right(glyph)
    return shift_left(glyph)


def one_pixel_down_right(glyph):
    return [0] + shift_right(glyph)[:ROWS - 1]


def inverted(glyph):
    return [row ^ 0xFF for row in glyph]


def redraw(base, codes, transform, count):
    """A copy of base with the first `count` codes (in order) that transform changes redrawn."""
    result = [list(g) for g in base]
    changed = 0
    for code in codes:
        if changed == count:
            break
        if result[code] != base[code]:
            continue
        drawn = transform(base[code])
        if drawn != base[code]:
            result[code] = drawn
            changed += 1
    if sum(1 for c in range(GLYPHS) if result[c] != base[c]) != count:
        sys.exit(f"could not redraw {count} glyphs")
    return result


def derive(ij14, mn, vi):
    ij12 = [list(g) for g in ij14]
    for code in OLDER_IN_12:
        ij12[code] = list(mn[code]) if code in BRACES else shift_right(ij14[code])
    ijmn12 = [list(mn[c]) if c in KANA else list(ij12[c]) for c in range(GLYPHS)]
    ijvi12 = [list(vi[c]) if c in KANA else list(ij12[c]) for c in range(GLYPHS)]

    # 1.1: nearly all of 2..127 first, then the upper half; 255 keeps its glyph.
    ijpk = redraw(ij12, [*range(2, 128), *range(128, 255)], one_pixel_left, DIFFERING_IN_11)
    ijpkmn = [one_pixel_left(mn[c]) if c in KANA else list(ijpk[c]) for c in range(GLYPHS)]

    latte = [list(g) for g in ij12]
    latte[1] = list(LATTE_BLOCK)
    latte[65] = list(LATTE_A)
    others = [c for c in range(2, GLYPHS) if c != 65]
    drawn = redraw(latte, others, one_pixel_down_right, DIFFERING_IN_LATTE - 2)
    latte = drawn
    quest = [inverted(latte[c]) if c in QUEST_OWN else list(latte[c]) for c in range(GLYPHS)]
    for digit, code in enumerate(QUEST_DIGITS):
        quest[code] = list(latte[ord("0") + digit])
        if quest[code] == latte[code]:
            sys.exit(f"the IchigonQuest digit at {code} is the IchigoLatte glyph")
    return [ij14, ij12, ijmn12, ijvi12, ijpk, ijpkmn, latte, quest]


def set_text(glyphs, separator):
    return separator.join(str(n) for glyph in glyphs for n in glyph)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True, help="folder of the board bitmap files")
    parser.add_argument("--out", required=True, help="folder for the set texts")
    parser.add_argument("--cpp", required=True, help="C++ source to write")
    args = parser.parse_args()

    ij14 = read_set(os.path.join(args.source, "board-1.4.txt"))
    mn = read_set(os.path.join(args.source, "board-1.4-mn-kana.txt"))
    vi = read_set(os.path.join(args.source, "board-1.4-vi-kana.txt"))
    sets = derive(ij14, mn, vi)

    os.makedirs(args.out, exist_ok=True)
    lines = [
        "// Generated by tools/make_charsets.py from resources/charsets; do not edit.",
        "// The glyph data is under the MIT licence in resources/charsets/LICENSE.",
        '#include "prefs/builtincharsets.h"',
        "",
        "namespace BuiltinCharsets::Data {",
    ]
    for (name, file_name, separator), glyphs in zip(SETS, sets):
        text = set_text(glyphs, separator)
        with open(os.path.join(args.out, file_name + ".txt"), "w", encoding="ascii", newline="") as f:
            f.write(text)
        escaped = text.replace("\n", "\\n").replace("\r", "\\r")
        lines.append(f'const char {name}[] = "{escaped}";')
    lines.append("} // namespace BuiltinCharsets::Data")
    with open(args.cpp, "w", encoding="ascii") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
