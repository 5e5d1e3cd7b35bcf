"""Faces for ingredients, customers and mascots: big eyes with two highlights,
round cheeks, a small open smile. Troublemakers get slanted brows and a grin."""

from style import P, OUTLINE, circle, ellipse, path, f


def eyes(cx, cy, size, look=0.0, blink=False, brows=None):
    """A pair of eyes centred on (cx, cy). size is the eye height in pixels.
    look shifts the pupils sideways (-1 left .. 1 right)."""
    out = []
    gap = size * 0.78
    ew, eh = size * 0.36, size * 0.5
    for side in (-1, 1):
        ex = cx + side * gap
        if blink:
            out.append(path("M %s %s Q %s %s %s %s" % (
                f(ex - ew), f(cy), f(ex), f(cy + eh * 0.7), f(ex + ew), f(cy)),
                None, P["ink"], size * 0.16))
            continue
        out.append(ellipse(ex + look * ew * 0.3, cy, ew, eh, P["ink"], None, 0))
        out.append(circle(ex + look * ew * 0.3 - ew * 0.3, cy - eh * 0.38, ew * 0.42, "#FFFFFF", None, 0))
        out.append(circle(ex + look * ew * 0.3 + ew * 0.28, cy + eh * 0.3, ew * 0.2, "#FFFFFF", None, 0))
        if brows == "angry":
            # brows slant down toward the nose
            bx0, bx1 = ex - side * ew * 1.3, ex + side * ew * 0.9
            out.append(path("M %s %s L %s %s" % (
                f(bx1), f(cy - eh * 1.55), f(bx0), f(cy - eh * 1.05)), None, P["ink"], size * 0.17))
        elif brows == "worried":
            bx0, bx1 = ex - side * ew * 1.2, ex + side * ew * 0.9
            out.append(path("M %s %s L %s %s" % (
                f(bx1), f(cy - eh * 1.15), f(bx0), f(cy - eh * 1.5)), None, P["ink"], size * 0.14))
    return "".join(out)


def cheeks(cx, cy, size, alpha=0.55):
    out = []
    for side in (-1, 1):
        out.append(ellipse(cx + side * size * 1.45, cy + size * 0.55, size * 0.36, size * 0.22,
                           P["blush"], None, 0, 'fill-opacity="%s"' % f(alpha)))
    return "".join(out)


def mouth(cx, cy, size, kind="smile"):
    w = size * 0.42
    if kind == "smile":
        # open D-shaped smile with a tongue
        d = "M %s %s Q %s %s %s %s Z" % (f(cx - w), f(cy), f(cx), f(cy + w * 1.5), f(cx + w), f(cy))
        tongue = ellipse(cx, cy + w * 0.52, w * 0.42, w * 0.2, P["tomato"], None, 0)
        return path(d, P["ink"], P["ink"], size * 0.1) + tongue
    if kind == "grin":
        # wide toothy grin of the troublemakers
        d = "M %s %s Q %s %s %s %s Z" % (f(cx - w * 1.3), f(cy - w * 0.1), f(cx), f(cy + w * 1.5),
                                          f(cx + w * 1.3), f(cy - w * 0.1))
        teeth = path("M %s %s L %s %s" % (f(cx - w * 1.1), f(cy + w * 0.12), f(cx + w * 1.1), f(cy + w * 0.12)),
                     None, "#FFFFFF", size * 0.16)
        return path(d, P["ink"], P["ink"], size * 0.1) + teeth
    if kind == "o":
        return ellipse(cx, cy + w * 0.3, w * 0.45, w * 0.55, P["ink"], None, 0)
    if kind == "cat":
        return path("M %s %s Q %s %s %s %s Q %s %s %s %s" % (
            f(cx - w), f(cy), f(cx - w * 0.5), f(cy + w * 0.8), f(cx), f(cy),
            f(cx + w * 0.5), f(cy + w * 0.8), f(cx + w), f(cy)), None, P["ink"], size * 0.13)
    # closed content smile
    return path("M %s %s Q %s %s %s %s" % (f(cx - w), f(cy), f(cx), f(cy + w * 1.1), f(cx + w), f(cy)),
                None, P["ink"], size * 0.14)


def face(cx, cy, size, mood="happy", look=0.3, blink=False):
    """A whole face. mood: happy (ingredients), cheeky (junk-food enemies),
    calm (dishes, customers), sleepy."""
    if mood == "cheeky":
        return eyes(cx, cy, size, look, brows="angry") + cheeks(cx, cy, size, 0.35) + mouth(
            cx + look * size * 0.2, cy + size * 0.62, size, "grin")
    if mood == "calm":
        return eyes(cx, cy, size, look, blink) + cheeks(cx, cy, size) + mouth(cx, cy + size * 0.6, size, "line")
    if mood == "sleepy":
        return eyes(cx, cy, size, 0, True) + cheeks(cx, cy, size) + mouth(cx, cy + size * 0.6, size, "o")
    return eyes(cx, cy, size, look, blink) + cheeks(cx, cy, size) + mouth(
        cx + look * size * 0.2, cy + size * 0.6, size, "smile")
