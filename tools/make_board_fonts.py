#!/usr/bin/env python3
"""Makes the board display fonts from the built-in character sets.

Each font draws the glyph of board code c at U+0100 + c and, for printable
ASCII, at the character's own code too. A glyph is its 8 x 8 bitmap as square
pixels of 128 units on a 1024-unit em, so at 8 pixels a font pixel is a screen
pixel and the text shows the board's screen exactly.
"""
import argparse
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

EM = 1024
PIXEL = EM // 8
VERSION = "1.1.0"

# family name -> (set file, font file name)
FONTS = {
    "IchigoJam-per-Kesmit 1.4": ("ij14", "Ichigojam-per-Kesmit-1.4.ttf"),
    "IchigoJam 1.4": ("ij14", "IchigoJam-1.4.ttf"),
    "IchigoJam-per-Kesmit 1.2": ("ij12", "IchigoJam-per-Kesmit-1.2.ttf"),
    "IchigoJam 1.2": ("ij12", "IchigoJam-1.2.ttf"),
    "IchigoJam-per-Kesmit-MN 1.2": ("ijmn12", "IchigoJam-per-Kesmit-MN-1.2.ttf"),
    "IchigoJam-per-Kesmit-VI 1.2": ("ijvi12", "IchigoJam-per-Kesmit-VI-1.2.ttf"),
    "IchigoJam-per-Kesmit": ("ijpk", "IchigoJam-per-Kesmit.ttf"),
    "IchigoJam-per-Kesmit-MN": ("ijpkmn", "IchigoJam-per-Kesmit-MN.ttf"),
    "IchigoLatte-per-Kesmit": ("latte", "IchigoLatte-per-Kesmit.ttf"),
    "IchigonQuest-per-Kesmit": ("quest", "IchigonQuest-per-Kesmit.ttf"),
}


def read_glyphs(path):
    with open(path, encoding="ascii", newline="") as f:
        numbers = [int(x) for x in f.read().split()]
    if len(numbers) != 2048:
        sys.exit(f"{path}: expected 2048 numbers")
    return [numbers[c * 8:(c + 1) * 8] for c in range(256)]


def draw(rows):
    """One rectangle per horizontal run of lit pixels, clockwise as TrueType wants."""
    pen = TTGlyphPen(None)
    for r, row in enumerate(rows):
        bottom = (7 - r) * PIXEL
        top = bottom + PIXEL
        x = 0
        while x < 8:
            if row & (0x80 >> x):
                start = x
                while x < 8 and row & (0x80 >> x):
                    x += 1
                left, right = start * PIXEL, x * PIXEL
                pen.moveTo((left, bottom))
                pen.lineTo((left, top))
                pen.lineTo((right, top))
                pen.lineTo((right, bottom))
                pen.closePath()
            else:
                x += 1
    return pen.glyph()


def build(family, glyphs, out_path):
    names = [".notdef"] + [f"board{c:03d}" for c in range(256)]
    cmap = {0x100 + c: f"board{c:03d}" for c in range(256)}
    cmap.update({c: f"board{c:03d}" for c in range(32, 127)})
    outlines = {".notdef": draw([0] * 8)}
    outlines.update({f"board{c:03d}": draw(glyphs[c]) for c in range(256)})
    metrics = {}
    for name, glyph in outlines.items():
        glyph.recalcBounds(None)
        metrics[name] = (EM, getattr(glyph, "xMin", 0))

    fb = FontBuilder(EM, isTTF=True)
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(outlines)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=EM, descent=0)
    fb.setupNameTable({
        "familyName": family,
        "styleName": "Regular",
        "uniqueFontIdentifier": f"Halvick: {family}",
        "fullName": family,
        "psName": family.replace(" ", "-"),
        "version": f"Version {VERSION}",
        "copyright": "Glyph bitmaps (c) 2014-2024 the IchigoJam authors, MIT License (LICENSE.txt)",
    })
    fb.setupOS2(sTypoAscender=EM, sTypoDescender=0, sTypoLineGap=0,
                usWinAscent=EM, usWinDescent=0, achVendID="HALV",
                sxHeight=5 * PIXEL, sCapHeight=7 * PIXEL)
    fb.setupPost(isFixedPitch=1)
    fb.save(out_path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sets", required=True, help="folder of the character-set texts")
    parser.add_argument("--out", required=True, help="font folder to write")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for family, (set_name, file_name) in FONTS.items():
        glyphs = read_glyphs(os.path.join(args.sets, set_name + ".txt"))
        build(family, glyphs, os.path.join(args.out, file_name))


if __name__ == "__main__":
    main()
