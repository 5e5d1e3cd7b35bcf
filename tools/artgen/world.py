"""Battle ground: the path tiles of each theme, the blocked GrayBox cells and
each theme's top bar, bottom bar and background pattern.

The battle scales every tile by 1.714 and steps 1.543 world units from cell to
cell, so a tile is 0.9 world units before scaling. Tiles are drawn in a 90-unit
space and rasterised at 156 px with a pixels-per-unit of 172.4 (a file beside
the picture says so): each tile then covers its cell with a hair of overlap,
and is drawn at the size it is shown, 155 px, instead of being blown up."""

import math
import random

from style import (P, OUTLINE, LINE, circle, ellipse, path, poly, rect, group, svg, svg_scaled, f, shade, light,
                   mix, rounded_poly, star_points, shadow_ellipse)

TILE = 90  # drawing space of a tile
TILE_PX = 156  # pixels of the rasterised tile
TILE_PPU = 172.4  # 156 px / 172.4 = 0.905 world units, 1.551 units on the map
PATTERN = 512
BAR_W = 1080
TOP_H = 220
BOTTOM_H = 260

THEMES = {
    "Garden": dict(ground="#8CC152", deep="#6FA83E", accent="#FFE39A", trim=P["wood"], sky="#BDE3A0"),
    "Breakfast": dict(ground="#FCE3A8", deep="#F6C143", accent="#FFFFFF", trim=P["tomato"], sky="#FFF1C9"),
    "Seaside": dict(ground="#8ED1E8", deep="#5FB3D6", accent="#FFFFFF", trim="#E9C98E", sky="#CFEFF8"),
    "SpiceMarket": dict(ground="#E39A5B", deep="#C9713A", accent="#FFE39A", trim=P["plum"], sky="#F6C89A"),
    "DessertCastle": dict(ground="#F9C6D8", deep="#EE96B7", accent="#FFFFFF", trim="#8A4B2A", sky="#FDE3EC"),
}

TILE_LOOKS = {
    "GardenPath": dict(fill="#C79A63", mark="#A97A46", dots="#E2C08E", kind="pebbles"),
    # Toasted brown, so the path stands out from the breakfast table's pale butter.
    "ToastPath": dict(fill="#C98543", mark="#8F5227", dots="#F3C98A", kind="crumbs"),
    "SandPath": dict(fill="#F3DDA6", mark="#E0C07F", dots="#FFFFFF", kind="shells"),
    "BambooPath": dict(fill="#D8C27A", mark="#B59E56", dots="#EEDDA0", kind="slats"),
    "CookiePath": dict(fill="#D9A25F", mark="#6B3A22", dots="#EBC28A", kind="chips"),
}


def _rng(name):
    return random.Random(sum(ord(c) * (i + 1) for i, c in enumerate(name)))


def path_tile(name):
    """A path cell that tiles seamlessly: flat fill, texture marks kept clear of the edges."""
    look = TILE_LOOKS.get(name)
    if look is None:
        r = _rng(name)
        look = dict(fill=mix(P["tile"], P["wood"], r.random() * 0.5), mark=P["tile_dark"], dots=P["cream"], kind="pebbles")
    s = TILE
    o = [rect(0, 0, s, s, 0, look["fill"], None, 0)]
    r = _rng(name)
    kind = look["kind"]
    if kind == "slats":
        for y in (0, 30, 60):
            o.append(rect(0, y + 2, s, 26, 0, look["dots"], None, 0))
            o.append(rect(0, y + 26, s, 4, 0, look["mark"], None, 0))
            o.append(rect(28 if y != 30 else 62, y + 2, 3, 26, 0, look["mark"], None, 0))
    else:
        spots = [(22, 20), (64, 16), (44, 46), (16, 66), (70, 62), (40, 78)]
        for i, (x, y) in enumerate(spots):
            x += r.uniform(-4, 4)
            y += r.uniform(-4, 4)
            if kind == "pebbles":
                o.append(ellipse(x, y, 7 + (i % 3), 5 + (i % 2), look["dots"], look["mark"], 2.5))
            elif kind == "crumbs":
                o.append(circle(x, y, 3 + (i % 2), look["mark"], None, 0))
                o.append(circle(x + 8, y + 4, 2, look["dots"], None, 0))
            elif kind == "shells":
                if i % 2 == 0:
                    o.append(path("M %s %s a 7 7 0 0 1 14 0 Z" % (f(x - 7), f(y)), "#FFE9DD", look["mark"], 2.5))
                else:
                    o.append(circle(x, y, 2.5, look["mark"], None, 0))
            elif kind == "chips":
                o.append(path(rounded_poly([(x - 5, y - 4), (x + 6, y - 5), (x + 4, y + 5), (x - 6, y + 4)], 2),
                              look["mark"], None, 0))
                o.append(circle(x + 10, y - 8, 2, look["dots"], None, 0))
    return svg_scaled(TILE_PX, TILE_PX, s, s, "".join(o))


def tile_sidecar():
    """The file beside a tile's picture that gives its pixels per world unit."""
    return '{"pixelsPerUnit": %s}\n' % TILE_PPU


def gray_box():
    """Blocked cell above and below the map: a grey kitchen wall tile. Its edges
    meet the next box with a thin grout line, so a row reads as a tiled wall."""
    s = TILE
    o = [rect(0, 0, s, s, 0, "#8E837C", None, 0)]
    o.append(rect(3, 3, s - 6, s - 6, 12, P["grey"], OUTLINE, 3, 'stroke-opacity="0.55"'))
    o.append(rect(10, 8, s - 28, 10, 5, light(P["grey"], 0.35), None, 0))
    o.append(rect(12, s - 18, s - 24, 6, 3, shade(P["grey"], 0.15), None, 0))
    return svg_scaled(TILE_PX, TILE_PX, s, s, "".join(o))


def _flower(x, y, r, col):
    o = "".join(circle(x + math.cos(math.radians(a)) * r, y + math.sin(math.radians(a)) * r, r * 0.75, col, OUTLINE, 2.5)
                for a in range(0, 360, 72))
    return o + circle(x, y, r * 0.6, P["mustard"], OUTLINE, 2.5)


def _motif(theme, x, y, s, t):
    """One small picture of a theme's pattern, centred at (x, y)."""
    if theme == "Garden":
        return _flower(x, y, 9 * s, "#FFFFFF") if t % 2 == 0 else path(
            "M %s %s q %s %s %s %s q %s %s %s %s" % (f(x - 10 * s), f(y + 6 * s), f(5 * s), f(-14 * s), f(10 * s), f(-6 * s),
                                                   f(5 * s), f(-14 * s), f(10 * s), f(6 * s)), None, "#5E9A34", 4)
    if theme == "Breakfast":
        if t % 2 == 0:
            return ellipse(x, y, 16 * s, 13 * s, "#FFFFFF", OUTLINE, 3) + circle(x + 2 * s, y, 7 * s, P["mustard"], OUTLINE, 2.5)
        return rect(x - 12 * s, y - 12 * s, 24 * s, 24 * s, 6 * s, "#E0A458", OUTLINE, 3) + rect(
            x - 7 * s, y - 7 * s, 14 * s, 14 * s, 3 * s, "#F6D39A", None, 0)
    if theme == "Seaside":
        if t % 2 == 0:
            return path("M %s %s q %s %s %s %s t %s %s t %s %s" % (f(x - 24 * s), f(y), f(6 * s), f(-8 * s), f(12 * s), 0,
                                                                   f(12 * s), 0, f(12 * s), 0), None, "#FFFFFF", 4)
        return path(rounded_poly(star_points(x, y, 13 * s, 6 * s), 2), "#FFB38A", OUTLINE, 2.5)
    if theme == "SpiceMarket":
        if t % 2 == 0:
            return path(rounded_poly([(x, y - 14 * s), (x + 14 * s, y), (x, y + 14 * s), (x - 14 * s, y)], 3),
                        P["butter"], OUTLINE, 2.5) + circle(x, y, 4 * s, P["tomato"], None, 0)
        return path("M %s %s Q %s %s %s %s" % (f(x - 10 * s), f(y + 8 * s), f(x), f(y - 16 * s), f(x + 10 * s),
                                               f(y - 4 * s)), None, P["cherry"], 6)
    # DessertCastle
    if t % 2 == 0:
        return rect(x - 8 * s, y - 3 * s, 16 * s, 6 * s, 3 * s, ("#FFFFFF", P["sky"], P["butter"])[t % 3], None, 0,
                    'transform="rotate(%d %s %s)"' % (30 * (t % 5), f(x), f(y)))
    return circle(x, y, 8 * s, "#FFFFFF", OUTLINE, 2.5) + circle(x, y - 6 * s, 4 * s, P["cherry"], OUTLINE, 2)


def block(theme):
    """A blocked cell above and below a theme's map, one tile: a garden hedge, a loaf of
    bread, a sea rock, a spice crate or a cake, so the border rows belong to the theme."""
    th = THEMES.get(theme) or THEMES["Garden"]
    s = TILE
    o = [rect(0, 0, s, s, 0, th["deep"], None, 0)]
    if theme == "Breakfast":
        o.append(rect(6, 22, 78, 62, 18, "#E7A95C", OUTLINE, 3))
        o.append(path("M 8 40 Q 8 10 45 10 Q 82 10 82 40 Z", "#F3C98A", OUTLINE, 3))
        for x in (26, 45, 64):
            o.append(path("M %d 30 L %d 44" % (x, x + 6), None, "#B9773E", 3))
    elif theme == "Seaside":
        o.append(path(rounded_poly([(6, 84), (10, 40), (30, 18), (62, 14), (84, 38), (86, 84)], 10), "#9AA7B0",
                      OUTLINE, 3))
        o.append(path("M 24 46 Q 40 32 58 36", None, light("#9AA7B0", 0.4), 5))
        o.append(path("M 60 84 a 9 9 0 0 1 18 0 Z", "#FFE9DD", OUTLINE, 2.5))
    elif theme == "SpiceMarket":
        o.append(rect(6, 14, 78, 72, 8, P["wood"], OUTLINE, 3))
        for y in (36, 58):
            o.append(rect(6, y, 78, 4, 0, P["wood_dark"], None, 0))
        o.append(path("M 10 18 L 80 82 M 80 18 L 10 82", None, P["wood_dark"], 4, 'stroke-opacity="0.6"'))
        o.append(circle(66, 24, 10, P["tomato"], OUTLINE, 2.5))
    elif theme == "DessertCastle":
        o.append(rect(6, 26, 78, 58, 12, "#F6D8B0", OUTLINE, 3))
        o.append(path("M 6 40 Q 6 22 20 22 L 70 22 Q 84 22 84 40 Q 76 50 68 40 Q 58 52 48 40 Q 38 52 28 40 Q 18 52 6 40 Z",
                      "#F9C6D8", OUTLINE, 3))
        o.append(circle(45, 16, 8, P["cherry"], OUTLINE, 2.5))
    else:
        # Garden: a round hedge with two flowers.
        for cx, cy, r in ((24, 56, 22), (66, 56, 22), (45, 38, 26), (45, 64, 24)):
            o.append(circle(cx, cy, r, "#5E9A34", OUTLINE, 3))
        for cx, cy, r in ((24, 56, 19), (66, 56, 19), (45, 38, 23), (45, 64, 21)):
            o.append(circle(cx, cy, r, "#6FB13F", None, 0))
        o.append(_flower(32, 40, 5, "#FFFFFF"))
        o.append(_flower(62, 62, 5, "#FFB3C8"))
    return svg_scaled(TILE_PX, TILE_PX, s, s, "".join(o))


def background(theme, part):
    th = THEMES.get(theme) or THEMES["Garden"]
    if part == "block":
        return block(theme)
    if part == "pattern":
        s = PATTERN
        o = [rect(0, 0, s, s, 0, th["ground"], None, 0)]
        # diagonal checker of two tones, then motifs on a grid that wraps at the edges
        n = 4
        c = s / n
        for i in range(n):
            for j in range(n):
                if (i + j) % 2:
                    o.append(rect(i * c, j * c, c, c, 0, mix(th["ground"], th["deep"], 0.35), None, 0))
        for i in range(n):
            for j in range(n):
                o.append(_motif(theme, i * c + c / 2, j * c + c / 2, 1.4, i + j * 3))
        return svg(s, s, "".join(o))
    if part == "top":
        w, h = BAR_W, TOP_H
        o = [rect(0, 0, w, h, 0, th["sky"], None, 0)]
        # The motifs stay faint: the life, silver and wave figures are written over them.
        motifs = "".join(_motif(theme, i + 30, 60 + (i // 60 % 2) * 40, 1.1, i // 60) for i in range(0, w, 60))
        o.append(group(motifs, extra='opacity="0.3"'))
        # awning scallops along the bottom edge of the bar
        o.append(rect(0, h - 60, w, 40, 0, th["trim"], None, 0))
        for i in range(0, w, 90):
            col = th["trim"] if (i // 90) % 2 == 0 else P["cream"]
            o.append(path("M %d %d L %d %d L %d %d A 45 45 0 0 1 %d %d Z" % (i, h - 40, i + 90, h - 40, i + 90, h - 34, i, h - 34),
                          col, OUTLINE, LINE))
        o.append(rect(-10, h - 66, w + 20, 28, 0, shade(th["trim"], 0.1), OUTLINE, LINE))
        return svg(w, h, "".join(o))
    # bottom: a wooden counter with the theme's cloth along its top
    w, h = BAR_W, BOTTOM_H
    o = [rect(0, 0, w, h, 0, P["wood"], None, 0)]
    for y in (80, 150, 220):
        o.append(rect(0, y, w, 6, 0, P["wood_dark"], None, 0))
    for x in (170, 520, 860):
        o.append(rect(x, 86, 6, 64, 0, P["wood_dark"], None, 0))
    o.append(rect(0, 0, w, 44, 0, th["ground"], None, 0))
    for i in range(0, w, 60):
        o.append(rect(i, 0, 30, 44, 0, th["deep"], None, 0))
    o.append(path("M 0 44 L %d 44" % w, None, OUTLINE, LINE))
    o.append(rect(0, 44, w, 14, 0, shade(P["wood"], 0.2), None, 0))
    return svg(w, h, "".join(o))


# --- battle extras: slots, range circle, markers, life bar, souls ---------------------

ZONE_PX = 156
ZONE_PPU = 101.1  # 156 px cover one 1.543-unit cell at scale 1
RANGE_PX = 512  # the range circle is one world unit across at scale 1
SIDE_PPU = {"zone": ZONE_PPU, "range": RANGE_PX}


def sidecar(ppu, pivot=None):
    if pivot is None:
        return '{"pixelsPerUnit": %s}\n' % ppu
    return '{"pixelsPerUnit": %s, "pivot": [%s, %s]}\n' % (ppu, f(pivot[0]), f(pivot[1]))


def tower_zone(selected):
    """A build slot: a soft mat marked with dashed corners; the selected look glows."""
    s = ZONE_PX
    col = P["butter"] if selected else P["cream"]
    o = [rect(14, 14, s - 28, s - 28, 26, col, None, 0, 'fill-opacity="%s"' % ("0.7" if selected else "0.35"))]
    o.append(rect(14, 14, s - 28, s - 28, 26, None, P["gold_dark"] if selected else P["wood"], 6,
                  'stroke-dasharray="22 14" stroke-opacity="0.85"'))
    o.append(path("M %d %d L %d %d M %d %d L %d %d" % (s / 2 - 16, s / 2, s / 2 + 16, s / 2, s / 2, s / 2 - 16, s / 2, s / 2 + 16),
                  None, P["gold_dark"] if selected else P["wood"], 7, 'stroke-opacity="0.8"'))
    return svg(s, s, "".join(o))


def range_circle():
    s = RANGE_PX
    c = s / 2
    return svg(s, s, circle(c, c, c - 8, "#FFFFFF", None, 0, 'fill-opacity="0.18"')
               + circle(c, c, c - 8, None, "#FFFFFF", 8, 'stroke-opacity="0.9" stroke-dasharray="30 18"'))


def elite_mark():
    return svg(56, 56, path(rounded_poly(star_points(28, 30, 25, 11), 3), P["gold"], OUTLINE, 4)
               + circle(22, 22, 4, "#FFFFFF", None, 0, 'fill-opacity="0.7"'))


def marker(kind):
    """The entrance and the exit of the path, 128x128: a mouse-hole door and a goal flag."""
    o = [shadow_ellipse(64, 118, 44, 7)]
    if kind == "Entrance":
        o.append(path("M 20 118 L 20 62 Q 20 18 64 18 Q 108 18 108 62 L 108 118 Z", P["wood"], OUTLINE, LINE))
        o.append(path("M 36 118 L 36 66 Q 36 36 64 36 Q 92 36 92 66 L 92 118 Z", "#3A2118", OUTLINE, LINE * 0.7))
        o.append(path(rounded_poly([(48, 84), (72, 84), (72, 72), (90, 92), (72, 112), (72, 100), (48, 100)], 3), P["lettuce"],
                      OUTLINE, 4))
    else:
        o.append(rect(30, 14, 10, 104, 5, P["wood_dark"], OUTLINE, 4))
        o.append(path("M 40 18 L 108 34 L 40 62 Z", P["tomato"], OUTLINE, LINE))
        o.append(path("M 64 44 C 52 36 54 28 60 28 C 64 28 64 32 64 34 C 64 32 64 28 68 28 C 74 28 76 36 64 44 Z",
                      "#FFFFFF", None, 0))
    return svg(128, 128, "".join(o))


def hp_bar(part):
    """A unit's life bar, 100x16 (one world unit wide); the fill grows from its left end."""
    if part == "Back":
        return svg(100, 16, rect(1.5, 1.5, 97, 13, 6.5, "#3A2118", OUTLINE, 3, 'fill-opacity="0.75"'))
    return svg(100, 16, rect(3, 3, 94, 10, 5, P["lettuce"], None, 0) + rect(6, 4, 86, 3, 1.5, "#FFFFFF", None, 0,
                                                                            'fill-opacity="0.5"'))


def soul(k, n=4):
    """The little ghost a unit leaves behind, rising and fading over four frames, 128 px."""
    t = (k - 1) / (n - 1)
    y = 96 - t * 32
    a = 1.0 - t * 0.75
    o = [path("M 40 %s Q 40 %s 64 %s Q 88 %s 88 %s L 88 %s Q 82 %s 76 %s Q 70 %s 64 %s Q 58 %s 52 %s Q 46 %s 40 %s Z" % (
        f(y), f(y - 40), f(y - 40), f(y - 40), f(y), f(y + 24), f(y + 16), f(y + 24), f(y + 16), f(y + 24), f(y + 16),
        f(y + 24), f(y + 16), f(y + 24)), "#FFFFFF", OUTLINE, 5)]
    o.append(ellipse(64, y - 48, 16, 5, None, P["gold"], 4))
    o.append(ellipse(56, y - 8, 3.5, 5, P["ink"], None, 0))
    o.append(ellipse(72, y - 8, 3.5, 5, P["ink"], None, 0))
    o.append(ellipse(50, y + 2, 5, 3, P["blush"], None, 0, 'fill-opacity="0.6"'))
    o.append(ellipse(78, y + 2, 5, 3, P["blush"], None, 0, 'fill-opacity="0.6"'))
    return svg(128, 128, group("".join(o), extra='opacity="%s"' % f(a)))


def particle(kind):
    """Touch sparkles, 48 px."""
    if kind == "Star":
        return svg(48, 48, path(rounded_poly(star_points(24, 25, 20, 9), 2), P["butter"], OUTLINE, 3))
    if kind == "Sparkle":
        return svg(48, 48, path(rounded_poly(star_points(24, 24, 21, 6, 4), 2), "#FFFFFF", OUTLINE, 3))
    return svg(48, 48, circle(24, 24, 14, P["blush"], OUTLINE, 3))


def extras():
    out = {}
    out["Sprites/Towers/Sub/TowerZoneA"] = tower_zone(False)
    out["Sprites/Towers/Sub/TowerZoneB"] = tower_zone(True)
    out["Sprites/Towers/Sub/TowerZoneA.json"] = sidecar(ZONE_PPU)
    out["Sprites/Towers/Sub/TowerZoneB.json"] = sidecar(ZONE_PPU)
    out["Sprites/Towers/Sub/RangeCircle"] = range_circle()
    out["Sprites/Towers/Sub/RangeCircle.json"] = sidecar(RANGE_PX)
    out["Sprites/Towers/Sub/EliteMark"] = elite_mark()
    out["Sprites/Battle/Entrance"] = marker("Entrance")
    out["Sprites/Battle/Exit"] = marker("Exit")
    out["Sprites/Units/Sub/HpBack"] = hp_bar("Back")
    out["Sprites/Units/Sub/HpBar"] = hp_bar("Bar")
    out["Sprites/Units/Sub/HpBar.json"] = sidecar(100, (0.03, 0.5))
    for k in range(1, 5):
        out["Sprites/Effects/Unit/Soul0%d" % k] = soul(k)
    for k in ("Star", "Sparkle", "Dot"):
        out["Sprites/UI/Particle/" + k] = particle(k)
    return out
