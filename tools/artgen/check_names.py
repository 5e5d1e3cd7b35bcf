#!/usr/bin/env python3
"""Checks that every sprite the content names has a picture in the built
resources: the literal paths of docs/content-names.md and the path families
built from the tables' names (units, towers, dishes, path tiles, backgrounds).

    check_names.py docs/content-names.md build/resources

Prints one line per missing picture and exits 1 when any is missing."""

import csv
import os
import re
import sys


def rows(resources, table):
    p = os.path.join(resources, "Datas", table + ".csv")
    with open(p, newline="", encoding="utf-8-sig") as fh:
        return list(csv.DictReader(fh))


def literal_paths(md):
    """Backticked Sprites/ paths without placeholders, with `X/0` .. `9` ranges expanded."""
    out = set()
    text = open(md, encoding="utf-8").read()
    for line in text.splitlines():
        for m in re.finditer(r"`(Sprites/[^`]+)`(?:\s*\.\.\s*`([^`]+)`)?", line):
            p, upto = m.group(1), m.group(2)
            if "{" in p or re.search(r"/N(/|[A-Z]|$)", p) or p.endswith("/"):
                continue
            out.add(p)
            if upto and p[-1].isdigit() and upto.isdigit():
                for k in range(int(p[-1]), int(upto) + 1):
                    out.add(p[:-1] + str(k))
    return out


def table_paths(resources):
    out = set()
    for r in rows(resources, "EnemyUnitData"):
        n = r["Name"]
        for k in ("Run01", "Run02", "Run03", "Run04", "Small"):
            out.add("Sprites/Units/%s/%s%s" % (n, n, k))
    tmpl = {r["Name"]: r for r in rows(resources, "TowerTemplateData")}
    for r in rows(resources, "TowerData"):
        n = r["Name"]
        if n == "-":
            continue
        b = "Sprites/Towers/%s/%s" % (n, n)
        out.add(b + "FrontIdle01")
        for k in (1, 2, 3):
            out.add(b + "FrontAttack0%d" % k)
            out.add(b + "BackAttack0%d" % k)
        t = tmpl.get(n)
        if t is None:
            out.add("TowerTemplateData row for " + n)
            continue
        for k in range(1, int(t["MissileFrames"]) + 1):
            out.add(b + "Missile0%d" % k)
        for k in range(1, int(t["EffectFrames"]) + 1):
            out.add("Sprites/Effects/Towers/%s/%sEffect0%d" % (n, n, k))
        tree = r["TreeIndex"]
        out.add("Sprites/Builder/TableBase2/TowerBase%s-1" % tree)
        out.add("Sprites/Builder/TableBase2/TowerBase%s-2" % tree)
        out.add("Sprites/UI/MaterialIcon/" + r["Type"])
    for r in rows(resources, "CookData"):
        out.add("Sprites/Food/" + r["Name"])
    for r in rows(resources, "FoodTileData"):
        out.add("Sprites/FoodWay/" + r["Name"])
    for r in rows(resources, "BackgroundMapData"):
        for part in ("top", "bottom", "pattern"):
            out.add(r["SpriteBase"] + part)
    return out


def main():
    if len(sys.argv) != 3:
        print("usage: check_names.py CONTENT_NAMES_MD RESOURCES_DIR", file=sys.stderr)
        return 2
    md, resources = sys.argv[1], sys.argv[2]
    try:
        want = literal_paths(md) | table_paths(resources)
    except (OSError, KeyError, ValueError) as e:
        print("cannot read the content: %s" % e, file=sys.stderr)
        return 2
    missing = sorted(p for p in want if not os.path.isfile(os.path.join(resources, p + ".png")))
    for p in missing:
        print("missing picture: " + p)
    print("%d sprite paths, %d missing" % (len(want), len(missing)))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
