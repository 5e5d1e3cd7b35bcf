#!/usr/bin/env python3
"""Writes the story chapters the home scene plays, as timeline files:
resources/Timelines/Story/Chapter0.json .. Chapter5.json.

Chapter 0 is the prologue in the kitchen; chapter t (1..5) opens theme t. Each
chapter is three scenes on a 1080x680 stage over the pictures under
Sprites/HomeScene/Story/ChapterN/: the troublemakers barge in, the ingredients
march on the kitchen while the tools stand guard, and the ending. The cast comes
from the content tables (units 2t0x: even numbers are a theme's ingredients, odd
ones its troublemakers; dishes 5997 + 4t .. 6000 + 4t), so renamed content
keeps its chapters. Captions and titles are language keys (M010.., M1c0..) that
the game turns into the player's language when a chapter starts.

    tools/storygen/storygen.py            rewrite the chapter files
    tools/storygen/storygen.py --check    exit 1 when they differ from the generator
"""

import argparse
import csv
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
STORY = "Sprites/HomeScene/Story/"
TOOLS = ["Knife", "Spicy", "Sauce", "Machine"]
LENGTH = 21.5
# When each scene takes the stage, and when each caption comes in.
SCENES = (0.0, 7.2, 14.4)
CAPTIONS = (0.6, 3.8, 7.6, 11.0, 14.8)
RUN_FRAME = 0.12


def read_cast(datas):
    """{theme: {"materials": [...], "junk": [...], "dishes": [...]}} from the tables."""
    cast = {}
    with open(os.path.join(datas, "EnemyUnitData.csv"), newline="", encoding="utf-8-sig") as fh:
        for r in csv.DictReader(fh):
            num, name = r["Number"].strip(), r["Name"].strip()
            if len(num) == 4 and num.isdigit():
                c = cast.setdefault(int(num[1]), {"materials": [], "junk": [], "dishes": []})
                c["junk" if int(num) % 2 else "materials"].append(name)
    with open(os.path.join(datas, "CookData.csv"), newline="", encoding="utf-8-sig") as fh:
        for r in csv.DictReader(fh):
            num = r["Number"].strip()
            if num.isdigit():
                t = (int(num) - 5997) // 4
                cast.setdefault(t, {"materials": [], "junk": [], "dishes": []})["dishes"].append(r["Name"].strip())
    for t in range(1, 6):
        c = cast.get(t)
        if not c or len(c["materials"]) < 4 or len(c["junk"]) < 2 or not c["dishes"]:
            raise SystemExit("storygen: theme %d needs 4 ingredients, 2 troublemakers and a dish" % t)
    return cast


def unit(name, frame=1):
    return "Sprites/Units/%s/%sRun0%d" % (name, name, frame)


class Chapter:
    def __init__(self, n):
        self.n = n
        self.cast = []
        self.tracks = []

    def actor(self, name, sprite, pos, size, alpha=1):
        a = {"name": name, "sprite": sprite, "pos": [pos[0], pos[1]], "size": [size[0], size[1]]}
        if alpha != 1:
            a["alpha"] = alpha
        self.cast.append(a)

    def track(self, target, prop, keys):
        self.tracks.append({"target": target, "property": prop, "keys": keys})

    def run(self, target, name, start, end, frames=4):
        """The run frames of a unit, turning over while it moves."""
        keys, t, k = [], start, 0
        while t < end - 1e-6:
            keys.append({"t": round(t, 2), "v": unit(name, k % frames + 1)})
            t += RUN_FRAME
            k += 1
        keys.append({"t": round(end, 2), "v": unit(name, 1)})
        self.track("Stage/" + target, "sprite", keys)

    def move(self, target, keys):
        self.track("Stage/" + target, "position", [k(t, v, e) for t, v, e in keys])

    def pop(self, target, at, size=1.0):
        """Grows from nothing with a little overshoot."""
        self.track("Stage/" + target, "scale", [k(0, 0), k(at, 0), k(at + 0.45, size, "outBack")])

    def hop(self, target, base, start, end, height=60, period=0.6):
        keys, t = [k(0, base)], start
        while t + period <= end + 1e-6:
            keys += [k(t, base), k(t + period / 2, [base[0], base[1] + height], "outQuad"),
                     k(t + period, base, "inQuad")]
            t += period
        self.move(target, [(x["t"], x["v"], x.get("ease")) for x in keys])

    def scene_fades(self):
        # Each scene fades in over the one before; the last fades out at the end.
        for i, start in enumerate(SCENES):
            keys = [k(0, 0 if i else 1)]
            if i:
                keys += [k(start - 0.6, 0), k(start, 1, "inOutSine")]
            if i + 1 < len(SCENES):
                keys += [k(SCENES[i + 1] + 0.2, 1), k(SCENES[i + 1] + 0.21, 0)]
            else:
                keys += [k(LENGTH - 0.9, 1), k(LENGTH - 0.1, 0, "inOutSine")]
            self.track("Stage/Scene%d" % (i + 1), "alpha", keys)

    def chrome(self, captions):
        self.track("Title", "text", [{"t": 0, "v": "M01%d" % self.n}])
        self.track("Title", "alpha", [k(0, 0), k(0.8, 1, "outQuad"), k(LENGTH - 0.9, 1), k(LENGTH - 0.1, 0)])
        self.track("CaptionBox", "alpha", [k(0, 0), k(0.5, 1, "outQuad"), k(LENGTH - 0.9, 1), k(LENGTH - 0.1, 0)])
        text, alpha = [], [k(0, 0)]
        for i, at in enumerate(CAPTIONS):
            text.append({"t": at, "v": "M1%d%d" % (self.n, i)})
            if i:
                alpha.append(k(at - 0.3, 1))
            alpha += [k(at, 0), k(at + 0.35, 1, "outQuad")]
        alpha += [k(LENGTH - 0.9, 1), k(LENGTH - 0.1, 0)]
        self.track("CaptionBox/Caption", "text", text)
        self.track("CaptionBox/Caption", "alpha", alpha)
        self.track("Hint", "text", [{"t": 0, "v": "M005"}])
        pulse, t = [k(0, 0)], 1.5
        while t < LENGTH - 1.5:
            pulse += [k(t, 0.55, "inOutSine"), k(t + 1.2, 1, "inOutSine")]
            t += 2.4
        self.track("Hint", "alpha", pulse)

    def json(self):
        # One picture and one key a line, so a change to the story reads as a short diff.
        one = lambda x: json.dumps(x, ensure_ascii=False)
        lines = ['{"length": %s,' % one(LENGTH), ' "cast": [']
        lines += ["  %s%s" % (one(a), "," if i + 1 < len(self.cast) else "") for i, a in enumerate(self.cast)]
        lines += [' ],', ' "tracks": [']
        for i, t in enumerate(self.tracks):
            lines.append('  {"target": %s, "property": %s, "keys": [' % (one(t["target"]), one(t["property"])))
            lines += ["   %s%s" % (one(key), "," if j + 1 < len(t["keys"]) else "") for j, key in enumerate(t["keys"])]
            lines.append("  ]}%s" % ("," if i + 1 < len(self.tracks) else ""))
        lines += [" ]", "}"]
        return "\n".join(lines) + "\n"


def k(t, v, ease=None):
    key = {"t": round(t, 2), "v": v}
    if ease:
        key["ease"] = ease
    return key


def invasion(ch, materials, junk):
    """Scene 1: the ingredients at home, then the troublemakers run in from the left."""
    s = "Scene1"
    ch.actor(s, STORY + "Chapter%d/Panel1" % ch.n, (0, 0), (1080, 680))
    for i, name in enumerate(materials[:2]):
        base = [150 + 170 * i, -150]
        ch.actor(s + "/Friend%d" % i, unit(name), base, (150, 150))
        ch.hop(s + "/Friend%d" % i, base, 0.4 + 0.3 * i, 4.0, 24, 0.9)
    for i, name in enumerate(junk[:2]):
        home = [-150 - 170 * i, -150]
        ch.actor(s + "/Trouble%d" % i, unit(name), [-800, home[1]], (150, 150))
        ch.move(s + "/Trouble%d" % i, [(0, [-800, home[1]], None), (2.0 + 0.3 * i, [-800, home[1]], None),
                                       (4.2 + 0.3 * i, home, "outQuad")])
        ch.run(s + "/Trouble%d" % i, name, 2.0 + 0.3 * i, 4.2 + 0.3 * i)
    ch.actor(s + "/Alarm", STORY + "Exclaim", (235, 10), (90, 130))
    ch.pop(s + "/Alarm", 4.6)


def march(ch, materials, junk):
    """Scene 2: everyone runs for the kitchen; the four tools pop up to guard it."""
    s = "Scene2"
    ch.actor(s, STORY + "Chapter%d/Panel2" % ch.n, (0, 0), (1080, 680))
    runners = list(materials[:4]) + list(junk[:1])
    for i, name in enumerate(runners):
        x = -60 - 110 * i
        start = SCENES[1] + 0.3 + 0.15 * i
        ch.actor(s + "/Runner%d" % i, unit(name), [-800, -90], (130, 130))
        ch.move(s + "/Runner%d" % i, [(0, [-800, -90], None), (start, [-800, -90], None),
                                      (start + 3.0, [x, -90], "outQuad")])
        ch.run(s + "/Runner%d" % i, name, start, start + 3.0)
    for i, tool in enumerate(TOOLS):
        name = s + "/Tool" + tool
        ch.actor(name, "Sprites/HomeScene/UpgradePage/UpgradeIcon/Upgrade" + tool,
                 (40 + 135 * i, -165), (170, 170))
        ch.pop(name, SCENES[1] + 3.6 + 0.35 * i)


def feast(ch, materials, dish):
    """Scene 3 of a theme: the dish on the table, the ingredients hopping round it."""
    s = "Scene3"
    ch.actor(s, STORY + "Chapter%d/Panel3" % ch.n, (0, 0), (1080, 680))
    ch.actor(s + "/Dish", "Sprites/Food/" + dish, (0, -70), (300, 300))
    ch.pop(s + "/Dish", SCENES[2] + 0.4)
    for i, name in enumerate(materials[:4]):
        base = [(-390, -250, 250, 390)[i], -150]
        ch.actor(s + "/Friend%d" % i, unit(name), base, (140, 140))
        ch.hop(s + "/Friend%d" % i, base, SCENES[2] + 1.0 + 0.15 * i, LENGTH - 1.0, 70, 0.7)
    stars(ch, s)


def lands(ch):
    """Scene 3 of the prologue: the five lands beyond the door, and the tools ready."""
    s = "Scene3"
    ch.actor(s, STORY + "Chapter0/Panel3", (0, 0), (1080, 680))
    for i, (x, y) in enumerate(((-330, 120), (-150, 10), (40, 130), (220, 20), (370, 140))):
        ch.actor(s + "/Land%d" % (i + 1), STORY + "Pin%d" % (i + 1), (x, y), (110, 140))
        ch.pop(s + "/Land%d" % (i + 1), SCENES[2] + 0.5 + 0.4 * i)
    for i, tool in enumerate(TOOLS):
        name = s + "/Tool" + tool
        base = [-300 + 200 * i, -225]
        ch.actor(name, "Sprites/HomeScene/UpgradePage/UpgradeIcon/Upgrade" + tool, base, (160, 160))
        ch.hop(name, base, SCENES[2] + 2.8 + 0.2 * i, LENGTH - 1.0, 40, 0.8)
    stars(ch, s)


def stars(ch, s):
    for i, (x, y) in enumerate(((-400, 220), (0, 250), (400, 210))):
        name = s + "/Star%d" % i
        ch.actor(name, STORY + "Sparkle", (x, y), (90, 90))
        keys = [k(0, 0), k(SCENES[2] + 0.8 + 0.3 * i, 0)]
        t = SCENES[2] + 0.8 + 0.3 * i
        while t + 1.0 < LENGTH:
            keys += [k(t + 0.5, 1.1, "outBack"), k(t + 1.0, 0.7, "inOutSine")]
            t += 1.0
        ch.track("Stage/" + name, "scale", keys)


def chapter(n, cast):
    ch = Chapter(n)
    if n == 0:
        # The prologue: the gang of every land sneaks into the kitchen one night.
        junk = [cast[t]["junk"][0] for t in (2, 1)]
        materials = cast[1]["materials"]
        invasion(ch, materials, junk)
        march(ch, materials, [cast[3]["junk"][0]])
        lands(ch)
    else:
        c = cast[n]
        invasion(ch, c["materials"], c["junk"])
        march(ch, c["materials"], c["junk"][1:])
        feast(ch, c["materials"], c["dishes"][0])
    ch.scene_fades()
    ch.chrome(CAPTIONS)
    return ch.json()


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", action="store_true", help="compare with the files instead of writing")
    ap.add_argument("--datas", default=os.path.join(REPO, "resources", "Datas"))
    ap.add_argument("--out", default=os.path.join(REPO, "resources", "Timelines", "Story"))
    a = ap.parse_args()
    cast = read_cast(a.datas)
    stale = []
    for n in range(6):
        text = chapter(n, cast)
        p = os.path.join(a.out, "Chapter%d.json" % n)
        old = open(p, encoding="utf-8").read() if os.path.exists(p) else None
        if old == text:
            continue
        stale.append(p)
        if not a.check:
            os.makedirs(a.out, exist_ok=True)
            with open(p, "w", encoding="utf-8") as fh:
                fh.write(text)
    if a.check:
        for p in stale:
            print("out of date: " + os.path.relpath(p, REPO))
        return 1 if stale else 0
    print("storygen: %d chapters, %d written" % (6, len(stale)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
