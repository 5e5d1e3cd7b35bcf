"""Towers: kitchen tools with small faces, drawn facing left on a 160 px
canvas. Each tower gets a front idle picture, three front and three back
attack frames, its missile frames and its attack effect frames. The four
trees share a colour family: knife steel, spicy red, sauce amber, machine blue."""

import math

from style import (P, OUTLINE, LINE, circle, ellipse, path, poly, rect, group, svg, f, shade, light, mix,
                   shadow_ellipse, shine, rounded_poly, star_points, text)
from faces import eyes, cheeks, mouth

SIZE = 160  # tower frames (1.6 world units)
MISSILE = 64
EFFECT_SINGLE = 160
EFFECT_SPLASH = 256

TREE = {
    1: dict(main=P["steel"], accent=P["wood"], glow="#FFFFFF", name="knife"),
    2: dict(main=P["tomato"], accent=P["orange"], glow=P["mustard"], name="spicy"),
    3: dict(main=P["mustard"], accent=P["tomato"], glow=P["butter"], name="sauce"),
    4: dict(main=P["sky"], accent=P["steel"], glow="#BFF3FF", name="machine"),
}

# tower name -> (archetype, main colour, second colour)
LOOKS = {
    "ParingKnife": ("knife", P["steel"], P["wood"]),
    "ChefKnife": ("chefknife", P["steel"], P["charcoal"]),
    "Cleaver": ("cleaver", P["steel"], P["wood_dark"]),
    "KnifeJuggler": ("juggler", P["steel"], P["berry"]),
    "SushiBlade": ("slimknife", "#E8F0F4", P["wood_light"]),
    "MeatMallet": ("mallet", P["wood_light"], P["wood_dark"]),
    "Mandoline": ("slicer", P["steel"], P["lettuce"]),
    "KnifeStorm": ("storm", P["steel"], P["sky"]),
    "KatanaMaster": ("katana", "#EEF3F6", P["plum"]),
    "GiantCleaver": ("cleaver", P["steel_dark"], P["cherry"]),
    "PizzaCutter": ("wheel", P["steel"], P["tomato"]),
    "PepperShaker": ("shaker", P["charcoal"], P["cream"]),
    "ChiliCannon": ("cannon", P["tomato"], P["wood_dark"]),
    "WasabiSpray": ("spray", "#9BCB5A", P["cream"]),
    "FireWok": ("wok", P["charcoal"], P["orange"]),
    "HabaneroMortar": ("mortar", P["orange"], P["wood"]),
    "MustardBlaster": ("cannon", P["mustard"], P["charcoal"]),
    "CurryBomb": ("pot", "#D9A23A", P["wood_dark"]),
    "DragonWok": ("wok", P["cherry"], P["mustard"]),
    "VolcanoGrill": ("grill", P["charcoal"], P["tomato"]),
    "GhostPepper": ("ghostpepper", "#FFF4EC", P["leaf"]),
    "HotSauceGeyser": ("bottle", P["cherry"], P["mustard"]),
    "KetchupBottle": ("bottle", P["tomato"], P["cream"]),
    "MayoSquirter": ("bottle", "#FFF6D8", P["sky"]),
    "SoySprinkler": ("sprinkler", "#5A3222", P["cream"]),
    "GravyBoat": ("boat", P["cream"], "#8A4B2A"),
    "HoneyDipper": ("dipper", P["wood_light"], P["mustard"]),
    "SauceCloud": ("cloud", "#F3E6D6", "#A0522D"),
    "CaramelTrap": ("pot", "#C8843A", P["butter"]),
    "GravyVolcano": ("volcano", "#8A4B2A", "#C8843A"),
    "BarbecueMop": ("mop", P["wood"], "#8A3A25"),
    "SauceStorm": ("cloud", P["grey"], P["tomato"]),
    "ChocoFountain": ("fountain", P["steel"], "#7A4A2E"),
    "HandMixer": ("handmixer", P["sky"], P["steel"]),
    "Blender": ("blender", P["blue"], P["lettuce"]),
    "Microwave": ("microwave", P["cream"], P["sky"]),
    "FoodProcessor": ("blender", P["mint"], P["orange"]),
    "ToasterCannon": ("toaster", P["steel"], "#E0A458"),
    "PressureCooker": ("cooker", P["steel"], P["tomato"]),
    "RiceCookerTurret": ("ricecooker", P["cream"], P["berry"]),
    "RoboChef": ("robot", P["sky"], P["white"]),
    "IndustrialMixer": ("standmixer", P["tomato"], P["steel"]),
    "SteamOven": ("oven", P["steel"], P["charcoal"]),
    "LaserGrill": ("grill", P["blue"], "#7FE3F0"),
}

# fallback archetype per tree for names the table adds later
TREE_FALLBACK = {1: "knife", 2: "cannon", 3: "bottle", 4: "blender"}

# what the missile of each archetype looks like
MISSILE_KIND = {
    "knife": "knife", "chefknife": "knife", "slimknife": "knife", "katana": "knife", "juggler": "knife",
    "storm": "knife", "cleaver": "slash", "mallet": "slash", "slicer": "slash", "wheel": "wheel",
    "shaker": "pepperball", "cannon": "fireball", "mortar": "fireball", "spray": "spark", "wok": "flame",
    "pot": "bomb", "grill": "flame", "ghostpepper": "spark", "bottle": "drop", "sprinkler": "drop",
    "boat": "drop", "dipper": "drop", "cloud": "drop", "volcano": "drop", "mop": "drop", "fountain": "drop",
    "handmixer": "gear", "blender": "gear", "microwave": "bolt", "toaster": "toast", "cooker": "steam",
    "ricecooker": "bolt", "robot": "gear", "standmixer": "gear", "oven": "steam",
}

TREE_EFFECT = {1: "slash", 2: "fire", 3: "splat", 4: "spark"}


def look_for(name, tree):
    if name in LOOKS:
        return LOOKS[name]
    t = TREE[tree]
    return (TREE_FALLBACK[tree], t["main"], t["accent"])


# --- tool bodies ------------------------------------------------------------------
# Every archetype draws into the 160 canvas with its foot at y = 150 and returns
# (svg, face position (x, y, size)) so the front view can add the face.

def _handle(x, y, w, h, col, sw):
    return rect(x, y, w, h, min(w, h) * 0.45, col, OUTLINE, sw)


def tool(arch, c1, c2, sw, front=True):
    o = []
    fp = (80, 100, 11)
    if arch in ("knife", "chefknife", "slimknife", "katana"):
        # blade standing point-up in a little wooden block, edge to the left
        blen = {"knife": 70, "chefknife": 88, "slimknife": 92, "katana": 104}[arch]
        bw = {"knife": 30, "chefknife": 38, "slimknife": 24, "katana": 24}[arch]
        o.append(rect(44, 118, 72, 34, 10, P["wood"], OUTLINE, sw))
        o.append(rect(50, 124, 60, 6, 3, P["wood_dark"], None, 0))
        top = 118 - blen
        if arch == "katana":
            d = "M %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z" % (
                f(80 - bw / 2), 118, f(70), f(top + 40), f(86), f(top), f(80 + bw / 2), f(top + 30),
                f(84), f(top + 60), f(80 + bw / 2), 118)
        else:
            d = "M %s %s L %s %s Q %s %s %s %s L %s %s Z" % (
                f(80 - bw / 2), 118, f(80 - bw / 2), f(top + bw * 0.6), f(80 - bw / 2), f(top), f(80 + bw / 2), f(top),
                f(80 + bw / 2), 118)
        o.append(path(d, c1, OUTLINE, sw))
        o.append(path("M %s %s L %s %s" % (f(80 - bw / 2 + 6), f(top + 12), f(80 - bw / 2 + 6), 112), None, "#FFFFFF",
                      sw * 0.6, 'stroke-opacity="0.8"'))
        o.append(rect(80 - bw / 2 - 6, 108, bw + 12, 12, 5, c2, OUTLINE, sw * 0.8))
        fp = (80, 118 - blen * 0.42, 8)
    elif arch == "cleaver":
        o.append(_handle(96, 40, 18, 70, c2, sw))
        o.append(rect(28, 40, 76, 84, 12, c1, OUTLINE, sw))
        o.append(circle(92, 54, 6, P["cream"], OUTLINE, sw * 0.6))
        o.append(path("M 36 50 L 36 112", None, "#FFFFFF", sw * 0.7, 'stroke-opacity="0.8"'))
        o.append(rect(50, 124, 60, 26, 8, P["wood"], OUTLINE, sw))
        fp = (66, 84, 11)
    elif arch == "juggler":
        # a round chef with three knives in the air
        o.append(ellipse(80, 112, 38, 36, P["cream"], OUTLINE, sw))
        o.append(path("M 52 86 Q 50 56 80 62 Q 110 56 108 86 Z", "#FFFFFF", OUTLINE, sw))
        for i, (x, y, a) in enumerate(((40, 40, -30), (80, 22, 0), (120, 40, 30))):
            o.append(group(rect(-5, -20, 10, 30, 4, c1, OUTLINE, sw * 0.8) + rect(-6, 8, 12, 14, 4, c2, OUTLINE, sw * 0.8),
                           "translate(%d %d) rotate(%d)" % (x, y, a)))
        fp = (80, 110, 11)
    elif arch == "storm":
        for a in (-40, -20, 0, 20, 40):
            o.append(group(path("M -7 -50 L 7 -50 L 7 10 L -7 10 Z", c1, OUTLINE, sw * 0.8)
                           + rect(-8, 8, 16, 22, 6, c2, OUTLINE, sw * 0.8), "translate(80 118) rotate(%d)" % a))
        o.append(ellipse(80, 130, 44, 20, P["wood"], OUTLINE, sw))
        fp = (80, 132, 8)
    elif arch == "mallet":
        o.append(_handle(72, 70, 16, 78, c2, sw))
        o.append(rect(30, 34, 100, 52, 14, c1, OUTLINE, sw))
        for x in (40, 52, 64):
            for y in (44, 58, 72):
                o.append(rect(x - 14, y - 2, 6, 6, 1.5, shade(c1, 0.2), None, 0))
        fp = (90, 60, 10)
    elif arch == "slicer":
        o.append(path(rounded_poly([(24, 126), (128, 62), (140, 80), (40, 146)], 10), c2, OUTLINE, sw))
        o.append(path(rounded_poly([(56, 108), (104, 80), (110, 90), (62, 118)], 4), c1, OUTLINE, sw * 0.7))
        o.append(path("M 120 72 L 132 140", None, OUTLINE, sw * 1.4))
        fp = (92, 104, 9)
    elif arch == "wheel":
        o.append(_handle(92, 86, 20, 62, c2, sw))
        o.append(circle(62, 72, 44, c1, OUTLINE, sw))
        o.append(circle(62, 72, 30, light(c1, 0.3), None, 0))
        o.append(circle(62, 72, 9, c2, OUTLINE, sw * 0.8))
        fp = (62, 64, 9)
    elif arch == "shaker":
        o.append(rect(46, 62, 68, 88, 22, P["cream"], OUTLINE, sw))
        o.append(path("M 46 76 Q 46 30 80 30 Q 114 30 114 76 Z", c1, OUTLINE, sw))
        for x, y in ((70, 44), (82, 40), (94, 46), (78, 54)):
            o.append(circle(x, y, 3, OUTLINE, None, 0))
        o.append(rect(46, 118, 68, 14, 0, c2, None, 0))
        o.append(path("M 46 76 L 114 76", None, OUTLINE, sw))
        fp = (80, 98, 11)
    elif arch in ("cannon", "mortar"):
        wheel = P["wood_dark"]
        if arch == "cannon":
            o.append(group(rect(14, 56, 96, 44, 20, c1, OUTLINE, sw) + rect(8, 52, 18, 52, 8, shade(c1, 0.2), OUTLINE, sw),
                           "rotate(-12 80 80)"))
        else:
            o.append(group(rect(46, 24, 56, 80, 20, c1, OUTLINE, sw) + rect(40, 18, 68, 18, 8, shade(c1, 0.2), OUTLINE, sw),
                           "rotate(-18 80 80)"))
        o.append(rect(58, 104, 60, 30, 10, c2, OUTLINE, sw))
        o.append(circle(70, 134, 16, wheel, OUTLINE, sw))
        o.append(circle(106, 134, 16, wheel, OUTLINE, sw))
        o.append(circle(70, 134, 5, P["wood_light"], None, 0))
        o.append(circle(106, 134, 5, P["wood_light"], None, 0))
        fp = (72, 78, 10) if arch == "cannon" else (78, 64, 10)
    elif arch == "spray":
        o.append(rect(52, 70, 64, 80, 18, c1, OUTLINE, sw))
        o.append(rect(60, 46, 40, 30, 8, P["cream"], OUTLINE, sw))
        o.append(rect(26, 46, 44, 16, 6, P["cream"], OUTLINE, sw))
        o.append(path("M 92 62 L 112 92", None, OUTLINE, sw * 1.6))
        o.append(rect(52, 112, 64, 16, 0, c2, None, 0))
        o.append(rect(52, 70, 64, 80, 18, None, OUTLINE, sw))
        fp = (84, 96, 10)
    elif arch == "wok":
        for x, h in ((54, 34), (80, 48), (106, 34)):
            o.append(path("M %d 92 Q %d %d %d %d Q %d %d %d 92 Z" % (x - 14, x - 16, 92 - h * 0.5, x, 92 - h, x + 16,
                                                                     92 - h * 0.5, x + 14), c2, OUTLINE, sw * 0.8))
            o.append(path("M %d 92 Q %d %d %d %d Q %d %d %d 92 Z" % (x - 7, x - 8, 92 - h * 0.3, x, 92 - h * 0.6, x + 8,
                                                                     92 - h * 0.3, x + 7), P["mustard"], None, 0))
        o.append(path("M 20 90 Q 80 160 140 90 Z", c1, OUTLINE, sw))
        o.append(rect(126, 86, 32, 12, 6, P["wood"], OUTLINE, sw * 0.8))
        o.append(rect(56, 136, 48, 14, 6, P["charcoal"], OUTLINE, sw * 0.8))
        if c1 == P["cherry"]:
            o.append(poly([(34, 94), (22, 72), (46, 90)], P["mustard"], OUTLINE, sw * 0.7))
        fp = (80, 110, 10)
    elif arch == "pot":
        o.append(rect(34, 64, 92, 78, 22, c1, OUTLINE, sw))
        o.append(rect(28, 58, 104, 20, 10, shade(c1, 0.15), OUTLINE, sw))
        o.append(rect(16, 80, 22, 12, 6, c2, OUTLINE, sw * 0.8))
        o.append(rect(122, 80, 22, 12, 6, c2, OUTLINE, sw * 0.8))
        o.append(path("M 50 58 Q 60 40 70 58 Q 80 34 92 58 Q 102 42 110 58", light(c1, 0.25), OUTLINE, sw * 0.8))
        fp = (80, 104, 12)
    elif arch == "grill":
        o.append(path("M 24 72 L 136 72 Q 130 122 80 124 Q 30 122 24 72 Z", c1, OUTLINE, sw))
        for x in (44, 64, 84, 104, 124):
            o.append(path("M %d 64 L %d 74" % (x - 6, x - 6), None, OUTLINE, sw * 0.7))
        o.append(rect(18, 60, 124, 12, 6, P["steel_dark"], OUTLINE, sw * 0.8))
        o.append(path("M 50 120 L 40 150 M 110 120 L 120 150 M 80 124 L 80 150", None, OUTLINE, sw * 1.2))
        for x in (52, 80, 108):
            o.append(path("M %d 58 Q %d 40 %d 30" % (x, x + 8, x), None, c2, sw * 1.2))
        fp = (80, 96, 10)
    elif arch == "ghostpepper":
        o.append(path("M 80 38 Q 124 44 118 100 Q 112 140 80 148 Q 40 140 42 96 Q 40 44 80 38 Z", c1, OUTLINE, sw))
        o.append(path("M 62 40 Q 80 26 98 40 Q 80 50 62 40 Z", c2, OUTLINE, sw * 0.8))
        o.append(path("M 80 36 Q 82 20 96 14", None, OUTLINE, sw * 2.2))
        o.append(path("M 80 36 Q 82 20 96 14", None, c2, sw))
        fp = (78, 88, 12)
    elif arch in ("bottle", "sprinkler"):
        o.append(rect(44, 54, 72, 96, 26, c1, OUTLINE, sw))
        o.append(rect(52, 96, 56, 30, 8, c2, OUTLINE, sw * 0.7))
        o.append(rect(56, 36, 48, 22, 8, P["steel"] if arch == "sprinkler" else "#FFFFFF", OUTLINE, sw))
        if arch == "sprinkler":
            for x in (66, 80, 94):
                o.append(circle(x, 44, 2.6, OUTLINE, None, 0))
        else:
            o.append(poly([(70, 38), (62, 14), (74, 12), (90, 38)], "#FFFFFF", OUTLINE, sw * 0.9))
        o.append(shine(58, 76, 5, 12))
        fp = (80, 76, 10)
    elif arch == "boat":
        o.append(path("M 14 82 Q 40 78 52 88 L 136 80 Q 140 140 80 140 Q 34 140 30 98 Z", c1, OUTLINE, sw))
        o.append(path("M 130 92 Q 156 94 146 118 Q 140 126 128 122", None, OUTLINE, sw * 1.2))
        o.append(path("M 46 88 L 132 82 Q 128 96 86 98 Q 56 98 46 88 Z", c2, OUTLINE, sw * 0.7))
        o.append(rect(56, 138, 52, 12, 6, shade(c1, 0.15), OUTLINE, sw * 0.8))
        fp = (92, 116, 10)
    elif arch == "dipper":
        o.append(_handle(76, 18, 12, 70, P["wood_dark"], sw))
        for i, y in enumerate((84, 100, 116)):
            o.append(rect(50, y, 60, 16, 8, c1 if i % 2 == 0 else shade(c1, 0.1), OUTLINE, sw))
        o.append(path("M 60 132 Q 80 150 100 132 Q 96 146 80 150 Q 64 146 60 132 Z", c2, OUTLINE, sw * 0.8))
        o.append(path("M 104 88 Q 122 96 112 118 Q 110 126 118 132", None, c2, sw * 1.4))
        fp = (80, 104, 9)
    elif arch == "cloud":
        for x, y, r in ((50, 90, 28), (80, 74, 34), (112, 90, 28), (80, 104, 30)):
            o.append(circle(x, y, r, c1, OUTLINE, sw))
        for x, y, r in ((50, 90, 24), (80, 74, 30), (112, 90, 24), (80, 104, 26)):
            o.append(circle(x, y, r, c1, None, 0))
        for x in (56, 80, 104):
            o.append(path("M %d 134 Q %d 144 %d 150 Q %d 144 %d 134 Z" % (x - 5, x - 6, x, x + 6, x + 5), c2, OUTLINE,
                          sw * 0.6))
        fp = (80, 90, 11)
    elif arch == "volcano":
        o.append(path(rounded_poly([(60, 44), (100, 44), (146, 148), (14, 148)], 12), c1, OUTLINE, sw))
        o.append(path("M 58 50 Q 64 80 74 70 Q 80 96 88 72 Q 96 84 102 50 Z", c2, OUTLINE, sw * 0.7))
        fp = (80, 112, 12)
    elif arch == "mop":
        o.append(_handle(74, 14, 12, 100, c1, sw))
        o.append(path("M 46 104 L 114 104 L 124 148 L 36 148 Z", c2, OUTLINE, sw))
        for x in (52, 68, 84, 100):
            o.append(path("M %d 114 L %d 144" % (x, x - 4), None, shade(c2, 0.25), sw * 0.6))
        o.append(rect(42, 98, 76, 14, 6, P["steel"], OUTLINE, sw * 0.8))
        fp = (80, 126, 9)
    elif arch == "fountain":
        o.append(rect(34, 122, 92, 28, 10, c1, OUTLINE, sw))
        o.append(rect(72, 60, 16, 64, 6, c1, OUTLINE, sw))
        o.append(ellipse(80, 96, 36, 10, c2, OUTLINE, sw * 0.8))
        o.append(ellipse(80, 62, 24, 8, c2, OUTLINE, sw * 0.8))
        o.append(path("M 80 56 Q 80 30 80 26", None, c2, sw * 2))
        o.append(path("M 46 96 Q 40 112 44 122 M 114 96 Q 120 112 116 122", None, c2, sw * 1.4))
        fp = (80, 138, 8)
    elif arch == "handmixer":
        o.append(path("M 30 40 Q 30 24 50 24 L 118 24 Q 140 24 136 50 L 128 84 L 44 84 Q 30 84 30 66 Z", c1, OUTLINE, sw))
        o.append(path("M 108 30 Q 128 30 126 50", None, "#FFFFFF", sw * 0.6, 'stroke-opacity="0.7"'))
        o.append(rect(96, 84, 24, 26, 8, c2, OUTLINE, sw * 0.8))
        for x in (52, 76):
            o.append(path("M %d 84 L %d 112 Q %d 148 %d 112 L %d 84" % (x, x - 8, x + 6, x + 20, x + 12), None, P["steel_dark"],
                          sw * 0.9))
        fp = (76, 52, 10)
    elif arch == "blender":
        o.append(path("M 44 28 L 116 28 L 108 112 L 52 112 Z", light(c2, 0.55), OUTLINE, sw, 'fill-opacity="0.9"'))
        o.append(path("M 50 70 L 112 70 L 108 112 L 52 112 Z", c2, None, 0))
        o.append(path("M 44 28 L 116 28 L 108 112 L 52 112 Z", None, OUTLINE, sw))
        o.append(rect(40, 18, 80, 14, 6, P["charcoal"], OUTLINE, sw * 0.8))
        o.append(rect(38, 112, 84, 38, 12, c1, OUTLINE, sw))
        o.append(circle(80, 131, 7, P["cream"], OUTLINE, sw * 0.6))
        fp = (80, 56, 9)
    elif arch in ("microwave", "oven", "toaster", "ricecooker", "cooker"):
        if arch == "microwave":
            o.append(rect(16, 54, 128, 92, 16, c1, OUTLINE, sw))
            o.append(rect(26, 66, 80, 68, 10, c2, OUTLINE, sw * 0.8))
            for y in (72, 88, 104):
                o.append(circle(124, y, 5, P["charcoal"], None, 0))
            fp = (66, 100, 10)
        elif arch == "oven":
            o.append(rect(22, 40, 116, 110, 14, c1, OUTLINE, sw))
            o.append(rect(32, 70, 96, 66, 10, c2, OUTLINE, sw * 0.8))
            o.append(rect(44, 76, 72, 8, 4, P["steel_dark"], None, 0))
            for x in (44, 66, 88, 110):
                o.append(circle(x + 2, 54, 6, P["charcoal"], OUTLINE, sw * 0.5))
            o.append(path("M 60 34 Q 52 20 62 10 M 96 34 Q 88 20 98 10", None, P["cream"], sw))
            fp = (80, 110, 10)
        elif arch == "toaster":
            o.append(rect(40, 36, 32, 40, 8, c2, OUTLINE, sw * 0.8))
            o.append(rect(84, 30, 32, 46, 8, c2, OUTLINE, sw * 0.8))
            o.append(rect(24, 62, 112, 88, 26, c1, OUTLINE, sw))
            o.append(rect(134, 88, 14, 24, 5, P["charcoal"], OUTLINE, sw * 0.7))
            o.append(shine(42, 86, 6, 14))
            fp = (76, 110, 11)
        elif arch == "ricecooker":
            o.append(rect(28, 66, 104, 84, 30, c1, OUTLINE, sw))
            o.append(path("M 28 84 Q 28 42 80 42 Q 132 42 132 84 Z", light(c1, 0.3), OUTLINE, sw))
            o.append(rect(70, 34, 20, 12, 6, c2, OUTLINE, sw * 0.7))
            o.append(rect(52, 124, 56, 14, 6, c2, OUTLINE, sw * 0.7))
            fp = (80, 100, 11)
        else:
            o.append(rect(30, 66, 100, 84, 22, c1, OUTLINE, sw))
            o.append(path("M 26 74 Q 26 44 80 44 Q 134 44 134 74 Z", shade(c1, 0.1), OUTLINE, sw))
            o.append(rect(72, 24, 16, 22, 5, c2, OUTLINE, sw * 0.8))
            o.append(rect(8, 84, 26, 12, 6, P["charcoal"], OUTLINE, sw * 0.8))
            o.append(rect(126, 84, 26, 12, 6, P["charcoal"], OUTLINE, sw * 0.8))
            fp = (80, 106, 11)
    elif arch == "robot":
        o.append(rect(44, 96, 72, 54, 16, c1, OUTLINE, sw))
        o.append(rect(38, 40, 84, 60, 20, c2, OUTLINE, sw))
        o.append(path("M 52 42 Q 46 14 70 18 Q 80 4 92 18 Q 116 14 108 42 Z", "#FFFFFF", OUTLINE, sw))
        o.append(rect(22, 104, 22, 14, 7, P["steel"], OUTLINE, sw * 0.8))
        o.append(rect(116, 104, 22, 14, 7, P["steel"], OUTLINE, sw * 0.8))
        o.append(circle(80, 122, 6, P["mustard"], OUTLINE, sw * 0.6))
        fp = (80, 70, 11)
    elif arch == "standmixer":
        o.append(path("M 96 150 L 96 40 Q 96 24 80 24 L 40 24 Q 24 24 24 40 L 24 62 L 108 62", None, OUTLINE, 0))
        o.append(rect(30, 134, 110, 16, 8, c1, OUTLINE, sw))
        o.append(rect(100, 40, 30, 100, 12, c1, OUTLINE, sw))
        o.append(rect(24, 30, 112, 40, 20, c1, OUTLINE, sw))
        o.append(path("M 36 96 L 96 96 L 90 134 L 42 134 Z", c2, OUTLINE, sw))
        o.append(path("M 64 70 L 64 96", None, P["steel_dark"], sw * 1.2))
        fp = (64, 50, 9)
    else:
        o.append(rect(40, 50, 80, 100, 20, c1, OUTLINE, sw))
        fp = (80, 96, 11)
    return "".join(o), fp


def tool_face(fp, front, mood="happy"):
    x, y, s = fp
    if not front:
        return ""
    m = "smile" if mood == "happy" else "grin"
    return eyes(x, y, s, look=-0.6) + cheeks(x, y, s, 0.45) + mouth(x - s * 0.25, y + s * 0.62, s, m)


def tier_badge(tier, sw):
    """Higher towers in a tree wear a silver then a gold star."""
    if tier <= 0:
        return ""
    col = P["silver"] if tier == 1 else P["gold"]
    return path(rounded_poly(star_points(136, 26, 16, 7.5), 2), col, OUTLINE, sw * 0.7)


def swish(kind, sw, phase):
    """Motion marks added on the strike frame, on the left (the side the tower faces)."""
    if kind == "slash":
        return path("M 24 30 Q 2 80 28 128", None, "#FFFFFF", sw * 1.6, 'stroke-opacity="0.9"') + path(
            "M 24 30 Q 2 80 28 128", None, OUTLINE, sw * 0.4)
    if kind == "fire":
        return path(rounded_poly(star_points(20, 78, 18, 8, 7), 2), P["mustard"], OUTLINE, sw * 0.6)
    if kind == "splat":
        return circle(18, 80, 9, P["tomato"], OUTLINE, sw * 0.6) + circle(10, 62, 4, P["tomato"], OUTLINE, sw * 0.4)
    return path("M 28 60 L 12 72 L 24 78 L 8 96", None, P["diamond"], sw * 1.1) + path(
        "M 28 60 L 12 72 L 24 78 L 8 96", None, OUTLINE, sw * 0.3)


def tower_frame(name, tree, arch, c1, c2, tier, view, pose):
    """One picture of a tower. view: front/back. pose: idle, wind, strike, recover."""
    sw = LINE
    front = view == "front"
    if not front:
        # seen from behind: the same tool a shade darker, without its face
        c1, c2 = shade(c1, 0.12), shade(c2, 0.12)
    body, fp = tool(arch, c1, c2, sw, front)
    body += tool_face(fp, front)
    if not front:
        # the back of a tool: a little maker's plate where the face would be
        x, y, fs = fp
        body += rect(x - fs * 1.6, y - fs * 0.7, fs * 3.2, fs * 1.5, fs * 0.5, shade(c1, 0.18), OUTLINE, sw * 0.5)
        body += circle(x - fs * 1.0, y + fs * 0.05, fs * 0.22, P["steel"], None, 0)
        body += circle(x + fs * 1.0, y + fs * 0.05, fs * 0.22, P["steel"], None, 0)
    # squash and lean about the foot of the tower; it faces left, so a wind-up leans right
    tf = {"idle": "", "wind": "translate(80 150) rotate(7) scale(1.04 0.94) translate(-80 -150)",
          "strike": "translate(80 150) rotate(-9) scale(0.96 1.05) translate(-80 -150)",
          "recover": "translate(80 150) rotate(-3) scale(0.99 1.01) translate(-80 -150)"}[pose]
    out = [shadow_ellipse(80, 150, 52, 8)]
    out.append(group(body, tf))
    if pose == "strike":
        out.append(swish(TREE_EFFECT[tree], sw, 1))
    out.append(tier_badge(tier, sw))
    return svg(SIZE, SIZE, "".join(out))


# --- missiles -----------------------------------------------------------------

def missile_frame(kind, c1, c2, k, n):
    """Missile frame k of n, drawn facing left on a 64 px canvas."""
    s = MISSILE
    c = s / 2
    sw = 4
    spin = 360.0 * (k - 1) / max(n, 1)
    o = []
    if kind == "knife":
        o.append(group(path("M 6 32 L 34 24 L 40 24 L 40 40 L 34 40 Z", P["steel"], OUTLINE, sw)
                       + rect(38, 26, 22, 12, 5, c2, OUTLINE, sw), "rotate(%s 32 32)" % f(spin * 0.0 if n <= 2 else spin)))
        if n <= 2 and k == 2:
            o.append(path("M 14 30 L 26 27", None, "#FFFFFF", sw * 0.8))
    elif kind == "wheel":
        o.append(circle(c, c, 24, P["steel"], OUTLINE, sw))
        o.append(group("".join(path("M 32 32 L 32 12", None, P["steel_dark"], sw * 0.7) + "" for _ in range(1))
                       + path("M 32 32 L 52 32", None, P["steel_dark"], sw * 0.7), "rotate(%s 32 32)" % f(spin)))
        o.append(circle(c, c, 6, c2, OUTLINE, sw * 0.7))
    elif kind in ("fireball", "pepperball", "flame", "bomb"):
        core = {"fireball": P["tomato"], "pepperball": P["charcoal"], "flame": P["orange"], "bomb": c1}[kind]
        # an eight-point star repeats every 45 degrees, so the frames share that turn
        o.append(group(path(rounded_poly(star_points(c, c, 27, 17, 8), 3), P["mustard"], OUTLINE, sw * 0.8),
                       "rotate(%s 32 32)" % f(spin / 8)))
        o.append(circle(c, c, 15, core, OUTLINE, sw))
        o.append(shine(c - 5, c - 6, 3, 5))
    elif kind == "spark":
        o.append(group(path(rounded_poly(star_points(c, c, 28, 11, 4), 2), c1, OUTLINE, sw * 0.8),
                       "rotate(%s 32 32)" % f(spin / 4)))
        o.append(circle(c, c, 7, "#FFFFFF", None, 0))
    elif kind == "slash":
        o.append(path("M 44 8 Q 6 32 44 56", None, "#FFFFFF", sw * 2.2))
        o.append(path("M 44 8 Q 6 32 44 56", None, OUTLINE, sw * 0.5))
    elif kind == "drop":
        o.append(group(path("M 6 32 Q 30 12 50 18 Q 62 32 50 46 Q 30 52 6 32 Z", c1, OUTLINE, sw)
                       + ellipse(44, 26, 4, 3, "#FFFFFF", None, 0, 'fill-opacity="0.7"'),
                       "rotate(%s 32 32)" % f(spin if n > 2 else 0)))
    elif kind == "gear":
        o.append(group(path(rounded_poly(star_points(c, c, 26, 19, 8), 3), c1, OUTLINE, sw), "rotate(%s 32 32)" % f(spin / 8)))
        o.append(circle(c, c, 8, P["steel"], OUTLINE, sw * 0.7))
    elif kind == "bolt":
        o.append(path("M 38 4 L 16 36 L 30 36 L 24 60 L 48 26 L 34 26 Z", P["mustard"], OUTLINE, sw))
    elif kind == "toast":
        o.append(group(path("M 14 50 L 14 26 Q 14 12 26 14 Q 32 6 40 14 Q 52 12 50 26 L 50 50 Z", "#E0A458", OUTLINE, sw)
                       + rect(20, 24, 24, 22, 6, "#F6D39A", None, 0), "rotate(%s 32 32)" % f(spin)))
    elif kind == "steam":
        for x, y, r in ((22, 36, 12), (36, 28, 14), (44, 40, 10)):
            o.append(circle(x, y, r, "#FFFFFF", OUTLINE, sw * 0.7))
        for x, y, r in ((22, 36, 9), (36, 28, 11), (44, 40, 7)):
            o.append(circle(x, y, r, "#FFFFFF", None, 0))
    return svg(s, s, "".join(o))


# --- attack effects -----------------------------------------------------------------

def effect_frame(style, c1, c2, k, n, size, near):
    """Attack effect frame k of n: grows, peaks, then fades. Splash effects fill
    their canvas (the circle of the splash); near effects ring the tower."""
    c = size / 2
    t = (k - 0.5) / n
    grow = min(1.0, 0.45 + t * 1.1)
    alpha = 1.0 if t < 0.7 else max(0.25, 1.0 - (t - 0.7) * 2.2)
    sw = LINE * size / 160
    R = c * 0.92 * grow
    o = []
    op = 'opacity="%s"' % f(alpha)
    if near:
        # a ring around the tower with the tree's marks on it
        o.append(circle(c, c, R * 0.92, None, P["cream"], sw * 2.6, 'stroke-opacity="0.8"'))
        o.append(circle(c, c, R * 0.92, None, c1, sw * 1.2))
    if style == "slash":
        for i, a in enumerate((-35, 35, 90) if n > 0 else ()):
            rr = R * (0.9 if i < 2 else 0.6)
            o.append(group(path("M %s %s Q %s %s %s %s" % (f(c - rr), f(c), f(c), f(c - rr * 0.35), f(c + rr), f(c)), None,
                                "#FFFFFF", sw * 2.4) + path("M %s %s Q %s %s %s %s" % (
                f(c - rr), f(c), f(c), f(c - rr * 0.35), f(c + rr), f(c)), None, OUTLINE, sw * 0.6),
                "rotate(%d %s %s)" % (a + k * 8, f(c), f(c))))
        for i in range(6):
            a = math.radians(i * 60 + k * 20)
            o.append(path(rounded_poly(star_points(c + math.cos(a) * R * 0.8, c + math.sin(a) * R * 0.8, R * 0.12, R * 0.05, 4), 1),
                          P["butter"], OUTLINE, sw * 0.4))
    elif style == "fire":
        o.append(path(rounded_poly(star_points(c, c, R, R * 0.62, 11, -90 + k * 9), R * 0.08), c1, OUTLINE, sw))
        o.append(path(rounded_poly(star_points(c, c, R * 0.7, R * 0.45, 9, -70 + k * 13), R * 0.06), P["orange"], OUTLINE, sw * 0.6))
        o.append(circle(c, c, R * 0.34, P["butter"], None, 0))
        if k >= n - 1:
            for i in range(5):
                a = math.radians(i * 72 + 20)
                o.append(circle(c + math.cos(a) * R * 0.8, c + math.sin(a) * R * 0.8, R * 0.14, P["grey"], OUTLINE, sw * 0.5))
    elif style == "splat":
        pts = []
        for i in range(14):
            a = math.radians(i * 360 / 14)
            r = R * (0.86 if i % 2 == 0 else 0.6) * (1 + 0.08 * math.sin(i * 2.3))
            pts.append((c + math.cos(a) * r, c + math.sin(a) * r * 0.8))
        o.append(path(rounded_poly(pts, R * 0.12), c2, OUTLINE, sw))
        o.append(ellipse(c - R * 0.2, c - R * 0.22, R * 0.16, R * 0.1, "#FFFFFF", None, 0, 'fill-opacity="0.6"'))
        for i in range(5):
            a = math.radians(i * 72 + 10)
            o.append(circle(c + math.cos(a) * R * 1.02, c + math.sin(a) * R * 0.85, R * 0.08, c2, OUTLINE, sw * 0.5))
    else:  # spark: electric star, gears and puffs
        o.append(path(rounded_poly(star_points(c, c, R, R * 0.38, 8, -90 + k * 11), R * 0.04), c1, OUTLINE, sw))
        o.append(path(rounded_poly(star_points(c, c, R * 0.55, R * 0.25, 8, -68 + k * 11), R * 0.03), "#FFFFFF", OUTLINE, sw * 0.5))
        for i in range(4):
            a = math.radians(i * 90 + 45 + k * 15)
            o.append(path("M %s %s l %s %s l %s %s l %s %s" % (
                f(c + math.cos(a) * R * 0.5), f(c + math.sin(a) * R * 0.5), f(math.cos(a) * R * 0.2), f(R * 0.08),
                f(math.cos(a) * R * 0.1), f(-R * 0.12), f(math.cos(a) * R * 0.2), f(R * 0.08)), None, P["mustard"], sw * 0.8))
    return svg(size, size, group("".join(o), extra=op))


# --- a whole tower -----------------------------------------------------------------

def tower_set(name, tree, attack_type, missile_frames, effect_frames, splash, tier=0):
    arch, c1, c2 = look_for(name, tree)
    out = {}
    base = "Sprites/Towers/%s/%s" % (name, name)
    out[base + "FrontIdle01"] = tower_frame(name, tree, arch, c1, c2, tier, "front", "idle")
    for k, pose in enumerate(("wind", "strike", "recover"), start=1):
        out[base + "FrontAttack0%d" % k] = tower_frame(name, tree, arch, c1, c2, tier, "front", pose)
        out[base + "BackAttack0%d" % k] = tower_frame(name, tree, arch, c1, c2, tier, "back", pose)
    mk = MISSILE_KIND.get(arch, "spark")
    # what a sauce tower throws: a bottle squirts its own colour, a boat or cloud its sauce
    sauce = c1 if arch in ("bottle", "sprinkler") else c2
    mc1 = sauce if mk == "drop" else c1
    for k in range(1, missile_frames + 1):
        out[base + "Missile0%d" % k] = missile_frame(mk, mc1, c2, k, missile_frames)
    near = attack_type == "Near"
    size = EFFECT_SPLASH if (splash or near) else EFFECT_SINGLE
    style = TREE_EFFECT[tree]
    ec1 = {1: P["steel"], 2: P["tomato"], 3: sauce, 4: P["sky"]}[tree]
    ec2 = sauce if tree == 3 else c1
    for k in range(1, effect_frames + 1):
        out["Sprites/Effects/Towers/%s/%sEffect0%d" % (name, name, k)] = effect_frame(
            style, ec1, ec2, k, effect_frames, size, near)
    return out


# --- pictures every tower shares ------------------------------------------------------

def base_plate(tree, elite):
    """The plate under a tower, 160x80: cutting board, spice tin, sauce dish, steel tray."""
    w, h = 160, 80
    sw = LINE
    col = {1: P["wood"], 2: P["tomato"], 3: P["mustard"], 4: P["steel"]}[tree]
    rim = P["gold"] if elite else shade(col, 0.25)
    o = [shadow_ellipse(80, 52, 74, 20)]
    o.append(ellipse(80, 46, 72, 26, rim, OUTLINE, sw))
    o.append(ellipse(80, 40, 62, 20, col, OUTLINE, sw * 0.8))
    o.append(ellipse(66, 34, 22, 6, "#FFFFFF", None, 0, 'fill-opacity="0.35"'))
    if elite:
        for x in (22, 138):
            o.append(path(rounded_poly(star_points(x, 46, 9, 4), 1.5), P["butter"], OUTLINE, sw * 0.5))
    return svg(w, h, "".join(o))


def tree_icon(tree, cx, cy, s, sw):
    """Small symbol of a tree: knife, chili, sauce drop, gear."""
    if tree == 1:
        # a chef's knife lying edge down, tip to the left
        return group(path("M -24 4 Q -16 -12 4 -12 L 6 -12 L 6 6 Z", P["steel"], OUTLINE, sw)
                     + rect(4, -8, 22, 12, 5, P["wood"], OUTLINE, sw), "translate(%s %s) rotate(-20) scale(%s)" % (f(cx), f(cy), f(s)))
    if tree == 2:
        return group(path("M -16 -4 Q -4 -12 12 -8 Q 18 -2 10 6 Q -6 18 -22 8 Q -14 4 -16 -4 Z", P["tomato"], OUTLINE, sw)
                     + path("M 12 -8 Q 16 -16 22 -16", None, P["leaf"], sw * 1.4), "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))
    if tree == 3:
        return group(path("M 0 -20 Q 16 0 12 8 Q 8 18 0 18 Q -8 18 -12 8 Q -16 0 0 -20 Z", P["mustard"], OUTLINE, sw)
                     + ellipse(-4, 4, 3, 5, "#FFFFFF", None, 0, 'fill-opacity="0.7"'), "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))
    return group(path(rounded_poly(star_points(0, 0, 20, 14, 8), 2), P["sky"], OUTLINE, sw) + circle(0, 0, 6, P["steel"], OUTLINE, sw * 0.8),
                 "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def builder(tree):
    """The crate a tower is built from, 160x160, with its tree's symbol."""
    sw = LINE
    o = [shadow_ellipse(80, 146, 60, 9)]
    o.append(rect(24, 54, 112, 90, 14, P["wood_light"], OUTLINE, sw))
    o.append(rect(24, 54, 112, 20, 10, P["wood"], OUTLINE, sw))
    o.append(path("M 34 84 L 126 134 M 126 84 L 34 134", None, P["wood"], sw * 1.2))
    o.append(circle(80, 108, 30, P["cream"], OUTLINE, sw))
    o.append(tree_icon(tree, 80, 108, 1.05, sw * 0.7))
    o.append(path("M 52 54 Q 52 24 80 24 Q 108 24 108 54", None, OUTLINE, sw * 1.4))
    o.append(path("M 52 54 Q 52 24 80 24 Q 108 24 108 54", None, P["steel"], sw * 0.6))
    return svg(160, 160, "".join(o))


def material_icon(tree):
    """Round badge of a battle material: knife, spicy, sauce, machine. 96 px."""
    sw = 5
    bg = {1: "#D9E4EA", 2: "#FFD2C4", 3: "#FFE9A8", 4: "#CDEBFA"}[tree]
    o = [circle(48, 50, 42, shade(bg, 0.3), None, 0), circle(48, 46, 42, bg, OUTLINE, sw)]
    o.append(ellipse(34, 28, 14, 7, "#FFFFFF", None, 0, 'fill-opacity="0.6" transform="rotate(-25 34 28)"'))
    o.append(tree_icon(tree, 48, 46, 1.35, sw * 0.7))
    return svg(96, 96, "".join(o))


def attack_icon(kind):
    """Request-board marks: Slow (a snail), Stun (spinning stars), Range (rings). 64 px."""
    sw = 4
    o = [rect(2, 2, 60, 60, 14, P["cream"], OUTLINE, sw)]
    if kind == "Slow":
        o.append(path("M 12 46 L 50 46 Q 56 46 54 40 L 46 40", P["butter"], OUTLINE, sw))
        o.append(circle(30, 34, 13, P["wood"], OUTLINE, sw))
        o.append(path("M 30 34 m -6 0 a 6 6 0 1 1 6 6", None, OUTLINE, sw * 0.7))
        o.append(path("M 48 40 L 50 26 M 54 40 L 58 28", None, OUTLINE, sw * 0.7))
    elif kind == "Stun":
        o.append(ellipse(32, 36, 22, 9, None, P["mustard"], sw))
        for x, y in ((14, 30), (34, 22), (50, 36)):
            o.append(path(rounded_poly(star_points(x, y, 9, 4), 1), P["mustard"], OUTLINE, sw * 0.6))
    else:
        o.append(circle(32, 32, 22, None, P["tomato"], sw))
        o.append(circle(32, 32, 13, None, P["tomato"], sw))
        o.append(circle(32, 32, 5, P["tomato"], None, 0))
    return svg(64, 64, "".join(o))


def upgrade_icon(tool_name):
    """The four kitchen tools on the upgrade page, 200 px."""
    sw = LINE
    arch = {"Knife": ("chefknife", P["steel"], P["wood"]), "Sauce": ("bottle", P["tomato"], P["cream"]),
            "Spicy": ("shaker", P["tomato"], P["cream"]), "Machine": ("handmixer", P["sky"], P["steel"])}[tool_name]
    body, fp = tool(arch[0], arch[1], arch[2], sw)
    body += tool_face(fp, True)
    return svg(200, 200, group(shadow_ellipse(80, 150, 52, 8) + body, "translate(20 24)"))


def shared():
    out = {}
    for t in (1, 2, 3, 4):
        out["Sprites/Builder/TableBase2/TowerBase%d-1" % t] = base_plate(t, False)
        out["Sprites/Builder/TableBase2/TowerBase%d-2" % t] = base_plate(t, True)
        out["Sprites/TowerBuilder/TowerBuild%02d" % t] = builder(t)
        out["Sprites/UI/MaterialIcon/" + "ABCD"[t - 1]] = material_icon(t)
    for k in ("Slow", "Stun", "Range"):
        out["Sprites/UI/RequestBoard/Icon/" + k] = attack_icon(k)
    for k in ("Knife", "Sauce", "Spicy", "Machine"):
        out["Sprites/HomeScene/UpgradePage/UpgradeIcon/Upgrade" + k] = upgrade_icon(k)
    return out
