#!/usr/bin/env python3
"""Writes every SVG source of Kitchen Siege's art under art/, mirroring the
resource paths the game loads (art/Sprites/Units/Tomato/TomatoRun01.svg is
rasterised by the build to resources/Sprites/Units/Tomato/TomatoRun01.png).

The names come from the content tables in resources/Datas, so a unit, tower,
dish, tile or background added there gets its pictures on the next run.

    tools/artgen/artgen.py            regenerate art/ (removes stale sources)
    tools/artgen/artgen.py --check    exit 1 when art/ differs from the generator
"""

import argparse
import csv
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the source folder free of caches

import units  # noqa: E402
import towers  # noqa: E402
import world  # noqa: E402
import food  # noqa: E402
import ui  # noqa: E402
import home  # noqa: E402
import restaurant  # noqa: E402
import overlays  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))


class ContentError(Exception):
    pass


def read_table(datas, name):
    p = os.path.join(datas, name + ".csv")
    try:
        with open(p, newline="", encoding="utf-8-sig") as fh:
            rows = list(csv.DictReader(fh))
    except OSError as e:
        raise ContentError("cannot read %s: %s" % (p, e.strerror))
    except (UnicodeDecodeError, csv.Error) as e:
        raise ContentError("%s is not a readable UTF-8 table: %s" % (p, e))
    return rows


def cell(row, col, table, line):
    v = row.get(col)
    if v is None or v.strip() == "":
        raise ContentError("%s row %d: column %s is empty or missing" % (table, line, col))
    return v.strip()


def build(datas):
    """Every (relative path with extension) -> file text: the SVG sources, and the
    JSON files that sit beside a few pictures to give their pixels per unit."""
    out = {}

    mascots = {}
    cast = {}
    for i, r in enumerate(read_table(datas, "EnemyUnitData"), start=2):
        name = cell(r, "Name", "EnemyUnitData", i)
        num = cell(r, "Number", "EnemyUnitData", i)
        odd = num.isdigit() and int(num) % 2 == 1
        if num.isdigit() and len(num) == 4:
            # unit numbers 2t0x belong to theme t; its materials face the stage page
            c = cast.setdefault(int(num[1]), {"materials": [], "junk": [], "dishes": []})
            c["junk" if odd else "materials"].append(name)
            if not odd:
                mascots.setdefault(int(num[1]), []).append(name)
        d = units.design_for(name, odd)
        for k in range(1, 5):
            out["Sprites/Units/%s/%sRun0%d" % (name, name, k)] = units.run_frame(d, k)
        out["Sprites/Units/%s/%sSmall" % (name, name)] = units.small_icon(d)

    templates = {}
    for i, r in enumerate(read_table(datas, "TowerTemplateData"), start=2):
        templates[cell(r, "Name", "TowerTemplateData", i)] = r
    seen_in_tree = {}
    for i, r in enumerate(read_table(datas, "TowerData"), start=2):
        name = cell(r, "Name", "TowerData", i)
        if name == "-":
            continue
        try:
            tree = int(cell(r, "TreeIndex", "TowerData", i))
        except ValueError:
            raise ContentError("TowerData row %d: TreeIndex is not a whole number" % i)
        if tree not in (1, 2, 3, 4):
            raise ContentError("TowerData row %d: TreeIndex %d is not 1 to 4" % (i, tree))
        # the first tower of a tree is plain, the next few wear silver, the last ones gold
        n = seen_in_tree.get(tree, 0)
        seen_in_tree[tree] = n + 1
        tier = 0 if n == 0 else 1 if n <= 4 else 2
        t = templates.get(name)
        if t is None:
            raise ContentError("TowerData row %d: tower %s has no row in TowerTemplateData" % (i, name))
        frames = {}
        for col in ("MissileFrames", "EffectFrames"):
            v = (t.get(col) or "").strip()
            # frame names carry one digit ("Missile01" .. "Missile09")
            if not v.isdigit() or not 1 <= int(v) <= 9:
                raise ContentError("TowerTemplateData: %s column %s is %r, not a whole number from 1 to 9"
                                   % (name, col, v))
            frames[col] = int(v)
        attack = (t.get("AttackType") or "").strip()
        splash = (r.get("Splash") or "").strip() == "1"
        out.update(towers.tower_set(name, tree, attack, frames["MissileFrames"], frames["EffectFrames"], splash, tier))
    out.update(towers.shared())

    for i, r in enumerate(read_table(datas, "CookData"), start=2):
        name = cell(r, "Name", "CookData", i)
        out["Sprites/Food/" + name] = food.dish(name)
        num = cell(r, "Number", "CookData", i)
        if num.isdigit():
            # the four recipes of theme t are the dishes 5997 + 4t to 6000 + 4t
            t = (int(num) - 5997) // 4
            cast.setdefault(t, {"materials": [], "junk": [], "dishes": []})["dishes"].append(name)

    for i, r in enumerate(read_table(datas, "FoodTileData"), start=2):
        name = cell(r, "Name", "FoodTileData", i)
        out["Sprites/FoodWay/" + name] = world.path_tile(name)
        out["Sprites/FoodWay/%s.json" % name] = world.tile_sidecar()
    out["Sprites/FoodWay/GrayBox"] = world.gray_box()
    out["Sprites/FoodWay/GrayBox.json"] = world.tile_sidecar()
    out.update(world.extras())

    for i, r in enumerate(read_table(datas, "BackgroundMapData"), start=2):
        base = cell(r, "SpriteBase", "BackgroundMapData", i)
        name = cell(r, "Name", "BackgroundMapData", i)
        for part in ("top", "bottom", "pattern", "block"):
            out[base + part] = world.background(name, part)
        out[base + "block.json"] = world.tile_sidecar()

    out.update(ui.kit(mascots, cast))
    # The home scene's pages, each screen's own pictures in a module of its own.
    out.update(home.art(mascots, cast))

    out.update(restaurant.art(mascots, cast))

    out.update(overlays.art(mascots, cast))
    return {(k if k.endswith(".json") else k + ".svg"): v for k, v in out.items()}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", action="store_true", help="compare with art/ instead of writing")
    ap.add_argument("--datas", default=os.path.join(REPO, "resources", "Datas"))
    ap.add_argument("--out", default=os.path.join(REPO, "art"))
    a = ap.parse_args()
    try:
        files = build(a.datas)
    except ContentError as e:
        print("artgen: " + str(e), file=sys.stderr)
        return 2
    existing = set()
    for root, _, names in os.walk(a.out):
        for n in names:
            if n.endswith(".svg") or n.endswith(".json"):
                existing.add(os.path.relpath(os.path.join(root, n), a.out).replace(os.sep, "/"))
    stale = sorted(existing - set(files))
    changed = []
    for rel, text in sorted(files.items()):
        p = os.path.join(a.out, rel)
        old = None
        if rel in existing:
            with open(p, encoding="utf-8") as fh:
                old = fh.read()
        if old != text:
            changed.append(rel)
            if not a.check:
                os.makedirs(os.path.dirname(p), exist_ok=True)
                with open(p, "w", encoding="utf-8") as fh:
                    fh.write(text)
    if a.check:
        for rel in changed:
            print("out of date: art/%s" % rel)
        for rel in stale:
            print("not made by the generator: art/%s" % rel)
        return 1 if changed or stale else 0
    for rel in stale:
        os.remove(os.path.join(a.out, rel))
    print("artgen: %d files, %d written, %d removed" % (len(files), len(changed), len(stale)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
