"""Ingredient enemies: one body shape per ingredient with a big friendly face,
four run frames made by squash, bounce and stepping feet, and a "Small" icon.
Units face right; the game mirrors them to walk left."""

import hashlib
import math

from style import (P, OUTLINE, LINE, circle, ellipse, path, poly, rect, group, svg, f, shade, light, mix,
                   shadow_ellipse, shine, rounded_poly)
from faces import face

RUN_SIZE = 128  # run frames, pixels (1.28 world units)
SMALL_SIZE = 128  # roll/jump body in battle, the same size as the run frames


# --- body outlines -----------------------------------------------------------

def body_path(kind, cx, cy, w, h):
    """Outline path of a body centred at (cx, cy) with width w and height h."""
    x0, x1, y0, y1 = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    if kind == "round":
        return ("M %s %s A %s %s 0 1 0 %s %s A %s %s 0 1 0 %s %s Z"
                % (f(x0), f(cy), f(w / 2), f(h / 2), f(x1), f(cy), f(w / 2), f(h / 2), f(x0), f(cy)))
    if kind == "apple":
        # round with a soft dip on top
        return ("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z"
                % (f(cx), f(y0 + h * 0.1),
                   f(cx + w * 0.2), f(y0 - h * 0.04), f(x1 + w * 0.02), f(y0 + h * 0.02), f(x1), f(cy + h * 0.05),
                   f(x1 - w * 0.02), f(y1 + h * 0.02), f(cx + w * 0.2), f(y1), f(cx), f(y1 - h * 0.04),
                   f(cx - w * 0.2), f(y1), f(x0 + w * 0.02), f(y1 + h * 0.02), f(x0), f(cy + h * 0.05),
                   f(x0 - w * 0.02), f(y0 + h * 0.02), f(cx - w * 0.2), f(y0 - h * 0.04), f(cx), f(y0 + h * 0.1)))
    if kind == "drop":
        # onion or garlic bulb: pointed top, round bottom
        return ("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z"
                % (f(cx), f(y0),
                   f(cx + w * 0.12), f(y0 + h * 0.2), f(x1), f(cy - h * 0.12), f(x1), f(cy + h * 0.14),
                   f(x1), f(y1 - h * 0.02), f(cx + w * 0.25), f(y1), f(cx), f(y1),
                   f(cx - w * 0.25), f(y1), f(x0), f(y1 - h * 0.02), f(x0), f(cy + h * 0.14),
                   f(x0), f(cy - h * 0.12), f(cx - w * 0.12), f(y0 + h * 0.2), f(cx), f(y0)))
    if kind == "capsule":
        r = min(w, h) / 2
        return rounded_poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], r)
    if kind == "box":
        return rounded_poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], min(w, h) * 0.2)
    if kind == "carrot":
        return rounded_poly([(x0, y0), (x1, y0), (cx + w * 0.08, y1), (cx - w * 0.08, y1)], w * 0.32)
    if kind == "wedge":
        return rounded_poly([(cx, y0), (x1, y1), (x0, y1)], w * 0.26)
    if kind == "bean":
        return ("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z"
                % (f(x0 + w * 0.1), f(cy - h * 0.15),
                   f(x0 + w * 0.2), f(y0 - h * 0.05), f(x1 + w * 0.05), f(y0), f(x1), f(cy),
                   f(x1 - w * 0.02), f(y1 + h * 0.05), f(cx), f(y1 + h * 0.02), f(x0 + w * 0.05), f(cy + h * 0.3),
                   f(x0 - w * 0.04), f(cy + h * 0.15), f(x0), f(cy), f(x0 + w * 0.1), f(cy - h * 0.15)))
    if kind == "shell":
        # clam shell or dumpling: a fan, flat along the bottom
        return ("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Q %s %s %s %s Z"
                % (f(x0), f(y1 - h * 0.12), f(x0 - w * 0.02), f(y0 - h * 0.1), f(x1 + w * 0.02), f(y0 - h * 0.1),
                   f(x1), f(y1 - h * 0.12), f(x1 + w * 0.01), f(y1 + h * 0.02), f(cx + w * 0.3), f(y1),
                   f(cx), f(y1), f(x0 + w * 0.06), f(y1), f(x0), f(y1 - h * 0.12)))
    if kind == "cup":
        return rounded_poly([(x0, y0), (x1, y0), (x1 - w * 0.14, y1), (x0 + w * 0.14, y1)], w * 0.12)
    if kind == "mushroom":
        # cap only; the stem is drawn under it by the unit
        return ("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Q %s %s %s %s Z"
                % (f(x0), f(cy + h * 0.1), f(x0), f(y0 - h * 0.15), f(x1), f(y0 - h * 0.15), f(x1),
                   f(cy + h * 0.1), f(x1 + w * 0.02), f(cy + h * 0.3), f(cx + w * 0.3), f(cy + h * 0.3),
                   f(cx), f(cy + h * 0.26), f(x0 - w * 0.02), f(cy + h * 0.32), f(x0), f(cy + h * 0.1)))
    if kind == "drum":
        # chicken drumstick: a round meaty head narrowing to the bone
        return ("M %s %s A %s %s 0 1 1 %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z"
                % (f(cx - w * 0.3), f(cy + h * 0.2), f(w * 0.5), f(h * 0.42), f(cx + w * 0.3), f(cy + h * 0.2),
                   f(cx + w * 0.14), f(cy + h * 0.3), f(cx + w * 0.1), f(y1 - h * 0.06),
                   f(cx - w * 0.1), f(y1 - h * 0.06), f(cx - w * 0.14), f(cy + h * 0.3), f(cx - w * 0.3), f(cy + h * 0.2)))
    raise ValueError("unknown body kind " + kind)


# --- ingredient designs ------------------------------------------------------
# kind, colour, topper, marks, aspect (w/h), mood

DESIGNS = {
    "tomato": dict(kind="apple", color=P["tomato"], top="calyx", marks=None, aspect=1.12),
    "onion": dict(kind="drop", color="#F2D7A6", top="sprout", marks="lines", aspect=0.95),
    "garlic": dict(kind="drop", color="#FBF3E4", top="sprout_short", marks="lines", aspect=1.0),
    "carrot": dict(kind="carrot", color=P["orange"], top="greens", marks="stripes", aspect=0.7),
    "radish": dict(kind="drop", color="#F4F1EA", top="greens", marks=None, aspect=0.85, flip=True),
    "potato": dict(kind="bean", color="#D9A96A", top=None, marks="freckles", aspect=1.2),
    "sweetpotato": dict(kind="bean", color="#A8456B", top=None, marks="freckles", aspect=1.3),
    "cabbage": dict(kind="round", color="#A6D46A", top="leaf_big", marks="veins", aspect=1.1),
    "lettuce": dict(kind="round", color=P["lettuce"], top="leaf_big", marks="veins", aspect=1.1),
    "broccoli": dict(kind="capsule", color="#9BCB5A", top="florets", marks=None, aspect=0.62),
    "mushroom": dict(kind="mushroom", color="#C27B4A", top=None, marks="spots", aspect=1.25),
    "egg": dict(kind="round", color="#FFF8EA", top=None, marks=None, aspect=0.82),
    "cheese": dict(kind="wedge", color=P["mustard"], top=None, marks="holes", aspect=1.2),
    "butter": dict(kind="box", color=P["butter"], top="wrapper", marks=None, aspect=1.35),
    "bread": dict(kind="box", color="#E0A458", top="crust", marks=None, aspect=1.15),
    "rice": dict(kind="wedge", color="#FFFFFF", top=None, marks="nori", aspect=1.05),
    "flour": dict(kind="box", color="#F7EEDC", top="sack", marks=None, aspect=0.9),
    "milk": dict(kind="box", color="#FFFFFF", top="carton", marks="milkband", aspect=0.75),
    "tofu": dict(kind="box", color="#FAF6EC", top=None, marks=None, aspect=1.1),
    "fish": dict(kind="bean", color="#7DB6D8", top="fin", marks="scales", aspect=1.45),
    "shrimp": dict(kind="bean", color="#F59A7A", top="antenna", marks="bands", aspect=1.3),
    "squid": dict(kind="capsule", color="#F3C3D0", top="mantle", marks=None, aspect=0.72),
    "chicken": dict(kind="drum", color="#D98B45", top=None, marks=None, aspect=0.95),
    "meat": dict(kind="bean", color="#D9524A", top=None, marks="marble", aspect=1.3),
    "sausage": dict(kind="capsule", color="#C8553D", top=None, marks="shine", aspect=1.6),
    "bacon": dict(kind="box", color="#E9846F", top=None, marks="bacon", aspect=1.5),
    "pepper": dict(kind="apple", color="#4FAA3E", top="stem_cap", marks=None, aspect=0.95),
    "paprika": dict(kind="apple", color="#F6B73C", top="stem_cap", marks=None, aspect=0.95),
    "chili": dict(kind="carrot", color=P["cherry"], top="stem_cap", marks=None, aspect=0.62),
    "corn": dict(kind="capsule", color="#F9D54A", top="husk", marks="kernels", aspect=0.66),
    "eggplant": dict(kind="capsule", color=P["plum"], top="stem_cap", marks=None, aspect=0.7),
    "cucumber": dict(kind="capsule", color="#5FA847", top=None, marks="bumps", aspect=0.58),
    "pumpkin": dict(kind="round", color="#F08A2C", top="stem", marks="lines", aspect=1.3),
    "apple": dict(kind="apple", color="#E4473F", top="leaf", marks=None, aspect=1.05),
    "lemon": dict(kind="round", color="#FBE04B", top="leaf", marks=None, aspect=1.25),
    "orange": dict(kind="round", color="#F79A2D", top="leaf", marks="pores", aspect=1.05),
    "strawberry": dict(kind="carrot", color="#EF4A5A", top="calyx", marks="seeds", aspect=0.95),
    "grape": dict(kind="round", color=P["lilac"], top="stem", marks="grapes", aspect=0.95),
    "banana": dict(kind="capsule", color="#FADB4A", top="stem", marks=None, aspect=0.62),
    "peach": dict(kind="apple", color="#FFB38A", top="leaf", marks="crease", aspect=1.05),
    "cherry": dict(kind="round", color=P["cherry"], top="stem", marks=None, aspect=1.0),
    "chocolate": dict(kind="box", color="#7A4A2E", top=None, marks="grid", aspect=0.85),
    "sugar": dict(kind="box", color="#FFFFFF", top=None, marks="sparkle", aspect=1.0),
    "honey": dict(kind="round", color="#F5B532", top="lid", marks=None, aspect=0.9),
    "bean": dict(kind="bean", color="#B86A3C", top=None, marks=None, aspect=1.3),
    "noodle": dict(kind="round", color="#F7D98B", top=None, marks="noodles", aspect=1.15),
    "seaweed": dict(kind="box", color="#3F5E3A", top=None, marks="sheen", aspect=0.9),
    "salt": dict(kind="capsule", color="#FFFFFF", top="shaker", marks=None, aspect=0.7),
    "soy": dict(kind="capsule", color="#5A3222", top="shaker", marks="label", aspect=0.62),
    "ketchup": dict(kind="capsule", color=P["tomato"], top="nozzle", marks="label", aspect=0.62),
    "mayo": dict(kind="capsule", color="#FFF6D8", top="nozzle", marks="label", aspect=0.62),
    "sauce": dict(kind="capsule", color="#8A3A25", top="nozzle", marks="label", aspect=0.62),
    "oil": dict(kind="capsule", color="#F4D35E", top="cork", marks="label", aspect=0.6),
    "clam": dict(kind="shell", color="#F2C6A0", top=None, marks="ridges", aspect=1.3),
    "wheat": dict(kind="capsule", color="#F2C14E", top="awns", marks="grains", aspect=0.66),
    "dumpling": dict(kind="shell", color="#F5E6CC", top=None, marks="pleats", aspect=1.35),
    "toast": dict(kind="box", color="#C98A4B", top="crust", marks="toastface", aspect=1.05),
    # troublemakers: junk food and sweets that crowd the kitchen
    "fishbone": dict(kind="bean", color="#E6E1D8", top=None, marks="ribs", aspect=1.45),
    "tincan": dict(kind="capsule", color=P["steel"], top="can", marks="label", aspect=0.78),
    "ramen": dict(kind="cup", color="#FFFFFF", top="noodletop", marks="cupband", aspect=1.0),
    "burger": dict(kind="round", color="#E7A34B", top=None, marks="burger", aspect=1.25),
    "donut": dict(kind="round", color="#F4A7C3", top=None, marks="donut", aspect=1.2),
    "candy": dict(kind="round", color="#FF7BA9", top=None, marks="swirl", aspect=1.0),
    "soda": dict(kind="capsule", color="#E8483B", top="can", marks="label", aspect=0.68),
    "cola": dict(kind="capsule", color="#B8332B", top="can", marks="label", aspect=0.68),
    "fries": dict(kind="box", color=P["tomato"], top="fries", marks=None, aspect=0.9),
    "chips": dict(kind="box", color="#4E90D6", top="crimp", marks="label", aspect=0.8),
    "pizza": dict(kind="wedge", color="#F6C75A", top=None, marks="pepperoni", aspect=1.1),
    "hotdog": dict(kind="capsule", color="#E8B66A", top=None, marks="hotdog", aspect=1.7),
    "cake": dict(kind="box", color="#FCE3EC", top="cream", marks="layers", aspect=1.1),
    "cookie": dict(kind="round", color="#D9A25F", top=None, marks="chips", aspect=1.0),
    "icecream": dict(kind="round", color="#F4A7C3", top="cone", marks="drips", aspect=1.25),
    "jelly": dict(kind="box", color="#8FD15A", top=None, marks="wobble", aspect=1.05),
    "gum": dict(kind="round", color="#FF9CC9", top=None, marks=None, aspect=1.1),
    "popcorn": dict(kind="box", color="#FFFFFF", top="popcorn", marks="stripesv", aspect=0.85),
}

# how far above the body each topper reaches, as a share of the body width
TOP_ROOM = {"greens": 0.38, "sprout": 0.32, "sprout_short": 0.2, "fries": 0.42, "florets": 0.3, "calyx": 0.16,
            "leaf": 0.28, "stem": 0.18, "stem_cap": 0.22, "husk": 0.22, "scoop": 0.5, "cone": 0.36, "noodletop": 0.38,
            "antenna": 0.24, "mantle": 0.22, "nozzle": 0.34, "cream": 0.2, "popcorn": 0.2, "can": 0.2, "carton": 0.22,
            "leaf_big": 0.14, "awns": 0.3, "shaker": 0.14, "lid": 0.14, "cork": 0.14, "sack": 0.14, "fin": 0.18}

KEYWORDS = sorted(DESIGNS, key=len, reverse=True)
SPOILED = ("rotten", "spoiled", "spoil", "moldy", "mold", "burnt", "burned", "stale", "bad", "junk", "evil")


def design_for(name, odd=False):
    """The design of a unit name: a known ingredient found in the name, made
    spoiled or cheeky when the name says so (or when it is a troublemaker)."""
    low = name.lower()
    base = None
    for k in KEYWORDS:
        if k in low:
            base = dict(DESIGNS[k])
            break
    if base is None:
        # An unknown ingredient still gets a coherent look from its name.
        h = int(hashlib.sha1(name.encode()).hexdigest(), 16)
        kinds = ["round", "apple", "drop", "capsule", "box", "bean"]
        cols = [P["tomato"], P["orange"], P["mustard"], P["lettuce"], P["berry"], P["lilac"], "#D9A96A"]
        tops = ["leaf", "calyx", "sprout", None, "stem"]
        base = dict(kind=kinds[h % 6], color=cols[(h >> 4) % 7], top=tops[(h >> 8) % 5], marks=None,
                    aspect=0.8 + ((h >> 12) % 5) * 0.1)
    spoiled = any(s in low for s in SPOILED)
    junk = base.get("marks") in ("burger", "donut", "swirl", "pepperoni", "hotdog") or base.get("top") in (
        "can", "fries", "crimp", "scoop", "cream", "popcorn")
    base["mood"] = "cheeky" if (spoiled or junk or odd) else "happy"
    if spoiled:
        base["color"] = mix(base["color"], "#7A8A3A", 0.45)
        base["spoiled"] = True
    return base


# --- toppers and marks ---------------------------------------------------------

def topper(kind, cx, top, w, color, sw):
    """Leaves, stems and lids that sit on top of a body."""
    g, gd = P["lettuce"], P["leaf"]
    if kind is None:
        return ""
    if kind == "calyx":
        pts = []
        for i in range(10):
            a = math.radians(-90 + i * 36)
            r = w * (0.26 if i % 2 == 0 else 0.1)
            pts.append((cx + r * math.cos(a) * 1.3, top + w * 0.04 + r * math.sin(a) * 0.55))
        return (path(rounded_poly(pts, 3), g, OUTLINE, sw * 0.8)
                + rect(cx - w * 0.035, top - w * 0.14, w * 0.07, w * 0.16, w * 0.03, gd, OUTLINE, sw * 0.7))
    if kind in ("leaf", "stem"):
        s = rect(cx - w * 0.035, top - w * 0.16, w * 0.07, w * 0.2, w * 0.03, P["wood_dark"], OUTLINE, sw * 0.7)
        if kind == "leaf":
            s += path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
                f(cx + w * 0.03), f(top - w * 0.08), f(cx + w * 0.18), f(top - w * 0.26), f(cx + w * 0.34),
                f(top - w * 0.14), f(cx + w * 0.2), f(top + w * 0.01), f(cx + w * 0.03), f(top - w * 0.08)),
                g, OUTLINE, sw * 0.8)
        return s
    if kind == "greens":
        s = ""
        for dx, hh in ((-0.14, 0.28), (0.14, 0.28), (0, 0.36)):
            x = cx + dx * w
            s += path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
                f(x - w * 0.05), f(top + w * 0.04), f(x - w * 0.09 + dx * w * 0.4), f(top - hh * w * 0.6),
                f(x + dx * w * 0.5), f(top - hh * w), f(x + w * 0.09 + dx * w * 0.4), f(top - hh * w * 0.6),
                f(x + w * 0.05), f(top + w * 0.04)), g, OUTLINE, sw * 0.8)
        return s
    if kind in ("sprout", "sprout_short"):
        hh = 0.3 if kind == "sprout" else 0.16
        s = ""
        for dx in (-0.05, 0.05):
            s += path("M %s %s Q %s %s %s %s" % (f(cx), f(top + w * 0.04), f(cx + dx * w * 2), f(top - hh * w * 0.5),
                                                 f(cx + dx * w * 3), f(top - hh * w)), None, OUTLINE, sw * 2.2)
            s += path("M %s %s Q %s %s %s %s" % (f(cx), f(top + w * 0.04), f(cx + dx * w * 2), f(top - hh * w * 0.5),
                                                 f(cx + dx * w * 3), f(top - hh * w)), None, g, sw * 0.9)
        return s
    if kind == "stem_cap":
        return (path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
            f(cx - w * 0.24), f(top + w * 0.06), f(cx), f(top - w * 0.1), f(cx + w * 0.24), f(top + w * 0.06),
            f(cx), f(top + w * 0.14), f(cx - w * 0.24), f(top + w * 0.06)), gd, OUTLINE, sw * 0.8)
            + path("M %s %s Q %s %s %s %s" % (f(cx), f(top), f(cx + w * 0.02), f(top - w * 0.14), f(cx + w * 0.14),
                                               f(top - w * 0.2)), None, OUTLINE, sw * 2.4)
            + path("M %s %s Q %s %s %s %s" % (f(cx), f(top), f(cx + w * 0.02), f(top - w * 0.14), f(cx + w * 0.14),
                                               f(top - w * 0.2)), None, gd, sw * 1.0))
    if kind == "leaf_big":
        return path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
            f(cx - w * 0.36), f(top + w * 0.2), f(cx - w * 0.1), f(top - w * 0.12), f(cx + w * 0.3), f(top + w * 0.02),
            f(cx + w * 0.05), f(top + w * 0.2), f(cx - w * 0.36), f(top + w * 0.2)), P["leaf"], OUTLINE, sw * 0.8)
    if kind == "florets":
        s = ""
        for dx, dy, r in ((-0.28, 0.02, 0.22), (0.28, 0.02, 0.22), (0, -0.1, 0.26), (-0.12, 0.1, 0.2), (0.14, 0.1, 0.2)):
            s += circle(cx + dx * w, top + dy * w, r * w, "#3F8F3A", OUTLINE, sw * 0.8)
        return s
    if kind in ("fin",):
        return path("M %s %s L %s %s L %s %s Z" % (f(cx - w * 0.15), f(top + w * 0.1), f(cx - w * 0.02),
                                                    f(top - w * 0.16), f(cx + w * 0.15), f(top + w * 0.1)),
                    shade(color, 0.15), OUTLINE, sw * 0.8)
    if kind == "antenna":
        return "".join(path("M %s %s Q %s %s %s %s" % (f(cx + w * 0.3), f(top + w * 0.15), f(cx + w * (0.45 + d)),
                                                         f(top - w * 0.1), f(cx + w * (0.2 + d)), f(top - w * 0.22)),
                                 None, OUTLINE, sw * 0.8) for d in (0, 0.12))
    if kind == "mantle":
        return path("M %s %s L %s %s L %s %s Z" % (f(cx - w * 0.42), f(top + w * 0.3), f(cx), f(top - w * 0.2),
                                                    f(cx + w * 0.42), f(top + w * 0.3)), color, OUTLINE, sw)
    if kind == "husk":
        return "".join(path("M %s %s Q %s %s %s %s" % (f(cx + d * w), f(top + w * 0.3), f(cx + d * w * 1.8),
                                                         f(top - w * 0.05), f(cx + d * w * 1.2), f(top - w * 0.2)),
                                 "none", OUTLINE, sw * 2.4) + path(
            "M %s %s Q %s %s %s %s" % (f(cx + d * w), f(top + w * 0.3), f(cx + d * w * 1.8), f(top - w * 0.05),
                                       f(cx + d * w * 1.2), f(top - w * 0.2)), "none", P["lettuce"], sw) for d in (-0.14, 0.14))
    if kind == "wrapper":
        return rect(cx - w * 0.52, top + w * 0.02, w * 1.04, w * 0.16, w * 0.06, "#FFFFFF", OUTLINE, sw * 0.8)
    if kind == "crust":
        return path("M %s %s Q %s %s %s %s" % (f(cx - w * 0.38), f(top + w * 0.12), f(cx), f(top - w * 0.02),
                                                f(cx + w * 0.38), f(top + w * 0.12)), None, P["wood_dark"], sw * 0.8)
    if kind == "sack":
        return (path("M %s %s L %s %s L %s %s L %s %s Z" % (f(cx - w * 0.3), f(top + w * 0.08), f(cx - w * 0.16),
                                                            f(top - w * 0.12), f(cx + w * 0.16), f(top - w * 0.12),
                                                            f(cx + w * 0.3), f(top + w * 0.08)), "#F7EEDC", OUTLINE, sw)
                + rect(cx - w * 0.2, top - w * 0.02, w * 0.4, w * 0.06, w * 0.03, P["wood"], OUTLINE, sw * 0.6))
    if kind == "carton":
        return path("M %s %s L %s %s L %s %s Z" % (f(cx - w * 0.5), f(top + w * 0.14), f(cx), f(top - w * 0.2),
                                                    f(cx + w * 0.5), f(top + w * 0.14)), P["sky"], OUTLINE, sw)
    if kind in ("shaker", "lid", "cork", "can", "nozzle"):
        col = {"shaker": P["steel"], "lid": P["wood"], "cork": P["wood_light"], "can": P["steel"],
               "nozzle": P["mustard"]}[kind]
        s = rect(cx - w * 0.36, top - w * 0.12, w * 0.72, w * 0.2, w * 0.06, col, OUTLINE, sw * 0.8)
        if kind == "nozzle":
            s += poly([(cx - w * 0.1, top - w * 0.12), (cx, top - w * 0.32), (cx + w * 0.1, top - w * 0.12)], col,
                      OUTLINE, sw * 0.8)
        if kind == "can":
            s += rect(cx - w * 0.1, top - w * 0.18, w * 0.2, w * 0.08, w * 0.04, P["steel_dark"], OUTLINE, sw * 0.5)
        return s
    if kind == "fries":
        s = ""
        for i, dx in enumerate((-0.3, -0.15, 0, 0.15, 0.3)):
            hh = 0.32 + 0.08 * ((i * 7) % 3)
            s += rect(cx + dx * w - w * 0.06, top - hh * w, w * 0.12, hh * w + w * 0.2, w * 0.03, P["mustard"],
                      OUTLINE, sw * 0.7)
        return s
    if kind == "awns":
        # the whiskers on top of an ear of wheat
        return "".join(path("M %s %s L %s %s" % (f(cx + dx * w * 0.3), f(top + w * 0.06), f(cx + dx * w * 0.7), f(top - w * 0.3)),
                            None, P["wood_dark"], sw * 0.6) for dx in (-1, -0.35, 0.35, 1))
    if kind == "cone":
        # the cone sits upside down on the melted scoop like a party hat
        return (path(rounded_poly([(cx - w * 0.26, top + w * 0.08), (cx + w * 0.26, top + w * 0.08), (cx + w * 0.04, top - w * 0.34)], 4),
                     "#E8B06A", OUTLINE, sw * 0.8)
                + path("M %s %s L %s %s" % (f(cx - w * 0.12), f(top - w * 0.06), f(cx + w * 0.16), f(top + w * 0.04)), None,
                       "#C98A4B", sw * 0.5))
    if kind == "noodletop":
        return (path("M %s %s q %s %s %s %s q %s %s %s %s q %s %s %s %s" % (
            f(cx - w * 0.44), f(top + w * 0.04), f(w * 0.14), f(-w * 0.18), f(w * 0.3), 0, f(w * 0.14), f(-w * 0.18), f(w * 0.3), 0,
            f(w * 0.14), f(-w * 0.18), f(w * 0.3), 0), "#F7D98B", OUTLINE, sw * 0.8)
            + rect(cx + w * 0.12, top - w * 0.36, w * 0.05, w * 0.36, 2, P["wood_light"], OUTLINE, sw * 0.5)
            + rect(cx + w * 0.24, top - w * 0.32, w * 0.05, w * 0.32, 2, P["wood_light"], OUTLINE, sw * 0.5))
    if kind == "crimp":
        return rect(cx - w * 0.52, top - w * 0.04, w * 1.04, w * 0.12, w * 0.02, P["steel"], OUTLINE, sw * 0.7)
    if kind == "scoop":
        return (circle(cx, top - w * 0.08, w * 0.42, P["berry"], OUTLINE, sw)
                + circle(cx + w * 0.12, top - w * 0.44, w * 0.08, P["cherry"], OUTLINE, sw * 0.7))
    if kind == "cream":
        return path("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
            f(cx - w * 0.5), f(top + w * 0.1), f(cx - w * 0.3), f(top - w * 0.12), f(cx - w * 0.08), f(top + w * 0.02),
            f(cx + w * 0.14), f(top - w * 0.14), f(cx + w * 0.32), f(top + w * 0.02), f(cx + w * 0.5), f(top - w * 0.06),
            f(cx + w * 0.5), f(top + w * 0.1)), "#FFFFFF", OUTLINE, sw * 0.8) + circle(
            cx, top - w * 0.12, w * 0.08, P["cherry"], OUTLINE, sw * 0.7)
    if kind == "popcorn":
        return "".join(circle(cx + dx * w, top + dy * w, w * 0.14, P["butter"], OUTLINE, sw * 0.7)
                       for dx, dy in ((-0.3, 0), (-0.1, -0.12), (0.12, -0.08), (0.32, 0.02), (0.02, 0.04)))
    return ""


def marks(kind, cx, cy, w, h, color, sw):
    """Surface marks drawn inside the body (clipped to it)."""
    d = shade(color, 0.18)
    if kind is None:
        return ""
    out = []
    if kind == "lines":
        for dx in (-0.28, 0.28):
            out.append(path("M %s %s Q %s %s %s %s" % (f(cx + dx * w * 0.4), f(cy - h * 0.45), f(cx + dx * w * 1.3),
                                                       f(cy), f(cx + dx * w * 0.6), f(cy + h * 0.5)),
                            None, d, sw * 0.6))
    elif kind == "stripes":
        for t in (0.05, 0.3):
            out.append(path("M %s %s L %s %s" % (f(cx - w * 0.34 + t * w * 0.3), f(cy + t * h), f(cx - w * 0.16 + t * w * 0.3),
                                                 f(cy + t * h)), None, d, sw * 0.6))
    elif kind == "freckles" or kind == "pores":
        for dx, dy in ((-0.3, -0.2), (0.32, -0.1), (-0.2, 0.3), (0.25, 0.28)):
            out.append(circle(cx + dx * w, cy + dy * h, w * 0.025, d, None, 0))
    elif kind == "veins":
        out.append(path("M %s %s Q %s %s %s %s" % (f(cx - w * 0.35), f(cy + h * 0.1), f(cx - w * 0.44), f(cy - h * 0.2),
                                                   f(cx - w * 0.3), f(cy - h * 0.35)), None, d, sw * 0.5))
        out.append(path("M %s %s Q %s %s %s %s" % (f(cx + w * 0.35), f(cy + h * 0.1), f(cx + w * 0.44), f(cy - h * 0.2),
                                                   f(cx + w * 0.3), f(cy - h * 0.35)), None, d, sw * 0.5))
    elif kind == "spots":
        for dx, dy, r in ((-0.26, -0.32, 0.08), (0.2, -0.36, 0.06), (0.36, -0.12, 0.05), (-0.4, -0.08, 0.05)):
            out.append(circle(cx + dx * w, cy + dy * h, r * w, P["cream"], None, 0))
    elif kind == "holes":
        for dx, dy, r in ((-0.18, 0.2, 0.07), (0.22, 0.3, 0.05), (0.3, 0.05, 0.04), (-0.3, 0.38, 0.045)):
            out.append(circle(cx + dx * w, cy + dy * h, r * w, shade(color, 0.12), OUTLINE, sw * 0.4))
    elif kind == "nori":
        out.append(rect(cx - w * 0.2, cy + h * 0.18, w * 0.4, h * 0.4, 4, "#2F4A2C", None, 0))
    elif kind == "milkband":
        out.append(rect(cx - w, cy + h * 0.25, w * 2, h * 0.14, 0, P["sky"], None, 0))
    elif kind == "scales":
        for dx in (-0.34, -0.24):
            out.append(path("M %s %s Q %s %s %s %s" % (f(cx + dx * w), f(cy - h * 0.2), f(cx + dx * w - w * 0.08), f(cy),
                                                       f(cx + dx * w), f(cy + h * 0.2)), None, d, sw * 0.5))
    elif kind == "bands":
        for dx in (-0.25, -0.08):
            out.append(path("M %s %s L %s %s" % (f(cx + dx * w), f(cy - h * 0.5), f(cx + dx * w - w * 0.06), f(cy + h * 0.5)),
                            None, d, sw * 0.5))
    elif kind == "marble":
        out.append(path("M %s %s Q %s %s %s %s" % (f(cx - w * 0.4), f(cy + h * 0.2), f(cx - w * 0.2), f(cy - h * 0.05),
                                                   f(cx - w * 0.05), f(cy + h * 0.25)), None, "#F6D5CF", sw * 0.7))
    elif kind == "bacon":
        for t in (-0.2, 0.2):
            out.append(path("M %s %s Q %s %s %s %s" % (f(cx - w * 0.5), f(cy + t * h), f(cx), f(cy + t * h - h * 0.12),
                                                       f(cx + w * 0.5), f(cy + t * h)), None, "#FBD3C6", sw * 0.9))
    elif kind == "kernels":
        for iy in range(-2, 4):
            for ix in (-1, 1):
                out.append(ellipse(cx + ix * w * 0.22, cy + iy * h * 0.12, w * 0.08, h * 0.045, light(color, 0.35), None, 0))
    elif kind == "bumps":
        for dx, dy in ((-0.3, -0.3), (0.3, -0.1), (-0.3, 0.2), (0.3, 0.34)):
            out.append(circle(cx + dx * w, cy + dy * h, w * 0.04, light(color, 0.3), None, 0))
    elif kind == "seeds":
        for dx, dy in ((-0.26, -0.12), (0.26, -0.12), (-0.12, 0.3), (0.14, 0.3), (0, 0.1), (-0.32, 0.12), (0.32, 0.12)):
            out.append(ellipse(cx + dx * w, cy + dy * h + h * 0.05, w * 0.025, h * 0.035, P["butter"], None, 0))
    elif kind == "grapes":
        for dx, dy in ((-0.3, -0.3), (0.3, -0.3), (-0.36, 0.12), (0.36, 0.12)):
            out.append(circle(cx + dx * w, cy + dy * h, w * 0.14, shade(color, 0.1), OUTLINE, sw * 0.4))
    elif kind == "crease":
        out.append(path("M %s %s Q %s %s %s %s" % (f(cx - w * 0.36), f(cy - h * 0.3), f(cx - w * 0.46), f(cy + h * 0.1),
                                                   f(cx - w * 0.2), f(cy + h * 0.42)), None, shade(color, 0.12), sw * 0.6))
    elif kind == "grid":
        for t in (-0.25, 0.25):
            out.append(path("M %s %s L %s %s" % (f(cx + t * w), f(cy - h), f(cx + t * w), f(cy + h)), None, d, sw * 0.6))
        out.append(path("M %s %s L %s %s" % (f(cx - w), f(cy + h * 0.3), f(cx + w), f(cy + h * 0.3)), None, d, sw * 0.6))
    elif kind == "sparkle":
        out.append(path("M %s %s L %s %s M %s %s L %s %s" % (
            f(cx + w * 0.3), f(cy - h * 0.4), f(cx + w * 0.3), f(cy - h * 0.2), f(cx + w * 0.2), f(cy - h * 0.3),
            f(cx + w * 0.4), f(cy - h * 0.3)), None, P["sky"], sw * 0.6))
    elif kind == "noodles":
        for t in (-0.3, 0.3):
            out.append(path("M %s %s q %s %s %s %s t %s %s t %s %s" % (
                f(cx - w * 0.45), f(cy + t * h), f(w * 0.12), f(-h * 0.1), f(w * 0.24), 0, f(w * 0.24), 0, f(w * 0.24), 0),
                None, shade(color, 0.15), sw * 0.6))
    elif kind == "sheen":
        out.append(path("M %s %s L %s %s" % (f(cx - w * 0.3), f(cy - h * 0.3), f(cx + w * 0.1), f(cy - h * 0.42)),
                        None, "#6E8E5A", sw * 0.6))
    elif kind == "label":
        out.append(rect(cx - w, cy + h * 0.12, w * 2, h * 0.26, 0, P["cream"], OUTLINE, sw * 0.5))
    elif kind == "burger":
        out.append(rect(cx - w, cy + h * 0.06, w * 2, h * 0.12, 0, P["leaf"], None, 0))
        out.append(rect(cx - w, cy + h * 0.18, w * 2, h * 0.16, 0, "#7A3E24", None, 0))
        out.append(rect(cx - w, cy + h * 0.34, w * 2, h * 0.3, 0, "#E7A34B", None, 0))
        for dx in (-0.2, 0.05, 0.25):
            out.append(ellipse(cx + dx * w, cy - h * 0.34, w * 0.03, h * 0.02, P["cream"], None, 0))
    elif kind == "donut":
        out.append(ellipse(cx, cy + h * 0.38, w * 0.6, h * 0.2, "#E0A458", None, 0))
        for i, (dx, dy) in enumerate(((-0.3, -0.3), (0.25, -0.35), (0.38, 0.0), (-0.38, 0.05))):
            out.append(rect(cx + dx * w, cy + dy * h, w * 0.09, w * 0.03, w * 0.015,
                            (P["sky"], P["butter"], P["lettuce"], "#FFFFFF")[i], None, 0))
    elif kind == "swirl":
        out.append(path("M %s %s a %s %s 0 1 1 %s %s" % (f(cx + w * 0.35), f(cy - h * 0.1), f(w * 0.2), f(h * 0.2), f(-w * 0.1), f(h * 0.3)),
                        None, "#FFFFFF", sw))
    elif kind == "pepperoni":
        for dx, dy in ((-0.2, 0.25), (0.2, 0.3), (0.02, -0.05)):
            out.append(circle(cx + dx * w, cy + dy * h, w * 0.08, P["cherry"], OUTLINE, sw * 0.4))
        out.append(rect(cx - w, cy + h * 0.42, w * 2, h * 0.2, 0, "#D98E3C", None, 0))
    elif kind == "hotdog":
        out.append(rect(cx - w * 0.52, cy - h * 0.12, w * 1.04, h * 0.24, h * 0.12, "#C8553D", OUTLINE, sw * 0.6))
        out.append(path("M %s %s q %s %s %s %s t %s %s t %s %s" % (f(cx - w * 0.4), f(cy), f(w * 0.1), f(-h * 0.1),
                                                                   f(w * 0.2), 0, f(w * 0.2), 0, f(w * 0.2), 0),
                        None, P["mustard"], sw * 0.7))
    elif kind == "layers":
        out.append(rect(cx - w, cy + h * 0.1, w * 2, h * 0.1, 0, P["berry"], None, 0))
    elif kind == "chips":
        for dx, dy in ((-0.25, -0.25), (0.3, -0.1), (-0.15, 0.3), (0.25, 0.32)):
            out.append(circle(cx + dx * w, cy + dy * h, w * 0.05, "#6B3A22", None, 0))
    elif kind == "waffle":
        for t in (-0.2, 0.1):
            out.append(path("M %s %s L %s %s" % (f(cx - w * 0.5), f(cy + t * h), f(cx + w * 0.5), f(cy + t * h + h * 0.2)),
                            None, d, sw * 0.5))
    elif kind == "stripesv":
        for dx in (-0.3, 0, 0.3):
            out.append(rect(cx + dx * w - w * 0.06, cy - h, w * 0.12, h * 2, 0, P["tomato"], None, 0))
    elif kind == "ridges":
        for dx in (-0.3, -0.1, 0.1, 0.3):
            out.append(path("M %s %s L %s %s" % (f(cx + dx * w * 0.4), f(cy + h * 0.45), f(cx + dx * w * 1.2), f(cy - h * 0.3)),
                            None, d, sw * 0.5))
    elif kind == "grains":
        for dy in (-0.15, 0.12, 0.36):
            for dx in (-0.18, 0.18):
                out.append(ellipse(cx + dx * w, cy + dy * h, w * 0.09, h * 0.06, shade(color, 0.12), None, 0,
                                   'transform="rotate(%d %s %s)"' % (30 if dx < 0 else -30, f(cx + dx * w), f(cy + dy * h))))
    elif kind == "pleats":
        for dx in (-0.25, -0.08, 0.08, 0.25):
            out.append(path("M %s %s q %s %s %s %s" % (f(cx + dx * w), f(cy - h * 0.42), f(w * 0.02), f(h * 0.1), 0, f(h * 0.2)),
                            None, d, sw * 0.5))
    elif kind == "toastface":
        out.append(rect(cx - w * 0.38, cy - h * 0.3, w * 0.76, h * 0.72, w * 0.14, "#6B4326", None, 0))
    elif kind == "ribs":
        out.append(path("M %s %s L %s %s" % (f(cx - w * 0.45), f(cy), f(cx + w * 0.45), f(cy)), None, d, sw * 0.8))
        for dx in (-0.25, -0.05, 0.15):
            out.append(path("M %s %s L %s %s" % (f(cx + dx * w), f(cy - h * 0.4), f(cx + dx * w), f(cy + h * 0.4)), None, d, sw * 0.6))
    elif kind == "cupband":
        out.append(rect(cx - w, cy + h * 0.1, w * 2, h * 0.22, 0, P["tomato"], None, 0))
    elif kind == "drips":
        for dx, hh in ((-0.3, 0.2), (0.0, 0.3), (0.28, 0.16)):
            out.append(rect(cx + dx * w - w * 0.06, cy + h * 0.1, w * 0.12, hh * h + h * 0.2, w * 0.06, "#FFF4DF", None, 0))
    elif kind == "wobble":
        out.append(path("M %s %s L %s %s" % (f(cx + w * 0.25), f(cy - h * 0.35), f(cx + w * 0.35), f(cy - h * 0.1)),
                        None, "#FFFFFF", sw * 0.8, 'stroke-opacity="0.6"'))
    return "".join(out)


# --- whole units ---------------------------------------------------------------

def draw_body(d, cx, cy, w, h, sw, clip_id, look=0.3, blink=False, face_scale=1.0):
    """Body with its marks, shine, topper and face; (cx, cy) is the body centre."""
    kind = d["kind"]
    color = d["color"]
    flip = d.get("flip", False)
    out = []
    top_y = cy - h / 2
    if kind == "mushroom":
        # stem under the cap carries the face
        sx, sy, swd, sh = cx, cy + h * 0.25, w * 0.52, h * 0.6
        out.append(rect(sx - swd / 2, sy - sh / 2, swd, sh, swd * 0.35, "#FBEBD3", OUTLINE, sw))
        bp = body_path("mushroom", cx, cy - h * 0.2, w, h * 0.7)
        out.append(path(bp, color, OUTLINE, sw))
        out.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (clip_id, bp))
        out.append(group(marks("spots", cx, cy - h * 0.1, w, h * 0.7, color, sw), extra='clip-path="url(#%s)"' % clip_id))
        out.append(face(sx + look * w * 0.05, sy - sh * 0.1, w * 0.13 * face_scale, d["mood"], look, blink))
        return "".join(out)
    bp = body_path(kind, cx, cy, w, h)
    if flip:
        bp_t = "translate(0 %s) scale(1 -1)" % f(2 * cy)
    out.append(path(bp, color, OUTLINE, sw, 'transform="%s"' % bp_t if flip else ""))
    clip = '<clipPath id="%s"><path d="%s"%s/></clipPath>' % (clip_id, bp, ' transform="%s"' % bp_t if flip else "")
    out.append(clip)
    inner = []
    # lower shade band: flat two-tone look
    inner.append(ellipse(cx + w * 0.2, cy + h * 0.62, w * 0.75, h * 0.42, shade(color, 0.14), None, 0))
    inner.append(marks(d.get("marks"), cx, cy, w, h, color, sw))
    if d.get("spoiled"):
        for dx, dy, r in ((-0.28, -0.22, 0.09), (0.3, 0.18, 0.07), (-0.12, 0.34, 0.05)):
            inner.append(circle(cx + dx * w, cy + dy * h, r * w, "#9DB04A", None, 0))
    out.append(group("".join(inner), extra='clip-path="url(#%s)"' % clip_id))
    out.append(path(bp, None, OUTLINE, sw, 'transform="%s"' % bp_t if flip else ""))
    if kind not in ("box", "carrot", "wedge") or d.get("marks") not in ("label", "grid"):
        out.append(shine(cx - w * 0.24, cy - h * 0.22, w * 0.09, h * 0.13))
    if kind == "drum":
        by = cy + h / 2 - h * 0.02
        out.append(circle(cx - w * 0.09, by, w * 0.09, P["cream"], OUTLINE, sw * 0.8))
        out.append(circle(cx + w * 0.09, by, w * 0.09, P["cream"], OUTLINE, sw * 0.8))
        out.append(rect(cx - w * 0.1, by - h * 0.1, w * 0.2, h * 0.1, 2, P["cream"], None, 0))
    tp = top_y + (h * 0.08 if kind in ("apple",) else 0)
    if kind == "carrot" and flip is False and d.get("top") == "calyx":
        tp = top_y + h * 0.02
    out.append(topper(d.get("top"), cx, tp, w, color, sw))
    fy = cy - h * 0.02
    if kind == "carrot":
        fy = cy - h * 0.18
    if kind == "wedge":
        fy = cy + h * 0.12
    if kind == "drum":
        fy = cy - h * 0.1
    if d.get("marks") in ("burger",):
        fy = cy - h * 0.12
    if d.get("marks") in ("label",):
        fy = cy - h * 0.12
    if d.get("top") in ("fries",):
        fy = cy + h * 0.02
    fs = min(w, h) * 0.205 * face_scale
    out.append(face(cx + look * w * 0.08, fy, fs, d["mood"], look, blink))
    return "".join(out)


def limbs_color(d):
    return shade(d["color"], 0.35) if d["kind"] != "mushroom" else "#E8C9A0"


def run_frame(d, k, size=RUN_SIZE):
    """Run frame k (1..4). Frames 1 and 3 are contact poses (squashed, feet apart),
    2 and 4 are passing poses (stretched, lifted, feet together)."""
    s = size / 128.0
    sw = LINE * s
    aspect = d.get("aspect", 1.0)
    base_w = 92 * s
    bw = min(base_w, base_w * aspect)
    bh = min(base_w, base_w / aspect)
    bh = max(bh, 60 * s)
    # keep tall leaves and lids inside the frame
    room = TOP_ROOM.get(d.get("top"), 0.06)
    limit = (118 - 12 - 6) * s
    if bh + room * bw > limit:
        k_fit = limit / (bh + room * bw)
        bw, bh = bw * k_fit, bh * k_fit
    contact = k in (1, 3)
    sq = (1.07, 0.93) if contact else (0.96, 1.05)
    lift = 0 if contact else -7 * s
    w, h = bw * sq[0], bh * sq[1]
    ground = 118 * s
    feet_h = 12 * s
    cy = ground - feet_h - h / 2 + lift + 2 * s
    cx = 62 * s
    tilt = (-4 if k == 1 else 4 if k == 3 else 0)
    lc = limbs_color(d)
    out = [shadow_ellipse(cx, ground + 2 * s, 34 * s * (1.0 if contact else 0.85), 6 * s)]
    if contact:
        # a puff of flour kicked up behind the back foot
        bx = cx - 36 * s if k == 1 else cx - 42 * s
        for dx, dy, r in ((0, 0, 5.5), (-8, -5, 4), (-13, 2, 3)):
            out.append(circle(bx + dx * s, ground - 4 * s + dy * s, r * s, P["cream"], OUTLINE, sw * 0.35,
                              'fill-opacity="0.9" stroke-opacity="0.5"'))
    # feet: apart on contact, tucked while passing
    if contact:
        fx = ((cx - 18 * s, cx + 22 * s) if k == 1 else (cx - 24 * s, cx + 16 * s))
        fy = (ground - 5 * s, ground - 5 * s)
    else:
        fx = (cx - 8 * s, cx + 10 * s)
        fy = (ground - 10 * s + lift * 0.5, ground - 14 * s + lift * 0.5) if k == 2 else (
            ground - 14 * s + lift * 0.5, ground - 10 * s + lift * 0.5)
    for x, y in zip(fx, fy):
        out.append(ellipse(x, y, 10 * s, 6.5 * s, lc, OUTLINE, sw * 0.8))
    # arms swing opposite to the feet
    arm_y = cy + h * 0.12
    swing = 6 * s if k in (1, 2) else -6 * s
    # narrow-bottomed bodies hold their arms closer in
    reach = {"carrot": 0.3, "wedge": 0.3, "drop": 0.5}.get(d["kind"], 0.5)
    for side, sgn in ((-1, 1), (1, -1)):
        ax = cx + side * (w * reach + 2 * s)
        out.append(ellipse(ax, arm_y + sgn * swing * 0.6, 7 * s, 9 * s, lc, OUTLINE, sw * 0.8))
    body = draw_body(d, cx, cy, w, h, sw, "b%d" % k, look=0.45, blink=False)
    out.append(group(body, "rotate(%s %s %s)" % (tilt, f(cx), f(ground))))
    return svg(size, size, "".join(out))


def small_icon(d, size=SMALL_SIZE):
    """The body of roll and jump units: the body alone, face front, centred."""
    s = size / 96.0
    sw = LINE * s * 0.9
    aspect = d.get("aspect", 1.0)
    base = 70 * s
    bw = min(base, base * aspect)
    bh = max(min(base, base / aspect), 48 * s)
    room = TOP_ROOM.get(d.get("top"), 0.06)
    limit = (size - 14 * s)
    if bh + room * bw > limit:
        k_fit = limit / (bh + room * bw)
        bw, bh = bw * k_fit, bh * k_fit
    # centred (leaves included) so a rolling unit turns about its middle; no ground
    # shadow, since the picture itself rolls and bounces
    cx, cy = size / 2, size / 2 + room * bw / 2
    out = []
    out.append(draw_body(d, cx, cy, bw, bh, sw, "s", look=0.0))
    return svg(size, size, "".join(out))
