"""Pictures of the home scene: the stage page, the money bar, the tabs and the exit panel.

Pictures shared with other screens stay in ui.py (the theme banners and stage buttons of
the stage page among them); this module adds the ones only these screens use.
"""

from style import (P, OUTLINE, LINE, circle, ellipse, path, rect, group, svg, shade, light,
                   shadow_ellipse, shine, rounded_poly, star_points, text)
from ui import kitchen_wall

W = "#FFFFFF"
HS = "Sprites/HomeScene/"
PP = HS + "PlayPage/"


# --- backdrops ------------------------------------------------------------------------

def backdrop():
    """The wall behind the strip, seen between two pages while they slide."""
    return svg(1080, 1920, "".join(kitchen_wall(1080, 1920)))


def page_frame():
    """A page of the strip on its own: the wall inside a wooden frame."""
    w, h = 1080, 1920
    o = kitchen_wall(w, h)
    o.append(rect(14, 14, w - 28, h - 28, 48, None, P["wood"], 28))
    o.append(rect(0, 0, w, h, 60, None, OUTLINE, LINE))
    o.append(rect(28, 28, w - 56, h - 56, 36, None, OUTLINE, LINE * 0.6))
    return svg(w, h, "".join(o))


def play_background():
    """The stage page: the wall with bunting under the money bar, a counter top on which
    the stage board and the start button stand."""
    w, h = 1080, 1920
    o = kitchen_wall(w, h)
    # bunting across the wall
    o.append(path("M 0 178 Q 540 236 1080 178", None, OUTLINE, 5))
    cols = (P["tomato"], P["mustard"], P["lettuce"], P["sky"], P["berry"])
    for i in range(13):
        x = 20 + i * 82
        y = 178 + 58 * (1 - ((x - 540) / 540.0) ** 2) * 0.55
        o.append(path(rounded_poly([(x, y), (x + 62, y + 2), (x + 31, y + 56)], 6), cols[i % 5], OUTLINE, 4))
    # a cream card behind the stage number and the rewards
    o.append(rect(70, 700, 940, 430, 44, shade(P["cream"], 0.06), OUTLINE, LINE))
    o.append(rect(90, 716, 900, 18, 9, W, None, 0, 'fill-opacity="0.5"'))
    return svg(w, h, "".join(o))


# --- stage page pieces --------------------------------------------------------------

def ribbon():
    """The theme's name ribbon, 640x110, with folded tails."""
    w, h = 640, 110
    red, dark = P["tomato"], shade(P["tomato"], 0.35)
    o = [path("M 10 34 L 80 34 L 80 96 L 10 96 L 34 65 Z", dark, OUTLINE, LINE),
         path("M 630 34 L 560 34 L 560 96 L 630 96 L 606 65 Z", dark, OUTLINE, LINE),
         rect(56, 14, 528, 76, 18, red, OUTLINE, LINE),
         rect(76, 22, 488, 12, 6, W, None, 0, 'fill-opacity="0.35"')]
    return svg(w, h, "".join(o))


def plaque():
    """The wooden plaque the stage number is written on, 560x130."""
    w, h = 560, 130
    o = [rect(6, 12, w - 12, h - 16, 34, P["wood_dark"], None, 0),
         rect(6, 6, w - 12, h - 18, 34, P["wood"], OUTLINE, LINE),
         rect(24, 20, w - 48, h - 46, 24, P["cream"], OUTLINE, LINE * 0.7)]
    for x in (16, w - 16):
        o.append(circle(x, h / 2 - 4, 6, P["steel"], OUTLINE, 3))
    return svg(w, h, "".join(o))


def reward_plate():
    """The plate a reward unit stands on, 220x200."""
    w, h = 220, 200
    o = [rect(8, 16, 204, 178, 36, shade(P["paper"], 0.25), None, 0),
         rect(8, 8, 204, 178, 36, P["paper"], OUTLINE, LINE),
         shadow_ellipse(110, 150, 80, 18, 0.18),
         ellipse(110, 146, 84, 30, W, OUTLINE, LINE * 0.8),
         ellipse(110, 142, 60, 18, shade(W, 0.06), None, 0)]
    return svg(w, h, "".join(o))


def strongest_badge():
    """The star on the plate of the stage's strongest reward unit, 76x76."""
    o = [circle(38, 40, 32, shade(P["gold"], 0.3), OUTLINE, 5),
         circle(38, 36, 32, P["tomato"], OUTLINE, 5),
         path(rounded_poly(star_points(38, 38, 22, 10), 3), P["gold"], OUTLINE, 4),
         shine(28, 24, 5, 8)]
    return svg(76, 76, "".join(o))


def stage_board():
    """The board the stage buttons hang on, 1010x360."""
    w, h = 1010, 360
    sw = LINE * 1.3
    o = [rect(6, 16, w - 12, h - 20, 36, P["wood_dark"], None, 0),
         rect(6, 6, w - 12, h - 20, 36, P["wood"], OUTLINE, sw)]
    for y in (116, 222):
        o.append(path("M 30 %d L %d %d" % (y, w - 30, y), None, P["wood_dark"], sw * 0.6))
    for x, y in ((26, 26), (w - 26, 26), (26, h - 40), (w - 26, h - 40)):
        o.append(circle(x, y, 7, P["steel"], OUTLINE, 3))
    return svg(w, h, "".join(o))


def selection_ring():
    """The ring around the chosen stage, 118x118."""
    o = [circle(59, 59, 53, None, OUTLINE, 12),
         circle(59, 59, 53, None, P["butter"], 7)]
    for a in range(0, 360, 90):
        o.append(group(path(rounded_poly(star_points(59, 8, 9, 4, 4), 1), W, OUTLINE, 2.5),
                       "rotate(%d 59 59)" % (a + 45)))
    return svg(118, 118, "".join(o))


def start_button():
    """The big start button, 600x210."""
    w, h = 600, 210
    col = P["lettuce"]
    o = [rect(6, 20, w - 12, h - 24, 70, shade(col, 0.4), OUTLINE, LINE),
         rect(6, 6, w - 12, h - 30, 70, col, OUTLINE, LINE),
         rect(36, 18, w - 72, 34, 17, W, None, 0, 'fill-opacity="0.35"')]
    for x, y in ((40, 150), (w - 46, 46)):
        o.append(path(rounded_poly(star_points(x, y, 18, 7), 2), P["butter"], OUTLINE, 3))
    return svg(w, h, "".join(o))


# --- money bar and tabs ---------------------------------------------------------------

def money_bar():
    """The shelf along the top of the home screen, 1080x172."""
    w, h = 1080, 172
    o = [rect(0, 0, w, 150, 0, P["wood"], None, 0),
         rect(0, 138, w, 24, 0, P["wood_dark"], None, 0),
         path("M 0 150 L %d 150" % w, None, OUTLINE, LINE),
         path("M 0 162 L %d 162" % w, None, OUTLINE, LINE * 0.8),
         rect(0, 162, w, 10, 0, OUTLINE, None, 0, 'fill-opacity="0.25"')]
    for x in range(0, w, 120):
        o.append(path("M %d 10 L %d 130" % (x + 60, x + 60), None, shade(P["wood"], 0.15), 3))
    return svg(w, h, "".join(o))


def pill(w):
    """The dark counter the diamonds and the gold are written in."""
    h = 96
    o = [rect(4, 8, w - 8, h - 10, 40, shade(P["wood_dark"], 0.45), None, 0),
         rect(4, 4, w - 8, h - 12, 40, shade(P["wood_dark"], 0.3), OUTLINE, LINE * 0.8),
         rect(24, 12, w - 48, 10, 5, W, None, 0, 'fill-opacity="0.18"')]
    return svg(w, h, "".join(o))


def tab_bar():
    """The wooden rail the three tabs stand on, 1080x100."""
    w, h = 1080, 100
    o = [rect(0, 10, w, 90, 0, P["wood_dark"], None, 0),
         path("M 0 12 L %d 12" % w, None, OUTLINE, LINE),
         rect(0, 16, w, 8, 0, W, None, 0, 'fill-opacity="0.15"')]
    return svg(w, h, "".join(o))


# --- icons ----------------------------------------------------------------------------

def icon(kind, s=96):
    """White glyphs with the outline, like the shared icons of ui.py."""
    sw = 5
    o = []
    if kind in ("ArrowLeft", "ArrowRight"):
        pts = [(62, 16), (26, 48), (62, 80)]
        if kind == "ArrowRight":
            pts = [(96 - x, y) for x, y in pts]
        d = "M %d %d L %d %d L %d %d" % (pts[0] + pts[1] + pts[2])
        o.append(path(d, None, OUTLINE, 26))
        o.append(path(d, None, W, 14))
    elif kind == "Plus":
        d = "M 48 20 L 48 76 M 20 48 L 76 48"
        o.append(path(d, None, OUTLINE, 24))
        o.append(path(d, None, W, 12))
    elif kind == "Exit":
        # an open door with the arrow going out of it
        o.append(rect(18, 12, 44, 72, 6, P["wood_light"], OUTLINE, sw))
        o.append(path("M 18 12 L 44 22 L 44 92 L 18 84 Z", W, OUTLINE, sw))
        o.append(circle(38, 54, 3.5, OUTLINE, None, 0))
        d = "M 56 48 L 86 48 M 74 34 L 88 48 L 74 62"
        o.append(path(d, None, OUTLINE, 16))
        o.append(path(d, None, W, 7))
    elif kind == "Book":
        o.append(path("M 48 26 Q 30 14 10 18 L 10 76 Q 30 72 48 84 Z", W, OUTLINE, sw))
        o.append(path("M 48 26 Q 66 14 86 18 L 86 76 Q 66 72 48 84 Z", W, OUTLINE, sw))
        o.append(path("M 18 34 Q 30 32 40 38 M 18 48 Q 30 46 40 52 M 56 38 Q 66 32 78 34", None,
                      P["grey"], 3))
        o.append(path(rounded_poly(star_points(68, 56, 12, 5), 2), P["gold"], OUTLINE, 3))
    elif kind == "Battle":
        # a fork and a knife crossed: to battle, for the kitchen
        o.append(group(rect(-7, -40, 14, 52, 6, W, OUTLINE, sw) + rect(-9, 12, 18, 30, 7, P["wood"], OUTLINE, sw)
                       + path("M -4 -40 L -4 -18 M 4 -40 L 4 -18", None, OUTLINE, 3), "translate(48 48) rotate(-40)"))
        o.append(group(path("M -8 -42 Q 10 -30 8 10 L -8 10 Z", P["steel"], OUTLINE, sw)
                       + rect(-9, 10, 18, 32, 7, P["wood"], OUTLINE, sw), "translate(48 48) rotate(40)"))
    elif kind == "Upgrade":
        d = rounded_poly([(48, 8), (84, 46), (62, 46), (62, 86), (34, 86), (34, 46), (12, 46)], 6)
        o.append(path(d, P["lettuce"], OUTLINE, sw))
        o.append(path("M 42 54 L 42 78", None, W, 5, 'stroke-opacity="0.6"'))
    return svg(s, s, "".join(o))


# --- exit panel -----------------------------------------------------------------------

def sleepy_pot():
    """The exit panel's picture: the kitchen's pot, lid on, nodding off, 360x300."""
    w, h = 360, 300
    o = [shadow_ellipse(180, 270, 130, 18)]
    o.append(rect(36, 120, 40, 26, 12, P["steel_dark"], OUTLINE, LINE))
    o.append(rect(284, 120, 40, 26, 12, P["steel_dark"], OUTLINE, LINE))
    o.append(path("M 60 110 L 300 110 L 288 240 Q 180 280 72 240 Z", P["steel"], OUTLINE, LINE))
    o.append(path("M 80 126 L 280 126", None, W, 8, 'stroke-opacity="0.5"'))
    o.append(path("M 48 112 Q 180 50 312 112 Z", P["tomato"], OUTLINE, LINE))
    o.append(rect(160, 60, 40, 24, 10, shade(P["tomato"], 0.3), OUTLINE, LINE))
    # closed eyes and a small smile
    for x in (136, 224):
        o.append(path("M %d 178 Q %d 190 %d 178" % (x - 18, x, x + 18), None, P["ink"], 6))
    o.append(path("M 166 212 Q 180 222 194 212", None, P["ink"], 5))
    o.append(ellipse(110, 204, 14, 8, P["blush"], None, 0, 'fill-opacity="0.55"'))
    o.append(ellipse(250, 204, 14, 8, P["blush"], None, 0, 'fill-opacity="0.55"'))
    for x, y, s in ((262, 64, 34), (300, 30, 26), (330, 6, 20)):
        o.append(text(x, y + s, "z", s, P["sky"], OUTLINE, s * 0.2))
    return svg(w, h, "".join(o))


def art(theme_mascots=None, story_cast=None):
    """Returns {resource path: SVG text} for these screens."""
    out = {
        HS + "Backdrop": backdrop(),
        HS + "PageFrame": page_frame(),
        HS + "TabBar": tab_bar(),
        HS + "MoneyBar/Bar": money_bar(),
        HS + "MoneyBar/Pill": pill(300),
        HS + "ExitPanel/SleepyPot": sleepy_pot(),
        PP + "Background": play_background(),
        PP + "Ribbon": ribbon(),
        PP + "Plaque": plaque(),
        PP + "RewardPlate": reward_plate(),
        PP + "StrongestBadge": strongest_badge(),
        PP + "StageBoard": stage_board(),
        PP + "Selection": selection_ring(),
        PP + "StartButton": start_button(),
    }
    for k in ("ArrowLeft", "ArrowRight", "Plus", "Exit", "Book", "Battle", "Upgrade"):
        out[HS + "Icon/" + k] = icon(k)
    return out
