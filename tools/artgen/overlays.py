"""Pictures of the home overlays: the upgrade page, the settings menu, the shop and the story chapters.

Pictures shared with other screens stay in ui.py; this module adds the ones only these
screens use. Sizes are in 1080x1920 canvas units, drawn 1:1.
"""

import math

from style import (P, OUTLINE, LINE, circle, ellipse, path, poly, rect, group, svg, f, shade, light, mix,
                   shadow_ellipse, shine, rounded_poly, star_points, text)
import ui
import units
import towers
import world
import food

UP = "Sprites/HomeScene/UpgradePage/"
MENU = "Sprites/HomeScene/Menu/"
STORY = "Sprites/HomeScene/Story/"
THEMES = ui.THEME_BANNERS
TOOLS = ("Knife", "Sauce", "Spicy", "Machine")


def inner(s):
    """The drawing of a picture without its <svg> wrapper, to place inside another."""
    return s[s.index(">") + 1: s.rindex("</svg>")]


def sparkle(x, y, r, col=None):
    col = col or P["butter"]
    pts = []
    for i in range(8):
        a = math.radians(-90 + i * 45)
        rr = r if i % 2 == 0 else r * 0.32
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    return path(rounded_poly(pts, r * 0.08), col, OUTLINE, max(3, r * 0.12))


# --- the upgrade page ---------------------------------------------------------------------

def workshop():
    """The upgrade page's wall: a pegboard with hanging utensils behind the four tables."""
    w, h = 1080, 1920
    o = [rect(0, 0, w, h, 0, "#FFF1D6", None, 0)]
    for j in range(0, 820, 120):
        for i in range(0, w, 120):
            if (i // 120 + j // 120) % 2 == 0:
                o.append(rect(i, j, 120, 120, 0, "#FBE3B8", None, 0))
    o.append(rect(46, 356, 988, 430, 34, shade(P["wood_light"], 0.3), None, 0))
    o.append(rect(40, 346, 1000, 430, 34, P["wood_light"], OUTLINE, LINE))
    for y in range(384, 760, 54):
        for x in range(80, 1010, 54):
            o.append(circle(x, y, 6, shade(P["wood_light"], 0.35), None, 0))
    tone = shade(P["wood_light"], 0.18)
    for k, x in enumerate((140, 400, 680, 940)):
        # faint hanging utensils: the tables stand in front of them
        o.append(path("M %d 370 L %d 420" % (x, x), None, tone, 8))
        if k % 2 == 0:
            o.append(ellipse(x, 455, 34, 40, None, tone, 9))
        else:
            o.append(rect(x - 26, 420, 52, 70, 12, tone, None, 0))
    o.append(rect(0, 800, w, 40, 0, P["tomato"], OUTLINE, LINE))
    o.append(rect(0, 840, w, h - 840, 0, P["wood"], None, 0))
    for y in range(930, h, 96):
        o.append(rect(0, y, w, 6, 0, P["wood_dark"], None, 0))
    for y in range(840, h, 192):
        for x in ((260, 700), (480, 920))[(y // 192) % 2]:
            o.append(rect(x, y + 6, 6, 90, 0, P["wood_dark"], None, 0))
    return svg(w, h, "".join(o))


def title_sign():
    w, h = 560, 150
    o = [path("M 120 0 L 150 26 M 440 0 L 410 26", None, P["wood_dark"], 8),
         rect(8, 22, w - 16, h - 30, 30, shade(P["wood_dark"], 0.35), None, 0),
         rect(8, 16, w - 16, h - 30, 30, P["wood"], OUTLINE, LINE),
         rect(28, 32, w - 56, h - 62, 20, P["wood_dark"], OUTLINE, LINE * 0.6)]
    for x in (46, w - 46):
        o.append(circle(x, 76, 7, P["steel"], OUTLINE, 3))
    return svg(w, h, "".join(o))


def tool_table(tool):
    """A tool standing on its little table, 240x300; the page greys the whole picture."""
    w, h = 240, 300
    o = [shadow_ellipse(120, 292, 100, 9),
         rect(30, 226, 22, 66, 6, P["wood_dark"], OUTLINE, LINE * 0.8),
         rect(188, 226, 22, 66, 6, P["wood_dark"], OUTLINE, LINE * 0.8),
         rect(8, 196, 224, 44, 14, P["wood"], OUTLINE, LINE),
         rect(20, 204, 200, 8, 4, "#FFFFFF", None, 0, 'fill-opacity="0.3"'),
         group(inner(towers.upgrade_icon(tool)), "translate(20 24)")]
    return svg(w, h, "".join(o))


def glow(w, h, col, alpha="0.9"):
    return svg(w, h, '<radialGradient id="g"><stop offset="0" stop-color="%s" stop-opacity="%s"/>'
                     '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (col, alpha, col)
               + ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, "url(#g)", None, 0))


def next_arrow():
    return svg(44, 40, path(rounded_poly([(6, 4), (40, 20), (6, 36)], 5), P["orange"], OUTLINE, 4))


def rule():
    o = [rect(0, 4, 860, 8, 4, P["wood_light"], None, 0)]
    for x in range(20, 860, 60):
        o.append(circle(x, 8, 4, P["wood"], None, 0))
    return svg(860, 16, "".join(o))


def arrow_frame(k, frames=8):
    """The upgrade arrow rising over the tool and fading: frame 0 is empty (the resting state)."""
    w, h = 160, 260
    if k == 0:
        return svg(w, h, "")
    t = k / frames
    y = 150 - 130 * t
    alpha = 1.0 if k <= 5 else max(0.15, (frames - k) / 3.0)
    arrow = path(rounded_poly([(80, 0), (134, 56), (102, 56), (102, 110), (58, 110), (58, 56), (26, 56)], 10),
                 P["lettuce"], OUTLINE, LINE)
    o = [group(arrow + ellipse(66, 30, 10, 16, "#FFFFFF", None, 0, 'fill-opacity="0.5"'),
               "translate(0 %s)" % f(y), 'opacity="%s"' % f(alpha))]
    for i, (sx, sy) in enumerate(((22, 200), (140, 170), (30, 90), (132, 60))):
        if k >= i + 2:
            o.append(group(sparkle(sx, sy - 8 * (k - i), 14), extra='opacity="%s"' % f(alpha)))
    return svg(w, h, "".join(o))


# --- the settings menu and the shop --------------------------------------------------

def drop_box():
    w, h = 640, 116
    o = [rect(4, 10, w - 8, h - 12, 28, shade(P["paper"], 0.25), None, 0),
         rect(4, 4, w - 8, h - 14, 28, "#FFFFFF", OUTLINE, LINE),
         circle(w - 60, 52, 34, P["mustard"], OUTLINE, LINE * 0.8),
         path(rounded_poly([(w - 78, 44), (w - 42, 44), (w - 60, 66)], 4), "#FFFFFF", OUTLINE, 4)]
    return svg(w, h, "".join(o))


def globe():
    o = [circle(48, 50, 40, shade(P["sky"], 0.3), None, 0), circle(48, 46, 40, P["sky"], OUTLINE, 5),
         path("M 26 30 Q 40 22 50 32 Q 46 44 34 46 Q 24 42 26 30 Z", P["lettuce"], OUTLINE, 3),
         path("M 56 52 Q 70 48 74 60 Q 66 76 54 72 Q 50 62 56 52 Z", P["lettuce"], OUTLINE, 3),
         ellipse(48, 46, 18, 40, None, "#FFFFFF", 3, 'stroke-opacity="0.7"'),
         path("M 8 46 L 88 46", None, "#FFFFFF", 3, 'stroke-opacity="0.7"'), shine(32, 24, 6, 9)]
    return svg(96, 96, "".join(o))


def shop_panel():
    w, h = 900, 1160
    base = ui.panel(w, h, P["cream"], P["berry"])
    band = (rect(22, 22, w - 44, 150, 28, P["berry"], OUTLINE, LINE * 0.9)
            + rect(40, 32, w - 80, 14, 7, "#FFFFFF", None, 0, 'fill-opacity="0.35"'))
    for x in (70, w - 70):
        band += sparkle(x, 97, 22)
    return base.replace("</svg>", band + "</svg>")


def gold_offer():
    """A heap of gold coins in an open chest, with the advert mark: what the shop pays."""
    w, h = 560, 440
    o = [shadow_ellipse(280, 420, 220, 18)]
    o.append(rect(90, 220, 380, 190, 30, P["wood"], OUTLINE, LINE))
    o.append(rect(90, 280, 380, 26, 0, P["wood_dark"], OUTLINE, LINE * 0.7))
    o.append(rect(250, 262, 60, 66, 12, P["mustard"], OUTLINE, LINE * 0.8))
    o.append(circle(280, 292, 9, OUTLINE, None, 0))
    coins = [(150, 214), (210, 196), (270, 188), (330, 194), (400, 214), (180, 170), (250, 152), (320, 160),
             (380, 178), (220, 120), (300, 116), (262, 80)]
    for x, y in coins:
        o.append(ellipse(x, y + 8, 46, 24, P["gold_dark"], OUTLINE, 5))
        o.append(ellipse(x, y, 46, 24, P["gold"], OUTLINE, 5))
        o.append(ellipse(x, y, 30, 14, None, P["gold_dark"], 4))
    for x, y, r in ((70, 120, 26), (470, 90, 30), (500, 250, 20), (120, 40, 18)):
        o.append(sparkle(x, y, r))
    o.append(group(inner(ui.icon("Advert")), "translate(400 8) scale(1.4)"))
    return svg(w, h, "".join(o))


# --- the story --------------------------------------------------------------------------

def backdrop():
    w, h = 1080, 1920
    o = ['<radialGradient id="v" cx="0.5" cy="0.42" r="0.7"><stop offset="0" stop-color="#5A3826"/>'
         '<stop offset="1" stop-color="#24150F"/></radialGradient>',
         rect(0, 0, w, h, 0, "url(#v)", None, 0)]
    for i in range(60):
        x = (i * 397) % w
        y = (i * 613) % h
        o.append(circle(x, y, 3 + i % 4, P["butter"], None, 0, 'fill-opacity="%s"' % f(0.08 + (i % 5) * 0.03)))
    return svg(w, h, "".join(o))


def caption_box():
    w, h = 1000, 340
    o = [rect(30, 30, w - 60, h - 44, 40, shade(P["paper"], 0.45), None, 0),
         rect(30, 20, w - 60, h - 44, 40, P["paper"], OUTLINE, LINE),
         rect(50, 40, w - 100, h - 84, 28, None, P["wood_light"], 4, 'stroke-dasharray="14 12"')]
    for x in (30, w - 30):
        o.append(ellipse(x, 20 + (h - 44) / 2, 26, (h - 44) / 2 - 10, P["wood_light"], OUTLINE, LINE))
    return svg(w, h, "".join(o))


def exclaim():
    o = [path(rounded_poly([(22, 8), (68, 8), (56, 86), (34, 86)], 12), P["tomato"], OUTLINE, 6),
         circle(45, 112, 14, P["tomato"], OUTLINE, 6), shine(36, 24, 5, 10)]
    return svg(90, 130, "".join(o))


def pin(i):
    """A map pin in the colours of theme i, with one of its little pictures."""
    th = world.THEMES[THEMES[i - 1]]
    o = [shadow_ellipse(55, 134, 22, 5),
         path("M 55 134 C 38 104 10 84 10 52 A 45 45 0 1 1 100 52 C 100 84 72 104 55 134 Z", th["deep"], OUTLINE, 6),
         circle(55, 50, 30, th["sky"], OUTLINE, 4), world._motif(THEMES[i - 1], 55, 50, 1.5, 0), shine(38, 26, 6, 10)]
    return svg(110, 140, "".join(o))


def framed(body, w=1080, h=680):
    """A story scene: full-bleed across the stage, edged top and bottom."""
    return svg(w, h, "".join(body) + rect(-10, 6, w + 20, h - 12, 0, None, "#FFFFFF", 12)
               + rect(-10, 1, w + 20, h - 2, 0, None, OUTLINE, LINE))


def sky_and_ground(theme, ground_y=430):
    th = world.THEMES[theme]
    # the seaside's ground is its beach; the sea lies behind it
    ground = world.TILE_LOOKS["SandPath"]["fill"] if theme == "Seaside" else th["ground"]
    o = [rect(0, 0, 1080, 680, 0, th["sky"], None, 0)]
    for k in range(0, 1080, 108):
        o.append(world._motif(theme, k + 54, 80 + (k // 108 % 2) * 60, 1.4, k // 108))
    o.append(path("M 0 %d Q 270 %d 540 %d Q 810 %d 1080 %d L 1080 680 L 0 680 Z"
                  % (ground_y, ground_y - 50, ground_y - 10, ground_y + 30, ground_y - 20), ground, OUTLINE, LINE))
    return o


def landmark(theme):
    """What a player first sees of a land, far off on the left of its first scene."""
    th = world.THEMES[theme]
    if theme == "Garden":
        o = [circle(880, 150, 60, P["mustard"], OUTLINE, LINE)]
        for x in range(40, 460, 70):
            o.append(rect(x, 330, 22, 110, 8, P["cream"], OUTLINE, 4))
        o.append(rect(30, 350, 440, 16, 6, P["cream"], OUTLINE, 4))
        return o
    if theme == "Breakfast":
        o = [circle(880, 170, 70, "#FFD36B", OUTLINE, LINE)]
        for x, c in ((70, P["tomato"]), (230, P["sky"]), (390, P["lettuce"])):
            o.append(rect(x, 280, 120, 120, 14, P["cream"], OUTLINE, 5))
            o.append(path("M %d 290 L %d 220 L %d 290 Z" % (x - 14, x + 60, x + 134), c, OUTLINE, 5))
            o.append(rect(x + 42, 340, 36, 60, 8, P["wood"], OUTLINE, 4))
        return o
    if theme == "Seaside":
        o = [rect(0, 300, 1080, 140, 0, th["deep"], None, 0)]
        for x in range(0, 1080, 90):
            o.append(path("M %d 320 q 22 -16 45 0 q 22 16 45 0" % x, None, "#FFFFFF", 5))
        o.append(path("M 160 300 L 200 200 L 240 300 Z", "#FFFFFF", OUTLINE, 5))
        o.append(path("M 120 300 L 290 300 L 260 330 L 150 330 Z", P["wood"], OUTLINE, 5))
        return o
    if theme == "SpiceMarket":
        o = []
        for x, c in ((40, P["tomato"]), (300, P["mustard"]), (560, P["plum"])):
            o.append(rect(x + 16, 250, 200, 170, 10, P["wood_light"], OUTLINE, 5))
            for s in range(5):
                o.append(rect(x + s * 46, 220, 46, 46, 0, c if s % 2 == 0 else P["cream"], None, 0))
            o.append(rect(x, 220, 230, 46, 10, None, OUTLINE, 5))
            for s in range(3):
                o.append(ellipse(x + 60 + s * 56, 404, 22, 14, (P["tomato"], P["orange"], P["lettuce"])[s], OUTLINE, 4))
        return o
    o = []
    for x, hh in ((90, 190), (180, 260), (270, 190)):
        o.append(rect(x, 420 - hh, 90, hh, 12, "#F7B9CF", OUTLINE, 5))
        o.append(path("M %d %d L %d %d L %d %d Z" % (x - 10, 420 - hh, x + 45, 340 - hh, x + 100, 420 - hh), "#EE96B7", OUTLINE, 5))
    o.append(rect(190, 350, 70, 70, 30, P["wood"], OUTLINE, 5))
    for x, y in ((600, 130), (820, 200)):
        o.append(ellipse(x, y, 90, 34, "#FFFFFF", OUTLINE, 4))
    return o


def kitchen_house(x, y, s=1.0):
    """The kitchen everybody runs for, its door open."""
    def t(px, py):
        return x + px * s, y + py * s
    o = [rect(*t(0, 60), 260 * s, 200 * s, 18 * s, P["cream"], OUTLINE, LINE),
         path("M %s %s L %s %s L %s %s Z" % (*t(-20, 70), *t(130, -30), *t(280, 70)), P["tomato"], OUTLINE, LINE),
         rect(*t(190, -20), 34 * s, 60 * s, 6, P["charcoal"], OUTLINE, 5),
         rect(*t(96, 140), 80 * s, 120 * s, 12, P["wood_dark"], OUTLINE, 5),
         rect(*t(24, 110), 56 * s, 50 * s, 10, "#BFE3F5", OUTLINE, 4)]
    return o


def scene_panel(chapter, k):
    if chapter == 0:
        return prologue_panel(k)
    theme = THEMES[chapter - 1]
    th = world.THEMES[theme]
    if k == 1:
        o = sky_and_ground(theme)
        # the land's landmark sits behind its hills
        o = o[:-1] + landmark(theme) + o[-1:]
    elif k == 2:
        o = sky_and_ground(theme, 400)
        o += kitchen_house(800, 170, 0.95)
        tile = world.TILE_LOOKS[("GardenPath", "ToastPath", "SandPath", "BambooPath", "CookiePath")[chapter - 1]]
        o.append(path("M -20 520 Q 300 470 600 500 Q 780 520 900 430 L 920 440 Q 800 560 600 560 Q 300 540 -20 600 Z",
                      tile["fill"], OUTLINE, LINE))
    else:
        o = sky_and_ground(theme, 470)
        for x0 in (0, 540):
            pts = " ".join("L %d %d" % (x0 + 60 * i + 30, 60 + (i % 2) * 10) for i in range(9))
            o.append(path("M %d 40 %s L %d 40" % (x0, pts, x0 + 540), None, OUTLINE, 4))
            for i in range(9):
                cx = x0 + 60 * i + 30
                col = (P["tomato"], P["mustard"], P["lettuce"], P["sky"], P["berry"])[(i + x0 // 540) % 5]
                o.append(path("M %d 44 L %d 100 L %d 44 Z" % (cx - 22, cx, cx + 22), col, OUTLINE, 4))
        o.append(ellipse(540, 540, 250, 40, th["trim"], OUTLINE, LINE))
        o.append(path("M 300 540 L 320 640 L 760 640 L 780 540 Z", "#FFFFFF", OUTLINE, LINE))
        o.append(ellipse(540, 530, 250, 38, "#FFFFFF", OUTLINE, LINE))
    return framed(o)


def prologue_panel(k):
    if k == 1:
        # the kitchen at night, the back door ajar
        o = [rect(0, 0, 1080, 680, 0, "#D9CFC0", None, 0)]
        for j in range(0, 440, 110):
            for i in range(0, 1080, 110):
                if (i // 110 + j // 110) % 2 == 0:
                    o.append(rect(i, j, 110, 110, 0, "#CDBFAC", None, 0))
        o.append(rect(620, 70, 260, 200, 20, "#2E3A66", OUTLINE, LINE))
        o.append(circle(800, 140, 36, P["butter"], OUTLINE, 4))
        o.append(circle(816, 130, 30, "#2E3A66", None, 0))
        for x, y in ((670, 110), (720, 200), (850, 230)):
            o.append(sparkle(x, y, 12))
        o.append(path("M 750 70 L 750 270 M 620 170 L 880 170", None, OUTLINE, LINE))
        o.append(rect(0, 420, 1080, 30, 0, P["cherry"], OUTLINE, LINE))
        o.append(rect(0, 450, 1080, 230, 0, P["wood_dark"], None, 0))
        o.append(rect(30, 150, 190, 280, 10, "#1C1410", OUTLINE, LINE))
        o.append(path("M 220 150 L 300 180 L 300 420 L 220 430 Z", P["wood"], OUTLINE, LINE))
        return framed(o)
    if k == 2:
        # the kitchen by day: the stove and the pots the tools stand guard over
        o = ui.kitchen_wall(1080, 680)[:]
        o.append(rect(640, 60, 400, 24, 10, P["wood"], OUTLINE, LINE))
        for x, r, c in ((700, 34, P["steel"]), (800, 44, P["tomato"]), (920, 38, P["steel_dark"])):
            o.append(path("M %d 84 L %d %d" % (x, x, 84 + 40), None, OUTLINE, 5))
            o.append(circle(x, 124 + r, r, c, OUTLINE, LINE))
            o.append(shine(x - r * 0.4, 124 + r * 0.6, r * 0.2, r * 0.3))
        o.append(rect(640, 250, 420, 190, 20, P["steel"], OUTLINE, LINE))
        o.append(rect(660, 230, 380, 30, 10, P["charcoal"], OUTLINE, LINE))
        for x in (720, 860, 980):
            o.append(circle(x, 330, 22, P["charcoal"], OUTLINE, 5))
        o.append(rect(700, 380, 300, 44, 12, P["steel_dark"], OUTLINE, 5))
        return framed(o)
    # the five lands beyond the door, on an old map
    o = [rect(0, 0, 1080, 680, 0, "#F3E2BE", None, 0), rect(0, 560, 1080, 120, 0, P["wood"], OUTLINE, LINE)]
    road = "M 80 470 Q 120 330 210 290 Q 300 330 390 400 Q 480 300 580 280 Q 670 320 760 390 Q 840 300 910 270"
    o.append(path(road, None, P["wood_dark"], 6, 'stroke-dasharray="4 18"'))
    for i, (x, y) in enumerate(((210, 290), (390, 400), (580, 280), (760, 390), (910, 270))):
        th = world.THEMES[THEMES[i]]
        o.append(ellipse(x, y + 6, 86, 40, shade(th["ground"], 0.3), None, 0))
        o.append(ellipse(x, y, 86, 40, th["ground"], OUTLINE, 5))
    o += kitchen_house(20, 400, 0.5)
    return framed(o)


def story_cover(chapter, cast):
    """The chapter's picture on the story page: its cast at its happiest moment."""
    c = cast.get(chapter) or cast.get(1) or {"materials": [], "junk": [], "dishes": []}
    return story_panel(chapter, 2 if chapter == 0 else 3, c)


def story_panel(chapter, panel, cast):
    """One picture of a story chapter, 960x600. cast holds, for the chapter's theme,
    its materials, its troublemakers and its dishes. Chapter 0 is the prologue in
    the kitchen; chapter t (1..5) happens in theme t.
    Panel 1: the troublemakers barge in. Panel 2: the kitchen tools stand guard.
    Panel 3: the ingredients celebrate around the finished dish."""
    w, h = 960, 600
    theme = THEMES[chapter - 1] if 1 <= chapter <= 5 else None
    inner_ = []
    if theme:
        th = world.THEMES[theme]
        inner_.append(rect(0, 0, w, h, 0, th["sky"], None, 0))
        for k in range(0, w, 96):
            inner_.append(world._motif(theme, k + 48, 90 + (k // 96 % 2) * 60, 1.4, k // 96))
        inner_.append(path("M 0 420 Q 240 370 480 410 Q 720 450 960 400 L 960 600 L 0 600 Z", th["ground"], OUTLINE, LINE))
    else:
        inner_.extend(ui.kitchen_wall(w, h))
    if panel == 1:
        for j, n in enumerate(cast["junk"][:3]):
            d = units.design_for(n, True)
            x = 620 + j * 120
            inner_.append(shadow_ellipse(x, 520, 60, 10))
            inner_.append(group(units.draw_body(d, 0, 0, 120, 120 / max(0.75, d.get("aspect", 1.0)), 8, "sj%d" % j),
                                "translate(%d %d) rotate(%d)" % (x, 450 - j * 10, -8 + j * 8)))
        if cast["materials"]:
            d = units.design_for(cast["materials"][0])
            inner_.append(shadow_ellipse(200, 520, 70, 12))
            inner_.append(units.draw_body(d, 200, 440, 140, 140 / max(0.75, d.get("aspect", 1.0)), 8, "sm", look=0.6))
            inner_.append(path(rounded_poly(star_points(300, 330, 30, 12, 4), 3), P["butter"], OUTLINE, 5))
            inner_.append(text(200, 300, "!", 110, P["tomato"], OUTLINE, 18))
    elif panel == 2:
        for j, (arch, c1, c2) in enumerate((("chefknife", P["steel"], P["wood"]), ("cannon", P["tomato"], P["wood_dark"]),
                                            ("bottle", P["tomato"], P["cream"]), ("blender", P["blue"], P["lettuce"]))):
            body, fp = towers.tool(arch, c1, c2, LINE)
            body += towers.tool_face(fp, True)
            inner_.append(group(shadow_ellipse(80, 150, 52, 8) + body, "translate(%d %d) scale(1.25)" % (40 + j * 225, 330)))
    else:
        dish = cast["dishes"][0] if cast["dishes"] else None
        if dish:
            inner_.append(group(inner(food.dish(dish)), "translate(330 240) scale(1.5)"))
        for j, n in enumerate(cast["materials"][:4]):
            d = units.design_for(n)
            x = (110, 250, 710, 850)[j]
            inner_.append(shadow_ellipse(x, 540, 60, 10))
            inner_.append(group(units.draw_body(d, 0, 0, 120, 120 / max(0.75, d.get("aspect", 1.0)), 8, "sc%d" % j),
                                "translate(%d 470) rotate(%d)" % (x, (-10, 6, -6, 10)[j])))
        for x, y in ((120, 120), (480, 90), (840, 140)):
            inner_.append(path(rounded_poly(star_points(x, y, 28, 12), 3), P["gold"], OUTLINE, 5))
    o = ['<clipPath id="sp"><rect x="16" y="16" width="928" height="568" rx="36"/></clipPath>',
         group("".join(inner_), extra='clip-path="url(#sp)"'),
         rect(16, 16, 928, 568, 36, None, "#FFFFFF", 18), rect(7, 7, 946, 586, 44, None, OUTLINE, LINE)]
    return svg(w, h, "".join(o))


# --- everything -------------------------------------------------------------------------

def art(theme_mascots=None, story_cast=None):
    """Returns {resource path: SVG text} for these screens."""
    out = {}
    out[UP + "Background"] = workshop()
    out[UP + "TitleSign"] = title_sign()
    for t in TOOLS:
        out[UP + "Table" + t] = tool_table(t)
    out[UP + "Light"] = glow(270, 270, "#FFF4B0")
    out[UP + "FloorLight"] = glow(250, 80, "#FFF4B0", "0.8")
    out[UP + "Board"] = ui.panel(980, 940, P["cream"], P["wood"])
    out[UP + "NextArrow"] = next_arrow()
    out[UP + "Rule"] = rule()
    for k in range(0, 9):
        out[UP + "ArrowFrame%02d" % k] = arrow_frame(k)

    out[MENU + "Panel"] = ui.panel(900, 920, P["cream"], P["mustard"])
    out[MENU + "ShopPanel"] = shop_panel()
    out[MENU + "DropBox"] = drop_box()
    out[MENU + "Globe"] = globe()
    out[MENU + "GoldOffer"] = gold_offer()

    cast = story_cast or {}
    out[STORY + "Backdrop"] = backdrop()
    out[STORY + "CaptionBox"] = caption_box()
    out[STORY + "PagePanel"] = ui.panel(1000, 1640, P["cream"], P["wood"])
    out[STORY + "Exclaim"] = exclaim()
    out[STORY + "Sparkle"] = svg(90, 90, sparkle(45, 45, 40))
    for i in range(1, 6):
        out[STORY + "Pin%d" % i] = pin(i)
    for chapter in range(0, 6):
        out[STORY + "Chapter%d/Cover" % chapter] = story_cover(chapter, cast)
        for k in (1, 2, 3):
            out[STORY + "Chapter%d/Panel%d" % (chapter, k)] = scene_panel(chapter, k)
    return out
