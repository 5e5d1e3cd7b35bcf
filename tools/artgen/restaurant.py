"""Pictures of the restaurant: the kitchen page with its serving hatch, stoves, pans,
flames and customers, the recipe page, and the completion panel's packing box.

Sizes are in 1080x1920 canvas units, drawn 1:1. Pictures shared with other screens stay
in ui.py; this module draws the ones only these screens use.
"""

import math

from style import (P, OUTLINE, LINE, circle, ellipse, path, poly, rect, group, svg, f, shade, light, mix,
                   shadow_ellipse, shine, rounded_poly, star_points)
from faces import eyes, cheeks, mouth
from ui import icon_body, panel

KP = "Sprites/HomeScene/KitchenPage/"
CP = "Sprites/HomeScene/CookPage/"
SKY = "#CDEBFA"
CHALK = "#3F5E4C"


# --- the kitchen page's walls --------------------------------------------------------

def tiles(x0, y0, w, h, t=90):
    """The kitchen's checked wall tiles over a rectangle."""
    o = [rect(x0, y0, w, h, 0, "#FFF1D6", None, 0)]
    for j in range(0, int(h), t):
        for i in range(0, int(w), t):
            if (i // t + j // t) % 2 == 0:
                o.append(rect(x0 + i, y0 + j, min(t, w - i), min(t, h - j), 0, "#FBE3B8", None, 0))
    return "".join(o)


def street(x0, y0, w, h):
    """What the hatch looks out on: sky, clouds, the shops across the road, the pavement."""
    o = [rect(x0, y0, w, h, 0, SKY, None, 0)]
    for cx, cy, s in ((120, y0 + 70, 1.0), (430, y0 + 40, 0.8)):
        o.append(group(circle(0, 0, 30, "#FFFFFF", None, 0) + circle(34, -10, 38, "#FFFFFF", None, 0)
                       + circle(72, 2, 28, "#FFFFFF", None, 0) + rect(-20, 0, 110, 28, 14, "#FFFFFF", None, 0),
                       "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s))))
    base = y0 + h - 120
    for k, (bx, bw, bh, col) in enumerate(((-10, 180, 200, "#F2C9A0"), (170, 150, 250, "#E9B8C9"),
                                          (320, 190, 180, "#BFD9A8"), (510, 170, 230, "#F6D88E"))):
        top = base - bh
        o.append(rect(x0 + bx, top, bw, bh + 10, 10, col, OUTLINE, LINE * 0.8))
        for r in range(2):
            for c in range(2):
                o.append(rect(x0 + bx + 30 + c * (bw - 90) / 1, top + 36 + r * 70, 34, 40, 6, "#FFFFFF", OUTLINE,
                              LINE * 0.5, 'fill-opacity="0.8"'))
    o.append(rect(x0, base, w, 120, 0, "#D9CDBD", None, 0))
    for k in range(0, int(w), 70):
        o.append(path("M %s %s L %s %s" % (f(x0 + k), f(base), f(x0 + k - 20), f(base + 120)), None,
                      "#C4B6A4", 3))
    o.append(path("M %s %s L %s %s" % (f(x0), f(base), f(x0 + w), f(base)), None, OUTLINE, 4))
    return "".join(o)


def awning(x0, x1, y):
    """Striped shop awning over the hatch, scalloped along its lower edge."""
    o = []
    n = 9
    wd = (x1 - x0) / n
    for k in range(n):
        col = P["tomato"] if k % 2 == 0 else P["cream"]
        xa = x0 + k * wd
        o.append(path("M %s %s L %s %s L %s %s Q %s %s %s %s Z" % (
            f(xa), f(y), f(xa + wd), f(y), f(xa + wd), f(y + 70),
            f(xa + wd / 2), f(y + 110), f(xa), f(y + 70)), col, OUTLINE, LINE))
    o.append(rect(x0 - 10, y - 20, x1 - x0 + 20, 30, 12, P["cherry"], OUTLINE, LINE))
    return "".join(o)


def kitchen_background():
    """The kitchen seen from inside: a serving hatch onto the street at the top, the tiled
    wall in the middle and the floor the stoves stand on."""
    w, h = 1080, 1920
    o = [tiles(0, 0, w, h)]
    # the hatch: open to the street on the left, where the customers queue and walk off
    o.append(street(-20, 150, 660, 500))
    o.append(rect(-20, 150, 660, 500, 0, None, OUTLINE, LINE * 1.5))
    o.append(rect(628, 140, 34, 520, 12, P["wood"], OUTLINE, LINE))
    o.append(awning(-30, 650, 110))
    # the floor
    floor = 1290
    o.append(rect(0, floor, w, h - floor, 0, "#E8D2B0", None, 0))
    t = 120
    for j in range(floor, h, t // 2):
        for i in range(0, w, t):
            if ((i // t) + (j - floor) // (t // 2)) % 2 == 0:
                o.append(rect(i, j, t, t // 2, 0, "#D9BE94", None, 0))
    o.append(rect(0, floor - 16, w, 26, 0, P["wood"], OUTLINE, LINE))
    return svg(w, h, "".join(o))


def hatch():
    """The serving counter along the hatch, drawn over the customers' feet."""
    w, h = 1080, 190
    o = [rect(-10, 40, w + 20, 60, 14, P["wood_light"], OUTLINE, LINE * 1.2),
         rect(-10, 90, w + 20, 92, 0, P["wood"], OUTLINE, LINE * 1.2)]
    for x in range(120, w, 180):
        o.append(path("M %d 96 L %d 178" % (x, x), None, P["wood_dark"], LINE * 0.7))
    o.append(rect(-10, 36, w + 20, 16, 8, P["steel"], OUTLINE, LINE * 0.8))
    o.append(rect(0, 176, w, 14, 0, OUTLINE, None, 0, 'fill-opacity="0.25"'))
    # the service bell on the counter's right
    o.append(ellipse(900, 42, 40, 9, P["steel_dark"], OUTLINE, LINE * 0.7))
    o.append(path("M 868 40 Q 868 4 900 4 Q 932 4 932 40 Z", P["gold"], OUTLINE, LINE * 0.8))
    o.append(circle(900, 2, 6, P["gold"], OUTLINE, LINE * 0.6))
    o.append(shine(888, 18, 7, 4))
    return svg(w, h, "".join(o))


def menu_board():
    """The chalkboard with today's four dishes; the game puts the dishes in its circles."""
    w, h = 400, 460
    o = [path("M 200 6 L 70 70 M 200 6 L 330 70", None, OUTLINE, 5), circle(200, 8, 7, P["steel"], OUTLINE, 4),
         rect(10, 60, 380, 392, 30, P["wood"], OUTLINE, LINE * 1.4),
         rect(30, 80, 340, 352, 18, CHALK, OUTLINE, LINE),
         rect(50, 84, 300, 58, 18, P["tomato"], OUTLINE, LINE * 0.9)]
    for cx, cy in ((116, 224), (284, 224), (116, 362), (284, 362)):
        o.append(circle(cx, cy, 62, None, "#FFFFFF", 3, 'stroke-opacity="0.55" stroke-dasharray="8 8"'))
    for sx, sy in ((52, 160), (350, 160), (200, 300)):
        o.append(path(rounded_poly(star_points(sx, sy, 10, 4), 1), "#FFFFFF", None, 0, 'fill-opacity="0.6"'))
    return svg(w, h, "".join(o))


def pantry():
    """The pantry shelf the theme's materials stand on, with a name plate on its left."""
    w, h = 1040, 130
    o = [rect(6, 86, w - 12, 30, 12, P["wood_dark"], OUTLINE, LINE),
         rect(6, 80, w - 12, 22, 10, P["wood"], OUTLINE, LINE),
         rect(20, 24, 200, 64, 20, P["leaf"], OUTLINE, LINE),
         circle(36, 56, 5, P["steel"], OUTLINE, 3), circle(204, 56, 5, P["steel"], OUTLINE, 3)]
    for x in (60, w - 60):
        o.append(path("M %d 102 L %d 126" % (x, x), None, OUTLINE, LINE))
    return svg(w, h, "".join(o))


# --- the stoves ---------------------------------------------------------------------

def counter():
    """A stove: steel top, a row of knobs and the oven door, 320x300."""
    w, h = 320, 300
    sw = LINE
    o = [shadow_ellipse(160, 292, 150, 10),
         rect(14, 96, 292, 192, 22, P["cream"], OUTLINE, sw),
         rect(6, 40, 308, 64, 18, P["steel"], OUTLINE, sw),
         rect(22, 52, 276, 40, 14, light(P["steel"], 0.3), None, 0),
         rect(40, 152, 240, 120, 18, P["steel"], OUTLINE, sw),
         rect(62, 168, 196, 70, 12, "#5B4A44", OUTLINE, sw * 0.8),
         rect(80, 176, 60, 14, 7, "#FFFFFF", None, 0, 'fill-opacity="0.3"'),
         rect(100, 248, 120, 14, 7, P["steel_dark"], OUTLINE, sw * 0.6)]
    for x in (70, 130, 190, 250):
        o.append(circle(x, 124, 12, P["tomato"] if x == 130 else P["steel_dark"], OUTLINE, sw * 0.7))
        o.append(path("M %d 124 L %d 114" % (x, x), None, "#FFFFFF", 3))
    return svg(w, h, "".join(o))


def burner():
    """The burner the pan sits on."""
    w, h = 220, 56
    o = [ellipse(110, 30, 100, 20, "#3A2B26", OUTLINE, LINE * 0.8),
         ellipse(110, 28, 62, 12, None, P["steel_dark"], 5),
         ellipse(110, 28, 26, 6, P["steel_dark"], OUTLINE, 3)]
    for a in range(0, 360, 45):
        r = math.radians(a)
        o.append(path("M %s %s L %s %s" % (f(110 + 30 * math.cos(r)), f(28 + 6 * math.sin(r)),
                                          f(110 + 92 * math.cos(r)), f(28 + 18 * math.sin(r))), None, P["steel_dark"], 4))
    return svg(w, h, "".join(o))


def pan(lift=0, tilt=0, sizzle=False, steam=0):
    """The frying pan, 290x170: handle to the right. Cooking frames lift and tip it a
    little with sizzle marks; finished frames let steam curl up from it."""
    w, h = 290, 170
    sw = LINE
    body = [rect(214, 96, 72, 22, 11, P["wood_dark"], OUTLINE, sw),
            rect(196, 100, 30, 14, 5, P["steel_dark"], OUTLINE, sw * 0.7),
            path("M 22 98 L 240 98 Q 236 160 131 162 Q 26 160 22 98 Z", "#4A3A34", OUTLINE, sw),
            ellipse(131, 98, 110, 22, shade("#4A3A34", 0.25), OUTLINE, sw * 0.9),
            ellipse(131, 100, 92, 14, "#2E2420", None, 0),
            path("M 48 122 Q 60 146 100 152", None, "#FFFFFF", 4, 'stroke-opacity="0.35"')]
    o = [group("".join(body), "translate(0 %s) rotate(%s 131 130)" % (f(-lift), f(tilt)))]
    if sizzle:
        for x, y in ((40, 62), (222, 58), (72, 40), (196, 36)):
            o.append(path("M %d %d l 8 -10 l -4 -2 l 8 -10" % (x, y), None, P["orange"], 4))
    for k in range(steam):
        x = 90 + k * 42
        y0 = 70 - (k % 2) * 14
        o.append(path("M %d %d q -14 -16 0 -32 q 14 -16 0 -32" % (x, y0), None, "#FFFFFF", 7,
                      'stroke-opacity="0.9"'))
    return svg(w, h, "".join(o))


def flame(k):
    """Blue-hearted gas flames, three flickering frames, 200x84."""
    w, h = 200, 84
    heights = ((58, 72, 50, 66, 56), (70, 54, 68, 50, 62), (52, 66, 60, 72, 48))[k]
    o = []
    for i, fh in enumerate(heights):
        x = 28 + i * 36
        o.append(path("M %d 80 Q %d %d %d %d Q %d %d %d 80 Z" % (x - 16, x - 20, 80 - fh * 0.5, x, 80 - fh,
                                                              x + 20, 80 - fh * 0.5, x + 16), P["orange"], OUTLINE, 4))
        o.append(path("M %d 80 Q %d %d %d %d Q %d %d %d 80 Z" % (x - 8, x - 10, 80 - fh * 0.3, x, 80 - fh * 0.6,
                                                              x + 10, 80 - fh * 0.3, x + 8), P["mustard"], None, 0))
        o.append(ellipse(x, 76, 7, 5, P["sky"], None, 0))
    return svg(w, h, "".join(o))


def complete_mark():
    """The speech bubble over a finished pan: a big check."""
    w, h = 128, 118
    o = [path("M 18 14 Q 6 14 6 30 L 6 72 Q 6 88 22 88 L 30 88 L 20 112 L 54 88 L 106 88 Q 122 88 122 72 "
              "L 122 30 Q 122 14 106 14 Z", P["cream"], OUTLINE, LINE),
         path("M 36 50 L 56 70 L 94 30", None, OUTLINE, 20),
         path("M 36 50 L 56 70 L 94 30", None, P["lettuce"], 10)]
    return svg(w, h, "".join(o))


def counter_lock():
    """The dark cover over a counter still to be bought, padlock on top, 336x372."""
    o = [rect(6, 6, 324, 360, 28, P["charcoal"], OUTLINE, LINE)]
    # a roller shutter pulled down over the stove
    for y in range(40, 350, 34):
        o.append(rect(18, y, 300, 10, 5, shade(P["charcoal"], 0.3), None, 0))
        o.append(rect(18, y + 10, 300, 4, 2, light(P["charcoal"], 0.25), None, 0))
    o.append(rect(130, 340, 76, 14, 7, P["steel_dark"], OUTLINE, 3))
    o.append(circle(168, 92, 62, light(P["charcoal"], 0.15), OUTLINE, LINE * 0.8))
    o.append(group(icon_body("Lock"), "translate(120 44)"))
    return svg(336, 372, "".join(o))


def plate(w, h):
    """A small cream name plate for numbers on the page (times, stock counts)."""
    r = h / 2
    return svg(w, h, rect(3, 3, w - 6, h - 6, r - 3, P["cream"], OUTLINE, 4)
               + rect(r, 9, w - 2 * r, 7, 3.5, "#FFFFFF", None, 0, 'fill-opacity="0.6"'))


# --- the box -------------------------------------------------------------------------

def food_box():
    """The wrapped box that flies to the customer."""
    w, h = 160, 150
    o = [shadow_ellipse(80, 140, 60, 8),
         rect(16, 50, 128, 90, 14, P["wood_light"], OUTLINE, LINE),
         path("M 10 54 L 80 24 L 150 54 L 80 74 Z", P["tomato"], OUTLINE, LINE),
         rect(70, 50, 20, 90, 0, P["tomato"], None, 0),
         rect(16, 50, 128, 90, 14, None, OUTLINE, LINE),
         path("M 80 30 Q 56 4 50 26 Q 64 36 80 30 Q 104 4 110 26 Q 96 36 80 30", P["berry"], OUTLINE, 4)]
    return svg(w, h, "".join(o))


def box_body():
    """The open box the dish is packed in, seen from the front: its dark inside shows above."""
    w, h = 270, 180
    o = [shadow_ellipse(135, 172, 120, 8),
         path("M 18 20 L 252 20 L 240 44 L 30 44 Z", shade(P["wood_light"], 0.45), OUTLINE, LINE),
         rect(14, 38, 242, 132, 16, P["wood_light"], OUTLINE, LINE),
         rect(118, 38, 34, 132, 0, P["tomato"], None, 0),
         path("M 118 38 L 118 170 M 152 38 L 152 170", None, OUTLINE, LINE * 0.7),
         rect(14, 38, 242, 132, 16, None, OUTLINE, LINE),
         rect(30, 56, 60, 12, 6, "#FFFFFF", None, 0, 'fill-opacity="0.35"')]
    return svg(w, h, "".join(o))


def box_lid(bow):
    """The lid that closes the box, 290x150; the last frame ties a bow on it."""
    w, h = 290, 150
    o = [rect(8, 90, 274, 52, 14, shade(P["wood_light"], 0.1), OUTLINE, LINE),
         rect(128, 90, 34, 52, 0, P["tomato"], None, 0),
         path("M 128 90 L 128 142 M 162 90 L 162 142", None, OUTLINE, LINE * 0.7),
         rect(8, 90, 274, 52, 14, None, OUTLINE, LINE),
         rect(24, 100, 70, 10, 5, "#FFFFFF", None, 0, 'fill-opacity="0.35"')]
    if bow:
        o.append(path("M 145 92 Q 90 30 84 72 Q 88 96 145 92 Q 200 30 206 72 Q 202 96 145 92 Z",
                      P["berry"], OUTLINE, LINE * 0.8))
        o.append(path("M 140 96 L 118 132 L 132 130 M 150 96 L 172 132 L 158 130", P["berry"], OUTLINE, LINE * 0.7))
        o.append(circle(145, 90, 13, shade(P["berry"], 0.1), OUTLINE, LINE * 0.7))
    return svg(w, h, "".join(o))


def shine_burst():
    """Soft rays behind the packed dish."""
    w = h = 760
    o = []
    for k in range(12):
        a = math.radians(k * 30)
        b = math.radians(k * 30 + 14)
        o.append(poly([(380, 380), (380 + 380 * math.cos(a), 380 + 380 * math.sin(a)),
                       (380 + 380 * math.cos(b), 380 + 380 * math.sin(b))], P["butter"], None, 0,
                      'fill-opacity="0.55"'))
    o.append(circle(380, 380, 190, P["butter"], None, 0, 'fill-opacity="0.5"'))
    return svg(w, h, "".join(o))


# --- the recipe page -----------------------------------------------------------------

def ribbon(w=560, h=130):
    """The title banner: a red ribbon with folded ends."""
    o = [poly([(0, 40), (70, 40), (70, 120), (0, 120), (26, 80)], P["cherry"], OUTLINE, LINE),
         poly([(w, 40), (w - 70, 40), (w - 70, 120), (w, 120), (w - 26, 80)], P["cherry"], OUTLINE, LINE),
         rect(40, 10, w - 80, 96, 20, P["tomato"], OUTLINE, LINE),
         rect(60, 22, w - 120, 14, 7, "#FFFFFF", None, 0, 'fill-opacity="0.3"')]
    return svg(w, h, "".join(o))


def recipe_paper(selected):
    """A recipe card with a strip of tape; the selected one glows with a golden rim."""
    w, h = 440, 390
    o = []
    if selected:
        o.append(rect(2, 2, w - 4, h - 4, 34, P["gold"], OUTLINE, LINE))
    o.append(rect(14, 16, w - 28, h - 30, 26, P["cream"] if not selected else "#FFF8E6", OUTLINE, LINE))
    for y in range(110, h - 40, 52):
        o.append(path("M 40 %d L %d %d" % (y, w - 40, y), None, P["paper"], 4))
    o.append(rect(w / 2 - 60, 2, 120, 30, 6, P["butter"], OUTLINE, 3, 'fill-opacity="0.9"'))
    return svg(w, h, "".join(o))


def selected_mark():
    w = h = 96
    o = [circle(48, 48, 40, P["lettuce"], OUTLINE, LINE),
         path("M 28 50 L 42 64 L 70 34", None, "#FFFFFF", 10)]
    return svg(w, h, "".join(o))


def clock():
    w = h = 64
    o = [circle(32, 34, 26, P["cream"], OUTLINE, 5), path("M 32 34 L 32 18 M 32 34 L 44 40", None, OUTLINE, 5),
         rect(26, 2, 12, 8, 3, P["tomato"], OUTLINE, 3)]
    return svg(w, h, "".join(o))


def table_board():
    """The cooking table's board (sliced to its size)."""
    w = h = 300
    o = [rect(6, 12, w - 12, h - 16, 40, P["wood_dark"], None, 0),
         rect(6, 6, w - 12, h - 18, 40, P["wood"], OUTLINE, LINE * 1.5),
         rect(26, 26, w - 52, h - 58, 28, P["wood_light"], OUTLINE, LINE)]
    return svg(w, h, "".join(o))


def plate_mat():
    """The round mat the dish on the table stands on."""
    w = h = 280
    o = [circle(140, 140, 130, P["paper"], OUTLINE, LINE),
         circle(140, 140, 104, None, P["wood_light"], 6, 'stroke-dasharray="14 10"')]
    return svg(w, h, "".join(o))


# --- customers ----------------------------------------------------------------------

CUSTOMERS = {
    "Black": dict(skin="#3A2B26", shirt="#3A2B26", hair="#3A2B26", extra=None),
    "Basic": dict(skin="#FFD7B5", shirt=P["sky"], hair="#6B3A22", extra=None),
    "ChildA": dict(skin="#FFD7B5", shirt=P["mustard"], hair="#3A2118", extra="cap", small=True),
    "ChildB": dict(skin="#F3C49B", shirt=P["berry"], hair="#8A4B2A", extra="pigtails", small=True),
    "Doll": dict(skin="#FFE3D3", shirt="#FF9CC9", hair="#F6C143", extra="bow"),
    "Employee": dict(skin="#F3C49B", shirt="#FFFFFF", hair="#3A2118", extra="tie"),
    "Farmer": dict(skin="#E8B48A", shirt=P["lettuce"], hair="#8A4B2A", extra="strawhat"),
    "GrandMother": dict(skin="#FFD7B5", shirt=P["lilac"], hair="#DCDCDC", extra="bun"),
    "Hero": dict(skin="#FFD7B5", shirt=P["tomato"], hair="#3A2118", extra="mask"),
    "Hiphap": dict(skin="#C98A5B", shirt=P["orange"], hair="#3A2118", extra="backcap"),
    "Panda": dict(skin="#FFFFFF", shirt="#3A3A3A", hair="#FFFFFF", extra="panda"),
    "Spy": dict(skin="#F3C49B", shirt="#5B4A44", hair="#3A2118", extra="fedora"),
    "Youtuber": dict(skin="#FFD7B5", shirt=P["plum"], hair="#E86A92", extra="headset"),
}


def customer(kind, look):
    """A customer in line, 240x320. Look 1 faces the kitchen (the player sees the face);
    look 2 has turned around to leave with the dish."""
    c = CUSTOMERS[kind]
    w, h = 240, 320
    small = c.get("small", False)
    sc = 0.82 if small else 1.0
    sw = LINE
    front = look == 1
    o = [shadow_ellipse(120, 310, 70, 10)]
    g = []
    hx, hy, hr = 120, 118, 62
    body = path("M 56 310 L 60 220 Q 62 186 120 184 Q 178 186 180 220 L 184 310 Z", c["shirt"], OUTLINE, sw)
    g.append(body)
    if c["extra"] == "tie" and front:
        g.append(poly([(120, 190), (132, 206), (124, 262), (120, 270), (116, 262), (108, 206)], P["tomato"], OUTLINE, sw * 0.7))
    if c["extra"] == "mask" and not front:
        g.append(path("M 70 196 Q 120 180 170 196 L 190 310 L 50 310 Z", P["sky"], OUTLINE, sw))
    if c["extra"] == "bun":
        g.append(circle(120, 48, 26, c["hair"], OUTLINE, sw))
    if c["extra"] == "pigtails":
        g.append(circle(58, 112, 22, c["hair"], OUTLINE, sw))
        g.append(circle(182, 112, 22, c["hair"], OUTLINE, sw))
    if c["extra"] == "panda":
        g.append(circle(70, 66, 22, "#3A3A3A", OUTLINE, sw))
        g.append(circle(170, 66, 22, "#3A3A3A", OUTLINE, sw))
    g.append(circle(hx, hy, hr, c["skin"], OUTLINE, sw))
    if front:
        if c["extra"] != "panda":
            g.append(path("M 60 110 Q 56 50 120 52 Q 184 50 180 110 Q 160 78 120 80 Q 80 78 60 110 Z", c["hair"], OUTLINE, sw))
        else:
            g.append(ellipse(96, 122, 16, 20, "#3A3A3A", None, 0, 'transform="rotate(20 96 122)"'))
            g.append(ellipse(144, 122, 16, 20, "#3A3A3A", None, 0, 'transform="rotate(-20 144 122)"'))
        if kind == "Black":
            g.append(ellipse(98, 124, 8, 10, "#FFFFFF", None, 0))
            g.append(ellipse(142, 124, 8, 10, "#FFFFFF", None, 0))
        else:
            g.append(eyes(120, 124, 16, 0))
            g.append(cheeks(120, 124, 16))
            g.append(mouth(120, 136, 16, "smile"))
        if c["extra"] == "mask":
            g.append(path("M 74 112 Q 120 98 166 112 L 162 134 Q 120 124 78 134 Z", P["ink"], None, 0, 'fill-opacity="0.0"'))
            g.append(path("M 72 110 Q 120 96 168 110", None, P["tomato"], sw * 1.6))
        if c["extra"] == "fedora":
            g.append(rect(80, 114, 80, 20, 8, P["ink"], OUTLINE, sw * 0.6))
    else:
        g.append(circle(hx, hy, hr, c["hair"], OUTLINE, sw))
        if c["extra"] == "panda":
            g.append(circle(hx, hy, hr, "#FFFFFF", OUTLINE, sw))
    # hats last, so they sit over the hair
    ex = c["extra"]
    if ex == "cap":
        g.append(path("M 62 92 Q 64 44 120 44 Q 176 44 178 92 Z", P["tomato"], OUTLINE, sw))
        if front:
            g.append(rect(110, 82, 90, 16, 8, P["tomato"], OUTLINE, sw))
    if ex == "backcap":
        g.append(path("M 62 92 Q 64 44 120 44 Q 176 44 178 92 Z", P["lettuce"], OUTLINE, sw))
        if not front:
            g.append(rect(90, 82, 60, 14, 7, P["lettuce"], OUTLINE, sw))
    if ex == "strawhat":
        g.append(ellipse(120, 74, 96, 18, P["butter"], OUTLINE, sw))
        g.append(path("M 76 72 Q 78 30 120 30 Q 162 30 164 72 Z", P["butter"], OUTLINE, sw))
        g.append(rect(76, 60, 88, 10, 0, P["tomato"], None, 0))
    if ex == "fedora":
        g.append(ellipse(120, 72, 92, 16, "#5B4A44", OUTLINE, sw))
        g.append(path("M 80 72 Q 80 26 120 32 Q 160 26 160 72 Z", "#5B4A44", OUTLINE, sw))
    if ex == "bow":
        g.append(path("M 120 60 L 86 40 L 90 78 Z M 120 60 L 154 40 L 150 78 Z", P["berry"], OUTLINE, sw * 0.8))
        g.append(circle(120, 60, 10, P["berry"], OUTLINE, sw * 0.8))
    if ex == "headset":
        g.append(path("M 62 116 Q 60 50 120 50 Q 180 50 178 116", None, OUTLINE, sw * 2.2))
        g.append(path("M 62 116 Q 60 50 120 50 Q 180 50 178 116", None, P["charcoal"], sw))
        g.append(rect(48, 100, 22, 36, 10, P["charcoal"], OUTLINE, sw * 0.7))
        g.append(rect(170, 100, 22, 36, 10, P["charcoal"], OUTLINE, sw * 0.7))
    if kind == "Black":
        g = [x.replace(OUTLINE, "#2A1E1A") for x in g]
    tf = "translate(120 320) scale(%s) translate(-120 -320)" % f(sc) if small else ""
    o.append(group("".join(g), tf))
    return svg(w, h, "".join(o))


# --- everything ----------------------------------------------------------------------

def art(theme_mascots=None, story_cast=None):
    """Returns {resource path: SVG text} for these screens."""
    out = {
        KP + "Background": kitchen_background(),
        KP + "Hatch": hatch(),
        KP + "MenuBoard": menu_board(),
        KP + "Pantry": pantry(),
        KP + "Counter": counter(),
        KP + "CounterLock": counter_lock(),
        KP + "TimePlate": plate(230, 56),
        KP + "CountTag": plate(84, 50),
        KP + "Burner": burner(),
        KP + "Pan": pan(),
        KP + "PanCook01": pan(0, 0, True),
        KP + "PanCook02": pan(8, -3, True),
        KP + "PanCook03": pan(4, 3, True),
        KP + "PanDone01": pan(0, 0, False, 2),
        KP + "PanDone02": pan(0, 0, False, 3),
        KP + "CompleteMark": complete_mark(),
        KP + "FoodBox": food_box(),
        KP + "BoxBody": box_body(),
        KP + "BoxLid": box_lid(False),
        KP + "BoxLidBow": box_lid(True),
        KP + "Shine": shine_burst(),
        CP + "Background": panel(400, 400, P["cream"], P["wood"]),
        CP + "Ribbon": ribbon(),
        CP + "Paper": recipe_paper(False),
        CP + "PaperSelected": recipe_paper(True),
        CP + "Mark": selected_mark(),
        CP + "Clock": clock(),
        CP + "Table": table_board(),
        CP + "Plate": plate_mat(),
    }
    for k in range(3):
        out[KP + "Flame%02d" % (k + 1)] = flame(k)
    for kind in CUSTOMERS:
        out[KP + "Customer/%s1" % kind] = customer(kind, 1)
        out[KP + "Customer/%s2" % kind] = customer(kind, 2)
    return out
