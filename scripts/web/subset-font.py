#!/usr/bin/python3
"""Cuts the game's font down to the characters its texts use, for the web page's download.

    subset-font.py FONT OUT FOLDER...

Reads every text file under the folders (the content's tables and maps, the code's sources),
keeps the font's glyphs for the characters found there plus printable ASCII, and writes the
smaller font to OUT. Fails, naming the characters and a file of each, when the font lacks a
character a text uses: the page would draw a box for it.
"""
import logging
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

TEXT_SUFFIXES = (".csv", ".json", ".tmj", ".cpp", ".h", ".txt")


def characters(folders):
    """Every printable character of the text files, with one file it appears in."""
    seen = {}
    for folder in folders:
        for root, _, files in os.walk(folder):
            for name in sorted(files):
                if not name.endswith(TEXT_SUFFIXES):
                    continue
                path = os.path.join(root, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for c in f.read():
                        if c.isprintable() and c not in seen:
                            seen[c] = path
    for code in range(0x20, 0x7F):
        seen.setdefault(chr(code), "(printable ASCII)")
    return seen


def open_font(path):
    if path.endswith(".ttc"):
        return TTCollection(path).fonts[0]
    return TTFont(path)


def main(argv):
    logging.getLogger("fontTools").setLevel(logging.ERROR)  # tables it drops, said per file
    if len(argv) < 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    font_path, out, folders = argv[1], argv[2], argv[3:]
    wanted = characters(folders)
    font = open_font(font_path)
    cmap = font.getBestCmap()
    missing = sorted(c for c in wanted if ord(c) not in cmap and c != "\ufffd")
    if missing:
        for c in missing:
            print(f"subset-font: {font_path} has no glyph for {c!r} (U+{ord(c):04X}), used in "
                  f"{wanted[c]}", file=sys.stderr)
        return 1
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in wanted if ord(c) in cmap])
    subsetter.subset(font)
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    font.save(out + ".tmp")
    os.replace(out + ".tmp", out)
    print(f"subset-font: {len(wanted)} characters, {os.path.getsize(out)} bytes in {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
