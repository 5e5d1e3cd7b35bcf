"""The interface kit (panels, buttons, icons, gauges, switches, digits), the
title and loading pictures and the home pages' shared backdrops. Sizes are
in 1080x1920 canvas units, drawn 1:1."""

import math

from style import (P, OUTLINE, LINE, circle, ellipse, path, poly, rect, group, svg, f, shade, light, mix,
                   shadow_ellipse, shine, rounded_poly, star_points, text)
from faces import face, eyes, cheeks, mouth
import units

BUTTON_COLOURS = {
    "Green": "#7CC45A", "Red": "#EE5A4A", "Yellow": "#F8C23C", "Blue": "#4FA3D9", "Orange": "#F28C28",
    "Grey": "#B7ADA6",
}


# --- digits -------------------------------------------------------------------------

def digit(ch, fill):
    """A floating-number glyph, 100x140: a chunky digit with a thick outline that fills
    the glyph's width, so the one-unit steps of a number leave no gaps ("12", not "1 2")."""
    w, h = 100, 140
    if ch == "C":
        # the coin glyph that leads a bounty
        o = [circle(50, 74, 44, P["gold_dark"], OUTLINE, 7), circle(50, 69, 39, P["gold"], None, 0),
             text(50, 90, "C", 58, P["butter"], P["gold_dark"], 5)]
        return svg(w, h, "".join(o))
    # Digits are narrower than tall: widened a little so neighbours touch.
    widen = 'transform="translate(50 0) scale(1.12 1) translate(-50 0)"'
    o = [text(50, 124, ch, 140, shade(fill, 0.25), OUTLINE, 22, extra=widen),
         text(50, 119, ch, 140, fill, OUTLINE, 0, extra=widen)]
    return svg(w, h, "".join(o))


# --- pieces -------------------------------------------------------------------------

def panel(w, h, fill, rim, r=40):
    sw = LINE * 1.5
    o = [rect(8, 16, w - 16, h - 20, r, shade(rim, 0.35), None, 0),
         rect(6, 6, w - 12, h - 18, r, rim, OUTLINE, sw),
         rect(22, 22, w - 44, h - 50, r * 0.7, fill, OUTLINE, sw * 0.6)]
    o.append(rect(40, 30, w - 80, 14, 7, "#FFFFFF", None, 0, 'fill-opacity="0.35"'))
    return svg(w, h, "".join(o))


def board(w, h):
    """Wooden board with planks and nails."""
    sw = LINE * 1.5
    o = [rect(6, 14, w - 12, h - 18, 30, P["wood_dark"], None, 0),
         rect(6, 6, w - 12, h - 18, 30, P["wood"], OUTLINE, sw)]
    for y in range(int(h / 4), h - 20, int(h / 4)):
        o.append(path("M 24 %d L %d %d" % (y, w - 24, y), None, P["wood_dark"], sw * 0.6))
    for x, y in ((30, 30), (w - 30, 30), (30, h - 44), (w - 30, h - 44)):
        o.append(circle(x, y, 6, P["steel"], OUTLINE, 3))
    return svg(w, h, "".join(o))


def button(w, h, col, round_=False):
    sw = LINE
    r = h / 2 if round_ else 36
    o = [rect(4, 12, w - 8, h - 14, r, shade(col, 0.35), OUTLINE, sw),
         rect(4, 4, w - 8, h - 16, r, col, OUTLINE, sw),
         rect(18, 12, w - 36, (h - 16) * 0.28, min(r, (h - 16) * 0.14), "#FFFFFF", None, 0, 'fill-opacity="0.35"')]
    return svg(w, h, "".join(o))


def icon(kind, s=96):
    """White glyphs with the outline, placed on buttons or alone."""
    sw = 5
    W = "#FFFFFF"
    o = []
    c = s / 2
    if kind == "Close":
        o.append(path("M 28 28 L 68 68 M 68 28 L 28 68", None, OUTLINE, 22))
        o.append(path("M 28 28 L 68 68 M 68 28 L 28 68", None, W, 11))
    elif kind == "Pause":
        o.append(rect(26, 22, 16, 52, 6, W, OUTLINE, sw))
        o.append(rect(54, 22, 16, 52, 6, W, OUTLINE, sw))
    elif kind == "Play":
        o.append(path(rounded_poly([(30, 20), (76, 48), (30, 76)], 8), W, OUTLINE, sw))
    elif kind in ("Speed1", "Speed2"):
        o.append(path(rounded_poly([(14, 26), (48, 48), (14, 70)], 6), W, OUTLINE, sw))
        o.append(path(rounded_poly([(46, 26), (80, 48), (46, 70)], 6), W if kind == "Speed2" else P["grey"], OUTLINE, sw))
    elif kind == "Menu":
        for y in (26, 46, 66):
            o.append(rect(20, y - 6, 56, 12, 6, W, OUTLINE, sw))
    elif kind == "Home":
        o.append(path(rounded_poly([(48, 14), (82, 44), (72, 44), (72, 80), (24, 80), (24, 44), (14, 44)], 5), W, OUTLINE, sw))
        o.append(rect(40, 56, 16, 24, 4, P["wood"], OUTLINE, sw * 0.7))
    elif kind == "Restart":
        o.append(path("M 70 36 A 26 26 0 1 0 74 56", None, OUTLINE, 20))
        o.append(path("M 70 36 A 26 26 0 1 0 74 56", None, W, 10))
        o.append(path(rounded_poly([(60, 20), (84, 30), (66, 48)], 3), W, OUTLINE, sw))
    elif kind == "Settings":
        o.append(path(rounded_poly(star_points(c, c, 38, 28, 8), 4), W, OUTLINE, sw))
        o.append(circle(c, c, 12, P["grey"], OUTLINE, sw))
    elif kind == "Back":
        o.append(path(rounded_poly([(16, 48), (50, 18), (50, 36), (80, 36), (80, 60), (50, 60), (50, 78)], 5), W, OUTLINE, sw))
    elif kind == "Arrow":
        # Points up; turned for the other edges.
        o.append(path(rounded_poly([(48, 12), (82, 46), (62, 46), (62, 84), (34, 84), (34, 46), (14, 46)], 5), W, OUTLINE, sw))
    elif kind == "Hand":
        # A pointing hand, fingertip at the top, as a finger on the glass.
        o.append(path("M 40 50 L 40 18 Q 40 10 47 10 Q 54 10 54 18 L 54 44 "
                      "Q 56 38 62 38 Q 68 38 68 45 Q 70 40 76 41 Q 82 42 82 50 L 82 66 "
                      "Q 82 86 62 88 L 50 88 Q 36 87 30 74 L 22 58 Q 19 51 25 49 Q 31 47 35 54 L 40 62 Z",
                      P["butter"], OUTLINE, sw))
        o.append(path("M 54 44 L 54 58 M 68 45 L 68 58", None, OUTLINE, 3))
    elif kind == "Sound":
        o.append(path(rounded_poly([(14, 36), (30, 36), (52, 16), (52, 80), (30, 60), (14, 60)], 4), W, OUTLINE, sw))
        o.append(path("M 64 34 Q 74 48 64 62 M 72 24 Q 90 48 72 72", None, OUTLINE, 12))
        o.append(path("M 64 34 Q 74 48 64 62 M 72 24 Q 90 48 72 72", None, W, 5))
    elif kind == "Music":
        o.append(path("M 36 70 L 36 22 L 76 14 L 76 62", None, OUTLINE, 14))
        o.append(path("M 36 70 L 36 22 L 76 14 L 76 62", None, W, 6))
        o.append(ellipse(28, 72, 12, 9, W, OUTLINE, sw))
        o.append(ellipse(68, 64, 12, 9, W, OUTLINE, sw))
    elif kind == "Heart":
        o.append(path("M 48 84 C 10 58 8 34 20 22 C 32 10 46 18 48 30 C 50 18 64 10 76 22 C 88 34 86 58 48 84 Z",
                      P["tomato"], OUTLINE, sw))
        o.append(ellipse(30, 34, 7, 10, W, None, 0, 'fill-opacity="0.6" transform="rotate(-30 30 34)"'))
    elif kind == "BreakedHeart":
        for dx, side in ((-4, -1), (4, 1)):
            pts = "M 48 84 C 10 58 8 34 20 22 C 32 10 46 18 48 30 L 40 46 L 52 58 L 44 70 Z" if side < 0 else \
                "M 48 84 L 56 70 L 46 58 L 58 46 L 48 30 C 50 18 64 10 76 22 C 88 34 86 58 48 84 Z"
            o.append(path(pts, shade(P["tomato"], 0.2), OUTLINE, sw, 'transform="translate(%d %d) rotate(%d 48 60)"' % (dx, 2, side * 8)))
    elif kind in ("SilverCoin", "GoldCoin", "Coin"):
        gold = kind == "GoldCoin"
        base, dark = (P["gold"], P["gold_dark"]) if gold else (P["silver"], P["silver_dark"])
        o.append(circle(c, c + 4, 38, dark, OUTLINE, sw))
        o.append(circle(c, c, 38, base, OUTLINE, sw))
        o.append(circle(c, c, 27, None, dark, 4))
        o.append(text(c, c + 15, "G" if gold else "S", 40, light(base, 0.3), dark, 4))
        o.append(shine(34, 30, 6, 10))
    elif kind == "Diamond":
        o.append(poly([(24, 34), (36, 18), (60, 18), (72, 34), (48, 80)], P["diamond"], OUTLINE, sw))
        o.append(path("M 24 34 L 72 34 M 36 18 L 42 34 L 48 80 L 54 34 L 60 18", None, P["diamond_dark"], 3))
        o.append(poly([(30, 32), (38, 22), (42, 32)], "#FFFFFF", None, 0, 'fill-opacity="0.7"'))
    elif kind == "Lock":
        o.append(path("M 30 46 L 30 32 Q 30 14 48 14 Q 66 14 66 32 L 66 46", None, OUTLINE, 18))
        o.append(path("M 30 46 L 30 32 Q 30 14 48 14 Q 66 14 66 32 L 66 46", None, P["steel"], 8))
        o.append(rect(20, 42, 56, 42, 10, P["mustard"], OUTLINE, sw))
        o.append(circle(48, 58, 6, OUTLINE, None, 0))
        o.append(rect(45, 58, 6, 14, 3, OUTLINE, None, 0))
    elif kind == "Check":
        o.append(path("M 18 50 L 40 72 L 80 26", None, OUTLINE, 22))
        o.append(path("M 18 50 L 40 72 L 80 26", None, P["lettuce"], 11))
    elif kind == "Advert":
        o.append(rect(10, 20, 76, 56, 12, P["berry"], OUTLINE, sw))
        o.append(path(rounded_poly([(40, 34), (62, 48), (40, 62)], 4), W, OUTLINE, sw * 0.7))
        o.append(path(rounded_poly(star_points(78, 22, 14, 6), 2), P["mustard"], OUTLINE, sw * 0.7))
    elif kind == "Star":
        o.append(path(rounded_poly(star_points(c, c + 2, 40, 18), 5), P["gold"], OUTLINE, sw))
        o.append(shine(38, 36, 4, 8))
    elif kind == "StarEmpty":
        o.append(path(rounded_poly(star_points(c, c + 2, 40, 18), 5), P["paper"], OUTLINE, sw))
    elif kind == "Parcel":
        # A taped cardboard box: what a bought material arrives in.
        o.append(path(rounded_poly([(14, 34), (48, 22), (82, 34), (82, 74), (48, 86), (14, 74)], 5),
                      P["wood_light"], OUTLINE, sw))
        o.append(path(rounded_poly([(14, 34), (48, 46), (82, 34), (48, 22)], 4), light(P["wood_light"], 0.35),
                      OUTLINE, sw * 0.8))
        o.append(path("M 48 46 L 48 86", None, OUTLINE, sw * 0.8))
        o.append(path("M 31 28 L 65 40 L 65 58", None, P["tomato"], 7))
        o.append(path(rounded_poly(star_points(72, 22, 13, 6), 2), P["mustard"], OUTLINE, sw * 0.7))
    elif kind == "Cook":
        o.append(path("M 22 50 Q 14 26 34 24 Q 40 8 56 14 Q 80 8 78 32 Q 90 44 74 52 L 72 76 L 26 76 Z", W, OUTLINE, sw))
        o.append(path("M 28 64 L 70 64", None, OUTLINE, 3))
    return svg(s, s, "".join(o))


def gauge(part):
    w, h = 520, 64
    if part == "Frame":
        return svg(w, h, rect(3, 3, w - 6, h - 6, h / 2 - 3, P["paper"], OUTLINE, LINE) + rect(
            12, 12, w - 24, h - 24, (h - 24) / 2, shade(P["paper"], 0.15), None, 0))
    col = {"Fill": P["lettuce"], "FillRed": P["tomato"], "FillYellow": P["mustard"]}[part]
    return svg(w - 24, h - 24, rect(0, 0, w - 24, h - 24, (h - 24) / 2, col, None, 0)
               + rect(10, 5, w - 44, 10, 5, "#FFFFFF", None, 0, 'fill-opacity="0.45"'))


def tab(on):
    w, h = 260, 120
    col = P["mustard"] if on else P["wood_light"]
    return svg(w, h, rect(4, 4, w - 8, h + 30, 30, col, OUTLINE, LINE) + rect(
        22, 14, w - 44, 14, 7, "#FFFFFF", None, 0, 'fill-opacity="%s"' % ("0.45" if on else "0.2")))


def switch(part):
    if part == "Knob":
        return svg(84, 84, circle(42, 46, 34, shade(P["cream"], 0.2), OUTLINE, LINE) + circle(42, 40, 34, "#FFFFFF", OUTLINE, LINE)
                   + shine(32, 30, 6, 9))
    col = P["lettuce"] if part == "TrackOn" else P["grey"]
    return svg(180, 84, rect(4, 8, 172, 70, 35, col, OUTLINE, LINE) + rect(18, 16, 140, 10, 5, "#FFFFFF", None, 0, 'fill-opacity="0.35"'))


def loading(part):
    w, h = 820, 80
    if part == "Frame":
        return svg(w, h, rect(4, 4, w - 8, h - 8, (h - 8) / 2, P["wood"], OUTLINE, LINE) + rect(
            16, 16, w - 32, h - 32, (h - 32) / 2, P["wood_dark"], None, 0))
    fw, fh = w - 32, h - 32
    o = [rect(0, 0, fw, fh, fh / 2, P["orange"], None, 0)]
    for x in range(-40, fw, 40):
        o.append(path("M %d %d L %d 0 L %d 0 L %d %d Z" % (x, fh, x + 20, x + 40, x + 20, fh), P["mustard"], None, 0))
    o.append(rect(10, 6, fw - 20, 10, 5, "#FFFFFF", None, 0, 'fill-opacity="0.45"'))
    return svg(fw, fh, '<clipPath id="lf"><rect width="%d" height="%d" rx="%s"/></clipPath>' % (fw, fh, f(fh / 2))
               + group("".join(o), extra='clip-path="url(#lf)"'))


def top_message(word):
    w, h = 640, 220
    col = {"Ready": P["mustard"], "Start": P["tomato"], "Clear": P["lettuce"], "Fail": P["grey"]}[word]
    label = {"Ready": "READY?", "Start": "START!", "Clear": "CLEAR!", "Fail": "FAILED"}[word]
    return svg(w, h, text(w / 2, 158, label, 150, shade(col, 0.3), OUTLINE, 30) + text(w / 2, 150, label, 150, col, OUTLINE, 0)
               + path(rounded_poly(star_points(40, 50, 24, 10), 3), P["butter"], OUTLINE, 4)
               + path(rounded_poly(star_points(600, 170, 20, 8), 3), P["butter"], OUTLINE, 4))


# --- title, loading and home backdrops ---------------------------------------------------

def logo():
    w, h = 960, 560
    o = []
    # a chef's hat over a pot, with the name on a ribbon
    o.append(path("M 330 250 Q 280 170 350 140 Q 380 60 480 90 Q 580 60 610 140 Q 680 170 630 250 Z", "#FFFFFF", OUTLINE, 10))
    o.append(rect(350, 230, 260, 60, 16, "#FFFFFF", OUTLINE, 10))
    o.append(path("M 80 300 L 880 300 L 840 400 L 880 480 L 80 480 L 120 400 Z", P["tomato"], OUTLINE, 10))
    o.append(text(480, 366, "Kitchen", 96, P["butter"], OUTLINE, 22))
    o.append(text(480, 462, "Siege", 110, "#FFFFFF", OUTLINE, 24))
    for x, y in ((60, 90), (900, 110)):
        o.append(path(rounded_poly(star_points(x, y, 36, 15), 4), P["mustard"], OUTLINE, 8))
    d = units.design_for("Tomato")
    o.append(group(units.draw_body(d, 0, 0, 150, 134, 9, "lt"), "translate(150 250) rotate(-10)"))
    d = units.design_for("Carrot")
    o.append(group(units.draw_body(d, 0, 0, 96, 140, 9, "lc"), "translate(815 270) rotate(12)"))
    return svg(w, h, "".join(o))


def splash():
    """The studio splash: warm stripes, a ladle-and-spoon badge."""
    w, h = 1080, 1920
    o = [rect(0, 0, w, h, 0, P["cream"], None, 0)]
    o.append(circle(540, 860, 220, P["mustard"], OUTLINE, 12))
    o.append(circle(540, 860, 180, P["butter"], None, 0))
    o.append(group(rect(-16, -170, 32, 250, 16, P["wood"], OUTLINE, 10) + ellipse(0, -180, 56, 70, P["wood_light"], OUTLINE, 10),
                   "translate(480 900) rotate(-25)"))
    o.append(group(rect(-16, -170, 32, 250, 16, P["steel"], OUTLINE, 10) + circle(0, -190, 60, P["steel"], OUTLINE, 10)
                   + circle(0, -190, 40, light(P["steel"], 0.3), None, 0), "translate(600 900) rotate(25)"))
    o.append(text(540, 1220, "Kitchen Siege Crew", 72, P["tomato"], OUTLINE, 14))
    return svg(w, h, "".join(o))


def kitchen_wall(w, h, seed=0):
    """Tiled kitchen wall above a wooden floor: the shared home and title backdrop."""
    o = [rect(0, 0, w, h, 0, "#FFF1D6", None, 0)]
    t = 120
    for j in range(0, int(h * 0.62), t):
        for i in range(0, w, t):
            if (i // t + j // t) % 2 == 0:
                o.append(rect(i, j, t, t, 0, "#FBE3B8", None, 0))
    o.append(rect(0, h * 0.62, w, h * 0.38, 0, P["wood"], None, 0))
    for y in range(int(h * 0.62) + 90, h, 90):
        o.append(rect(0, y, w, 6, 0, P["wood_dark"], None, 0))
    o.append(rect(0, h * 0.62 - 24, w, 36, 0, P["tomato"], OUTLINE, LINE))
    return o


def main_background():
    w, h = 1080, 1920
    o = kitchen_wall(w, h)
    # shelf with jars
    o.append(rect(120, 420, 840, 28, 10, P["wood"], OUTLINE, LINE))
    for i, col in enumerate((P["tomato"], P["mustard"], P["lettuce"], P["berry"], P["sky"])):
        x = 170 + i * 160
        o.append(rect(x, 330, 100, 92, 22, light(col, 0.3), OUTLINE, LINE))
        o.append(rect(x + 10, 310, 80, 28, 10, P["wood_light"], OUTLINE, LINE))
        o.append(rect(x + 18, 360, 64, 36, 10, col, None, 0))
    d = [units.design_for(n) for n in ("Tomato", "Egg", "Carrot", "Mushroom", "Cheese")]
    for i, dd in enumerate(d):
        x = 160 + i * 190
        o.append(shadow_ellipse(x, 1420, 70, 14))
        o.append(units.draw_body(dd, x, 1340, 130, 130 / max(0.75, dd.get("aspect", 1)), 8, "mb%d" % i))
    return svg(w, h, "".join(o))


def shelf_background():
    w, h = 1080, 1920
    o = kitchen_wall(w, h)
    o.append(rect(60, 240, 960, 24, 10, P["wood"], OUTLINE, LINE))
    for i in range(6):
        x = 120 + i * 150
        o.append(rect(x, 150, 80, 92, 20, light((P["tomato"], P["mustard"], P["lettuce"])[i % 3], 0.3), OUTLINE, LINE))
    o.append(rect(380, 380, 320, 200, 20, "#BFE3F5", OUTLINE, LINE))
    o.append(path("M 540 380 L 540 580 M 380 480 L 700 480", None, OUTLINE, LINE))
    return svg(w, h, "".join(o))


THEME_BANNERS = ["Garden", "Breakfast", "Seaside", "SpiceMarket", "DessertCastle"]


def theme_banner(i, mascots):
    """The stage page's picture of theme i (1..5): its background pattern in a
    frame with three of the theme's ingredients, 900x420."""
    import world
    th = world.THEMES[THEME_BANNERS[i - 1]]
    w, h = 900, 420
    o = ['<clipPath id="tb"><rect x="20" y="20" width="860" height="380" rx="40"/></clipPath>']
    inner = [rect(0, 0, w, h, 0, th["sky"], None, 0)]
    for k in range(0, w, 90):
        inner.append(world._motif(THEME_BANNERS[i - 1], k + 45, 80 + (k // 90 % 2) * 50, 1.3, k // 90))
    inner.append(path("M 0 300 Q 225 250 450 290 Q 675 330 900 280 L 900 420 L 0 420 Z", th["ground"], OUTLINE, LINE))
    for j, n in enumerate(mascots[:3]):
        d = units.design_for(n)
        x = 240 + j * 210
        inner.append(shadow_ellipse(x, 350, 70, 12))
        inner.append(units.draw_body(d, x, 280, 130, 130 / max(0.75, d.get("aspect", 1.0)), 8, "tb%d" % j))
    o.append(group("".join(inner), extra='clip-path="url(#tb)"'))
    o.append(rect(20, 20, 860, 380, 40, None, th["trim"], 22))
    o.append(rect(9, 9, 882, 402, 50, None, OUTLINE, LINE))
    o.append(rect(31, 31, 838, 358, 30, None, OUTLINE, LINE * 0.6))
    return svg(w, h, "".join(o))


def stage_button(state):
    """A stage on the stage page: open, cleared (with a star) or locked."""
    w, h = 180, 180
    col = {"Open": P["mustard"], "Clear": P["lettuce"], "Lock": P["grey"]}[state]
    o = [circle(90, 96, 78, shade(col, 0.35), OUTLINE, LINE), circle(90, 88, 78, col, OUTLINE, LINE),
         ellipse(64, 52, 22, 12, "#FFFFFF", None, 0, 'fill-opacity="0.4" transform="rotate(-25 64 52)"')]
    if state == "Lock":
        o.append(group(icon_body("Lock"), "translate(42 40)"))
    if state == "Clear":
        o.append(path(rounded_poly(star_points(140, 40, 30, 13), 3), P["gold"], OUTLINE, LINE * 0.8))
    return svg(w, h, "".join(o))


def icon_body(kind):
    s = icon(kind)
    return s[s.index(">") + 1: s.rindex("</svg>")]


# --- everything ----------------------------------------------------------------------

def kit(theme_mascots=None, story_cast=None):
    """Every interface picture. theme_mascots maps a theme number to ingredient
    names shown on its stage-page banner; story_cast maps a theme number to the
    materials, troublemakers and dishes its story chapter shows."""
    out = {}
    red, yellow = "#F0523F", P["gold"]
    for d in "0123456789":
        out["Sprites/UI/SpriteNumber/Solid/Red/" + d] = digit(d, red)
        out["Sprites/UI/SpriteNumber/Solid/Yellow/" + d] = digit(d, yellow)
    out["Sprites/UI/SpriteNumber/Solid/Yellow/C"] = digit("C", yellow)
    out["Sprites/UI/Top/Ready"] = top_message("Ready")
    out["Sprites/UI/Top/Start"] = top_message("Start")
    out["Sprites/UI/Top/Clear"] = top_message("Clear")
    out["Sprites/UI/Top/Fail"] = top_message("Fail")
    out["Sprites/UI/Top/BreakedHeart"] = icon("BreakedHeart")
    out["Sprites/UI/Top/Coin"] = icon("SilverCoin")

    out["Sprites/UI/Panel/Panel"] = panel(640, 640, P["cream"], P["mustard"])
    out["Sprites/UI/Panel/PanelWide"] = panel(960, 560, P["cream"], P["mustard"])
    out["Sprites/UI/Panel/PanelTall"] = panel(900, 1300, P["cream"], P["mustard"])
    out["Sprites/UI/Panel/PanelRed"] = panel(640, 640, P["cream"], P["tomato"])
    out["Sprites/UI/Panel/Board"] = board(900, 600)
    out["Sprites/UI/Panel/Bar"] = panel(1000, 160, P["cream"], P["wood"], 36)
    out["Sprites/UI/Panel/Slot"] = svg(160, 160, rect(6, 6, 148, 148, 28, P["paper"], OUTLINE, LINE) + rect(
        18, 18, 124, 124, 20, shade(P["paper"], 0.08), None, 0))
    # The dark tag a price sits on, so white and red digits read on any button.
    out["Sprites/UI/Panel/PriceTag"] = svg(120, 48, rect(3, 3, 114, 42, 20, "#2E1B12", OUTLINE, 3) + rect(
        12, 8, 96, 8, 4, "#FFFFFF", None, 0, 'fill-opacity="0.12"'))
    out["Sprites/UI/Panel/Dim"] = svg(64, 64, rect(0, 0, 64, 64, 0, "#2A1A12", None, 0, 'fill-opacity="0.6"'))
    for name, col in BUTTON_COLOURS.items():
        out["Sprites/UI/Button/Round" + name] = button(160, 172, col, True)
        out["Sprites/UI/Button/Wide" + name] = button(420, 150, col)
    for k in ("Close", "Pause", "Play", "Speed1", "Speed2", "Menu", "Home", "Restart", "Settings", "Back", "Sound", "Music",
              "Heart", "SilverCoin", "GoldCoin", "Diamond", "Lock", "Check", "Advert", "Star", "StarEmpty", "Cook",
              "Parcel", "Arrow", "Hand"):
        out["Sprites/UI/Icon/" + k] = icon(k)
    for k in ("Frame", "Fill", "FillRed", "FillYellow"):
        out["Sprites/UI/Gauge/" + k] = gauge(k)
    out["Sprites/UI/Tab/On"] = tab(True)
    out["Sprites/UI/Tab/Off"] = tab(False)
    for k in ("Track", "TrackOn", "Knob"):
        out["Sprites/UI/Switch/" + k] = switch(k)
    out["Sprites/UI/Loading/Frame"] = loading("Frame")
    out["Sprites/UI/Loading/Fill"] = loading("Fill")
    out["Sprites/UI/Title/Logo"] = logo()
    out["Sprites/UI/Title/Splash"] = splash()
    out["Sprites/UI/Title/MainBackground"] = main_background()

    pp = "Sprites/HomeScene/PlayPage/"
    for st in ("Open", "Clear", "Lock"):
        out[pp + "Stage" + st] = stage_button(st)
    for i, mascots in sorted((theme_mascots or {}).items()):
        if 1 <= i <= len(THEME_BANNERS):
            out[pp + "Theme%d" % i] = theme_banner(i, mascots)
    return out
