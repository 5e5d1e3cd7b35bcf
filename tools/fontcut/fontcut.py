#!/usr/bin/env python3
"""Cuts the Noto Sans CJK collections the game draws with down to the characters its texts
use, keeping the outlines and hints as they are, so a text draws the same from the cut
font as from the whole one.

  fontcut.py cut SRC.ttc OUT.ttc TEXT_FILES...    the Japanese and Korean faces, in that order
  fontcut.py check FONT.ttc LANGUAGE_TABLE        every text of the table has its glyphs
"""
import csv
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

# The faces the game draws with, in the order its collection has them (JP first, KR second).
FACES = ("Noto Sans CJK JP", "Noto Sans CJK KR")
# Every printable ASCII and Latin-1 character, so a name or number typed by hand still draws.
ALWAYS = {c for c in range(0x20, 0x7F)} | {c for c in range(0xA0, 0x100)} | {0x2026, 0x2019}


def characters(files):
    chars = set(ALWAYS)
    for f in files:
        chars |= {ord(c) for c in pathlib.Path(f).read_text(encoding="utf-8") if ord(c) >= 0x20}
    return chars


def face_indexes(collection):
    names = [f["name"].getDebugName(1) for f in collection.fonts]
    try:
        return [names.index(face) for face in FACES]
    except ValueError:
        sys.exit(f"fontcut: the collection has the faces {names}, not {FACES}")


def cut(src, out, files):
    chars = characters(files)
    source = TTCollection(src)
    options = subset.Options()
    options.hinting = True
    options.desubroutinize = False
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.layout_features = ["*"]
    options.drop_tables = []
    result = TTCollection()
    for index in face_indexes(source):
        font = source.fonts[index]
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=chars)
        subsetter.subset(font)
        result.fonts.append(font)
    result.save(out)


def check(font_path, table):
    fonts = TTCollection(font_path).fonts
    cmaps = [set(f.getBestCmap()) for f in fonts]
    missing = []
    with open(table, encoding="utf-8", newline="") as f:
        for row in csv.DictReader(f):
            for column, text in row.items():
                if column == "ID" or text is None:
                    continue
                for c in text:
                    if ord(c) >= 0x20 and not any(ord(c) in m for m in cmaps):
                        missing.append(f"{row['ID']} {column}: {c!r} (U+{ord(c):04X})")
    if missing:
        print(f"{font_path} lacks glyphs the language table needs:", *missing[:40], sep="\n  ")
        return 1
    print(f"{font_path}: every text of {table} has its glyphs")
    return 0


if __name__ == "__main__":
    if len(sys.argv) >= 4 and sys.argv[1] == "cut":
        cut(sys.argv[2], sys.argv[3], sys.argv[4:])
    elif len(sys.argv) == 4 and sys.argv[1] == "check":
        sys.exit(check(sys.argv[2], sys.argv[3]))
    else:
        sys.exit(__doc__)
