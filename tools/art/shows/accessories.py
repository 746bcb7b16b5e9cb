"""Hair, make-up, jewellery, shoes and the things held in the hand, per show.

Drawing code is shared between the shows; each show has its own list of styles and palette.
"""

import math

import figure as fg
import hair
from geom import curve_cmds
from svg import dark, light, mix, smooth, f, mirror_pts

GOLD = "#e2b64c"
SILVER = "#d6dbe4"


def _m(x):
    return 600 - x


def _gold(doc, c=GOLD):
    return doc.lin([(0, light(c, 0.45)), (0.5, c), (1, dark(c, 0.25))], 0, 0, 0, 1)


def _gem(doc, x, y, r, c, sw=1.2):
    doc.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x), f(y - r * 1.2), f(x + r), f(y), f(x), f(y + r * 1.2),
                                                 f(x - r), f(y)), doc.lin([(0, light(c, 0.5)), (1, dark(c, 0.2))]),
             dark(c, 0.4), sw)
    doc.circle(x - r * 0.3, y - r * 0.35, r * 0.25, "#ffffff", op=0.8)


def _pearl(doc, x, y, r, c="#f7f1e8"):
    doc.circle(x, y, r, doc.rad([(0, "#ffffff"), (0.6, c), (1, dark(c, 0.2))], 0.35, 0.3, 0.75), dark(c, 0.35), 0.8)


# ------------------------------------------------------------------ eye shades

def eyeshade(doc, c, c2=None, style="soft", glitter=None, liner=None):
    for s in (-1, 1):
        ex = fg.CX + s * (fg.CX - fg.EYE[0])
        ey = fg.EYE[1]
        o = -s
        top, _ = fg.eye_shape(ex, ey, s)
        lid = [(x, y - 2.2) for x, y in top]
        reach = {"soft": 24, "smoky": 30, "cut": 22, "halo": 26, "wing": 24}[style]
        arc = [(ex + 23 * o, ey - 3), (ex + 8 * o, ey - reach), (ex - 12 * o, ey - reach + 1), (ex - 28 * o, ey - 7)]
        if style == "wing":
            arc[-1] = (ex - 33 * o, ey - 13)
            lid = [(ex - 31 * o, ey - 11)] + lid
        d = "M%s %s" % (f(lid[0][0]), f(lid[0][1])) + curve_cmds(lid) + " L%s %s" % (f(arc[0][0]), f(arc[0][1]))
        d += curve_cmds(arc) + " Z"
        if c2:
            paint = doc.lin([(0, c2, 0.9), (1, c, 0.9)], 0 if s < 0 else 1, 0, 1 if s < 0 else 0, 0)
        else:
            paint = doc.lin([(0, c, 0.0), (0.45, c, 0.55), (1, c, 0.92)], 0, 0, 0, 1)
        doc.path(d, paint)
        if c2:
            doc.path(d, doc.lin([(0, "#ffffff", 0.0), (0.6, "#ffffff", 0.0), (1, "#ffffff", 0.0)], 0, 0, 0, 1))
        if style == "smoky":
            doc.path(smooth(lid[1:], closed=False), None, dark(c, 0.35), 3.2, op=0.7)
        if style == "cut":
            doc.path(smooth(arc, closed=False), None, dark(c, 0.3), 1.8, op=0.8)
        if style == "halo":
            mx, my = ex - 2 * o, ey - 12
            doc.ellipse(mx, my, 7, 4, light(c, 0.6), op=0.75)
        if glitter:
            for k in range(7):
                t = (k + 0.5) / 7
                x = arc[0][0] + (arc[-1][0] - arc[0][0]) * t
                y = ey - 6 - 10 * math.sin(math.pi * t) + (k % 2) * 3
                doc.circle(x, y, 1.3 + (k % 3) * 0.4, glitter, op=0.95)
        if liner:
            outer = top[0]
            d = "M%s %s L%s %s" % (f(outer[0] + 11 * s), f(outer[1] - 8),
                                   f(outer[0]), f(outer[1]))
            doc.path(d + curve_cmds(top[:2]), None, liner, 3.4)


# ------------------------------------------------------------------ blush

def blush(doc, c, shape="round", extra=None, strength=0.6):
    for s in (-1, 1):
        cx = fg.CX + s * (fg.CX - fg.CHEEK[0])
        cy = fg.CHEEK[1]
        g = doc.rad([(0, c, strength), (0.7, c, strength * 0.45), (1, c, 0)])
        if shape == "round":
            doc.ellipse(cx, cy, 19, 14, g)
        elif shape == "oval":
            doc.ellipse(cx, cy + 1, 24, 11, g)
        elif shape == "swept":
            doc.begin("rotate(%d %s %s)" % (-18 * s * -1, f(cx), f(cy)))
            doc.ellipse(cx - s * 3, cy - 3, 26, 10, g)
            doc.end()
        elif shape == "high":
            doc.ellipse(cx - s * 2, cy - 7, 22, 10, g)
        if extra == "hearts":
            r = 4.2
            x, y = cx - s * 9, cy + 2
            doc.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
                f(x), f(y + r), f(x - r * 1.6), f(y - r * 0.2), f(x - r * 0.6), f(y - r * 1.4), f(x), f(y - r * 0.4),
                f(x + r * 0.6), f(y - r * 1.4), f(x + r * 1.6), f(y - r * 0.2), f(x), f(y + r)), dark(c, 0.1), op=0.85)
        elif extra == "freckles":
            for k, (dx, dy) in enumerate(((-8, -4), (-1, -7), (6, -3), (-4, 2), (3, 3), (10, -7))):
                doc.circle(cx + dx * s, cy + dy, 1.3, "#a0664a", op=0.7)
        elif extra == "sparkle":
            for dx, dy, r in ((-10, -6, 3.5), (6, 4, 2.5), (12, -8, 2)):
                x, y = cx + dx * s, cy + dy
                doc.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x), f(y - r), f(x + r * 0.3), f(y), f(x), f(y + r),
                                                             f(x - r * 0.3), f(y)), "#ffffff", op=0.9)
                doc.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x - r), f(y), f(x), f(y - r * 0.3), f(x + r), f(y),
                                                             f(x), f(y + r * 0.3)), "#ffffff", op=0.9)
        elif extra == "glow":
            doc.ellipse(cx - s * 6, cy - 8, 8, 3.5, "#ffffff", op=0.45)
        elif extra == "dots":
            for dx, dy in ((-7, 0), (0, -3), (7, 0)):
                doc.circle(cx + dx, cy + dy + 8, 1.6, "#ffffff", op=0.8)


# ------------------------------------------------------------------ lipstick

def lipstick(doc, c, style="satin", c2=None):
    upper, lower, line = fg.lips_paths()
    if style == "ombre":
        pu = doc.lin([(0, c2 or light(c, 0.4)), (0.5, c), (1, c2 or light(c, 0.4))], 0, 0, 1, 0)
        pl = pu
    elif style == "matte":
        pu, pl = c, c
    else:
        pu = doc.lin([(0, light(c, 0.08)), (1, dark(c, 0.1))], 0, 0, 0, 1)
        pl = doc.lin([(0, dark(c, 0.05)), (0.6, c), (1, dark(c, 0.15))], 0, 0, 0, 1)
    doc.path(lower, pl, dark(c, 0.3), 1.0)
    doc.path(upper, pu, dark(c, 0.3), 1.0)
    doc.path(line, None, dark(c, 0.5), 1.4)
    mx, my = fg.MOUTH
    if style in ("gloss", "satin", "ombre"):
        doc.ellipse(mx + 3, my + 5.5, 6 if style == "gloss" else 4.5, 1.9, "#ffffff", op=0.75 if style == "gloss" else 0.45)
        if style == "gloss":
            doc.ellipse(mx - 7, my - 3, 3, 1, "#ffffff", op=0.6)
    if style == "glitter":
        for dx, dy in ((-10, 4), (-4, 6), (3, 5), (9, 4), (-7, -3), (6, -3), (0, 7.5), (13, 1), (-13, 1)):
            doc.circle(mx + dx, my + dy, 0.9, c2 or "#fff3c4", op=0.95)
    if style == "liner":
        doc.path(upper, None, c2 or dark(c, 0.3), 1.8)
        doc.path(lower, None, c2 or dark(c, 0.3), 1.8)


# ------------------------------------------------------------------ bangles

FOREARM_TILT = math.degrees(math.atan2(fg.ELBOW[0] - fg.WRIST[0] - 0.5, fg.WRIST[1] - fg.ELBOW[1]))


def _ring(doc, cx, cy, rx, ry, c, w, kind="metal", beads=None):
    """One bangle around a wrist: the back arc behind, the front arc in front."""
    back = "M%s %s A%s %s 0 0 1 %s %s" % (f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy))
    front = "M%s %s A%s %s 0 0 0 %s %s" % (f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy))
    doc.path(back, None, dark(c, 0.3), w * 0.7)
    if kind == "metal":
        doc.path(front, None, dark(c, 0.35), w + 1.6)
        doc.path(front, None, c, w)
        doc.path("M%s %s A%s %s 0 0 0 %s %s" % (f(cx - rx * 0.7), f(cy + ry * 0.55), f(rx), f(ry), f(cx + rx * 0.2),
                                                f(cy + ry * 0.95)), None, light(c, 0.6), w * 0.35)
    elif kind == "glass":
        doc.path(front, None, dark(c, 0.25), w + 1.2)
        doc.path(front, None, c, w)
        doc.path(front, None, light(c, 0.55), w * 0.3, op=0.8)
    if beads:
        n = 7
        for i in range(n + 1):
            a = math.pi * i / n
            x, y = cx - rx * math.cos(a), cy + ry * math.sin(a)
            bc = beads[i % len(beads)]
            doc.circle(x, y, w * 0.75, doc.rad([(0, light(bc, 0.5)), (1, bc)], 0.35, 0.35, 0.7), dark(bc, 0.35), 0.8)


def bangles(doc, rings):
    """rings: list of (offset along the forearm, colour, width, kind, beads, rx_extra)."""
    for s in (-1, 1):
        wx, wy = fg.WRIST if s < 0 else (600 - fg.WRIST[0] + 0.5, fg.WRIST[1])
        tilt = -FOREARM_TILT if s < 0 else FOREARM_TILT
        doc.begin("rotate(%s %s %s)" % (f(tilt), f(wx), f(wy)))
        for off, c, w, kind, beads, rxe in rings:
            _ring(doc, wx, wy - off, 16 + rxe, 5.2, c, w, kind, beads)
        doc.end()


def cuff(doc, c, gem=None, h=18):
    for s in (-1, 1):
        wx, wy = fg.WRIST if s < 0 else (600 - fg.WRIST[0] + 0.5, fg.WRIST[1])
        tilt = -FOREARM_TILT if s < 0 else FOREARM_TILT
        doc.begin("rotate(%s %s %s)" % (f(tilt), f(wx), f(wy)))
        y0 = wy - 6 - h
        d = "M%s %s A17 5 0 0 0 %s %s L%s %s A17 5 0 0 1 %s %s Z" % (
            f(wx - 17), f(y0), f(wx + 17), f(y0), f(wx + 17), f(y0 + h), f(wx - 17), f(y0 + h))
        d = "M%s %s A17 5 0 0 0 %s %s L%s %s A17 5 0 0 1 %s %s Z" % (
            f(wx - 17), f(y0), f(wx + 17), f(y0), f(wx + 17), f(y0 + h), f(wx - 17), f(y0 + h))
        doc.path("M%s %s A17 5 0 0 0 %s %s L%s %s A17 5 0 0 0 %s %s Z" % (
            f(wx - 17), f(y0), f(wx + 17), f(y0), f(wx + 17), f(y0 + h), f(wx - 17), f(y0 + h)),
            doc.lin([(0, dark(c, 0.15)), (0.35, light(c, 0.4)), (0.7, c), (1, dark(c, 0.25))], 0, 0, 1, 0),
            dark(c, 0.4), 1.4)
        if gem:
            _gem(doc, wx, y0 + h / 2 + 4, 5, gem)
        doc.end()


# ------------------------------------------------------------------ necklaces

def _chain_pts(drop, spread=0.0, n=14, top=288):
    """Points of a necklace from the left side of the neck around to the right, lowest at y = drop."""
    out = []
    for i in range(n + 1):
        t = i / n
        a = math.pi * t
        x = 300 - (20 + spread) * math.cos(a) - (0.0)
        w = 20 + spread
        x = 300 - w * math.cos(a)
        y = top + (drop - top) * math.sin(a) ** 1.25
        out.append((x, y))
    return out


def necklace(doc, kind, c, c2=None, drop=340, spread=26):
    c2 = c2 or c
    if kind == "choker":
        pts = [(281, 272), (290, 281), (300, 283), (310, 281), (319, 272)]
        doc.path(smooth(pts, closed=False), None, dark(c, 0.35), 9)
        doc.path(smooth(pts, closed=False), None, c, 6.5)
        if c2 != c:
            _gem(doc, 300, 290, 5.5, c2)
        return
    pts = _chain_pts(drop, spread)
    d = smooth(pts, closed=False)
    if kind in ("chain", "pendant", "heart", "locket", "layered", "moon", "feather", "tassel", "shell", "coin"):
        doc.path(d, None, dark(c, 0.35), 3.2)
        doc.path(d, None, light(c, 0.2), 1.8)
        if kind == "layered":
            for k, dd in enumerate((drop + 26, drop + 54)):
                p2 = smooth(_chain_pts(dd, spread + 8 + k * 8), closed=False)
                doc.path(p2, None, dark(c, 0.35), 3)
                doc.path(p2, None, light(c, 0.2), 1.6)
            _gem(doc, 300, drop + 62, 6, c2)
        px, py = 300, drop + 2
        if kind == "pendant":
            doc.circle(px, py + 4, 3, c, dark(c, 0.4), 1)
            _gem(doc, px, py + 16, 8, c2)
        elif kind == "heart":
            r = 9
            x, y = px, py + 12
            doc.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
                f(x), f(y + r), f(x - r * 1.6), f(y - r * 0.2), f(x - r * 0.6), f(y - r * 1.4), f(x), f(y - r * 0.4),
                f(x + r * 0.6), f(y - r * 1.4), f(x + r * 1.6), f(y - r * 0.2), f(x), f(y + r)),
                doc.lin([(0, light(c2, 0.4)), (1, dark(c2, 0.15))]), dark(c2, 0.4), 1.4)
        elif kind == "locket":
            doc.ellipse(px, py + 13, 9, 11, _gold(doc, c), dark(c, 0.4), 1.4)
            doc.ellipse(px, py + 13, 5, 6.5, None, dark(c, 0.2), 1)
        elif kind == "moon":
            doc.path("M%s %s A11 11 0 1 0 %s %s A8 8 0 1 1 %s %s Z" % (f(px + 4), f(py + 2), f(px + 4), f(py + 24),
                                                                     f(px + 4), f(py + 2)), _gold(doc, c2),
                     dark(c2, 0.4), 1.2)
        elif kind == "feather":
            doc.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
                f(px), f(py), f(px - 9), f(py + 12), f(px - 7), f(py + 30), f(px), f(py + 40), f(px + 7), f(py + 30),
                f(px + 9), f(py + 12), f(px), f(py)), c2, dark(c2, 0.35), 1.2)
            doc.line(px, py + 2, px, py + 42, dark(c2, 0.4), 1.2)
            for k in range(4):
                doc.line(px, py + 10 + k * 7, px - 6, py + 6 + k * 7, dark(c2, 0.3), 0.9)
                doc.line(px, py + 10 + k * 7, px + 6, py + 6 + k * 7, dark(c2, 0.3), 0.9)
        elif kind == "tassel":
            doc.circle(px, py + 5, 5, _gold(doc, c), dark(c, 0.4), 1)
            for k in range(7):
                doc.line(px - 4 + k * 1.4, py + 8, px - 6 + k * 2, py + 34, c2, 1.6)
        elif kind == "shell":
            doc.path("M%s %s L%s %s A12 12 0 0 0 %s %s Z" % (f(px), f(py + 4), f(px - 11), f(py + 20), f(px + 11),
                                                           f(py + 20)), light(c2, 0.2), dark(c2, 0.35), 1.2)
            for k in (-6, 0, 6):
                doc.line(px, py + 5, px + k, py + 24, dark(c2, 0.25), 1)
        elif kind == "coin":
            for k in range(5):
                t = 0.25 + k * 0.125
                x, y = pts[int(t * (len(pts) - 1))]
                doc.circle(x, y + 6, 5, _gold(doc, c), dark(c, 0.4), 1)
    elif kind in ("pearls", "beads", "gems", "kundan"):
        n = 17 if kind == "pearls" else 15
        dense = [pts[0]]
        from geom import Curve
        cv = Curve(pts)
        for i in range(n + 1):
            x, y = cv.at(i / n)
            if kind == "pearls":
                _pearl(doc, x, y, 4.2, c)
            elif kind == "beads":
                bc = (c, c2, light(c2, 0.3))[i % 3]
                doc.circle(x, y, 4.4, doc.rad([(0, light(bc, 0.5)), (1, bc)], 0.35, 0.35, 0.7), dark(bc, 0.35), 0.8)
            elif kind == "gems":
                _gem(doc, x, y + 1, 4.5 if i % 2 else 6, c2 if i % 2 else c)
            elif kind == "kundan":
                doc.circle(x, y, 6, _gold(doc, GOLD), dark(GOLD, 0.4), 1)
                doc.circle(x, y, 3.2, c2 if i % 2 else c)
                doc.line(x, y + 6, x, y + 12, GOLD, 1.2)
                _pearl(doc, x, y + 14, 2.4)
        if kind in ("pearls", "gems"):
            x, y = cv.at(0.5)
            if kind == "gems":
                _gem(doc, x, y + 14, 9, c)
            else:
                _pearl(doc, x, y + 10, 6, c)
    elif kind == "bib":
        outer = _chain_pts(drop + 30, spread + 10)
        inner = _chain_pts(drop - 16, spread - 4, top=284)
        d = smooth(inner, closed=False) + " L%s %s" % (f(outer[-1][0]), f(outer[-1][1]))
        d += curve_cmds(list(reversed(outer))) + " Z"
        doc.path(d, _gold(doc, c), dark(c, 0.4), 1.4)
        from geom import Curve
        cv = Curve(_chain_pts(drop + 8, spread + 3))
        for i in range(11):
            x, y = cv.at((i + 0.5) / 11)
            _gem(doc, x, y, 4.2, c2)
        _gem(doc, 300, drop + 42, 8, c2)


# ------------------------------------------------------------------ earrings

def earrings(doc, kind, c, c2=None, size=1.0):
    c2 = c2 or c
    for s in (-1, 1):
        x, y = fg.LOBE if s < 0 else (600 - fg.LOBE[0], fg.LOBE[1])
        if kind == "stud":
            _gem(doc, x, y, 4.5 * size, c2)
            continue
        if kind == "pearl":
            doc.circle(x, y, 2.5, _gold(doc, c), dark(c, 0.4), 0.8)
            doc.line(x, y + 2, x, y + 10, dark(c, 0.2), 1.4)
            _pearl(doc, x, y + 17 * size, 7 * size)
            continue
        doc.circle(x, y, 2.6, _gold(doc, c), dark(c, 0.4), 0.8)
        if kind == "hoop":
            r = 15 * size
            doc.circle(x, y + r - 1, r, None, dark(c, 0.35), 4.4)
            doc.circle(x, y + r - 1, r, None, c, 2.8)
            doc.path("M%s %s A%s %s 0 0 0 %s %s" % (f(x - r * 0.7), f(y + r * 0.3), f(r), f(r), f(x - r * 0.2),
                                                    f(y + r * 1.9)), None, light(c, 0.5), 1.2)
        elif kind == "drop":
            doc.line(x, y, x, y + 14 * size, dark(c, 0.1), 1.6)
            _gem(doc, x, y + 24 * size, 7 * size, c2)
        elif kind == "chandelier":
            doc.line(x, y, x, y + 10, dark(c, 0.1), 1.6)
            d = "M%s %s L%s %s Q%s %s %s %s Z" % (f(x), f(y + 8), f(x - 12), f(y + 30), f(x), f(y + 40), f(x + 12),
                                                  f(y + 30))
            doc.path(d, _gold(doc, c), dark(c, 0.4), 1.2)
            for dx in (-10, 0, 10):
                doc.line(x + dx, y + 31 + (8 if dx == 0 else 0), x + dx, y + 42 + (8 if dx == 0 else 0), c, 1.2)
                _gem(doc, x + dx, y + 46 + (8 if dx == 0 else 0), 3.6, c2)
            _gem(doc, x, y + 24, 4.6, c2)
        elif kind == "jhumka":
            doc.circle(x, y + 5, 5, _gold(doc, c), dark(c, 0.4), 1)
            d = "M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (f(x - 2), f(y + 10), f(x - 13), f(y + 14), f(x - 13),
                                                               f(y + 30), f(x + 13), f(y + 30), f(x + 13), f(y + 14),
                                                               f(x + 2), f(y + 10))
            doc.path(d, _gold(doc, c), dark(c, 0.4), 1.2)
            doc.path("M%s %s L%s %s" % (f(x - 13), f(y + 28), f(x + 13), f(y + 28)), None, c2, 2.4)
            for k in range(6):
                _pearl(doc, x - 11 + k * 4.4, y + 34, 2.2)
        elif kind == "tassel":
            doc.line(x, y, x, y + 8, dark(c, 0.1), 1.4)
            doc.circle(x, y + 11, 3.5, _gold(doc, GOLD), dark(GOLD, 0.4), 0.8)
            for k in range(7):
                doc.line(x - 3 + k, y + 14, x - 6 + k * 2, y + 44 * size, c2, 1.6)
        elif kind == "feather":
            doc.line(x, y, x, y + 8, dark(c, 0.1), 1.4)
            for k, (dx, cc) in enumerate(((-5, c2), (5, c), (0, light(c2, 0.3)))):
                px, py = x + dx * 0.6, y + 8
                doc.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
                    f(px), f(py), f(px + dx - 7), f(py + 10), f(px + dx - 5), f(py + 34), f(px + dx), f(py + 44),
                    f(px + dx + 5), f(py + 34), f(px + dx + 7), f(py + 10), f(px), f(py)), cc, dark(cc, 0.3), 1)
                doc.line(px, py, px + dx, py + 44, dark(cc, 0.35), 0.9)
        elif kind == "star":
            doc.line(x, y, x, y + 10, dark(c, 0.1), 1.4)
            r = 9 * size
            p = []
            for k in range(10):
                a = -math.pi / 2 + k * math.pi / 5
                rr = r if k % 2 == 0 else r * 0.45
                p.append((x + rr * math.cos(a), y + 20 + rr * math.sin(a)))
            doc.path("M" + " L".join("%s %s" % (f(a), f(b)) for a, b in p) + " Z", _gold(doc, c2), dark(c2, 0.4), 1)
        elif kind == "heart":
            doc.line(x, y, x, y + 10, dark(c, 0.1), 1.4)
            r = 7 * size
            hx, hy = x, y + 20
            doc.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
                f(hx), f(hy + r), f(hx - r * 1.6), f(hy - r * 0.2), f(hx - r * 0.6), f(hy - r * 1.4), f(hx),
                f(hy - r * 0.4), f(hx + r * 0.6), f(hy - r * 1.4), f(hx + r * 1.6), f(hy - r * 0.2), f(hx), f(hy + r)),
                doc.lin([(0, light(c2, 0.4)), (1, dark(c2, 0.1))]), dark(c2, 0.4), 1.2)
        elif kind == "moon":
            doc.line(x, y, x, y + 8, dark(c, 0.1), 1.4)
            doc.path("M%s %s A12 12 0 1 0 %s %s A9 9 0 1 1 %s %s Z" % (f(x + 3), f(y + 8), f(x + 3), f(y + 32),
                                                                     f(x + 3), f(y + 8)), _gold(doc, c2),
                     dark(c2, 0.4), 1)
        elif kind == "linear":
            doc.line(x, y, x, y + 48 * size, dark(c, 0.1), 1.6)
            for k in range(4):
                _gem(doc, x, y + 12 + k * 12 * size, 3.2, c2 if k % 2 else c)
        elif kind == "beads":
            doc.line(x, y, x, y + 36, dark(c, 0.2), 1.2)
            for k in range(5):
                bc = (c2, c, light(c2, 0.3))[k % 3]
                doc.circle(x, y + 8 + k * 7, 3.4, doc.rad([(0, light(bc, 0.5)), (1, bc)], 0.35, 0.35, 0.7),
                           dark(bc, 0.35), 0.7)
        elif kind == "shell":
            doc.line(x, y, x, y + 8, dark(c, 0.1), 1.4)
            doc.path("M%s %s L%s %s A10 10 0 0 0 %s %s Z" % (f(x), f(y + 8), f(x - 10), f(y + 24), f(x + 10),
                                                           f(y + 24)), light(c2, 0.2), dark(c2, 0.35), 1.1)
            for k in (-5, 0, 5):
                doc.line(x, y + 9, x + k, y + 26, dark(c2, 0.25), 0.9)


# ------------------------------------------------------------------ shoes

def shoes(doc, kind, c, c2=None):
    c2 = c2 or c
    ln = dark(c, 0.4)
    for s in (-1, 1):
        fp = list(fg.FOOT)
        if s > 0:
            fp = mirror_pts(fp)
        cx = sum(p[0] for p in fp) / len(fp)
        sx = lambda x: x if s < 0 else 600 - x  # noqa: E731
        heeled = kind in ("pump", "sandal", "strappy", "peeptoe", "glitter", "bow", "slingback", "platform",
                          "ankle", "mule")
        if heeled:
            # the heel cup behind the foot and the heel itself, seen past the outer side of the foot
            cup = [(sx(260), 1312), (sx(251), 1316), (sx(247), 1328), (sx(248), 1342), (sx(256), 1340)]
            doc.path(smooth(cup, closed=True, k=0.3), dark(c, 0.12), ln, 1.6)
            hx = sx(249)
            doc.path("M%s 1334 L%s 1334 L%s 1396 L%s 1396 Z" % (f(hx - 7 * -s), f(hx + 3 * -s), f(hx - 0.5 * -s),
                                                                f(hx - 3.5 * -s)),
                     doc.lin([(0, dark(c2, 0.05)), (1, dark(c2, 0.3))]), dark(c2, 0.45), 1.4)
        if kind == "wedge":
            doc.path(smooth([(sx(250), 1334), (sx(247), 1394), (sx(262), 1396), (sx(262), 1350)], closed=True, k=0.2),
                     doc.lin([(0, "#e8cf9a"), (1, "#b8925a")]), dark("#b8925a", 0.4), 1.4)
        top = {"pump": 1336, "peeptoe": 1336, "glitter": 1334, "platform": 1330, "flat": 1334, "jutti": 1330,
               "sneaker": 1290, "mary": 1326, "boot": 1180, "knee": 990, "wedge": 1320, "espadrille": 1322,
               "slingback": 1338, "mule": 1334, "loafer": 1322}.get(kind)
        if kind in ("sandal", "strappy", "ankle", "bow"):
            # footbed showing around the bare toes
            bed = [(sx(252), 1336), (sx(248), 1358), (sx(254), 1380), (sx(272), 1392), (sx(288), 1380),
                   (sx(291), 1352), (sx(286), 1334)]
            doc.path(smooth(bed, closed=True, k=0.35), dark(c, 0.1), ln, 1.6)
        if kind in ("sandal", "strappy", "ankle", "bow"):
            # straps over the bare foot
            for yy, w in ((1350, 7), (1368, 6)):
                xa, xb = sx(251), sx(287)
                doc.path("M%s %s Q%s %s %s %s" % (f(xa), f(yy - 4), f(cx), f(yy + 4), f(xb), f(yy - 4)), None, ln,
                         w + 2)
                doc.path("M%s %s Q%s %s %s %s" % (f(xa), f(yy - 4), f(cx), f(yy + 4), f(xb), f(yy - 4)), None, c, w)
            if kind in ("strappy", "ankle", "bow"):
                xa, xb = sx(257), sx(280)
                doc.path("M%s 1300 Q%s 1308 %s 1300" % (f(xa), f(cx), f(xb)), None, ln, 7)
                doc.path("M%s 1300 Q%s 1308 %s 1300" % (f(xa), f(cx), f(xb)), None, c, 5)
                if kind == "strappy":
                    doc.path("M%s 1306 L%s 1348" % (f(cx), f(cx)), None, ln, 6)
                    doc.path("M%s 1306 L%s 1348" % (f(cx), f(cx)), None, c, 4)
            if kind == "bow":
                from cloth import bow
                bow(doc, cx, 1352, 8, c2)
            # sole under the toes
            doc.path("M%s 1378 Q%s 1390 %s 1378" % (f(sx(256)), f(cx), f(sx(284))), None, dark(c2, 0.2), 4)
            continue
        if kind in ("boot", "knee"):
            y0 = top
            outer = [(fg.leg_out_x(y) - 5, y) for y in range(int(y0), 1300, 40)]
            inner = [(fg.leg_in_x(y) + 5, y) for y in range(int(y0), 1300, 40)]
            body = outer + [(250, 1330), (248, 1356), (254, 1378), (272, 1390), (288, 1378), (290, 1344), (284, 1310)]
            body += list(reversed(inner))
            if s > 0:
                body = mirror_pts(body)
            doc.path(smooth(body, closed=True, k=0.3), doc.lin([(0, dark(c, 0.1)), (0.4, light(c, 0.15)),
                                                                (1, dark(c, 0.2))], 0, 0, 1, 0), ln, 2)
            doc.path("M%s 1388 L%s 1388" % (f(sx(252)), f(sx(290))), None, dark(c, 0.45), 5)
            if kind == "knee":
                doc.path("M%s %s Q%s %s %s %s" % (f(sx(fg.leg_out_x(y0) - 5)), f(y0 + 14), f(cx), f(y0 + 22),
                                                  f(sx(fg.leg_in_x(y0) + 5)), f(y0 + 14)), None, c2, 5)
            else:
                doc.path("M%s %s Q%s %s %s %s" % (f(sx(fg.leg_out_x(y0) - 5)), f(y0 + 10), f(cx), f(y0 + 16),
                                                  f(sx(fg.leg_in_x(y0) + 5)), f(y0 + 10)), None, c2, 4)
            continue
        # closed shoes: vamp from `top` over the toes
        vamp = [(250, top), (247, 1346), (252, 1370), (263, 1386), (272, 1394), (283, 1384), (290, 1360),
                (289, top)]
        if kind in ("flat", "jutti", "loafer", "mary"):
            vamp = [(250, top), (246, 1348), (250, 1372), (260, 1388), (272, 1393), (285, 1386), (291, 1362),
                    (289, top)]
        if kind == "sneaker":
            vamp = [(253, 1290), (247, 1330), (244, 1360), (250, 1384), (272, 1394), (292, 1384), (294, 1350),
                    (288, 1318), (283, 1290)]
        if kind == "mule":
            vamp = [(250, 1330), (246, 1350), (250, 1372), (262, 1388), (274, 1391), (286, 1382), (291, 1352),
                    (288, 1330)]
        if s > 0:
            vamp = mirror_pts(vamp)
        paint = doc.lin([(0, light(c, 0.25)), (0.6, c), (1, dark(c, 0.2))], 0, 0, 0, 1)
        if kind == "jutti":
            vamp = list(vamp)
            tip = vamp[4]
            vamp[4] = (tip[0] - 4 * s * -1 * 0, tip[1] + 4)
        doc.path(smooth(vamp, closed=True, k=0.35), paint, ln, 2)
        # opening of the shoe
        a, b = vamp[0], vamp[-1]
        doc.path("M%s %s Q%s %s %s %s" % (f(a[0]), f(a[1]), f(cx), f(a[1] + 12), f(b[0]), f(b[1])),
                 None, dark(c, 0.3), 2)
        if kind in ("platform", "sneaker", "espadrille", "wedge"):
            sc = {"platform": dark(c, 0.25), "sneaker": "#ffffff", "espadrille": "#e3cfa0", "wedge": "#e3cfa0"}[kind]
            doc.path(smooth([(sx(246), 1378), (sx(248), 1396), (sx(292), 1396), (sx(294), 1378)], closed=True, k=0.2),
                     sc, dark(sc, 0.35), 1.4)
            if kind == "espadrille":
                for k in range(6):
                    x = sx(250 + k * 7)
                    doc.line(x, 1382, x + 3, 1394, dark(sc, 0.25), 1)
        if kind == "peeptoe":
            doc.ellipse(cx, 1384, 6, 4, dark(c, 0.45))
        if kind == "glitter":
            for k in range(12):
                x = cx - 14 + (k * 37 % 28)
                y = top + 10 + (k * 23 % 56)
                doc.circle(x, y, 1.4, c2, op=0.95)
        if kind == "mary":
            doc.path("M%s %s Q%s %s %s %s" % (f(sx(249)), f(1330), f(cx), f(1316), f(sx(289)), f(1330)), None, ln, 7)
            doc.path("M%s %s Q%s %s %s %s" % (f(sx(249)), f(1330), f(cx), f(1316), f(sx(289)), f(1330)), None, c2, 5)
            doc.circle(sx(284), 1327, 2.6, GOLD)
        if kind == "sneaker":
            for k in range(3):
                y = 1308 + k * 12
                doc.line(cx - 8, y, cx + 8, y + 4, "#ffffff", 2)
                doc.line(cx + 8, y, cx - 8, y + 4, "#ffffff", 2)
            doc.path("M%s 1350 Q%s 1362 %s 1350" % (f(sx(248)), f(cx), f(sx(292))), None, c2, 4)
        if kind == "jutti":
            for k in range(5):
                doc.circle(cx - 8 + k * 4, 1352 + (k % 2) * 6, 2, c2)
            doc.path("M%s 1340 Q%s 1350 %s 1340" % (f(sx(250)), f(cx), f(sx(290))), None, c2, 2.4)
        if kind == "loafer":
            doc.path("M%s 1336 L%s 1336" % (f(cx - 10), f(cx + 10)), None, c2, 4)
        if kind in ("pump", "slingback", "platform", "glitter") and c2 != c:
            _gem(doc, cx, top + 12, 4, c2)
        if kind == "slingback":
            doc.path("M%s 1330 Q%s 1300 %s 1296" % (f(sx(249)), f(sx(256)), f(sx(266))), None, ln, 5)
            doc.path("M%s 1330 Q%s 1300 %s 1296" % (f(sx(249)), f(sx(256)), f(sx(266))), None, c, 3)
        # shine
        doc.path("M%s %s Q%s %s %s %s" % (f(sx(255)), f(top + 14), f(sx(253)), f(top + 36), f(sx(258)), f(top + 50)),
                 None, "#ffffff", 2.4, op=0.45)


# ------------------------------------------------------------------ held in the hand

GX, GTOP, GBOT = fg.GRIP


def glass(doc, kind, drink, garnish=None, rim=None):
    """A stemmed glass held in the fist: bowl above the fist, foot below it, the stem hidden by the fingers."""
    gx = GX
    base = GTOP - 10   # bottom of the bowl
    glass_c = "#eaf4fb"
    if kind == "wine":
        bowl = [(gx - 24, 646), (gx - 26, 676), (gx - 16, base - 4), (gx, base + 2), (gx + 16, base - 4),
                (gx + 26, 676), (gx + 24, 646)]
        level = 672
    elif kind == "flute":
        bowl = [(gx - 12, 618), (gx - 13, 670), (gx - 8, base - 4), (gx, base + 2), (gx + 8, base - 4), (gx + 13, 670),
                (gx + 12, 618)]
        level = 636
    elif kind == "coupe":
        bowl = [(gx - 34, 672), (gx - 28, 694), (gx - 12, base - 2), (gx, base + 2), (gx + 12, base - 2),
                (gx + 28, 694), (gx + 34, 672)]
        level = 680
    elif kind == "martini":
        bowl = [(gx - 36, 654), (gx - 18, 690), (gx, base + 2), (gx + 18, 690), (gx + 36, 654)]
        level = 664
    elif kind == "hurricane":
        bowl = [(gx - 17, 612), (gx - 22, 640), (gx - 13, 668), (gx - 20, 696), (gx - 10, base - 2), (gx, base + 2),
                (gx + 10, base - 2), (gx + 20, 696), (gx + 13, 668), (gx + 22, 640), (gx + 17, 612)]
        level = 628
    elif kind == "goblet":
        bowl = [(gx - 26, 650), (gx - 25, 690), (gx - 14, base - 2), (gx, base + 2), (gx + 14, base - 2),
                (gx + 25, 690), (gx + 26, 650)]
        level = 662
    elif kind == "tulip":
        bowl = [(gx - 20, 636), (gx - 26, 664), (gx - 18, 700), (gx - 6, base), (gx, base + 2), (gx + 6, base),
                (gx + 18, 700), (gx + 26, 664), (gx + 20, 636)]
        level = 648
    else:  # snifter
        bowl = [(gx - 18, 654), (gx - 29, 684), (gx - 18, base - 4), (gx, base + 2), (gx + 18, base - 4),
                (gx + 29, 684), (gx + 18, 654)]
        level = 682
    # stem above the fist and the foot below it
    doc.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(gx - 2.5), f(base), f(gx - 2.5), f(GTOP + 3), f(gx + 2.5),
                                                 f(GTOP + 3), f(gx + 2.5), f(base)), glass_c, "#9fb6c8", 1.2)
    doc.path("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (f(gx - 2.5), f(GBOT - 2), f(gx - 2.5), f(GBOT + 6), f(gx),
                                                       f(GBOT + 4), f(gx + 2.5), f(GBOT + 6), f(gx + 2.5),
                                                       f(GBOT - 2)), glass_c, "#9fb6c8", 1.2)
    doc.ellipse(gx, GBOT + 10, 16, 4.5, doc.lin([(0, "#ffffff"), (1, "#bcd2e2")]), "#9fb6c8", 1.2)
    # drink: the part of the bowl below the level
    from geom import Curve
    cv = Curve(bowl)
    pts = []
    n = 40
    for i in range(n + 1):
        x, y = cv.at(i / n)
        pts.append((x, max(y, level)))
    dk = doc.lin([(0, light(drink, 0.25)), (1, dark(drink, 0.15))], 0, 0, 0, 1)
    if isinstance(garnish, tuple) and garnish[0] == "layers":
        dk = doc.lin([(0, garnish[1]), (0.5, drink), (1, garnish[2])], 0, 0, 0, 1)
    doc.path(smooth(pts, closed=True, k=0.2), dk, op=0.92)
    doc.path(smooth(bowl, closed=False), doc.lin([(0, "#ffffff", 0.25), (1, "#cfe3f0", 0.35)]), "#8aa5ba", 1.6)
    doc.path("M%s %s L%s %s" % (f(bowl[0][0]), f(bowl[0][1]), f(bowl[-1][0]), f(bowl[-1][1])), None, "#8aa5ba", 1.6)
    # shine
    a = cv.at(0.1)
    b = cv.at(0.3)
    doc.path("M%s %s Q%s %s %s %s" % (f(a[0] + 5), f(a[1] + 4), f(a[0] + 2), f((a[1] + b[1]) / 2), f(b[0] + 5),
                                      f(b[1])), None, "#ffffff", 3, op=0.8)
    if rim:
        doc.path("M%s %s L%s %s" % (f(bowl[0][0]), f(bowl[0][1]), f(bowl[-1][0]), f(bowl[-1][1])), None, rim, 4,
                 op=0.9)
    top_l, top_r = bowl[0], bowl[-1]
    g = garnish[0] if isinstance(garnish, tuple) else garnish
    if g == "orange" or g == "lemon" or g == "lime":
        col = {"orange": "#ffa23a", "lemon": "#ffe14d", "lime": "#8fd14f"}[g]
        x, y = top_r[0] - 2, top_r[1]
        doc.circle(x, y, 12, col, dark(col, 0.3), 1.4)
        doc.circle(x, y, 9, light(col, 0.45))
        for k in range(6):
            a = k * math.pi / 3
            doc.line(x, y, x + 8 * math.cos(a), y + 8 * math.sin(a), col, 1.2)
    elif g == "cherry":
        x, y = top_l[0] + 10, top_l[1] - 6
        doc.path("M%s %s Q%s %s %s %s" % (f(x), f(y), f(x + 4), f(y - 14), f(x + 12), f(y - 18)), None, "#5a7a2a", 1.6)
        doc.circle(x, y, 6, doc.rad([(0, "#ff6b7a"), (1, "#b3123f")], 0.35, 0.35, 0.7), "#7a0c24", 1)
    elif g == "straw":
        doc.path("M%s %s L%s %s" % (f(gx + 4), f(level + 30), f(gx + 18), f(top_r[1] - 14)), None, "#ff5c8a", 4)
        doc.path("M%s %s L%s %s" % (f(gx + 18), f(top_r[1] - 14), f(gx + 28), f(top_r[1] - 18)), None, "#ff5c8a", 4)
    elif g == "umbrella":
        x, y = top_l[0] + 8, top_l[1] - 6
        doc.line(x + 4, y, x + 12, y + 30, "#a0764a", 1.6)
        doc.path("M%s %s Q%s %s %s %s Z" % (f(x - 14), f(y + 6), f(x), f(y - 16), f(x + 18), f(y - 2)), "#ff7b6b",
                 "#c0504a", 1.2)
    elif g == "cream":
        x, y = gx, top_l[1]
        doc.path(smooth([(x - 20, y + 2), (x - 16, y - 10), (x - 6, y - 14), (x - 2, y - 24), (x + 6, y - 14),
                         (x + 16, y - 10), (x + 20, y + 2)], closed=True), "#fffaf2", "#d9cbb8", 1.2)
        doc.circle(x, y - 28, 5.5, doc.rad([(0, "#ff6b7a"), (1, "#b3123f")], 0.35, 0.35, 0.7), "#7a0c24", 1)
    elif g == "strawberry":
        x, y = top_r[0] - 4, top_r[1] - 2
        doc.path(smooth([(x - 8, y - 6), (x + 8, y - 6), (x + 5, y + 8), (x, y + 12), (x - 5, y + 8)], closed=True),
                 "#e8344e", "#9c1b2e", 1.2)
        doc.path("M%s %s L%s %s L%s %s" % (f(x - 7), f(y - 7), f(x), f(y - 12), f(x + 7), f(y - 7)), "#4f9a3a")
    elif g == "mint":
        x, y = top_l[0] + 12, top_l[1] - 4
        for a in (-0.6, 0.3):
            doc.ellipse(x + a * 12, y - 4, 8, 4, "#4fb06a", "#2f7a46", 1, extra='transform="rotate(%d %s %s)"' % (
                int(a * 50), f(x + a * 12), f(y - 4)))
    elif g == "bubbles":
        for k in range(6):
            doc.circle(gx - 6 + (k * 7) % 12, level + 10 + k * 9, 1.6, "#ffffff", op=0.8)


def bouquet(doc, kind, c, c2=None, wrap=None, ribbon=None):
    gx = GX
    c2 = c2 or light(c, 0.3)
    # stems below the fist
    for k in range(5):
        x = gx - 6 + k * 3
        doc.line(x, GBOT, x - 2 + k, GBOT + 44, "#4f8a3a", 2.6)
    # wrapping cone above the fist
    if wrap:
        doc.path(smooth([(gx - 7, GTOP + 2), (gx - 40, 672), (gx - 48, 650), (gx, 664), (gx + 48, 650),
                         (gx + 40, 672), (gx + 7, GTOP + 2)], closed=True, k=0.25),
                 doc.lin([(0, light(wrap, 0.3)), (1, dark(wrap, 0.1))], 0, 0, 1, 0), dark(wrap, 0.35), 1.6)
    else:
        for k in range(5):
            x = gx - 6 + k * 3
            doc.line(x, GTOP + 2, x - 20 + k * 10, 660, "#4f8a3a", 2.6)
    # leaves
    for dx, a in ((-42, -0.9), (44, 0.9), (-30, -1.5), (32, 1.4)):
        x, y = gx + dx * 0.8, 660
        ca, sa = math.cos(a - math.pi / 2), math.sin(a - math.pi / 2)
        tip = (x + ca * 26, y + sa * 26)
        doc.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(x), f(y), f(x + ca * 13 - sa * 8), f(y + sa * 13 + ca * 8),
                                                         f(tip[0]), f(tip[1]), f(x + ca * 13 + sa * 8),
                                                         f(y + sa * 13 - ca * 8), f(x), f(y)),
                 "#5fa04a", "#3a6e2c", 1.2)
    spots = [(gx, 628), (gx - 28, 642), (gx + 28, 642), (gx - 16, 606), (gx + 16, 606), (gx - 38, 618),
             (gx + 38, 618), (gx, 584)]
    for i, (x, y) in enumerate(spots):
        col = c if i % 3 != 2 else c2
        bloom(doc, kind, x, y, 16 if kind != "lavender" else 12, col)
    if ribbon:
        from cloth import bow
        bow(doc, gx, GBOT + 10, 11, ribbon)


def bloom(doc, kind, x, y, r, c):
    ln = dark(c, 0.35)
    if kind == "rose":
        doc.circle(x, y, r, doc.rad([(0, light(c, 0.2)), (1, dark(c, 0.15))]), ln, 1.2)
        doc.path("M%s %s a%s %s 0 1 1 %s %s" % (f(x - r * 0.55), f(y), f(r * 0.55), f(r * 0.5), f(r * 0.9), f(r * 0.2)),
                 None, ln, 1.4)
        doc.path("M%s %s a%s %s 0 1 0 %s %s" % (f(x - r * 0.2), f(y - r * 0.15), f(r * 0.25), f(r * 0.25),
                                                f(r * 0.35), f(r * 0.2)), None, ln, 1.2)
    elif kind in ("daisy", "sunflower", "marigold_no"):
        n = 12 if kind == "daisy" else 14
        for k in range(n):
            a = k * 2 * math.pi / n
            doc.ellipse(x + r * 0.62 * math.cos(a), y + r * 0.62 * math.sin(a), r * 0.42, r * 0.18, c, ln, 0.8,
                        extra='transform="rotate(%s %s %s)"' % (f(math.degrees(a)), f(x + r * 0.62 * math.cos(a)),
                                                                 f(y + r * 0.62 * math.sin(a))))
        doc.circle(x, y, r * 0.36, "#ffcf3a" if kind == "daisy" else "#6b4226", dark("#6b4226", 0.2), 1)
    elif kind == "tulip":
        doc.path("M%s %s Q%s %s %s %s L%s %s L%s %s L%s %s L%s %s Q%s %s %s %s Z" % (
            f(x - r * 0.8), f(y - r * 0.6), f(x - r * 0.9), f(y + r), f(x), f(y + r), f(x + r * 0.1), f(y + r),
            f(x + r * 0.8), f(y - r * 0.6), f(x + r * 0.4), f(y - r * 0.3), f(x), f(y - r * 0.9), f(x + r * 0.9),
            f(y + r), f(x), f(y + r)), doc.lin([(0, light(c, 0.25)), (1, dark(c, 0.1))]), ln, 1.2)
    elif kind == "lavender":
        for k in range(6):
            doc.ellipse(x + (k % 2) * 4 - 2, y - 18 + k * 6, 3.5, 4.5, c, ln, 0.7)
    elif kind in ("peony", "hibiscus", "marigold", "lily", "orchid", "mixed", "wild"):
        if kind == "marigold":
            for k in range(3):
                rr = r * (1 - k * 0.25)
                for j in range(10):
                    a = j * math.pi / 5 + k * 0.3
                    doc.circle(x + rr * 0.55 * math.cos(a), y + rr * 0.55 * math.sin(a), rr * 0.35,
                               mix(c, "#ff8a00", k * 0.2), ln, 0.6)
            return
        petals = 5 if kind in ("hibiscus", "lily", "orchid", "wild") else 7
        for k in range(petals):
            a = k * 2 * math.pi / petals - math.pi / 2
            px, py = x + r * 0.5 * math.cos(a), y + r * 0.5 * math.sin(a)
            doc.ellipse(px, py, r * 0.55, r * 0.36, doc.rad([(0, light(c, 0.35)), (1, c)]), ln, 0.9,
                        extra='transform="rotate(%s %s %s)"' % (f(math.degrees(a)), f(px), f(py)))
        doc.circle(x, y, r * 0.22, "#ffd34d" if kind != "hibiscus" else "#ffe08a", dark("#ffd34d", 0.3), 0.8)
    else:
        doc.circle(x, y, r, c, ln, 1)


def bag(doc, kind, c, c2=None):
    gx = GX
    c2 = c2 or GOLD
    ln = dark(c, 0.4)
    top = GBOT + 18
    # handles from the fist down to the bag
    if kind in ("top", "heart", "round", "potli", "quilted", "beaded", "bamboo", "shell", "fringe", "bucket", "box",
                "envelope", "bow", "pearl"):
        hc = {"quilted": GOLD, "pearl": "#f7f1e8", "bamboo": "#c99a4a"}.get(kind, dark(c, 0.2))
        for dx in (-20, 20):
            doc.path("M%s %s Q%s %s %s %s" % (f(gx + dx * 0.12), f(GBOT - 2), f(gx + dx * 0.8), f(GBOT + 4),
                                              f(gx + dx), f(top + 2)), None, dark(hc, 0.3), 3.6)
            doc.path("M%s %s Q%s %s %s %s" % (f(gx + dx * 0.12), f(GBOT - 2), f(gx + dx * 0.8), f(GBOT + 4),
                                              f(gx + dx), f(top + 2)), None, hc, 2.2)
        if kind == "pearl":
            for k in range(7):
                t = k / 6
                for dx in (-20, 20):
                    _pearl(doc, gx + dx * 0.12 + (dx * 0.88) * t, GBOT + (top - GBOT) * t, 2.2)
    if kind == "envelope":
        body = (gx - 44, top, 88, 54)
        doc.rect(*body, fill=doc.lin([(0, light(c, 0.2)), (1, dark(c, 0.12))]), stroke=ln, sw=1.8, rx=6)
        doc.path("M%s %s L%s %s L%s %s Z" % (f(gx - 44), f(top + 2), f(gx), f(top + 30), f(gx + 44), f(top + 2)),
                 light(c, 0.1), ln, 1.6)
        _gem(doc, gx, top + 28, 4.5, c2)
    elif kind == "box":
        doc.rect(gx - 40, top, 80, 50, doc.lin([(0, light(c, 0.3)), (1, dark(c, 0.12))]), ln, 1.8, rx=4)
        doc.rect(gx - 40, top, 80, 12, light(c, 0.15), ln, 1.4, rx=3)
        doc.rect(gx - 6, top + 8, 12, 9, c2, dark(c2, 0.4), 1.2, rx=2)
    elif kind in ("round", "bamboo"):
        doc.circle(gx, top + 34, 34, doc.rad([(0, light(c, 0.3)), (1, dark(c, 0.12))], 0.4, 0.35, 0.7), ln, 1.8)
        if kind == "bamboo":
            for k in range(1, 5):
                doc.circle(gx, top + 34, 34 - k * 7, None, dark(c, 0.25), 1.2)
        else:
            doc.circle(gx, top + 34, 24, None, light(c, 0.35), 1.4)
            _gem(doc, gx, top + 34, 5, c2)
    elif kind == "heart":
        r = 30
        x, y = gx, top + 26
        doc.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            f(x), f(y + r), f(x - r * 1.6), f(y - r * 0.2), f(x - r * 0.6), f(y - r * 1.2), f(x), f(y - r * 0.4),
            f(x + r * 0.6), f(y - r * 1.2), f(x + r * 1.6), f(y - r * 0.2), f(x), f(y + r)),
            doc.lin([(0, light(c, 0.3)), (1, dark(c, 0.1))]), ln, 1.8)
        doc.circle(x - 14, y - 6, 5, "#ffffff", op=0.5)
    elif kind == "potli":
        pts = [(gx - 14, top + 4), (gx - 36, top + 30), (gx - 34, top + 60), (gx, top + 70), (gx + 34, top + 60),
               (gx + 36, top + 30), (gx + 14, top + 4)]
        doc.path(smooth(pts, closed=True, k=0.35), doc.rad([(0, light(c, 0.3)), (1, dark(c, 0.1))], 0.4, 0.4, 0.7),
                 ln, 1.8)
        doc.path("M%s %s Q%s %s %s %s" % (f(gx - 16), f(top + 10), f(gx), f(top + 16), f(gx + 16), f(top + 10)), None,
                 c2, 3)
        for k in range(5):
            doc.circle(gx - 20 + k * 10, top + 44 + (k % 2) * 6, 3, c2)
        for k in range(3):
            doc.line(gx - 4 + k * 4, top + 12, gx - 8 + k * 8, top + 34, c2, 1.4)
    elif kind == "quilted":
        doc.rect(gx - 40, top, 80, 54, doc.lin([(0, light(c, 0.2)), (1, dark(c, 0.1))]), ln, 1.8, rx=6)
        for j in range(3):
            for i in range(4):
                x, y = gx - 30 + i * 20, top + 9 + j * 18
                doc.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x), f(y - 8), f(x + 9), f(y), f(x), f(y + 8),
                                                             f(x - 9), f(y)), None, dark(c, 0.25), 1)
        doc.rect(gx - 40, top, 80, 54, None, ln, 1.8, rx=6)
        doc.circle(gx, top + 16, 5, c2, dark(c2, 0.4), 1)
    elif kind == "fringe":
        doc.path("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (f(gx - 38), f(top), f(gx + 38), f(top), f(gx + 40),
                                                           f(top + 40), f(gx), f(top + 44), f(gx - 38), f(top)),
                 doc.lin([(0, light(c, 0.2)), (1, dark(c, 0.12))]), ln, 1.8)
        for k in range(16):
            x = gx - 36 + k * 4.8
            doc.line(x, top + 34, x + 1, top + 64, dark(c, 0.1), 2)
        doc.circle(gx, top + 16, 5, c2, dark(c2, 0.4), 1)
    elif kind == "beaded":
        doc.path(smooth([(gx - 40, top), (gx + 40, top), (gx + 42, top + 40), (gx, top + 56), (gx - 42, top + 40)],
                        closed=True, k=0.3), c, ln, 1.8)
        for j in range(5):
            for i in range(9):
                x = gx - 32 + i * 8 + (4 if j % 2 else 0)
                y = top + 8 + j * 9
                if abs(x - gx) < 38 - j * 4:
                    doc.circle(x, y, 2.6, c2 if (i + j) % 3 else light(c, 0.5))
    elif kind == "bow":
        doc.rect(gx - 44, top, 88, 46, doc.lin([(0, light(c, 0.25)), (1, dark(c, 0.12))]), ln, 1.8, rx=10)
        from cloth import bow
        bow(doc, gx, top + 20, 14, c2)
    elif kind == "shell":
        doc.path("M%s %s L%s %s A46 46 0 0 0 %s %s Z" % (f(gx), f(top + 56), f(gx - 40), f(top + 14), f(gx + 40),
                                                       f(top + 14)), doc.lin([(0, light(c, 0.3)), (1, c)]), ln, 1.8)
        for k in (-28, -14, 0, 14, 28):
            doc.line(gx, top + 54, gx + k, top + 6, dark(c, 0.25), 1.2)
    elif kind == "bucket":
        doc.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(gx - 32), f(top), f(gx + 32), f(top), f(gx + 38), f(top + 62),
                                                     f(gx - 38), f(top + 62)),
                 doc.lin([(0, light(c, 0.2)), (1, dark(c, 0.12))], 0, 0, 1, 0), ln, 1.8)
        doc.path("M%s %s Q%s %s %s %s" % (f(gx - 32), f(top + 8), f(gx), f(top + 14), f(gx + 32), f(top + 8)), None, c2,
                 3)
    elif kind == "top":
        doc.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(gx - 36), f(top), f(gx + 36), f(top), f(gx + 42), f(top + 52),
                                                     f(gx - 42), f(top + 52)),
                 doc.lin([(0, light(c, 0.25)), (1, dark(c, 0.12))]), ln, 1.8)
        doc.path("M%s %s L%s %s" % (f(gx - 38), f(top + 16), f(gx + 38), f(top + 16)), None, dark(c, 0.2), 1.4)
        doc.rect(gx - 6, top + 12, 12, 9, c2, dark(c2, 0.4), 1.2, rx=2)
    elif kind == "pearl":
        doc.ellipse(gx, top + 28, 40, 28, doc.rad([(0, "#ffffff"), (1, c)], 0.4, 0.35, 0.7), ln, 1.8)
        for k in range(9):
            _pearl(doc, gx - 32 + k * 8, top + 28 + 16 * math.sin(k * math.pi / 8), 2.6)


# ------------------------------------------------------------------ per show catalogues

PAL = {
    "fancy": {"shade": ["#c58ab0", "#e0b548", "#6a5acd", "#1f8a5b", "#b3123f", "#2a4fa8", "#c9ccd6", "#7b3fa8",
                        "#f09ab8", "#158a8a", "#d4a437", "#22285e"],
              "blush": ["#f29aa8", "#ff7f9e", "#e7849a", "#f5a08a", "#ff6f91", "#d97aa0"],
              "lips": ["#d96a7b", "#b3123f", "#c2185b", "#e07a9b", "#8c1c3a", "#ff5c8a", "#a8324e", "#f08a6b",
                       "#7b3fa8", "#d7263d", "#e8a0bf", "#9e2a4f"]},
    "casual": {"shade": ["#e8b48f", "#ff8fab", "#7fd6b5", "#6cc3f0", "#ffd166", "#b89cf2", "#ff9f43", "#2ec4c4",
                         "#b5d95a", "#d43f8d", "#ffb38a", "#5a7fb5"],
               "blush": ["#ffa3a3", "#ff8fab", "#ffb38a", "#f48fb1", "#ff9f80", "#f7a1c4"],
               "lips": ["#e58a8a", "#ff5c8a", "#ff7b6b", "#e63946", "#d43f8d", "#f4a261", "#c9736b", "#ff8fab",
                        "#b5485d", "#ff6f61", "#e07a5f", "#f06292"]},
    "bonfire": {"shade": ["#c48a52", "#b5532a", "#7a7d3a", "#d69a2d", "#7d2335", "#6e3b5c", "#c98b8b", "#3f6b4a",
                          "#e07a5f", "#8a5a44", "#2e6f73", "#c9664a"],
                "blush": ["#e0907a", "#d97a6a", "#c98b8b", "#e8a07a", "#d4836c", "#b86b5a"],
                "lips": ["#b5533f", "#8a2f2f", "#a8505a", "#7d2335", "#c9664a", "#9b4a3a", "#c47a6a", "#6e2a3a",
                         "#d4836c", "#a0402a", "#8c4a5a", "#b87060"]},
}


def items(show, cat):
    fns = {"Hair": lambda: hair.items(show), "EyeShades": lambda: _eyeshades(show),
           "BlushOn": lambda: _blush(show), "Lipstick": lambda: _lips(show), "Bangels": lambda: _bangles(show),
           "NeckLace": lambda: _necklaces(show), "EarRings": lambda: _earrings(show), "Shoes": lambda: _shoes(show),
           "Juice": lambda: _juice(), "Clutch": lambda: _clutch(show), "Flower": lambda: _flowers()}
    return fns[cat]()


def _eyeshades(show):
    p = PAL[show]["shade"]
    styles = ["soft", "smoky", "cut", "halo", "wing", "soft", "halo", "cut", "wing", "smoky", "soft", "halo"]
    out = []
    for i in range(12):
        c = p[i]
        c2 = p[(i + 5) % 12] if i in (3, 6, 9) else None
        gl = "#fff6c8" if i in (1, 4, 7, 10) else None
        ln = "#2a1a18" if styles[i] == "wing" else None
        out.append(lambda doc, c=c, c2=c2, s=styles[i], glitter=gl, ln=ln: eyeshade(doc, c, c2, s, glitter, ln))
    return out


def _blush(show):
    p = PAL[show]["blush"]
    shapes = ["round", "oval", "swept", "high", "round", "oval", "swept", "high", "round", "oval", "swept", "high"]
    extras = [None, None, None, "glow", "hearts", "freckles", "sparkle", None, "dots", "glow", None, "sparkle"]
    if show == "bonfire":
        extras = [None, "freckles", None, "glow", "freckles", None, "sparkle", None, "dots", "glow", "freckles",
                  "sparkle"]
    return [lambda doc, c=p[i % 6], shape=shapes[i], extra=extras[i], k=0.55 + 0.05 * (i % 3): blush(doc, c, shape, extra, k)
            for i in range(12)]


def _lips(show):
    p = PAL[show]["lips"]
    styles = ["satin", "gloss", "matte", "ombre", "satin", "glitter", "gloss", "liner", "matte", "ombre", "gloss",
              "glitter"]
    return [lambda doc, c=p[i], s=styles[i]: lipstick(doc, c, s, None) for i in range(12)]


def _bangles(show):
    R = lambda off, c, w=3.2, kind="metal", beads=None, rxe=0: (off, c, w, kind, beads, rxe)  # noqa: E731
    if show == "fancy":
        sets = [
            [R(14, GOLD), R(22, GOLD)],
            [R(10, GOLD, 4), R(18, "#b3123f", 3, "glass"), R(26, GOLD, 4)],
            "cuff:" + GOLD + ":#2a4fa8",
            [R(12, SILVER, 3), R(19, SILVER, 3), R(26, SILVER, 3), R(33, SILVER, 3)],
            [R(16, "#f7f1e8", 3.4, "none", ["#f7f1e8"], 1)],
            [R(14, GOLD, 5, "metal", ["#1f8a5b", GOLD])],
            "cuff:" + SILVER + ":#b3123f",
            [R(12, "#7b3fa8", 3, "glass"), R(19, GOLD, 2.4), R(26, "#7b3fa8", 3, "glass")],
            [R(15, GOLD, 6)],
            [R(12, "#e8a0bf", 3.4, "glass"), R(20, "#ffffff", 3.4, "glass"), R(28, "#e8a0bf", 3.4, "glass")],
            "cuff:#d4a437:#1f8a5b",
            [R(14, SILVER, 4, "metal", ["#9fb3ff", "#ffffff"])],
        ]
    elif show == "casual":
        glass = ["#ff5c8a", "#ffd166", "#2ec4c4", "#7fd6b5", "#b89cf2", "#ff9f43", "#e63946", "#6cc3f0"]
        sets = [
            [R(14, "#ff8fab", 3.4, "glass"), R(22, "#ffd166", 3.4, "glass")],
            [R(8 + k * 6, glass[k], 3, "glass") for k in range(6)],
            [R(10, GOLD, 2.6), R(16, "#e63946", 3.4, "glass"), R(22, "#e63946", 3.4, "glass"), R(28, GOLD, 2.6)],
            [R(15, "#ffffff", 3, "none", ["#ff5c8a", "#ffd166", "#2ec4c4"], 1)],
            [R(10 + k * 6, ("#2ec4c4", "#ffffff")[k % 2], 3, "glass") for k in range(5)],
            "cuff:#ff9f43:#ffffff",
            [R(14, "#7a4a2a", 5), R(23, "#c99a4a", 3)],
            [R(10 + k * 5.5, ("#b89cf2", GOLD, "#d43f8d")[k % 3], 2.8, "glass") for k in range(6)],
            [R(16, GOLD, 4, "metal", ["#e63946", "#2ec4c4", GOLD])],
            [R(12, "#5a7fb5", 4, "glass"), R(21, "#ffffff", 2.6), R(28, "#5a7fb5", 4, "glass")],
            [R(10 + k * 6, ("#ffd166", "#ff9f43", "#ff5c8a")[k % 3], 3.2, "glass") for k in range(5)],
            "cuff:" + SILVER + ":#ff5c8a",
        ]
    else:
        sets = [
            [R(14, "#8a5a32", 4), R(22, "#c99a4a", 3)],
            [R(15, "#f1e4c8", 3, "none", ["#c9664a", "#f1e4c8", "#2e6f73"], 1)],
            "cuff:#b08d57:#2e6f73",
            [R(12, "#5a3a22", 5), R(20, "#d69a2d", 3), R(27, "#5a3a22", 5)],
            [R(16, "#3f6b4a", 3, "none", ["#3f6b4a", "#d69a2d"], 1)],
            [R(10 + k * 6, ("#b5532a", "#f1e4c8", "#7a7d3a")[k % 3], 3, "glass") for k in range(5)],
            "cuff:#c0c4cc:#c9664a",
            [R(14, "#d69a2d", 5, "metal", ["#7d2335", "#d69a2d"])],
            [R(12, "#7a5236", 6), R(22, "#f1e4c8", 2.6)],
            [R(15, "#e07a5f", 3, "none", ["#e07a5f", "#f4f1de", "#3d405b"], 1)],
            "cuff:#d69a2d:#7d2335",
            [R(10 + k * 5, ("#c48a52", "#6e3b5c")[k % 2], 3, "glass") for k in range(6)],
        ]
    out = []
    for s in sets:
        if isinstance(s, str):
            _, c, g = s.split(":")
            out.append(lambda doc, c=c, g=g: cuff(doc, c, g))
        else:
            out.append(lambda doc, s=s: bangles(doc, s))
    return out


def _necklaces(show):
    if show == "fancy":
        L = [("chain", GOLD, "#b3123f", 330), ("pearls", "#f7f1e8", None, 336), ("gems", "#2a4fa8", "#9fd0ff", 330),
             ("choker", "#22285e", "#e2b64c", 0), ("bib", GOLD, "#1f8a5b", 322), ("pendant", SILVER, "#7b3fa8", 350),
             ("layered", GOLD, "#e8a0bf", 316), ("heart", GOLD, "#d7263d", 344), ("gems", "#b3123f", "#ffd6e0", 326),
             ("locket", GOLD, None, 352), ("bib", SILVER, "#2a4fa8", 322), ("choker", "#f7f1e8", "#158a8a", 0)]
    elif show == "casual":
        L = [("chain", GOLD, None, 334), ("kundan", "#e63946", "#1f8a5b", 324), ("beads", "#ff5c8a", "#ffd166", 336),
             ("heart", GOLD, "#ff8fab", 346), ("pendant", GOLD, "#2ec4c4", 348), ("coin", GOLD, None, 330),
             ("choker", "#d43f8d", "#ffd166", 0), ("kundan", "#2a4fa8", "#ffffff", 324), ("layered", SILVER, "#b89cf2", 318),
             ("beads", "#6cc3f0", "#ffffff", 334), ("moon", GOLD, GOLD, 344),
             ("tassel", GOLD, "#ff9f43", 340)]
    else:
        L = [("chain", "#b08d57", None, 334), ("feather", "#b08d57", "#c9664a", 330), ("beads", "#c9664a", "#2e6f73", 336),
             ("moon", "#d69a2d", "#d69a2d", 344), ("shell", "#c0c4cc", "#f1e4c8", 344), ("tassel", "#b08d57", "#7d2335", 340),
             ("layered", "#b08d57", "#2e6f73", 316), ("choker", "#3b2a20", "#d69a2d", 0), ("coin", "#d69a2d", None, 330),
             ("beads", "#7a7d3a", "#f1e4c8", 332), ("pendant", "#c0c4cc", "#6e3b5c", 348),
             ("feather", "#d69a2d", "#f1e4c8", 326)]
    return [lambda doc, k=k, c=c, c2=c2, d=d: necklace(doc, k, c, c2, d if d else 340) for k, c, c2, d in L]


def _earrings(show):
    if show == "fancy":
        L = [("stud", GOLD, "#f7f1e8"), ("pearl", GOLD, None), ("drop", GOLD, "#b3123f"), ("chandelier", GOLD, "#2a4fa8"),
             ("hoop", GOLD, None), ("linear", SILVER, "#7b3fa8"), ("drop", SILVER, "#1f8a5b"), ("star", GOLD, GOLD),
             ("chandelier", SILVER, "#d7263d"), ("heart", GOLD, "#e8a0bf"), ("tassel", GOLD, "#22285e"),
             ("stud", SILVER, "#9fd0ff")]
    elif show == "casual":
        L = [("stud", GOLD, "#ff8fab"), ("jhumka", GOLD, "#e63946"), ("hoop", GOLD, None), ("heart", GOLD, "#ff5c8a"),
             ("tassel", GOLD, "#2ec4c4"), ("jhumka", SILVER, "#2a4fa8"), ("beads", GOLD, "#ffd166"),
             ("star", GOLD, "#ffd166"), ("drop", GOLD, "#7fd6b5"), ("chandelier", GOLD, "#d43f8d"),
             ("linear", GOLD, "#ff9f43"), ("moon", GOLD, GOLD)]
    else:
        L = [("stud", "#b08d57", "#c9664a"), ("feather", "#b08d57", "#c9664a"), ("hoop", "#b08d57", None),
             ("beads", "#b08d57", "#2e6f73"), ("moon", "#d69a2d", "#d69a2d"), ("tassel", "#b08d57", "#7d2335"),
             ("shell", "#c0c4cc", "#f1e4c8"), ("feather", "#c0c4cc", "#3f6b4a"), ("drop", "#b08d57", "#d69a2d"),
             ("star", "#d69a2d", "#d69a2d"), ("linear", "#b08d57", "#6e3b5c"), ("hoop", "#c0c4cc", None)]
    return [lambda doc, k=k, c=c, c2=c2: earrings(doc, k, c, c2, 1.0) for k, c, c2 in L]


def _shoes(show):
    if show == "fancy":
        L = [("pump", "#f1dcb0", None), ("pump", "#b3123f", "#ffd6e0"), ("strappy", "#e2b64c", None),
             ("glitter", "#c9ccd6", "#ffffff"), ("platform", "#22285e", "#9fd0ff"), ("peeptoe", "#e8a0bf", None),
             ("bow", "#111827", "#d7263d"), ("slingback", "#1f8a5b", GOLD), ("glitter", "#e2b64c", "#fff6c8"),
             ("mary", "#7b3fa8", "#e2b64c"), ("ankle", "#2a4fa8", None), ("pump", "#f6c1cc", "#ffffff")]
    elif show == "casual":
        L = [("flat", "#ffd166", None), ("sneaker", "#ffffff", "#ff5c8a"), ("jutti", "#e63946", GOLD),
             ("sandal", "#c99a4a", None), ("mary", "#ff8fab", "#ffffff"), ("sneaker", "#6cc3f0", "#ffffff"),
             ("jutti", "#2a4fa8", "#ffd166"), ("wedge", "#ff7b6b", None), ("loafer", "#7a4a2a", GOLD),
             ("flat", "#7fd6b5", None), ("mule", "#b89cf2", None), ("jutti", "#1f8a5b", "#ff9f43")]
    else:
        L = [("boot", "#8a5a32", "#5a3a22"), ("knee", "#5a3a22", "#8a5a32"), ("espadrille", "#f1e4c8", None),
             ("sandal", "#a9743a", None), ("boot", "#3b2a20", "#b08d57"), ("knee", "#7d2335", "#5a1a28"),
             ("wedge", "#c9664a", None), ("mule", "#c48a52", None), ("boot", "#c48a52", "#7a5236"),
             ("loafer", "#3f6b4a", GOLD), ("knee", "#c48a52", "#8a5a32"), ("strappy", "#d69a2d", None)]
    return [lambda doc, k=k, c=c, c2=c2: shoes(doc, k, c, c2) for k, c, c2 in L]


def _juice():
    L = [("goblet", "#ffa23a", "orange", None), ("wine", "#8e1b4f", None, None), ("flute", "#ffcf7a", "bubbles", None),
         ("coupe", "#ff9ec2", "strawberry", None), ("martini", "#a8e063", "cherry", None),
         ("hurricane", "#ff7b3a", "umbrella", None), ("coupe", "#b8f08a", "lime", "#ffffff"),
         ("tulip", "#f6c1d6", "cream", None), ("snifter", "#c97a2a", "orange", None),
         ("hurricane", "#ffb347", ("layers", "#ffe08a", "#e8344e"), None), ("goblet", "#7b3fa8", "mint", None),
         ("flute", "#ff6b81", "straw", None)]
    return [lambda doc, k=k, d=d, g=g, r=r: glass(doc, k, d, g, r) for k, d, g, r in L]


def _clutch(show):
    if show == "casual":
        L = [("envelope", "#ffd166", "#ff5c8a"), ("potli", "#e63946", GOLD), ("round", "#7fd6b5", "#ffffff"),
             ("heart", "#ff8fab", None), ("box", "#6cc3f0", GOLD), ("potli", "#2a4fa8", "#ffd166"),
             ("top", "#ff9f43", GOLD), ("beaded", "#ffffff", "#ff5c8a"), ("bow", "#b89cf2", "#ffffff"),
             ("bucket", "#c99a4a", "#ffffff"), ("quilted", "#d43f8d", GOLD), ("pearl", "#fbf8f2", None)]
    else:
        L = [("envelope", "#c48a52", "#7a5236"), ("bamboo", "#d9b47a", None), ("fringe", "#8a5a32", "#d69a2d"),
             ("round", "#7d2335", GOLD), ("bucket", "#c9664a", "#f1e4c8"), ("beaded", "#2e6f73", "#f1e4c8"),
             ("box", "#3b2a20", GOLD), ("shell", "#f1e4c8", None), ("fringe", "#c48a52", "#7d2335"),
             ("top", "#6e3b5c", GOLD), ("potli", "#d69a2d", "#7d2335"), ("quilted", "#3f6b4a", GOLD)]
    return [lambda doc, k=k, c=c, c2=c2: bag(doc, k, c, c2) for k, c, c2 in L]


def _flowers():
    L = [("rose", "#ff6b81", "#ffb3c1", "#ffffff", "#ff6b81"), ("tulip", "#ffd166", "#ff9f43", None, None),
         ("sunflower", "#ffcf3a", "#ffb000", "#c9e7ff", "#3a86ff"), ("daisy", "#ffffff", "#ffe9a8", None, None),
         ("rose", "#e63946", "#ff8fab", "#f7f1e8", "#e63946"), ("lavender", "#9b7ee0", "#b89cf2", "#fff7e0", "#7d5cc6"),
         ("marigold", "#ff9f1c", "#ffd166", None, None), ("peony", "#ff8fab", "#ffd1dc", "#ffffff", "#ff5c8a"),
         ("hibiscus", "#e63946", "#ff6b6b", None, None), ("tulip", "#ff5c8a", "#ffffff", "#b8e0d2", "#2ec4c4"),
         ("lily", "#fff3e0", "#ffc4d6", "#d8f3dc", "#52b788"), ("orchid", "#c77dff", "#f2c6ff", None, None)]
    return [lambda doc, k=k, c=c, c2=c2, w=w, r=r: bouquet(doc, k, c, c2, w, r) for k, c, c2, w, r in L]
