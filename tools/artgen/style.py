"""Kitchen Siege house style: the palette, line weights and the small SVG
helpers every sprite is built from. docs/ART.md describes the same numbers."""

import math

# Warm kitchen palette. Every colour a sprite uses comes from here.
P = {
    "outline": "#4A2B1F",  # dark warm brown line around every shape
    "ink": "#3A2118",  # pupils, mouths, text outline
    "cream": "#FFF4DF",
    "paper": "#FBE8C8",
    "butter": "#FFE39A",
    "mustard": "#F6C143",
    "orange": "#F28C28",
    "tomato": "#E8483B",
    "cherry": "#C7312B",
    "berry": "#E86A92",
    "blush": "#FF8F8F",
    "lettuce": "#8CC152",
    "leaf": "#4E8A2E",
    "mint": "#7FD1B9",
    "sky": "#6FB7E6",
    "blue": "#3D7FC1",
    "plum": "#7B4B94",
    "lilac": "#B38BD1",
    "wood": "#C98A4B",
    "wood_dark": "#9A5F2E",
    "wood_light": "#E3B47C",
    "steel": "#C4CFD6",
    "steel_dark": "#7E8C96",
    "charcoal": "#5B4A44",
    "tile": "#F3D9A4",
    "tile_dark": "#E2BD7C",
    "grey": "#A79C94",
    "grey_dark": "#7D716A",
    "white": "#FFFFFF",
    "gold": "#FFC83D",
    "gold_dark": "#D98E04",
    "silver": "#DCE3E8",
    "silver_dark": "#9AA7B0",
    "diamond": "#7FE3F0",
    "diamond_dark": "#2FA8C9",
}

OUTLINE = P["outline"]
# Outline width in pixels for sprites about 128 px across; scaled with size.
LINE = 6
FONT = "Noto Sans CJK JP"


def mix(a, b, t):
    """Colour between a and b (hex strings) at t in 0..1."""
    ca = [int(a[i : i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i : i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


def shade(c, t=0.22):
    """The shadow tone of a colour: pulled toward the outline brown."""
    return mix(c, OUTLINE, t)


def light(c, t=0.45):
    return mix(c, "#FFFFFF", t)


def f(x):
    """Compact number text for SVG attributes."""
    s = "%.2f" % x
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(fill=None, stroke=OUTLINE, sw=LINE, extra=""):
    a = []
    a.append('fill="%s"' % (fill if fill else "none"))
    if stroke and sw:
        a.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw)))
    if extra:
        a.append(extra)
    return " ".join(a)


def rect(x, y, w, h, r, fill, stroke=OUTLINE, sw=LINE, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>' % (
        f(x), f(y), f(w), f(h), f(r), attrs(fill, stroke, sw, extra))


def circle(cx, cy, r, fill, stroke=OUTLINE, sw=LINE, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r), attrs(fill, stroke, sw, extra))


def ellipse(cx, cy, rx, ry, fill, stroke=OUTLINE, sw=LINE, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
        f(cx), f(cy), f(rx), f(ry), attrs(fill, stroke, sw, extra))


def path(d, fill, stroke=OUTLINE, sw=LINE, extra=""):
    return '<path d="%s" %s/>' % (d, attrs(fill, stroke, sw, extra))


def poly(points, fill, stroke=OUTLINE, sw=LINE, extra=""):
    pts = " ".join("%s,%s" % (f(x), f(y)) for x, y in points)
    return '<polygon points="%s" %s/>' % (pts, attrs(fill, stroke, sw, extra))


def group(body, transform="", extra=""):
    t = ' transform="%s"' % transform if transform else ""
    e = " " + extra if extra else ""
    return "<g%s%s>%s</g>" % (t, e, body)


def text(x, y, s, size, fill, stroke=OUTLINE, sw=None, anchor="middle", weight="bold", extra=""):
    """Text drawn with its outline under the fill, so thick outlines stay chunky."""
    sw = size * 0.16 if sw is None else sw
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    return (
        '<text x="%s" y="%s" font-family="%s" font-weight="%s" font-size="%s" text-anchor="%s" '
        'fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" paint-order="stroke" %s>%s</text>'
        % (f(x), f(y), FONT, weight, f(size), anchor, fill, stroke, f(sw), extra, s)
    )


def rounded_poly(points, r):
    """Path of a polygon whose corners are rounded with radius r."""
    n = len(points)
    d = []
    for i in range(n):
        p0 = points[i - 1]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1 = math.hypot(*v1) or 1
        l2 = math.hypot(*v2) or 1
        rr = min(r, l1 / 2, l2 / 2)
        a = (p1[0] + v1[0] / l1 * rr, p1[1] + v1[1] / l1 * rr)
        b = (p1[0] + v2[0] / l2 * rr, p1[1] + v2[1] / l2 * rr)
        d.append("%s %s %s" % ("M" if i == 0 else "L", f(a[0]), f(a[1])))
        d.append("Q %s %s %s %s" % (f(p1[0]), f(p1[1]), f(b[0]), f(b[1])))
    return " ".join(d) + " Z"


def star_points(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def svg(w, h, body, defs=""):
    d = "<defs>%s</defs>" % defs if defs else ""
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
        % (w, h, w, h, d, body)
    )


def svg_scaled(w, h, vw, vh, body, defs=""):
    """A picture drawn in a vw x vh space and rasterised at w x h pixels."""
    d = "<defs>%s</defs>" % defs if defs else ""
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
        % (w, h, vw, vh, d, body)
    )


def shadow_ellipse(cx, cy, rx, ry, alpha=0.22):
    return ellipse(cx, cy, rx, ry, OUTLINE, None, 0, 'fill-opacity="%s"' % f(alpha))


def shine(cx, cy, rx, ry, rot=-30, alpha=0.55):
    """The small white gloss mark every round shape gets in its upper left."""
    return ellipse(cx, cy, rx, ry, "#FFFFFF", None, 0,
                   'fill-opacity="%s" transform="rotate(%s %s %s)"' % (f(alpha), f(rot), f(cx), f(cy)))
