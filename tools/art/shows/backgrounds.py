"""Full-screen backgrounds (1080 x 1920) of the three shows and their judging stages.

Each picture keeps a calm middle where the model stands; the floor or ground starts near y 1250.
"""

import math
import random

from svg import dark, light, mix, smooth, f

W, H = 1080, 1920
GOLD = "#e2b64c"


# ------------------------------------------------------------------ pieces

def sky(doc, stops, y0=0, y1=H):
    doc.rect(0, y0, W, y1 - y0, doc.lin([(t, c) for t, c in stops], 0, 0, 0, 1))


def stars(doc, n, y1, seed, c="#ffffff"):
    r = random.Random(seed)
    for _ in range(n):
        x, y = r.uniform(0, W), r.uniform(0, y1) ** 1.0
        doc.circle(x, y, r.choice((1.2, 1.6, 2.2, 3)), c, op=r.uniform(0.4, 1.0))
    for _ in range(n // 12):
        x, y = r.uniform(0, W), r.uniform(0, y1 * 0.8)
        s = r.uniform(5, 9)
        doc.path("M%s %s L%s %s L%s %s L%s %s Z M%s %s L%s %s L%s %s L%s %s Z" % (
            f(x), f(y - s), f(x + s * 0.2), f(y), f(x), f(y + s), f(x - s * 0.2), f(y), f(x - s), f(y), f(x),
            f(y - s * 0.2), f(x + s), f(y), f(x), f(y + s * 0.2)), c, op=0.9)


def moon(doc, x, y, r, c="#fff6d8"):
    doc.circle(x, y, r * 3, doc.rad([(0, c, 0.35), (1, c, 0)]))
    doc.circle(x, y, r, doc.rad([(0, "#ffffff"), (1, c)], 0.4, 0.4, 0.7))
    for dx, dy, rr in ((-0.3, -0.2, 0.18), (0.25, 0.3, 0.12), (0.1, -0.35, 0.1)):
        doc.circle(x + dx * r, y + dy * r, rr * r, dark(c, 0.08), op=0.5)


def sun(doc, x, y, r, c="#ffd27a"):
    doc.circle(x, y, r * 3.5, doc.rad([(0, c, 0.55), (1, c, 0)]))
    doc.circle(x, y, r, doc.rad([(0, "#fffbe6"), (1, c)], 0.45, 0.45, 0.7))


def cloud(doc, x, y, s, c="#ffffff", op=0.9):
    for dx, dy, r in ((0, 0, 46), (50, -18, 56), (104, 0, 44), (40, 16, 44), (-40, 10, 34), (140, 14, 30)):
        doc.circle(x + dx * s, y + dy * s, r * s, c, op=op)


def hills(doc, y, amp, c, seed, n=6):
    r = random.Random(seed)
    pts = [(-20, y)]
    for i in range(n + 1):
        pts.append((i * W / n, y - r.uniform(0.3, 1.0) * amp))
    pts += [(W + 20, y), (W + 20, H), (-20, H)]
    doc.path(smooth(pts[:-2], closed=False, k=0.5) + " L%d %d L-20 %d Z" % (W + 20, H, H),
             doc.lin([(0, light(c, 0.1)), (1, dark(c, 0.15))], 0, 0, 0, 1))


def floor_tiles(doc, y0, c1, c2, vx=540, rows=9, cols=12):
    doc.rect(0, y0, W, H - y0, doc.lin([(0, dark(c1, 0.1)), (1, c1)], 0, 0, 0, 1))
    ys = [y0 + (H - y0) * ((i / rows) ** 1.7) for i in range(rows + 1)]
    for j in range(rows):
        for i in range(-cols, cols * 2):
            if (i + j) % 2:
                continue
            def px(k, y):
                return vx + (k * W / cols - vx) * (0.25 + 0.75 * (y - y0) / (H - y0)) * 2.2
            a, b = ys[j], ys[j + 1]
            quad = [(px(i, a), a), (px(i + 1, a), a), (px(i + 1, b), b), (px(i, b), b)]
            if max(q[0] for q in quad) < 0 or min(q[0] for q in quad) > W:
                continue
            doc.path("M" + " L".join("%s %s" % (f(x), f(y)) for x, y in quad) + " Z", c2, op=0.55)
    doc.rect(0, y0, W, 60, doc.lin([(0, "#000000", 0.25), (1, "#000000", 0)], 0, 0, 0, 1))


def column(doc, x, y0, y1, w, c):
    doc.rect(x - w / 2, y0, w, y1 - y0, doc.lin([(0, dark(c, 0.25)), (0.35, light(c, 0.35)), (0.7, c),
                                                 (1, dark(c, 0.3))], 0, 0, 1, 0))
    for k in range(1, 5):
        doc.line(x - w / 2 + k * w / 5, y0 + 30, x - w / 2 + k * w / 5, y1 - 30, dark(c, 0.2), 2, op=0.5)
    doc.rect(x - w / 2 - 14, y0 - 26, w + 28, 30, light(c, 0.2), dark(c, 0.3), 2, rx=4)
    doc.rect(x - w / 2 - 18, y1 - 4, w + 36, 34, light(c, 0.1), dark(c, 0.3), 2, rx=3)


def arch_window(doc, x, y, w, h, frame, glass_stops, bars=True):
    r = w / 2
    d = "M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s Z" % (f(x - r), f(y + h), f(x - r), f(y + r), f(r), f(r), f(x + r),
                                                         f(y + r), f(x + r), f(y + h))
    doc.path(d, doc.lin(glass_stops, 0, 0, 0, 1), frame, 10)
    if bars:
        doc.line(x, y, x, y + h, frame, 5)
        for k in range(1, 4):
            doc.line(x - r, y + r + k * (h - r) / 4, x + r, y + r + k * (h - r) / 4, frame, 4)


def chandelier(doc, x, y, s, c=GOLD, crystal="#e8f4ff"):
    doc.circle(x, y + 60 * s, 220 * s, doc.rad([(0, "#fff3c4", 0.45), (1, "#fff3c4", 0)]))
    doc.line(x, 0, x, y, dark(c, 0.2), 4 * s)
    for k in range(2):
        rx, ry, yy = (150 - k * 60) * s, (30 - k * 10) * s, y + (40 + k * 50) * s
        doc.ellipse(x, yy, rx, ry, None, c, 6 * s)
        for i in range(9 - k * 3):
            a = math.pi * (i + 0.5) / (9 - k * 3)
            cx = x - rx * math.cos(a)
            cy = yy + ry * math.sin(a)
            doc.line(cx, cy, cx, cy + 34 * s, crystal, 2 * s)
            doc.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(cx), f(cy + 30 * s), f(cx + 6 * s), f(cy + 42 * s), f(cx),
                                                         f(cy + 56 * s), f(cx - 6 * s), f(cy + 42 * s)), crystal,
                     dark(crystal, 0.3), 1)
            doc.circle(cx, cy - 8 * s, 7 * s, "#fff7d6")
            doc.circle(cx, cy - 8 * s, 16 * s, "#fff3c4", op=0.35)
    doc.ellipse(x, y + 30 * s, 26 * s, 40 * s, doc.lin([(0, light(c, 0.4)), (1, dark(c, 0.2))]), dark(c, 0.3), 2)


def curtain(doc, side, c, y1=1500, w=230, top=0):
    x0 = 0 if side < 0 else W
    pts = [(x0, top), (x0 - side * w, top), (x0 - side * (w - 40), 500), (x0 - side * (w * 0.45), 900),
           (x0 - side * (w * 0.6), y1), (x0, y1)]
    doc.path(smooth(pts, closed=True, k=0.3), doc.lin([(0, dark(c, 0.3)), (0.4, light(c, 0.15)), (0.7, c),
                                                       (1, dark(c, 0.35))], 0, 0, 1, 0))
    for k in range(1, 5):
        t = k / 5
        a = (x0 - side * w * t, top)
        b = (x0 - side * w * 0.55 * t, y1)
        doc.path("M%s %s Q%s %s %s %s" % (f(a[0]), f(a[1]), f(a[0] - side * 20), f(800), f(b[0]), f(b[1])), None,
                 dark(c, 0.35), 6, op=0.5)
    doc.ellipse(x0 - side * w * 0.5, 940, 40, 16, GOLD, dark(GOLD, 0.3), 2)


def valance(doc, c, h=130):
    n = 7
    d = "M0 0 L%d 0 L%d %d" % (W, W, h)
    for i in range(n, 0, -1):
        x0 = W * i / n
        x1 = W * (i - 1) / n
        d += " Q%s %s %s %s" % (f((x0 + x1) / 2), f(h + 70), f(x1), f(h))
    d += " Z"
    doc.path(d, doc.lin([(0, dark(c, 0.2)), (1, c)], 0, 0, 0, 1))
    for i in range(n + 1):
        doc.circle(W * i / n, h + 6, 14, GOLD, dark(GOLD, 0.3), 2)


def sparkles(doc, n, seed, y0, y1, c="#fff3c4"):
    r = random.Random(seed)
    for _ in range(n):
        x, y = r.uniform(0, W), r.uniform(y0, y1)
        s = r.uniform(3, 9)
        doc.path("M%s %s L%s %s L%s %s L%s %s Z M%s %s L%s %s L%s %s L%s %s Z" % (
            f(x), f(y - s), f(x + s * 0.2), f(y), f(x), f(y + s), f(x - s * 0.2), f(y), f(x - s), f(y), f(x),
            f(y - s * 0.2), f(x + s), f(y), f(x), f(y + s * 0.2)), c, op=r.uniform(0.4, 0.9))


def tree_round(doc, x, y, s, leaf, trunk="#7a5236"):
    doc.rect(x - 14 * s, y - 160 * s, 28 * s, 170 * s, doc.lin([(0, dark(trunk, 0.2)), (1, light(trunk, 0.1))], 0, 0,
                                                                1, 0))
    for dx, dy, r in ((0, -240, 110), (-80, -180, 80), (80, -180, 80), (-40, -300, 80), (50, -300, 76)):
        doc.circle(x + dx * s, y + dy * s, r * s, doc.rad([(0, light(leaf, 0.25)), (1, dark(leaf, 0.1))], 0.35, 0.3,
                                                            0.8))


def pine(doc, x, y, s, c):
    for k in range(4):
        w = (120 - k * 24) * s
        yy = y - k * 80 * s
        doc.path("M%s %s L%s %s L%s %s Z" % (f(x - w), f(yy), f(x), f(yy - 150 * s), f(x + w), f(yy)), c)
    doc.rect(x - 10 * s, y, 20 * s, 40 * s, dark(c, 0.3))


def fairy_lights(doc, y, sag, seed, colours=("#fff1a8", "#ffd27a", "#ffb3c1")):
    r = random.Random(seed)
    pts = []
    for i in range(5):
        x0, x1 = i * W / 4 - W / 8, (i + 1) * W / 4 - W / 8
        doc.path("M%s %s Q%s %s %s %s" % (f(x0), f(y), f((x0 + x1) / 2), f(y + sag), f(x1), f(y)), None, "#3a2a22", 2.4)
        for k in range(1, 8):
            t = k / 8
            x = x0 + (x1 - x0) * t
            yy = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + sag) + t * t * y
            pts.append((x, yy))
    for x, yy in pts:
        c = r.choice(colours)
        doc.circle(x, yy + 8, 18, c, op=0.25)
        doc.circle(x, yy + 8, 6, c)


def bunting(doc, y, sag, colours, seed=1):
    for i in range(4):
        x0, x1 = i * W / 3 - W / 6, (i + 1) * W / 3 - W / 6
        doc.path("M%s %s Q%s %s %s %s" % (f(x0), f(y), f((x0 + x1) / 2), f(y + sag), f(x1), f(y)), None, "#6b4a3a", 2.4)
        for k in range(1, 9):
            t = k / 9
            x = x0 + (x1 - x0) * t
            yy = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + sag) + t * t * y
            c = colours[(k + i) % len(colours)]
            doc.path("M%s %s L%s %s L%s %s Z" % (f(x - 18), f(yy), f(x + 18), f(yy), f(x), f(yy + 44)), c,
                     dark(c, 0.25), 1.4)


# Base of the campfire's logs: on the ground beside the model, just above the wardrobe's category
# row (which covers the picture from y 1280 down), so the fire shows in the full view.
FIRE_Y = 1248


def bonfire(doc, x, y, s=1.0):
    doc.ellipse(x, y - 60 * s, 420 * s, 300 * s, doc.rad([(0, "#ffb347", 0.55), (0.5, "#ff7b2a", 0.18),
                                                          (1, "#ff7b2a", 0)]))
    for a in (-25, 25, -8, 10):
        doc.begin("rotate(%d %s %s)" % (a, f(x), f(y)))
        doc.rect(x - 110 * s, y - 14 * s, 220 * s, 28 * s, doc.lin([(0, "#8a5a32"), (1, "#4a2e1a")]), "#3a2212", 2,
                 rx=12 * s)
        doc.end()
    for k, (c, h, w) in enumerate((("#ff5a1f", 260, 90), ("#ff9a2a", 200, 68), ("#ffd34d", 130, 40))):
        pts = [(x - w * s, y), (x - w * 0.8 * s, y - h * 0.45 * s), (x - w * 0.2 * s, y - h * 0.7 * s),
               (x, y - h * s), (x + w * 0.35 * s, y - h * 0.6 * s), (x + w * 0.9 * s, y - h * 0.35 * s),
               (x + w * s, y)]
        doc.path(smooth(pts, closed=True, k=0.4), c, op=0.95)
    r = random.Random(int(x))
    for _ in range(16):
        doc.circle(x + r.uniform(-140, 140) * s, y - r.uniform(200, 520) * s, r.uniform(2, 4), "#ffd34d",
                   op=r.uniform(0.5, 1))
    for a in range(-60, 61, 24):
        doc.ellipse(x + a * 2.6 * s, y + 26 * s, 26 * s, 14 * s, "#6b6b6b", "#3a3a3a", 1.4)


def tent(doc, x, y, s, c):
    doc.path("M%s %s L%s %s L%s %s Z" % (f(x - 160 * s), f(y), f(x), f(y - 220 * s), f(x + 160 * s), f(y)),
             doc.lin([(0, light(c, 0.2)), (1, dark(c, 0.2))], 0, 0, 1, 0), dark(c, 0.4), 3)
    doc.path("M%s %s L%s %s L%s %s Z" % (f(x - 40 * s), f(y), f(x), f(y - 150 * s), f(x + 40 * s), f(y)),
             "#ffcf7a", op=0.85)
    doc.circle(x, y - 60 * s, 80 * s, "#ffcf7a", op=0.2)


def waves(doc, y0, c, n=6):
    doc.rect(0, y0, W, 300, doc.lin([(0, light(c, 0.1)), (1, dark(c, 0.3))], 0, 0, 0, 1))
    for k in range(n):
        y = y0 + 20 + k * 45
        d = "M0 %s" % f(y)
        for i in range(12):
            d += " q45 -12 90 0"
        doc.path(d, None, light(c, 0.35), 2.4, op=0.5)


def silhouettes(doc, y, c, seed, n=14):
    r = random.Random(seed)
    for i in range(n):
        x = i * W / (n - 1)
        s = r.uniform(0.85, 1.15)
        doc.circle(x, y - 90 * s, 34 * s, c)
        doc.path("M%s %s Q%s %s %s %s L%s %s Z" % (f(x - 60 * s), f(y + 40), f(x), f(y - 80 * s), f(x + 60 * s),
                                                   f(y + 40), f(x - 60 * s), f(y + 40)), c)


def spotlight(doc, x0, x1, y1, c="#fff6d8", op=0.35):
    doc.path("M%s 0 L%s 0 L%s %s L%s %s Z" % (f(x0 - 30), f(x0 + 30), f(x1 + 170), f(y1), f(x1 - 170), f(y1)),
             doc.lin([(0, c, op), (1, c, 0.05)], 0, 0, 0, 1))


def flowers_row(doc, y, colours, seed, n=18):
    r = random.Random(seed)
    for i in range(n):
        x = r.uniform(0, W)
        yy = y + r.uniform(0, 260)
        c = r.choice(colours)
        rr = r.uniform(10, 18) * (0.6 + (yy - y) / 400)
        doc.line(x, yy, x, yy + 40, "#3f7a3a", 3)
        for k in range(5):
            a = k * 2 * math.pi / 5
            doc.circle(x + rr * 0.6 * math.cos(a), yy + rr * 0.6 * math.sin(a), rr * 0.5, c)
        doc.circle(x, yy, rr * 0.3, "#ffd34d")


# ------------------------------------------------------------------ scenes

def ballroom(doc, wall, accent, floor2, night=True, variant=0):
    sky(doc, [(0, dark(wall, 0.35)), (0.6, wall), (1, light(wall, 0.1))], 0, 1300)
    for i, x in enumerate((180, 540, 900)):
        arch_window(doc, x, 360, 240, 700, dark(accent, 0.1),
                    [(0, "#1a1f4a"), (1, "#46407a")] if night else [(0, "#9fd3ff"), (1, "#fff1d6")])
        if night:
            stars(doc, 0, 0, 1)
    for x in (0, 360, 720, 1080):
        column(doc, x, 260, 1290, 90, light(wall, 0.55))
    doc.rect(0, 200, W, 60, doc.lin([(0, light(accent, 0.3)), (1, dark(accent, 0.2))]), dark(accent, 0.3), 2)
    floor_tiles(doc, 1290, light(wall, 0.25), floor2)
    if variant == 1:
        curtain(doc, -1, mix(wall, "#8c1c3a", 0.5), 1450)
        curtain(doc, 1, mix(wall, "#8c1c3a", 0.5), 1450)
    # The chandeliers hang in the room to the sides: the model's head stands in the middle.
    for x in (170, 910):
        chandelier(doc, x, 262, 0.72 if variant == 2 else 0.6, accent)
    sparkles(doc, 40, 7 + variant, 0, 1250)


def staircase(doc, wall, carpet, accent, variant=0):
    sky(doc, [(0, dark(wall, 0.3)), (1, light(wall, 0.15))], 0, H)
    for x in (120, 960):
        arch_window(doc, x, 260, 200, 600, dark(accent, 0.1), [(0, "#21245a"), (1, "#6a5aa0")])
    # two curving flights meeting at a landing
    for k in range(14):
        y = 700 + k * 46
        w = 220 + k * 26
        doc.rect(540 - w, y, w * 2, 46, light(wall, 0.35 - k * 0.01), dark(wall, 0.2), 2)
    doc.path("M%s 700 L%s 700 L%s 1344 L%s 1344 Z" % (f(470), f(610), f(900), f(180)),
             doc.lin([(0, light(carpet, 0.2)), (1, dark(carpet, 0.2))], 0, 0, 0, 1), op=0.95)
    for s in (-1, 1):
        doc.path("M%s 700 L%s 1344" % (f(540 + s * 230), f(540 + s * 590)), None, accent, 12)
        for k in range(10):
            x = 540 + s * (230 + k * 36)
            y = 700 + k * 64
            doc.line(x, y, x, y - 80, accent, 4)
        doc.circle(540 + s * 590, 1320, 18, accent)
    floor_tiles(doc, 1344, light(wall, 0.2), dark(wall, 0.1))
    if variant:
        curtain(doc, -1, carpet, 1400, 180)
        curtain(doc, 1, carpet, 1400, 180)
    for x in (170, 910):
        chandelier(doc, x, 190, 0.62, accent)
    sparkles(doc, 30, 21 + variant, 0, 1300)


def terrace_night(doc, skytop, skybot, accent, variant=0):
    sky(doc, [(0, skytop), (1, skybot)], 0, 1250)
    stars(doc, 160, 1000, 31 + variant)
    if variant == 0:
        moon(doc, 820, 300, 70)
    else:
        r = random.Random(variant)
        for _ in range(4):
            x, y, c = r.uniform(150, 930), r.uniform(200, 600), r.choice(("#ff6b9a", "#ffd34d", "#7ad7ff", "#b388ff"))
            for k in range(18):
                a = k * 2 * math.pi / 18
                doc.line(x + 20 * math.cos(a), y + 20 * math.sin(a), x + 110 * math.cos(a), y + 110 * math.sin(a),
                         c, 4, op=0.85)
                doc.circle(x + 118 * math.cos(a), y + 118 * math.sin(a), 5, light(c, 0.4))
    # palace silhouette on the horizon
    sil = dark(skytop, 0.4)
    doc.rect(0, 1000, W, 260, sil)
    for x, h, w in ((120, 200, 120), (320, 320, 90), (540, 420, 150), (760, 320, 90), (960, 200, 120)):
        doc.rect(x - w / 2, 1000 - h, w, h, sil)
        doc.path("M%s %s Q%s %s %s %s" % (f(x - w / 2 - 10), f(1000 - h), f(x), f(1000 - h - w * 1.1), f(x + w / 2 + 10),
                                          f(1000 - h)), sil)
        for k in range(3):
            doc.rect(x - w / 4 + k * w / 6, 1030 - h * 0.6, 10, 26, "#ffd27a", op=0.8)
    # balustrade
    doc.rect(0, 1240, W, 30, light(accent, 0.3), dark(accent, 0.3), 2)
    for k in range(28):
        x = 20 + k * 38
        doc.path(smooth([(x - 8, 1270), (x - 12, 1300), (x - 6, 1330), (x - 10, 1360), (x + 10, 1360), (x + 6, 1330),
                         (x + 12, 1300), (x + 8, 1270)], closed=True), light(accent, 0.4), dark(accent, 0.3), 1.4)
    doc.rect(0, 1360, W, 24, light(accent, 0.3), dark(accent, 0.3), 2)
    floor_tiles(doc, 1384, dark(skybot, 0.2), light(skybot, 0.1), rows=7)
    for x in (100, 980):
        doc.rect(x - 10, 1000, 20, 380, "#2a2030")
        doc.circle(x, 990, 40, "#ffd27a", op=0.3)
        doc.circle(x, 990, 18, "#fff3c4")


def fancy_backgrounds():
    return [
        lambda d: ballroom(d, "#7a2340", GOLD, "#f4e3c0", True, 0),
        lambda d: ballroom(d, "#243a7a", "#d6dbe4", "#e8ecf5", True, 2),
        lambda d: staircase(d, "#5a1f3a", "#b3123f", GOLD, 0),
        lambda d: terrace_night(d, "#0f1640", "#5a3a8a", "#e8e0d0", 0),
        lambda d: ballroom(d, "#1f5a4a", GOLD, "#f1e6c8", False, 1),
        lambda d: staircase(d, "#2a2f5a", "#2a4fa8", "#d6dbe4", 1),
        lambda d: terrace_night(d, "#1a0f3a", "#8a3a6a", "#f1dcb0", 1),
        lambda d: ballroom(d, "#4a2a6a", GOLD, "#efe3ff", True, 1),
        lambda d: staircase(d, "#3a2a1a", "#7b3fa8", GOLD, 0),
        lambda d: terrace_night(d, "#0a1f3a", "#1f6a7a", "#d6dbe4", 2),
        lambda d: ballroom(d, "#8a5a1a", "#fff0b8", "#fff7e0", False, 2),
        lambda d: staircase(d, "#123a3a", "#158a8a", GOLD, 1),
    ]


# ------------------------------------------------------------------ casual

def garden(doc, skyc, grass, blooms, variant=0):
    sky(doc, [(0, skyc), (1, light(skyc, 0.6))], 0, 1200)
    if variant == 1:
        sun(doc, 820, 320, 80, "#ffb36b")
    else:
        sun(doc, 840, 260, 70)
    cloud(doc, 120, 300, 1.2)
    cloud(doc, 620, 520, 0.9)
    hills(doc, 1120, 160, mix(grass, "#6fae6a", 0.3), 3 + variant)
    tree_round(doc, 150, 1180, 1.4, "#4f9a4a")
    tree_round(doc, 940, 1200, 1.2, "#5aa852")
    # fence
    for k in range(22):
        x = k * 52
        doc.path("M%s 1260 L%s 1130 L%s 1110 L%s 1130 L%s 1260 Z" % (f(x), f(x), f(x + 16), f(x + 32), f(x + 32)),
                 "#fffaf0", "#c9bfae", 2)
    doc.rect(0, 1160, W, 16, "#fffaf0", "#c9bfae", 2)
    doc.rect(0, 1230, W, 16, "#fffaf0", "#c9bfae", 2)
    doc.rect(0, 1260, W, H - 1260, doc.lin([(0, light(grass, 0.1)), (1, dark(grass, 0.2))], 0, 0, 0, 1))
    flowers_row(doc, 1270, blooms, 11 + variant, 26)
    flowers_row(doc, 1620, blooms, 19 + variant, 16)
    doc.path("M380 1920 Q470 1500 540 1300 Q610 1500 700 1920 Z", "#e9d8b8", op=0.85)


def cafe(doc, wall, awning, accent, variant=0):
    sky(doc, [(0, "#8fd3ff"), (1, "#e8f6ff")], 0, 500)
    doc.rect(0, 300, W, 1000, doc.lin([(0, light(wall, 0.1)), (1, dark(wall, 0.08))], 0, 0, 0, 1))
    # brick hints
    for j in range(18):
        for i in range(12):
            if (i * 7 + j * 3) % 5 == 0:
                doc.rect(i * 96 + (48 if j % 2 else 0), 320 + j * 54, 80, 40, dark(wall, 0.08), op=0.5, rx=4)
    # windows
    for x in (90, 700):
        doc.rect(x, 620, 290, 420, doc.lin([(0, "#cfe9ff"), (1, "#fff6e8")]), "#5a4a3a", 12, rx=6)
        doc.line(x + 145, 620, x + 145, 1040, "#5a4a3a", 8)
        for k in range(3):
            doc.circle(x + 60 + k * 90, 980, 26, accent, dark(accent, 0.3), 2)
    # door
    doc.rect(430, 640, 220, 460, "#6b4a3a", "#3a2a22", 6, rx=8)
    doc.rect(450, 670, 180, 240, "#cfe9ff", "#3a2a22", 4)
    doc.circle(610, 930, 8, GOLD)
    # striped awning
    for k in range(12):
        c = awning if k % 2 == 0 else "#ffffff"
        doc.path("M%s 440 L%s 440 L%s 580 L%s 580 Z" % (f(k * 90), f(k * 90 + 90), f(k * 90 + 100), f(k * 90 - 10)), c)
    for k in range(12):
        c = awning if k % 2 == 0 else "#ffffff"
        doc.path("M%s 580 L%s 580 Q%s 630 %s 580 Z" % (f(k * 90 - 10), f(k * 90 + 100), f(k * 90 + 45),
                                                       f(k * 90 - 10)), c, dark(awning, 0.3), 1.5)
    doc.rect(0, 420, W, 24, dark(awning, 0.2))
    # pavement
    doc.rect(0, 1100, W, H - 1100, doc.lin([(0, "#d9cfc2"), (1, "#b8ab9a")], 0, 0, 0, 1))
    for j in range(8):
        y = 1100 + j ** 1.6 * 28
        doc.line(0, y, W, y, "#a89a88", 2, op=0.6)
    # table and chairs at the sides
    for x in (150, 930):
        doc.ellipse(x, 1240, 110, 26, "#ffffff", "#c9bfae", 2)
        doc.rect(x - 8, 1240, 16, 160, "#5a4a3a")
        doc.ellipse(x, 1400, 60, 12, "#5a4a3a")
        doc.rect(x - 30, 1190, 24, 40, accent, dark(accent, 0.3), 2, rx=4)
        doc.circle(x + 30, 1206, 20, "#ffffff", "#c9bfae", 2)
    for x in (30, 1050):
        doc.rect(x - 40, 1000, 80, 110, "#c9664a", dark("#c9664a", 0.3), 2, rx=6)
        for k in range(5):
            doc.circle(x - 30 + k * 15, 990 - (k % 2) * 20, 34, "#5aa852", op=0.95)
    if variant:
        bunting(doc, 320, 80, ["#ff5c8a", "#ffd166", "#2ec4c4", "#b89cf2"], variant)


def bazaar(doc, skyc, colours, variant=0):
    sky(doc, [(0, skyc), (1, light(skyc, 0.5))], 0, 900)
    if variant == 2:
        stars(doc, 60, 600, 5)
        moon(doc, 800, 260, 50)
    # buildings with arched windows
    for i, x in enumerate((0, 270, 540, 810)):
        c = mix(colours[i % len(colours)], "#fff1e0", 0.55)
        doc.rect(x, 260 + (i % 2) * 60, 270, 900, c, dark(c, 0.2), 3)
        for k in range(2):
            arch_window(doc, x + 80 + k * 110, 380 + (i % 2) * 60, 70, 140, dark(c, 0.35),
                        [(0, "#ffe9b8"), (1, "#ffcf7a")] if variant == 2 else [(0, "#9fd3ff"), (1, "#e8f6ff")], False)
    bunting(doc, 640, 60, colours, 3 + variant)
    # stalls with striped canopies on both sides
    for s, x in ((-1, 0), (1, 760)):
        for k in range(7):
            c = colours[k % len(colours)] if k % 2 == 0 else "#ffffff"
            doc.path("M%s 860 L%s 860 L%s 980 L%s 980 Z" % (f(x + k * 46), f(x + k * 46 + 46), f(x + k * 46 + 52),
                                                            f(x + k * 46 - 6)), c)
        doc.rect(x, 980, 320, 260, "#b07a4a", "#6b4a2a", 3)
        for k in range(6):
            doc.circle(x + 30 + k * 52, 1000, 24, colours[(k + 1) % len(colours)], dark(colours[(k + 1) % len(colours)],
                                                                                     0.3), 2)
        doc.rect(x + 10, 1040, 300, 20, "#8a5a32")
    # hanging lanterns
    for k, x in enumerate((380, 540, 700)):
        doc.line(x, 640, x, 720, "#6b4a3a", 2)
        c = colours[k % len(colours)]
        doc.circle(x, 760, 70, c, op=0.2)
        doc.ellipse(x, 760, 30, 40, doc.rad([(0, light(c, 0.5)), (1, c)]), dark(c, 0.3), 2)
    doc.rect(0, 1240, W, H - 1240, doc.lin([(0, "#e0c9a0"), (1, "#b89a70")], 0, 0, 0, 1))
    for j in range(7):
        for i in range(10):
            y = 1250 + j ** 1.5 * 45
            doc.rect(i * 110 + (55 if j % 2 else 0), y, 100, 30 + j * 6, "#d4ba8e", op=0.5, rx=6)


def courtyard(doc, wall, accent, variant=0):
    sky(doc, [(0, "#7cc8f2"), (1, "#fff1dc")], 0, 700)
    doc.rect(0, 300, W, 1000, doc.lin([(0, light(wall, 0.1)), (1, dark(wall, 0.1))], 0, 0, 0, 1))
    # pointed arches
    for x in (180, 540, 900):
        d = "M%s 1200 L%s 640 Q%s 460 %s 400 Q%s 460 %s 640 L%s 1200 Z" % (f(x - 130), f(x - 130), f(x - 120), f(x),
                                                                           f(x + 120), f(x + 130), f(x + 130))
        doc.path(d, doc.lin([(0, "#9fd8ff"), (0.7, "#d9f0ff"), (1, "#b8e6a8")]), dark(wall, 0.3), 14)
        doc.path(d, None, accent, 5)
        tree_round(doc, x, 1200, 0.7, "#5aa852")
    for x in (0, 360, 720, 1080):
        column(doc, x, 420, 1200, 60, light(wall, 0.4))
    doc.rect(0, 300, W, 80, accent, dark(accent, 0.3), 2)
    for k in range(20):
        doc.circle(27 + k * 54, 340, 12, light(accent, 0.5))
    floor_tiles(doc, 1220, light(wall, 0.3), mix(accent, "#ffffff", 0.4 + 0.1 * variant))
    for x in (120, 960):
        doc.path("M%s 1300 L%s 1300 L%s 1420 L%s 1420 Z" % (f(x - 60), f(x + 60), f(x + 44), f(x - 44)), "#c9664a",
                 dark("#c9664a", 0.3), 2)
        for k in range(6):
            a = k * math.pi / 5
            doc.ellipse(x + 60 * math.cos(a + math.pi), 1290 - 50 * math.sin(a), 16, 40, "#4f9a4a",
                        extra='transform="rotate(%d %s %s)"' % (int(-90 + k * 36), f(x + 60 * math.cos(a + math.pi)),
                                                                 f(1290 - 50 * math.sin(a))))
        flowers_row(doc, 1250, ["#ff5c8a", "#ffd166"], x, 0)


def casual_backgrounds():
    flowers = ["#ff5c8a", "#ffd166", "#ffffff", "#b89cf2", "#ff9f43"]
    return [
        lambda d: garden(d, "#7cc8f2", "#7fcf6a", flowers, 0),
        lambda d: cafe(d, "#f4d7c0", "#ff5c8a", "#ffd166", 0),
        lambda d: bazaar(d, "#7cc8f2", ["#ff5c8a", "#ffd166", "#2ec4c4", "#ff9f43"], 0),
        lambda d: courtyard(d, "#f3e2c7", "#2ec4c4", 0),
        lambda d: garden(d, "#ffb38a", "#9ad46a", ["#ff7b6b", "#ffffff", "#ffd166"], 1),
        lambda d: cafe(d, "#dff3e8", "#2ec4c4", "#ff8fab", 1),
        lambda d: bazaar(d, "#ffcf9a", ["#d43f8d", "#ffd166", "#7fd6b5", "#6cc3f0"], 1),
        lambda d: courtyard(d, "#fbe7e0", "#d43f8d", 1),
        lambda d: garden(d, "#9ad9ff", "#6fc06a", ["#b89cf2", "#ffffff", "#ff8fab"], 2),
        lambda d: cafe(d, "#fff0c2", "#ff9f43", "#5a7fb5", 2),
        lambda d: bazaar(d, "#2a2a6a", ["#ff5c8a", "#ffd166", "#2ec4c4", "#b89cf2"], 2),
        lambda d: courtyard(d, "#e8eefc", "#5a7fb5", 2),
    ]


# ------------------------------------------------------------------ bonfire

def beach(doc, top, bottom, sea, sand, variant=0):
    sky(doc, [(0, top), (1, bottom)], 0, 1050)
    if variant == 1:
        sun(doc, 540, 1000, 110, "#ff9a4a")
    else:
        stars(doc, 180, 900, 41 + variant)
        moon(doc, 800, 280, 60)
    waves(doc, 1000, sea)
    if variant != 1:
        doc.path("M640 1000 L960 1000 L820 1300 L700 1300 Z", "#fff6d8", op=0.15)
    doc.path("M0 1220 Q540 1170 1080 1230 L1080 1920 L0 1920 Z",
             doc.lin([(0, light(sand, 0.1)), (1, dark(sand, 0.3))], 0, 0, 0, 1))
    for x in (60, 1000):
        doc.path("M%s 1260 Q%s 900 %s 760" % (f(x), f(x + 20), f(x + (60 if x < 500 else -60))), None, "#3a2a22", 22)
        px, py = x + (60 if x < 500 else -60), 760
        for a in range(0, 360, 45):
            t = math.radians(a)
            doc.path("M%s %s Q%s %s %s %s" % (f(px), f(py), f(px + 120 * math.cos(t)), f(py + 60 * math.sin(t) - 60),
                                              f(px + 200 * math.cos(t)), f(py + 100 * math.sin(t) + 40)), None,
                     "#24351f", 16)
    bonfire(doc, 880 if variant != 2 else 200, FIRE_Y, 0.75)
    fairy_lights(doc, 1180, 60, 3 + variant) if variant == 2 else None


def forest(doc, top, bottom, trees, ground, variant=0, autumn=False):
    sky(doc, [(0, top), (1, bottom)], 0, 1250)
    stars(doc, 120, 700, 51 + variant)
    if variant != 1:
        moon(doc, 240, 260, 50)
    r = random.Random(variant + 7)
    for layer, (c, s) in enumerate(((mix(trees, top, 0.5), 0.9), (trees, 1.2), (dark(trees, 0.3), 1.6))):
        for k in range(7):
            x = k * 180 + r.uniform(-40, 40)
            if 330 < x < 750 and layer == 2:
                continue
            if autumn and layer > 0:
                tree_round(doc, x, 1150 + layer * 60, s * 0.9, r.choice(("#c9664a", "#d69a2d", "#b5532a", "#e07a5f")),
                           "#4a2e1a")
            else:
                pine(doc, x, 1100 + layer * 80, s, c)
    doc.path("M0 1250 Q540 1200 1080 1250 L1080 1920 L0 1920 Z",
             doc.lin([(0, light(ground, 0.1)), (1, dark(ground, 0.35))], 0, 0, 0, 1))
    bonfire(doc, 190 if variant == 2 else 880, FIRE_Y, 0.75)
    for _ in range(26):
        doc.circle(r.uniform(0, W), r.uniform(800, 1500), r.uniform(2, 4), "#fff59a", op=r.uniform(0.4, 0.9))
    if autumn:
        for _ in range(40):
            x, y = r.uniform(0, W), r.uniform(1300, 1900)
            c = r.choice(("#c9664a", "#d69a2d", "#b5532a"))
            doc.ellipse(x, y, 10, 5, c, op=0.8, extra='transform="rotate(%d %s %s)"' % (r.randint(0, 180), f(x), f(y)))
    # log benches
    for x in (120, 960):
        doc.rect(x - 110, 1700, 220, 48, doc.lin([(0, "#8a5a32"), (1, "#4a2e1a")]), "#3a2212", 2, rx=20)


def lakeside(doc, top, mid, water, variant=0):
    sky(doc, [(0, top), (0.7, mid), (1, light(mid, 0.3))], 0, 1100)
    if variant == 0:
        sun(doc, 540, 900, 100, "#ffb36b")
    else:
        stars(doc, 140, 800, 61 + variant)
        moon(doc, 780, 300, 56)
    # mountains
    for k, (c, h) in enumerate(((mix(top, "#3a2a4a", 0.5), 420), (dark(mid, 0.45), 300))):
        pts = [(-20, 1100)]
        r = random.Random(k + variant)
        for i in range(7):
            pts.append((i * 180 + r.uniform(-30, 30), 1100 - h * r.uniform(0.5, 1.0) * (1 if i % 2 else 0.6)))
        pts.append((1100, 1100))
        doc.path("M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts) + " Z", c)
    doc.rect(0, 1100, W, 220, doc.lin([(0, light(water, 0.2)), (1, dark(water, 0.2))], 0, 0, 0, 1))
    for k in range(8):
        doc.line(300 + k * 20, 1120 + k * 24, 780 - k * 20, 1120 + k * 24, light(mid, 0.4), 3, op=0.5)
    doc.path("M0 1300 Q540 1260 1080 1310 L1080 1920 L0 1920 Z",
             doc.lin([(0, "#5a6a3a"), (1, "#2a3320")], 0, 0, 0, 1))
    for x in (80, 1000):
        pine(doc, x, 1320, 1.6, "#1f2a1a")
    tent(doc, 170, 1292, 0.8, "#d69a2d" if variant != 2 else "#2e6f73")
    bonfire(doc, 880, FIRE_Y, 0.75)
    fairy_lights(doc, 1260, 50, 9 + variant)


def camp(doc, top, bottom, canvas, variant=0):
    sky(doc, [(0, top), (1, bottom)], 0, 1300)
    stars(doc, 220, 1100, 71 + variant)
    # milky way band
    doc.path("M-100 900 Q400 300 1200 100 L1200 300 Q500 500 -100 1100 Z", "#ffffff", op=0.06)
    hills(doc, 1230, 120, dark(bottom, 0.4), 5 + variant)
    doc.rect(0, 1250, W, H - 1250, doc.lin([(0, dark(bottom, 0.5)), (1, "#1a120c")], 0, 0, 0, 1))
    # the tents stand on the ground line, in view above the wardrobe
    tent(doc, 190, 1264, 0.9, canvas)
    tent(doc, 1010, 1256, 0.6, mix(canvas, "#ffffff", 0.3))
    fairy_lights(doc, 300, 90, 13 + variant)
    bonfire(doc, 870, FIRE_Y, 0.75)
    for x in (320, 760):
        doc.rect(x - 90, 1740, 180, 40, doc.lin([(0, "#8a5a32"), (1, "#4a2e1a")]), "#3a2212", 2, rx=18)


def bonfire_backgrounds():
    return [
        lambda d: beach(d, "#0c1433", "#3a2a5a", "#1f3a6a", "#c9a57a", 0),
        lambda d: forest(d, "#0b1a2a", "#2a3a4a", "#1f3a2a", "#3a2a1a", 0),
        lambda d: lakeside(d, "#3a2a5a", "#ff9a6a", "#3a5a7a", 0),
        lambda d: camp(d, "#070b1f", "#2a2448", "#c48a52", 0),
        lambda d: beach(d, "#3a2a5a", "#ff8a5a", "#3a4a7a", "#d9b48a", 1),
        lambda d: forest(d, "#2a1a2a", "#7a3a2a", "#5a3a1a", "#4a2e1a", 1, autumn=True),
        lambda d: lakeside(d, "#0b1433", "#3a3a6a", "#1f2a4a", 1),
        lambda d: camp(d, "#140a24", "#4a2a3a", "#b5532a", 1),
        lambda d: beach(d, "#060a1f", "#1f2a4a", "#142a4a", "#b89a70", 2),
        lambda d: forest(d, "#101a24", "#3a2a3a", "#2a3a2a", "#2a221a", 2, autumn=True),
        lambda d: lakeside(d, "#1a1030", "#5a3a6a", "#2a2a4a", 2),
        lambda d: camp(d, "#0a1020", "#1f3a3a", "#7a7d3a", 2),
    ]


def backgrounds(show):
    return {"fancy": fancy_backgrounds, "casual": casual_backgrounds, "bonfire": bonfire_backgrounds}[show]()


# ------------------------------------------------------------------ judging stage

def submit_bg(show):
    pal = {"fancy": ("#2a0f2a", "#7a2340", "#b3123f", GOLD),
           "casual": ("#1a2a5a", "#3a6ac8", "#ff5c8a", "#ffd166"),
           "bonfire": ("#120a18", "#4a2a2a", "#b5532a", "#d69a2d")}[show]
    top, mid, cur, accent = pal

    def fn(doc):
        sky(doc, [(0, top), (1, mid)], 0, 1300)
        sparkles(doc, 60, 91, 0, 1100, light(accent, 0.4))
        valance(doc, cur)
        curtain(doc, -1, cur, 1460, 220, 100)
        curtain(doc, 1, cur, 1460, 220, 100)
        for x0, x1 in ((200, 380), (540, 540), (880, 700)):
            spotlight(doc, x0, x1, 1500)
        # runway stage
        doc.path("M160 1260 L920 1260 L1080 1560 L0 1560 Z", doc.lin([(0, light(mid, 0.3)), (1, dark(mid, 0.2))],
                                                                     0, 0, 0, 1))
        doc.path("M0 1560 L1080 1560 L1080 1620 L0 1620 Z", dark(mid, 0.4))
        for k in range(9):
            x = 60 + k * 120
            doc.circle(x, 1590, 10, accent)
            doc.circle(x, 1590, 24, accent, op=0.3)
        doc.path("M430 1260 L650 1260 L780 1560 L300 1560 Z", doc.lin([(0, light(cur, 0.2)), (1, dark(cur, 0.1))],
                                                                      0, 0, 0, 1), op=0.85)
        doc.rect(0, 1620, W, H - 1620, "#0a0810")
        silhouettes(doc, 1800, "#000000", 5, 12)
        silhouettes(doc, 1920, "#05040a", 9, 10)
        doc.ellipse(540, 1400, 260, 50, "#fff6d8", op=0.18)
    return fn
