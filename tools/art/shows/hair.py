"""Hairstyles: a crown over the head with a fringe, locks that fall in front of the shoulders, buns, tails and
braids, plus head accessories. Each show lists its own styles, colours and accessories."""

import math

from svg import dark, light, mix, smooth, f, mirror_pts

HAIRLINE = [(209, 190), (213, 160), (222, 130), (242, 104), (270, 92), (300, 90)]


def _paint(doc, c):
    return doc.rad([(0, light(c, 0.32)), (0.45, c), (1, dark(c, 0.22))], 0.38, 0.18, 0.9)


def _strands(doc, c, lines, sw=1.6, op=0.55):
    for pts in lines:
        doc.path(smooth(pts, closed=False), None, dark(c, 0.3), sw, op=op)


def crown(doc, c, vol=14, part="centre", top=0, low=205):
    """Hair over the skull, from ear to ear, leaving the face free below the hairline."""
    cx, cy = 300, 168
    outer = []
    for a in range(0, 181, 12):
        t = math.radians(180 + a)
        rx = 100 + vol
        ry = 126 + vol * 0.9 + top * (math.sin(math.radians(a)) ** 3)
        outer.append((cx + rx * math.cos(t), cy + ry * math.sin(t) * (1.0 if a < 90 or a > 90 else 1.0)))
    # outer runs from the left ear over the top to the right ear
    outer = [(205 - vol * 0.4, low)] + outer + [(395 + vol * 0.4, low)]
    inner = list(HAIRLINE) + list(reversed(mirror_pts(HAIRLINE[:-1])))
    pts = outer + list(reversed(inner))
    doc.path(smooth(pts, closed=True, k=0.35), _paint(doc, c), dark(c, 0.35), 2.4)
    # strands from the parting
    px = {"centre": 300, "left": 262, "right": 338, "none": 300}[part]
    lines = []
    for k in range(-3, 4):
        x = px + k * 26
        lines.append([(px, 70 - vol * 0.5), (px + k * 14, 82), (x, 98)])
    _strands(doc, c, lines, 1.4, 0.45)
    doc.path(smooth([(246, 62 - vol * 0.6), (272, 50 - vol * 0.7), (300, 46 - vol * 0.7)], closed=False), None,
             light(c, 0.5), 5, op=0.45)
    if part != "none":
        doc.path("M%s %s Q%s %s %s %s" % (f(px), f(52 - vol * 0.8), f(px + 2), f(70), f(px), f(92)), None,
                 dark(c, 0.35), 1.8, op=0.7)


def fringe(doc, c, kind):
    if kind == "full":
        pts = [(212, 168), (214, 128), (236, 94), (270, 80), (300, 78), (330, 80), (364, 94), (386, 128), (388, 168),
               (376, 150), (360, 146), (346, 152), (330, 144), (314, 150), (300, 142), (286, 150), (270, 144),
               (254, 152), (240, 146), (224, 150)]
    elif kind == "side":
        pts = [(212, 150), (216, 114), (240, 88), (270, 76), (300, 78), (336, 86), (366, 104), (386, 134), (390, 176),
               (378, 164), (362, 150), (336, 136), (310, 126), (284, 118), (258, 114), (236, 118), (222, 130)]
    elif kind == "curtain":
        pts = [(210, 176), (214, 132), (238, 98), (270, 84), (300, 88), (330, 84), (362, 98), (386, 132), (390, 176),
               (376, 156), (356, 130), (330, 108), (304, 98), (296, 98), (270, 108), (244, 130), (224, 156)]
    elif kind == "wisp":
        pts = [(224, 120), (244, 96), (272, 86), (300, 88), (318, 96), (304, 104), (280, 112), (256, 126),
               (240, 146), (230, 160)]
    else:
        return
    doc.path(smooth(pts, closed=True, k=0.32), _paint(doc, c), dark(c, 0.35), 2.2)
    n = len(pts)
    lines = []
    for k in range(3, n - 3, 2):
        a = pts[k // 2 + 1] if kind != "wisp" else pts[1]
        b = pts[k]
        lines.append([(a[0], a[1] + 6), ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 4), b])
    _strands(doc, c, lines[:6], 1.3, 0.4)


def locks(doc, c, length=520, wave=0.0, width=1.0, curls=False, sides=(-1, 1), spread=0.0):
    """Long hair falling from behind the ears over the front of the shoulders."""
    for s in sides:
        outer = [(204, 120), (192, 170), (186, 230), (182, 290), (176 - spread, 350), (172 - spread, 420)]
        y = 420
        while y < length - 20:
            y += 50
            outer.append((174 - spread + wave * math.sin(y / 34.0) * 8, min(y, length - 20)))
        tip = (196 + 30 * (1 - width), length)
        inner = []
        y = length - 30
        while y > 430:
            inner.append((226 + 12 * (1 - width) + wave * math.sin(y / 34.0 + 1.2) * 8, y))
            y -= 50
        # tucked behind the ear: the ear's lobe stays free for an earring
        inner += [(238 + 6 * (1 - width), 390), (244, 330), (240, 292), (230, 266), (216, 250), (201, 238),
                  (193, 214), (195, 184), (203, 150)]
        pts = outer + [tip] + inner
        if s > 0:
            pts = mirror_pts(pts)
        doc.path(smooth(pts, closed=True, k=0.35), _paint(doc, c), dark(c, 0.35), 2.4)
        lines = []
        for k in (0.3, 0.55, 0.8):
            line = []
            for j in range(len(outer)):
                if j < len(inner):
                    a = outer[j]
                    b = inner[len(inner) - 1 - j] if len(inner) - 1 - j >= 0 else inner[0]
                    line.append((a[0] + (b[0] - a[0]) * k, a[1] + (b[1] - a[1]) * k))
            line = [p for p in line if p[1] > 200]
            if len(line) > 2:
                lines.append(mirror_pts(line) if s > 0 else line)
        _strands(doc, c, lines, 1.5, 0.45)
        if curls:
            for k in range(3):
                cx = (190 + k * 16) if s < 0 else 600 - (190 + k * 16)
                cy = length - 16 - (k % 2) * 14
                doc.circle(cx, cy, 13, _paint(doc, c), dark(c, 0.35), 1.8)
                doc.path("M%s %s a7 7 0 1 1 %s %s" % (f(cx - 6), f(cy), f(10), f(4)), None, dark(c, 0.35), 1.4)


def bob(doc, c, length=292, flip=False):
    for s in (-1, 1):
        tip_y = length
        pts = [(204, 120), (190, 170), (184, 230), (186, tip_y - 20), (200 if not flip else 180, tip_y),
               (224, tip_y - 4), (236, tip_y - 14), (228, 262), (212, 248), (198, 236), (192, 212), (195, 184),
               (203, 150)]
        if s > 0:
            pts = mirror_pts(pts)
        doc.path(smooth(pts, closed=True, k=0.35), _paint(doc, c), dark(c, 0.35), 2.4)
        ln = [[(200, 180), (198, 230), (206, tip_y - 10)], [(210, 230), (220, tip_y - 12)]]
        _strands(doc, c, [mirror_pts(l) if s > 0 else l for l in ln], 1.4, 0.45)


def bun(doc, c, x=300, y=40, r=30):
    doc.circle(x, y, r, _paint(doc, c), dark(c, 0.35), 2.4)
    for k in range(3):
        doc.path("M%s %s A%s %s 0 0 1 %s %s" % (f(x - r * 0.7), f(y - r * 0.1 + k * 8), f(r * 0.8), f(r * 0.5),
                                                f(x + r * 0.7), f(y + k * 8 - r * 0.2)), None, dark(c, 0.3), 1.4,
                 op=0.5)
    doc.path("M%s %s A%s %s 0 0 1 %s %s" % (f(x - r * 0.5), f(y - r * 0.6), f(r * 0.7), f(r * 0.6), f(x + r * 0.3),
                                            f(y - r * 0.8)), None, light(c, 0.5), 3, op=0.5)


def tail(doc, c, side=1, high=True, length=420, curl=False):
    x0, y0 = (352, 70) if high else (372, 200)
    pts = [(x0, y0 - 8), (x0 + 60, y0 + 10), (x0 + 84, y0 + 80), (x0 + 80, y0 + 170), (x0 + 66, length - 40),
           (x0 + 48, length), (x0 + 40, length - 50), (x0 + 46, y0 + 170), (x0 + 40, y0 + 90), (x0 + 18, y0 + 30),
           (x0 - 6, y0 + 14)]
    if side < 0:
        pts = mirror_pts(pts)
    doc.path(smooth(pts, closed=True, k=0.35), _paint(doc, c), dark(c, 0.35), 2.4)
    ln = [[(x0 + 20, y0 + 10), (x0 + 62, y0 + 80), (x0 + 62, y0 + 200), (x0 + 52, length - 30)]]
    _strands(doc, c, [mirror_pts(l) if side < 0 else l for l in ln], 1.4, 0.45)
    tx, ty = (x0 + 4, y0 + 4) if side > 0 else (600 - x0 - 4, y0 + 4)
    return tx, ty


def braid(doc, c, side=-1, length=560, x0=210, y0=222):
    n = int((length - y0) / 30)
    for k in range(n):
        y = y0 + k * 30
        x = x0 + k * 1.2
        xx = x if side < 0 else 600 - x
        doc.ellipse(xx + (5 if k % 2 else -5), y + 16, 19, 18, _paint(doc, c), dark(c, 0.35), 2,
                    extra='transform="rotate(%d %s %s)"' % (25 if k % 2 else -25, f(xx), f(y + 16)))
    yt = y0 + n * 30
    xt = x0 + n * 1.2
    xx = xt if side < 0 else 600 - xt
    doc.path("M%s %s L%s %s L%s %s Z" % (f(xx - 10), f(yt + 4), f(xx + 12), f(yt + 4), f(xx + 2), f(yt + 40)),
             _paint(doc, c), dark(c, 0.35), 1.8)
    return xx, yt + 4


def volume(doc, c, length=330, puff=26):
    """A full cloud of curls around the head and down to the shoulders."""
    pts = []
    for a in range(0, 361, 15):
        t = math.radians(a)
        rx, ry = 126 + puff, 126 + puff
        x = 300 + rx * math.cos(t)
        y = 176 + ry * math.sin(t)
        if y > length:
            y = length
        pts.append((x, y))
    # keep the face free: the cloud is drawn, then the curls along its edge
    cloud = [(p[0], p[1]) for p in pts]
    lower_l = [(p) for p in cloud]
    left = [(300 - 126 - puff, 176), (178 - puff, 250), (188, length), (226, length - 10), (226, 268), (208, 248),
            (194, 226), (196, 192)]
    right = mirror_pts(left)
    top = [(300 + (126 + puff) * math.cos(math.radians(a)), 176 + (126 + puff) * math.sin(math.radians(a)))
           for a in range(180, 361, 15)]
    shape = list(reversed(left)) + top[1:-1] + right
    shape = [left[-1]] + list(reversed(left[:-1])) + top[1:-1] + right[:-1] + [right[-1]] + list(
        reversed(mirror_pts(HAIRLINE[:-1]))) + [(300, 90)] + list(reversed(HAIRLINE[1:-1]))
    doc.path(smooth(shape, closed=True, k=0.3), _paint(doc, c), dark(c, 0.35), 2.4)
    for i, (x, y) in enumerate(top[1:-1] + [left[1], left[2], right[1], right[2]]):
        doc.circle(x, y, 16, _paint(doc, c), dark(c, 0.35), 1.6)
    del lower_l
    for k in range(18):
        a = math.radians(190 + k * 9)
        x, y = 300 + 120 * math.cos(a), 176 + 140 * math.sin(a)
        doc.path("M%s %s a6 6 0 1 1 %s %s" % (f(x - 5), f(y), f(9), f(4)), None, dark(c, 0.35), 1.3, op=0.6)


# ------------------------------------------------------------------ head accessories

def tiara(doc, c="#e2b64c", gem="#9fd0ff"):
    base = [(232, 92), (266, 76), (300, 72), (334, 76), (368, 92)]
    doc.path(smooth(base, closed=False), None, dark(c, 0.35), 7)
    doc.path(smooth(base, closed=False), None, c, 4.6)
    spikes = [(246, 86, 16), (272, 76, 22), (300, 72, 32), (328, 76, 22), (354, 86, 16)]
    for x, y, h in spikes:
        doc.path("M%s %s L%s %s L%s %s Z" % (f(x - 8), f(y + 2), f(x), f(y - h), f(x + 8), f(y + 2)),
                 doc.lin([(0, light(c, 0.5)), (1, c)]), dark(c, 0.4), 1.2)
        doc.circle(x, y - h + 4, 3, "#ffffff")
    doc.path("M292 62 L300 48 L308 62 L300 74 Z", doc.lin([(0, light(gem, 0.5)), (1, dark(gem, 0.2))]),
             dark(gem, 0.4), 1.2)


def headband(doc, c, bow_c=None):
    pts = [(208, 150), (224, 104), (260, 74), (300, 66), (340, 74), (376, 104), (392, 150)]
    doc.path(smooth(pts, closed=False), None, dark(c, 0.35), 12)
    doc.path(smooth(pts, closed=False), None, c, 9)
    doc.path(smooth(pts[1:-1], closed=False), None, light(c, 0.45), 2.4, op=0.7)
    if bow_c:
        import cloth
        cloth.bow(doc, 360, 88, 16, bow_c)


def flower_crown(doc, colours, leaf="#5a8f4a"):
    pts = [(214, 132), (236, 98), (268, 80), (300, 76), (332, 80), (364, 98), (386, 132)]
    doc.path(smooth(pts, closed=False), None, "#6b4a2a", 3)
    from geom import Curve
    cv = Curve(pts)
    for k in range(11):
        x, y = cv.at(k / 10)
        if k % 2:
            doc.ellipse(x, y - 6, 8, 4, leaf, dark(leaf, 0.3), 1,
                        extra='transform="rotate(%d %s %s)"' % (-30 + k * 6, f(x), f(y - 6)))
    for k in range(9):
        x, y = cv.at((k + 0.5) / 9)
        col = colours[k % len(colours)]
        for j in range(5):
            a = j * 2 * math.pi / 5
            doc.circle(x + 5 * math.cos(a), y + 5 * math.sin(a), 4.6, col, dark(col, 0.3), 0.8)
        doc.circle(x, y, 3, "#ffd34d")


def clip(doc, x, y, c, kind="star"):
    if kind == "star":
        p = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            r = 11 if k % 2 == 0 else 5
            p.append((x + r * math.cos(a), y + r * math.sin(a)))
        doc.path("M" + " L".join("%s %s" % (f(a), f(b)) for a, b in p) + " Z", c, dark(c, 0.35), 1.2)
    elif kind == "pearls":
        for k in range(4):
            doc.circle(x + k * 9, y + k * 4, 4, "#f7f1e8", "#c9bfae", 1)
    elif kind == "flower":
        for j in range(5):
            a = j * 2 * math.pi / 5
            doc.circle(x + 7 * math.cos(a), y + 7 * math.sin(a), 6.5, c, dark(c, 0.3), 1)
        doc.circle(x, y, 4, "#ffd34d")
    elif kind == "bar":
        doc.path("M%s %s L%s %s" % (f(x), f(y), f(x + 30), f(y + 8)), None, dark(c, 0.35), 6)
        doc.path("M%s %s L%s %s" % (f(x), f(y), f(x + 30), f(y + 8)), None, c, 4)


def tikka(doc, c="#e2b64c", gem="#e63946"):
    doc.path("M300 90 L300 132", None, c, 1.8)
    doc.circle(300, 140, 8, doc.lin([(0, light(c, 0.4)), (1, dark(c, 0.2))]), dark(c, 0.4), 1.2)
    doc.circle(300, 140, 4, gem)
    for k in (-6, 0, 6):
        doc.circle(300 + k, 150, 1.8, "#f7f1e8")


def hat(doc, c, band="#7a3a1a"):
    doc.ellipse(300, 96, 150, 26, doc.lin([(0, light(c, 0.2)), (1, dark(c, 0.15))]), dark(c, 0.4), 2.4)
    doc.path("M222 96 C226 40 250 24 300 24 C350 24 374 40 378 96 Z", doc.lin([(0, light(c, 0.25)), (1, c)]),
             dark(c, 0.4), 2.4)
    doc.path("M224 84 C262 94 338 94 376 84 L377 70 C338 80 262 80 223 70 Z", band, dark(band, 0.3), 1.4)
    doc.path("M238 60 C262 40 300 36 330 40", None, light(c, 0.5), 4, op=0.4)


def bandana(doc, c, dots="#ffffff"):
    pts = [(210, 140), (230, 96), (268, 74), (300, 70), (332, 74), (370, 96), (390, 140), (372, 116), (300, 100),
           (228, 116)]
    doc.path(smooth(pts, closed=True, k=0.3), doc.lin([(0, light(c, 0.2)), (1, dark(c, 0.1))]), dark(c, 0.4), 2)
    for k in range(9):
        x = 236 + k * 16
        y = 96 - 12 * math.sin(math.pi * (k / 8)) + 6
        doc.circle(x, y, 2.4, dots)
    doc.path("M388 136 L410 150 L402 166 Z", c, dark(c, 0.4), 1.6)


def feather(doc, x, y, c):
    doc.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        f(x), f(y), f(x + 16), f(y - 18), f(x + 22), f(y - 52), f(x + 10), f(y - 70), f(x - 2), f(y - 50), f(x - 6),
        f(y - 20), f(x), f(y)), c, dark(c, 0.35), 1.4)
    doc.path("M%s %s Q%s %s %s %s" % (f(x), f(y + 4), f(x + 10), f(y - 30), f(x + 10), f(y - 68)), None, dark(c, 0.4),
             1.2)


# ------------------------------------------------------------------ assembled styles

def style(doc, name, c, acc=None):
    """Draw one hairstyle by name with colour c, then its accessory."""
    if name == "long":
        locks(doc, c, 540)
        crown(doc, c, 14, "centre")
    elif name == "long_fringe":
        locks(doc, c, 520)
        crown(doc, c, 14, "none")
        fringe(doc, c, "full")
    elif name == "waves":
        locks(doc, c, 560, wave=1.0, spread=6)
        crown(doc, c, 18, "left")
        fringe(doc, c, "side")
    elif name == "curls":
        locks(doc, c, 500, wave=1.3, curls=True, spread=10)
        crown(doc, c, 20, "right")
        fringe(doc, c, "wisp")
    elif name == "bob":
        bob(doc, c, 292)
        crown(doc, c, 16, "none")
        fringe(doc, c, "full")
    elif name == "lob":
        bob(doc, c, 330, flip=True)
        crown(doc, c, 16, "left")
        fringe(doc, c, "side")
    elif name == "pony":
        tail(doc, c, 1, True, 440)
        crown(doc, c, 10, "none", low=188)
        fringe(doc, c, "wisp")
    elif name == "bun":
        bun(doc, c, 300, 42, 40)
        crown(doc, c, 10, "none", low=186)
        fringe(doc, c, "wisp")
    elif name == "space_buns":
        bun(doc, c, 226, 60, 34)
        bun(doc, c, 374, 60, 34)
        crown(doc, c, 8, "centre")
        fringe(doc, c, "curtain")
    elif name == "side_braid":
        braid(doc, c, -1, 560)
        crown(doc, c, 10, "right")
        fringe(doc, c, "wisp")
    elif name == "twin_braids":
        braid(doc, c, -1, 520)
        braid(doc, c, 1, 520)
        crown(doc, c, 8, "centre")
    elif name == "pigtails":
        tail(doc, c, 1, False, 420)
        tail(doc, c, -1, False, 420)
        crown(doc, c, 8, "centre")
        fringe(doc, c, "full")
    elif name == "volume":
        volume(doc, c, 330, 18)
        fringe(doc, c, "wisp")
    elif name == "updo":
        bun(doc, c, 300, 46, 36)
        crown(doc, c, 16, "none", top=8, low=184)
        for s in (-1, 1):
            pts = [(214, 160), (206, 200), (212, 240), (208, 268)]
            if s > 0:
                pts = mirror_pts(pts)
            doc.path(smooth(pts, closed=False), None, dark(c, 0.1), 3.2)
        fringe(doc, c, "curtain")
    elif name == "half_up":
        locks(doc, c, 540, wave=0.5)
        crown(doc, c, 16, "none")
        fringe(doc, c, "curtain")
    elif name == "pixie":
        for s in (-1, 1):
            pts = [(204, 120), (196, 170), (194, 198), (204, 202), (212, 172)]
            if s > 0:
                pts = mirror_pts(pts)
            doc.path(smooth(pts, closed=True, k=0.4), _paint(doc, c), dark(c, 0.35), 2.2)
        crown(doc, c, 12, "left")
        fringe(doc, c, "side")
    elif name == "low_bun":
        # swept to one side and falling over the left shoulder
        locks(doc, c, 520, wave=0.8, sides=(-1,), spread=4)
        crown(doc, c, 14, "right")
        fringe(doc, c, "side")
    else:
        raise ValueError(name)
    if not acc:
        return
    kind = acc[0]
    if kind == "tiara":
        tiara(doc, *acc[1:])
    elif kind == "headband":
        headband(doc, *acc[1:])
    elif kind == "crown":
        flower_crown(doc, acc[1])
    elif kind == "clip":
        clip(doc, acc[1], acc[2], acc[3], acc[4])
    elif kind == "tikka":
        tikka(doc, *acc[1:])
    elif kind == "hat":
        hat(doc, *acc[1:])
    elif kind == "bandana":
        bandana(doc, *acc[1:])
    elif kind == "feather":
        feather(doc, 372, 110, acc[1])
    elif kind == "bow":
        import cloth
        cloth.bow(doc, acc[1], acc[2], acc[3], acc[4])
    elif kind == "tie":
        doc.circle(acc[1], acc[2], 8, acc[3], dark(acc[3], 0.35), 1.4)


HAIR = {
    "fancy": [
        ("long", "#6b4226", None),
        ("updo", "#f2d28b", ("tiara", "#e2b64c", "#9fd0ff")),
        ("waves", "#8a3b1e", ("clip", 340, 96, "#e2b64c", "star")),
        ("bun", "#2b2024", ("tiara", "#d6dbe4", "#e8a0bf")),
        ("curls", "#c98b4a", ("headband", "#22285e", None)),
        ("half_up", "#f0e0c0", ("bow", 300, 70, 18, "#e07a9b")),
        ("bob", "#1f1a2e", ("headband", "#e2b64c", None)),
        ("low_bun", "#a0522d", ("tiara", "#e2b64c", "#b3123f")),
        ("long_fringe", "#e8a0bf", ("clip", 232, 120, "#ffffff", "pearls")),
        ("space_buns", "#b79ce0", ("clip", 300, 86, "#fff6c8", "star")),
        ("side_braid", "#d9b26f", ("crown", ["#ffffff", "#f6c1cc"])),
        ("lob", "#c9ccd6", ("clip", 236, 122, "#7b3fa8", "bar")),
    ],
    "casual": [
        ("long", "#2b1d16", None),
        ("side_braid", "#3b2418", ("clip", 340, 98, "#ff8fab", "flower")),
        ("pony", "#4a2c1d", ("tie", 356, 76, "#ffd166")),
        ("bob", "#5a3522", ("headband", "#2ec4c4", None)),
        ("long", "#1e1612", ("tikka", "#e2b64c", "#e63946")),
        ("space_buns", "#6b3a26", None),
        ("twin_braids", "#2f1f18", ("clip", 262, 104, "#ffd166", "star")),
        ("waves", "#7a4a2a", ("clip", 346, 100, "#7fd6b5", "flower")),
        ("pigtails", "#3a2418", ("tie", 372, 204, "#ff5c8a")),
        ("half_up", "#8a5234", ("bow", 300, 70, 16, "#ff5c8a")),
        ("pixie", "#231a15", ("clip", 240, 118, "#b89cf2", "bar")),
        ("curls", "#4e2a1e", ("headband", "#ff9f43", "#ff9f43")),
    ],
    "bonfire": [
        ("waves", "#8a4a26", None),
        ("side_braid", "#c46a32", ("crown", ["#f1e4c8", "#c9664a", "#d69a2d"])),
        ("long", "#5a3a22", ("hat", "#c48a52", "#7a3a1a")),
        ("curls", "#a0522d", ("feather", "#d69a2d")),
        ("twin_braids", "#d8a465", ("bandana", "#b5532a", "#f1e4c8")),
        ("volume", "#3b2418", ("crown", ["#c98b8b", "#f5ecd9"])),
        ("lob", "#b0713a", ("clip", 236, 122, "#d69a2d", "bar")),
        ("half_up", "#6e3b2a", ("crown", ["#d69a2d", "#7d2335"])),
        ("pony", "#d6b07a", ("tie", 356, 76, "#7d2335")),
        ("long_fringe", "#7a3a20", ("hat", "#3b2a20", "#c9664a")),
        ("low_bun", "#9a6a3a", ("feather", "#2e6f73")),
        ("pigtails", "#c07040", ("bandana", "#2e6f73", "#f1c27d")),
    ],
}


def items(show):
    return [lambda doc, n=n, c=c, a=a: style(doc, n, c, a) for n, c, a in HAIR[show]]
