"""Dish pictures: a plated dish seen from the front and a little from above,
200 px square, on the same cream plate or bowl so the menu reads as one set."""

import math

from style import (P, OUTLINE, LINE, circle, ellipse, path, poly, rect, group, svg, f, shade, light, mix,
                   shadow_ellipse, shine, rounded_poly, star_points)

SIZE = 200

# dish -> (vessel, food drawing, colours)
DISHES = {
    "GardenSalad": ("bowl", "salad", [P["lettuce"], P["tomato"], P["orange"]]),
    "TomatoSoup": ("bowl", "soup", [P["tomato"], P["cream"], P["leaf"]]),
    "VeggieStirFry": ("plate", "pile", [P["orange"], P["lettuce"], "#F2D7A6"]),
    "VegetableStew": ("pot", "soup", ["#C8653A", P["orange"], P["lettuce"]]),
    "Pancakes": ("plate", "stack", ["#E9B063", P["butter"], "#B4652A"]),
    "CheeseOmelette": ("plate", "omelette", [P["mustard"], P["tomato"], P["lettuce"]]),
    "CheeseToast": ("plate", "toast", ["#E0A458", P["mustard"], P["butter"]]),
    "CustardPudding": ("plate", "pudding", ["#FBD774", "#8A4B2A", P["cherry"]]),
    "SushiPlatter": ("board", "sushi", ["#FFFFFF", "#F08A5D", "#2F4A2C"]),
    "FriedShrimp": ("plate", "fried", ["#E9A54B", "#F59A7A", P["lettuce"]]),
    "SeafoodPasta": ("plate", "pasta", ["#F7D98B", P["tomato"], "#F59A7A"]),
    "ClamChowder": ("bowl", "soup", ["#FFF1D6", "#C79A63", P["leaf"]]),
    "Bibimbap": ("stone", "bibimbap", ["#FFFFFF", P["orange"], P["lettuce"]]),
    "SpicyTofuStew": ("stone", "soup", [P["cherry"], "#FAF6EC", P["lettuce"]]),
    "MushroomFriedRice": ("plate", "rice", ["#F6D98E", "#C27B4A", P["lettuce"]]),
    "MapoTofu": ("bowl", "mapo", ["#C7312B", "#FAF6EC", P["leaf"]]),
    "StrawberryCake": ("plate", "cake", ["#FCE3EC", "#EF4A5A", "#FFFFFF"]),
    "ApplePie": ("plate", "pie", ["#E0A458", "#F6D39A", "#E4473F"]),
    "BananaSplit": ("boat", "split", ["#FADB4A", P["berry"], "#7A4A2E"]),
    "ChocoFondue": ("pot", "fondue", ["#7A4A2E", "#EF4A5A", "#FADB4A"]),
}


def vessel_back(kind, sw):
    if kind == "plate":
        return ellipse(100, 140, 86, 34, "#FFFFFF", OUTLINE, sw) + ellipse(100, 136, 64, 22, P["cream"], None, 0)
    if kind == "board":
        return path(rounded_poly([(14, 124), (186, 124), (178, 160), (22, 160)], 10), P["wood"], OUTLINE, sw)
    if kind == "boat":
        return path("M 16 120 L 184 120 Q 176 168 100 168 Q 24 168 16 120 Z", "#FFFFFF", OUTLINE, sw)
    return ""


def vessel_front(kind, c, sw):
    """Bowls and pots drawn over the food so the food sits inside them."""
    if kind == "bowl":
        return (path("M 20 110 Q 24 172 100 174 Q 176 172 180 110 Z", P["cream"], OUTLINE, sw)
                + path("M 34 132 Q 100 150 166 132", None, P["sky"], sw * 0.9))
    if kind == "stone":
        return (path("M 22 110 Q 26 170 100 172 Q 174 170 178 110 Z", P["charcoal"], OUTLINE, sw)
                + ellipse(100, 176, 60, 8, shade(P["charcoal"], 0.2), OUTLINE, sw * 0.6))
    if kind == "pot":
        return (path("M 24 104 L 176 104 L 168 164 Q 100 176 32 164 Z", P["tomato"], OUTLINE, sw)
                + rect(4, 110, 26, 14, 7, P["tomato"], OUTLINE, sw * 0.8) + rect(170, 110, 26, 14, 7, P["tomato"], OUTLINE, sw * 0.8)
                + path("M 40 124 L 160 124", None, "#FFFFFF", sw * 0.6, 'stroke-opacity="0.6"'))
    return ""


def food_body(kind, c, sw):
    o = []
    if kind == "soup":
        o.append(ellipse(100, 106, 80, 22, c[0], OUTLINE, sw))
        for x, y in ((70, 102), (112, 110), (130, 100)):
            o.append(rect(x - 7, y - 5, 14, 10, 3, c[1], OUTLINE, sw * 0.5))
        o.append(circle(92, 100, 5, c[2], OUTLINE, sw * 0.5))
        o.append(path("M 76 70 Q 68 56 78 44 M 104 66 Q 96 52 106 40 M 130 70 Q 122 56 132 44", None, "#FFFFFF", sw * 0.9,
                      'stroke-opacity="0.8"'))
    elif kind == "salad":
        for x, y, r in ((62, 98, 26), (100, 86, 30), (138, 98, 26)):
            o.append(circle(x, y, r, c[0], OUTLINE, sw))
        o.append(circle(86, 92, 13, c[1], OUTLINE, sw * 0.7))
        o.append(circle(124, 84, 11, c[1], OUTLINE, sw * 0.7))
        o.append(rect(104, 96, 22, 9, 4, c[2], OUTLINE, sw * 0.6))
    elif kind == "pile":
        o.append(path("M 30 134 Q 50 84 100 80 Q 150 84 170 134 Z", c[2], OUTLINE, sw))
        for x, y, col in ((62, 112, 0), (92, 98, 1), (120, 108, 0), (140, 122, 1), (80, 124, 1)):
            o.append(rect(x - 10, y - 6, 22, 12, 5, c[col], OUTLINE, sw * 0.6, 'transform="rotate(%d %d %d)"' % (x % 40 - 20, x, y)))
    elif kind == "stack":
        for i in range(4):
            y = 128 - i * 18
            o.append(ellipse(100, y, 66, 16, c[0], OUTLINE, sw))
        o.append(rect(84, 58, 32, 14, 5, c[1], OUTLINE, sw * 0.8))
        o.append(path("M 50 78 Q 60 96 58 110 M 140 80 Q 146 96 142 112", None, c[2], sw * 1.4))
        o.append(ellipse(100, 74, 50, 10, c[2], None, 0, 'fill-opacity="0.75"'))
    elif kind == "omelette":
        o.append(path("M 36 126 Q 40 70 100 68 Q 160 70 164 126 Z", c[0], OUTLINE, sw))
        o.append(path("M 70 90 Q 100 100 130 88", None, c[1], sw * 1.6))
        o.append(circle(150, 130, 10, c[2], OUTLINE, sw * 0.6))
    elif kind == "toast":
        o.append(path("M 44 136 L 44 78 Q 40 52 66 54 Q 100 34 134 54 Q 160 52 156 78 L 156 136 Z", c[0], OUTLINE, sw))
        o.append(path("M 56 130 L 56 80 Q 56 64 72 66 Q 100 50 128 66 Q 144 64 144 80 L 144 130 Z", c[1], None, 0))
        o.append(path("M 60 124 Q 70 140 80 122 Q 92 138 104 122 Q 116 140 128 122", c[1], OUTLINE, sw * 0.7))
    elif kind == "pudding":
        o.append(path("M 58 134 L 70 70 L 130 70 L 142 134 Z", c[0], OUTLINE, sw))
        o.append(path("M 70 70 L 130 70 L 128 84 Q 114 92 100 84 Q 86 92 72 84 Z", c[1], OUTLINE, sw * 0.8))
        o.append(circle(100, 58, 10, c[2], OUTLINE, sw * 0.7))
        o.append(shine(80, 104, 5, 14))
    elif kind == "sushi":
        for i, x in enumerate((44, 100, 156)):
            o.append(rect(x - 24, 100, 48, 28, 12, c[0], OUTLINE, sw))
            o.append(rect(x - 26, 88, 52, 18, 9, c[1], OUTLINE, sw * 0.8))
            o.append(path("M %d 96 L %d 92 M %d 98 L %d 94" % (x - 10, x - 2, x + 6, x + 14), None, "#FFFFFF", sw * 0.5))
            o.append(rect(x - 6, 88, 12, 40, 2, c[2], None, 0))
    elif kind == "fried":
        for a, x in ((-20, 70), (0, 100), (20, 130)):
            o.append(group(rect(-16, -48, 32, 78, 16, c[0], OUTLINE, sw) + path("M -10 30 L -16 44 L 0 36 L 16 44 L 10 30 Z", c[1], OUTLINE, sw * 0.7),
                           "translate(%d 108) rotate(%d)" % (x, a)))
        o.append(circle(154, 130, 12, c[2], OUTLINE, sw * 0.6))
    elif kind == "pasta":
        o.append(ellipse(100, 118, 66, 24, c[0], OUTLINE, sw))
        for i in range(5):
            o.append(path("M %d %d q 10 -12 20 0 t 20 0" % (48 + i * 12, 108 + (i % 2) * 10), None, shade(c[0], 0.15), sw * 0.6))
        o.append(ellipse(100, 104, 30, 10, c[1], OUTLINE, sw * 0.7))
        o.append(path("M 120 94 q 16 -14 26 4 q -12 2 -18 10 Z", c[2], OUTLINE, sw * 0.7))
    elif kind == "bibimbap":
        o.append(ellipse(100, 106, 78, 22, c[0], OUTLINE, sw))
        for i, col in enumerate((P["orange"], P["lettuce"], "#8A4B2A", P["cherry"])):
            a = math.radians(200 + i * 45)
            o.append(ellipse(100 + math.cos(a) * 48, 106 + math.sin(a) * 10 + 6, 16, 7, col, OUTLINE, sw * 0.6))
        o.append(ellipse(112, 100, 20, 9, "#FFFFFF", OUTLINE, sw * 0.7))
        o.append(circle(112, 99, 6, P["mustard"], None, 0))
    elif kind == "rice":
        o.append(path("M 34 134 Q 44 74 100 72 Q 156 74 166 134 Z", c[0], OUTLINE, sw))
        for x, y in ((72, 104), (104, 90), (130, 112), (90, 120)):
            o.append(path("M %d %d q 8 -12 16 0 Z" % (x - 8, y), c[1], OUTLINE, sw * 0.5))
        for x, y in ((60, 120), (118, 100), (140, 124)):
            o.append(circle(x, y, 4, c[2], None, 0))
    elif kind == "mapo":
        o.append(ellipse(100, 106, 78, 22, c[0], OUTLINE, sw))
        for x, y in ((70, 104), (96, 98), (124, 104), (108, 112), (82, 112)):
            o.append(rect(x - 9, y - 8, 18, 15, 4, c[1], OUTLINE, sw * 0.5))
        o.append(circle(138, 98, 4, c[2], None, 0))
    elif kind == "cake":
        o.append(path("M 40 136 L 40 84 L 150 62 L 160 136 Z", c[0], OUTLINE, sw))
        o.append(path("M 40 104 L 152 96", None, c[1], sw * 1.8))
        o.append(path("M 36 86 Q 60 70 84 76 Q 108 62 130 68 Q 150 56 154 66", c[2], OUTLINE, sw * 0.8))
        o.append(path("M 104 56 Q 112 36 124 50 Q 134 60 118 68 Q 104 70 104 56 Z", c[1], OUTLINE, sw * 0.8))
    elif kind == "pie":
        o.append(path("M 30 130 Q 30 76 100 72 Q 170 76 170 130 Z", c[0], OUTLINE, sw))
        for x in (60, 90, 120, 146):
            o.append(path("M %d 80 L %d 126" % (x - 6, x + 6), None, c[1], sw * 1.4))
        o.append(path("M 50 104 L 154 104", None, c[1], sw * 1.4))
        o.append(path("M 30 128 Q 100 140 170 128", None, OUTLINE, sw * 0.7))
    elif kind == "split":
        o.append(path("M 24 122 Q 40 96 70 104 L 140 104 Q 168 96 176 122 Z", c[0], OUTLINE, sw))
        for x, col in ((70, "#FFF4DF"), (100, c[1]), (130, c[2])):
            o.append(circle(x, 96, 20, col, OUTLINE, sw))
        o.append(circle(100, 70, 8, P["cherry"], OUTLINE, sw * 0.7))
        o.append(path("M 100 62 Q 104 50 112 46", None, OUTLINE, sw * 0.6))
    elif kind == "fondue":
        o.append(ellipse(100, 106, 74, 20, c[0], OUTLINE, sw))
        o.append(group(rect(-3, -60, 6, 60, 3, P["wood_light"], OUTLINE, sw * 0.5) + circle(0, -60, 12, c[1], OUTLINE, sw * 0.7),
                       "translate(80 104) rotate(-15)"))
        o.append(group(rect(-3, -56, 6, 56, 3, P["wood_light"], OUTLINE, sw * 0.5) + rect(-14, -70, 28, 18, 8, c[2], OUTLINE, sw * 0.7),
                       "translate(124 104) rotate(18)"))
    else:
        o.append(ellipse(100, 110, 60, 30, c[0], OUTLINE, sw))
    return "".join(o)


def dish(name):
    vessel, kind, cols = DISHES.get(name, ("plate", "pile", [P["orange"], P["lettuce"], P["butter"]]))
    sw = LINE
    o = [shadow_ellipse(100, 176, 84, 14)]
    o.append(vessel_back(vessel, sw))
    o.append(food_body(kind, cols, sw))
    o.append(vessel_front(vessel, cols, sw))
    o.append(path(rounded_poly(star_points(170, 36, 12, 5, 4), 2), "#FFFFFF", OUTLINE, 3))
    return svg(SIZE, SIZE, "".join(o))
