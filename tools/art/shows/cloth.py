"""Cloth: filling a patch with a shaded colour, a print and folds, and the garment pieces (bodices,
sleeves, skirts, trousers) cut to the model's anchors."""

import math
import random

import figure as fg
from geom import Patch, curve_cmds
from svg import dark, light, mix, smooth, f, mirror_pts

# ------------------------------------------------------------------ filling


def shade_v(doc, c, top=0.12, bottom=0.1):
    return doc.lin([(0, light(c, top)), (0.55, c), (1, dark(c, bottom))], 0, 0, 0, 1)


def shade_h(doc, c):
    return doc.lin([(0, dark(c, 0.14)), (0.3, light(c, 0.12)), (0.62, c), (1, dark(c, 0.16))], 0, 0, 1, 0)


def shade_skirt(doc, c):
    return doc.rad([(0, light(c, 0.2)), (0.55, c), (1, dark(c, 0.18))], 0.42, 0.15, 0.95)


def fill(doc, patch, c, shade="h", stroke=True, op=None):
    paint = {"h": shade_h, "v": shade_v, "skirt": shade_skirt}[shade](doc, c) if shade else c
    doc.path(patch.outline(), paint, dark(c, 0.38) if stroke else None, 2.4, op=op)


def outline(doc, patch, c, sw=2.4):
    doc.path(patch.outline(), None, dark(c, 0.38), sw)


def folds(doc, patch, c, us, v0=0.1, v1=0.98, sw=1.6, op=0.5):
    for u in us:
        doc.path(patch.vline(u, v0, v1), None, dark(c, 0.28), sw, op=op)


def highlight(doc, patch, c, u=0.32, v0=0.08, v1=0.8, w=6, op=0.35):
    doc.path(patch.vline(u, v0, v1), None, light(c, 0.55), w, op=op)


def _flower(doc, x, y, r, petal, centre, rot=0.0):
    for k in range(5):
        a = rot + k * 2 * math.pi / 5
        doc.circle(x + r * 0.55 * math.cos(a), y + r * 0.55 * math.sin(a), r * 0.5, petal)
    doc.circle(x, y, r * 0.32, centre)


def _star(doc, x, y, r, c, op=None):
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(x), f(y - r), f(x + r * 0.2), f(y - r * 0.2), f(x + r), f(y), f(x + r * 0.2), f(y + r * 0.2), f(x),
        f(y + r), f(x - r * 0.2), f(y + r * 0.2), f(x - r), f(y), f(x - r * 0.2), f(y - r * 0.2), f(x), f(y - r))
    doc.path(d, c, op=op)


def _leaf(doc, x, y, r, c, rot):
    ca, sa = math.cos(rot), math.sin(rot)
    tip = (x + ca * r, y + sa * r)
    base = (x - ca * r, y - sa * r)
    nx, ny = -sa * r * 0.45, ca * r * 0.45
    doc.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(base[0]), f(base[1]), f(x + nx), f(y + ny), f(tip[0]),
                                                     f(tip[1]), f(x - nx), f(y - ny), f(base[0]), f(base[1])), c)


def _paisley(doc, x, y, r, c, c2, rot):
    ca, sa = math.cos(rot), math.sin(rot)

    def p(px, py):
        return (x + px * ca - py * sa, y + px * sa + py * ca)
    a, b, cc, d = p(0, -r * 1.2), p(r * 0.9, -r * 0.2), p(0, r * 0.8), p(-r * 0.8, 0)
    e = p(r * 0.3, -r * 1.5)
    doc.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(a[0]), f(a[1]), f(b[0]), f(b[1] - r * 0.3), f(b[0]), f(b[1]), f(b[0]), f(cc[1]), f(cc[0]), f(cc[1]),
        f(d[0]), f(cc[1]), f(d[0]), f(d[1]), f(d[0]), f(a[1]), f(e[0]), f(e[1])), c)
    doc.circle(x, y + r * 0.1, r * 0.3, c2)


def pattern(doc, patch, kind, c, c2=None, c3=None, n=7, size=5.0, seed=1, u0=0.04, u1=0.96, v0=0.04, v1=0.97,
            op=None):
    """Draw a print inside the patch. Every shape is placed in the patch's own coordinates."""
    rnd = random.Random(seed)
    if not kind or kind == "plain":
        return
    c2 = c2 or light(c, 0.5)
    c3 = c3 or dark(c2, 0.2)
    if kind in ("dots", "florals", "sparkle", "stars", "leaves", "paisley", "hearts", "confetti"):
        rows = max(2, int(n * 1.6))
        for j in range(rows):
            v = v0 + (v1 - v0) * (j + 0.5) / rows
            cols = n
            off = 0.5 if j % 2 else 0.0
            for i in range(cols):
                u = u0 + (u1 - u0) * (i + 0.5 + off * 0.5 - 0.25) / cols
                if not (u0 < u < u1):
                    continue
                if kind in ("florals", "sparkle", "leaves", "paisley", "confetti"):
                    u += rnd.uniform(-0.02, 0.02)
                x, y = patch.at(u, v)
                if kind == "dots":
                    doc.circle(x, y, size, c2, op=op)
                elif kind == "florals":
                    _flower(doc, x, y, size * 1.6, c2, c3, rnd.uniform(0, 6.3))
                    if rnd.random() < 0.6:
                        _leaf(doc, x + size * 1.8, y + size, size * 0.9, mix(c3, "#4f8a4a", 0.6), rnd.uniform(0, 6.3))
                elif kind == "sparkle":
                    if rnd.random() < 0.55:
                        _star(doc, x, y, size * rnd.uniform(0.9, 1.6), c2, op=0.9)
                    else:
                        doc.circle(x, y, size * 0.45, c2, op=0.8)
                elif kind == "stars":
                    _star(doc, x, y, size * 1.3, c2)
                elif kind == "leaves":
                    _leaf(doc, x, y, size * 1.5, c2, rnd.uniform(0, 6.3))
                elif kind == "paisley":
                    _paisley(doc, x, y, size * 1.3, c2, c3, rnd.uniform(-0.6, 0.6))
                elif kind == "hearts":
                    r = size
                    doc.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
                        f(x), f(y + r), f(x - r * 1.6), f(y - r * 0.2), f(x - r * 0.6), f(y - r * 1.4), f(x),
                        f(y - r * 0.4), f(x + r * 0.6), f(y - r * 1.4), f(x + r * 1.6), f(y - r * 0.2), f(x), f(y + r)),
                        c2)
                elif kind == "confetti":
                    col = rnd.choice([c2, c3, light(c2, 0.3)])
                    doc.circle(x, y, size * rnd.uniform(0.5, 0.9), col)
    elif kind == "stripes_v":
        k = n * 2
        for i in range(0, k, 2):
            doc.path(patch.region(i / k, (i + 1) / k, 0, 1), c2, op=op or 0.85)
    elif kind == "stripes_h":
        k = n * 2
        for i in range(1, k, 2):
            doc.path(patch.region(0, 1, i / k, (i + 1) / k), c2, op=op or 0.85)
    elif kind == "check":
        k = n * 2
        for i in range(0, k, 2):
            doc.path(patch.region(i / k, (i + 1) / k, 0, 1), c2, op=0.45)
        kv = int(n * 3)
        for i in range(0, kv, 2):
            doc.path(patch.region(0, 1, i / kv, (i + 1) / kv), c2, op=0.45)
    elif kind == "chevron":
        k = n * 2
        for i in range(1, k, 2):
            doc.path(patch.region(0, 1, i / k, (i + 0.6) / k), c2, op=0.8)
    elif kind == "diamonds":
        rows = n * 2
        for j in range(rows):
            for i in range(n):
                u = (i + 0.5 + (0.5 if j % 2 else 0)) / n
                v = (j + 0.5) / rows
                if u > 0.98:
                    continue
                x, y = patch.at(u, v)
                r = size
                doc.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x), f(y - r * 1.4), f(x + r), f(y), f(x),
                                                             f(y + r * 1.4), f(x - r), f(y)), c2, op=op)


def band(doc, patch, v0, v1, c, stroke=True):
    doc.path(patch.region(0, 1, v0, v1), c, dark(c, 0.35) if stroke else None, 1.4)


def scallops(doc, patch, v, c, n=14, r=6.0, op=None):
    for i in range(n):
        x, y = patch.at((i + 0.5) / n, v)
        doc.circle(x, y, r, c, op=op)


def lace_trim(doc, patch, v, c, n=18, r=5.0):
    for i in range(n):
        x, y = patch.at((i + 0.5) / n, v)
        doc.path("M%s %s a%s %s 0 0 0 %s 0" % (f(x - r), f(y), f(r), f(r), f(2 * r)), c, dark(c, 0.25), 1)
        doc.circle(x, y + r * 0.35, r * 0.28, dark(c, 0.12))


# ------------------------------------------------------------------ garment pieces

def side_pts(y0, y1, ease, n=6):
    """The torso's left edge from y0 to y1, eased outward."""
    out = []
    for i in range(n + 1):
        y = y0 + (y1 - y0) * i / n
        out.append((fg.side_x(y) - ease, y))
    return out


def neckline(kind):
    """Top edge of a bodice, left to right, and the y where its side edges begin."""
    sx = fg.side_x
    if kind == "straight":
        y = 366
        return [(sx(y) - 3, y), (250, y - 2), (300, y + 2), (350, y - 2), (600 - sx(y) + 3, y)], y
    if kind == "sweetheart":
        y = 364
        return [(sx(y) - 3, y), (232, 354), (266, 358), (300, 376), (334, 358), (368, 354), (600 - sx(y) + 3, y)], y
    if kind == "halter":
        y = 392
        return [(sx(y) - 3, y), (236, 352), (268, 300), (284, 276), (300, 292), (316, 276), (332, 300), (364, 352),
                (600 - sx(y) + 3, y)], y
    if kind == "round":
        return [(197, 322), (232, 314), (264, 306), (280, 304), (290, 322), (300, 326), (310, 322), (320, 304),
                (336, 306), (368, 314), (403, 322)], 322
    if kind == "scoop":
        return [(198, 323), (230, 316), (256, 312), (266, 330), (284, 350), (300, 354), (316, 350), (334, 330),
                (344, 312), (370, 316), (402, 323)], 323
    if kind == "vneck":
        return [(197, 322), (232, 314), (262, 306), (274, 306), (300, 372), (326, 306), (338, 306), (368, 314),
                (403, 322)], 322
    if kind == "square":
        return [(198, 323), (232, 316), (252, 314), (254, 352), (300, 356), (346, 352), (348, 314), (368, 316),
                (402, 323)], 323
    if kind == "boat":
        return [(196, 328), (230, 316), (270, 312), (300, 318), (330, 312), (370, 316), (404, 328)], 328
    if kind == "high":
        return [(196, 324), (236, 314), (266, 306), (282, 284), (300, 288), (318, 284), (334, 306), (364, 314),
                (404, 324)], 324
    if kind == "oneshoulder":
        y = 368
        return [(sx(y) - 3, y), (260, 356), (330, 330), (370, 316), (404, 324)], y
    raise ValueError(kind)


def bodice(neck, hem_y, ease=3.0, flare=0.0):
    """Bodice patch from the neckline to hem_y (waist or hip), hugging the torso."""
    top, ys = neckline(neck)
    yl = top[0][1]
    yr = top[-1][1]
    left = [(top[0][0], yl)]
    if yl < 380:
        left.append((fg.side_x(386) - ease, 388))
    left += side_pts(max(yl + 20, 400), hem_y, ease, 5)
    if flare:
        left[-1] = (left[-1][0] - flare, left[-1][1])
    right = [(600 - x, y) for x, y in left]
    right[0] = (top[-1][0], yr)
    if neck == "oneshoulder":
        right = [(top[-1][0], yr), (600 - fg.side_x(386) + ease, 388)] + [(600 - x, y) for x, y in left[2:]]
    bottom = [left[-1], (300, hem_y + 4), right[-1]]
    return Patch(top, bottom, left, right)


SLEEVE_CUFF = {"cap": 372, "puff": 404, "short": 420, "flutter": 418, "elbow": 520, "threequarter": 610,
               "long": 684, "bell": 690}


def sleeve(kind, side=-1, ease=3.0, cuff=None):
    """Sleeve patch on one arm (side -1 viewer's left, +1 right). Top edge runs shoulder to armpit."""
    cy = cuff or SLEEVE_CUFF[kind]
    top = [(202, 318), (192, 326), (184, 338)]
    top = [(203, 319), (208, 352), (212, 392)]
    outer = [(201, 318), (186, 330)]
    n = 6
    puff = {"puff": 13, "flutter": 6, "cap": 3}.get(kind, 0)
    y0 = 340
    for i in range(n + 1):
        y = y0 + (cy - y0) * i / n
        b = puff * math.sin(math.pi * min(1.0, (y - 320) / max(1, cy - 320))) if puff else 0
        fl = 0
        if kind == "bell" and y > 560:
            fl = (y - 560) / (cy - 560) * 30
        if kind == "flutter":
            fl = (y - y0) / (cy - y0) * 14
        outer.append((fg.arm_out_x(y) - ease - b - fl, y))
    inner = [(212, 392)]
    for i in range(1, n + 1):
        y = 392 + (cy - 392) * i / n
        b = puff * 0.5 * math.sin(math.pi * min(1.0, (y - 380) / max(1, cy - 380))) if puff else 0
        fl = 0
        if kind == "bell" and y > 560:
            fl = (y - 560) / (cy - 560) * 22
        if kind == "flutter":
            fl = (y - 392) / max(1, cy - 392) * 8
        inner.append((fg.arm_in_x(y) + ease + b + fl, y))
    top = [outer[0], (206, 350), inner[0]]
    bottom = [outer[-1], ((outer[-1][0] + inner[-1][0]) / 2, cy + (6 if kind in ("bell", "flutter") else 3)),
              inner[-1]]
    # top edge runs from outer shoulder to armpit; left = outer edge, right = inner edge
    if side > 0:
        mirror = lambda pts: [(600 - x, y) for x, y in pts]
        return Patch(mirror(top), mirror(bottom), mirror(outer), mirror(inner))
    return Patch(top, bottom, outer, inner)


def skirt(waist_y, hem_y, hem_half, kind="aline", hip_ease=8.0, hem_wave=0, waves=10, front_dip=8):
    """Skirt patch from the waistline to the hem. kind: aline, ball, slim, mermaid, pencil, highlow."""
    wl = fg.side_x(waist_y) - 3
    left = [(wl, waist_y)]
    if kind == "ball":
        w = hem_half / 250.0
        left += [(300 - 104 * w - 4, 560), (300 - 150 * w, 660), (300 - 190 * w, 820), (300 - 218 * w, 1040),
                 (300 - hem_half, hem_y)]
    elif kind == "slim":
        left += [(fg.side_x(600) - hip_ease, 600), (fg.leg_out_x(760) - hip_ease - 6, 760),
                 ((fg.leg_out_x(760) - hip_ease - 6 + 300 - hem_half) / 2, (760 + hem_y) / 2), (300 - hem_half, hem_y)]
    elif kind == "mermaid":
        kx = fg.leg_out_x(960) - 10
        left += [(fg.side_x(600) - hip_ease, 600), (fg.leg_out_x(800) - 8, 800), (kx, 980),
                 (kx - 20, 1180), (300 - hem_half, hem_y)]
    elif kind == "pencil":
        left += [(fg.side_x(600) - hip_ease, 600), (fg.leg_out_x(hem_y) - hip_ease + 2, hem_y)]
    else:  # aline: a smooth flare from the hips
        hx = fg.side_x(600) - hip_ease
        left += [(hx, 600), ((hx + 300 - hem_half) / 2 - 6, (600 + hem_y) / 2), (300 - hem_half, hem_y)]
    if left[1][1] <= waist_y:
        left = left[:1] + left[2:]
    right = [(600 - x, y) for x, y in left]
    top = [left[0], (300, waist_y + 4), right[0]]
    bottom = []
    k = max(2, waves)
    for i in range(k + 1):
        u = i / k
        x = left[-1][0] + (right[-1][0] - left[-1][0]) * u
        y = hem_y + front_dip * math.sin(math.pi * u)
        if kind == "highlow":
            y = hem_y - (hem_y - front_dip) * math.sin(math.pi * u) ** 1.5
        if hem_wave and 0 < i < k:
            y += hem_wave * (1 if i % 2 else -0.3)
        bottom.append((x, y))
    return Patch(top, bottom, left, right)


def trouser_legs(waist_y, hem_y, kind="straight", ease=7.0):
    """Two leg patches (left, right) and the hip patch. kind: skinny, straight, wide, palazzo, shalwar, shorts."""
    hip = fg.side_x(600) - ease
    legs = []
    for side in (-1, 1):
        outer, inner = [], []
        n = 7
        for i in range(n + 1):
            y = 690 + (hem_y - 690) * i / n
            t = i / n
            if kind == "skinny":
                ox, ix = fg.leg_out_x(y) - ease * 0.6, fg.leg_in_x(y) + ease * 0.4
            elif kind == "straight":
                ox = min(fg.leg_out_x(y) - ease, fg.leg_out_x(700) - ease + 14 * t)
                ix = max(fg.leg_in_x(y) + ease * 0.6, 292 - 10 * t)
                ix = min(ix, 297)
            elif kind in ("wide", "palazzo"):
                spread = 36 if kind == "wide" else 62
                ox = fg.leg_out_x(700) - ease - spread * t
                ix = 298
            elif kind == "shalwar":
                bulge = math.sin(math.pi * min(1, t * 1.15)) * 34
                ox = fg.leg_out_x(y) - ease - bulge - 6 * (1 - t)
                ix = min(298, fg.leg_in_x(y) + 4 + bulge * 0.5)
                if t > 0.92:
                    ox = fg.leg_out_x(y) - 8
                    ix = fg.leg_in_x(y) + 6
            else:  # shorts
                ox, ix = fg.leg_out_x(y) - ease - 4 * t, min(297, fg.leg_in_x(y) + 5)
            outer.append((ox, y))
            inner.append((ix, y))
        outer[0] = (hip if kind != "skinny" else hip + 2, 690)
        top = [outer[0], (299, 692)]
        inner[0] = (299, 692)
        bottom = [outer[-1], inner[-1]]
        if side > 0:
            mir = lambda pts: [(600 - x, y) for x, y in pts]
            legs.append(Patch(mir(top), mir(bottom), mir(outer), mir(inner)))
        else:
            legs.append(Patch(top, bottom, outer, inner))
    wl = fg.side_x(waist_y) - 3
    hl = [(wl, waist_y), (fg.side_x(560) - ease + 2, 560), (hip, 600), (hip, 690)]
    hr = [(600 - x, y) for x, y in hl]
    hips = Patch([hl[0], (300, waist_y + 4), hr[0]], [hl[-1], (300, 702), hr[-1]], hl, hr)
    return hips, legs


def trousers_outline(hips, legs):
    l, r = legs
    pts_l_out = [l.at(0, i / 8) for i in range(9)]
    pts_l_in = [l.at(1, 1 - i / 8) for i in range(9)]
    pts_r_in = [r.at(1, i / 8) for i in range(9)]
    pts_r_out = [r.at(0, 1 - i / 8) for i in range(9)]
    w0 = hips.at(0, 0)
    w1 = hips.at(1, 0)
    d = "M%s %s" % (f(w0[0]), f(w0[1]))
    d += curve_cmds([w0, hips.at(0, 0.5), pts_l_out[0]])
    d += curve_cmds(pts_l_out) + " L%s %s" % (f(pts_l_in[0][0]), f(pts_l_in[0][1]))
    d += curve_cmds(pts_l_in) + " L%s %s" % (f(pts_r_in[0][0]), f(pts_r_in[0][1]))
    d += curve_cmds(pts_r_in) + " L%s %s" % (f(pts_r_out[0][0]), f(pts_r_out[0][1]))
    d += curve_cmds(pts_r_out) + curve_cmds([pts_r_out[-1], hips.at(1, 0.5), w1])
    d += curve_cmds([w1, hips.at(0.5, 0), w0]) + " Z"
    return d


def bow(doc, x, y, s, c):
    ln = dark(c, 0.35)
    doc.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        f(x), f(y), f(x - s * 1.6), f(y - s * 1.3), f(x - s * 1.9), f(y + s * 0.9), f(x), f(y),
        f(x + s * 1.9), f(y + s * 0.9), f(x + s * 1.6), f(y - s * 1.3), f(x), f(y)), shade_plain(c), ln, 1.6)
    doc.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x - 2), f(y), f(x - s * 0.9), f(y + s * 1.9), f(x - s * 0.3),
                                                 f(y + s * 1.6), f(x + 1), f(y)), c, ln, 1.4)
    doc.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x + 2), f(y), f(x + s * 0.9), f(y + s * 1.9), f(x + s * 0.3),
                                                 f(y + s * 1.6), f(x - 1), f(y)), c, ln, 1.4)
    doc.ellipse(x, y, s * 0.32, s * 0.36, light(c, 0.15), ln, 1.4)


def shade_plain(c):
    return c


def rosette(doc, x, y, r, c):
    for k in range(3):
        rr = r * (1 - k * 0.28)
        doc.circle(x, y, rr, mix(c, "#ffffff", k * 0.15), dark(c, 0.3), 1.2)
    doc.path("M%s %s q%s %s %s %s" % (f(x - r * 0.5), f(y), f(r * 0.4), f(-r * 0.4), f(r * 0.8), f(0)), None,
             dark(c, 0.35), 1.2)
