"""Garments: dresses of every length, tops, lowers and the shalwar qameez, built from cloth pieces."""

import math

import cloth as cl
import figure as fg
from svg import dark, light, mix, smooth, f


def _print(doc, patch, spec, key="print", seed=3):
    p = spec.get(key)
    if not p:
        return
    kind = p[0]
    c2 = p[1] if len(p) > 1 else None
    c3 = p[2] if len(p) > 2 else None
    n = p[3] if len(p) > 3 else 7
    size = p[4] if len(p) > 4 else 5
    cl.pattern(doc, patch, kind, spec["color"], c2, c3, n=n, size=size, seed=seed)


def straps(doc, spec, c):
    if spec.get("straps") is None:
        return
    w = spec.get("straps", 3)
    top, _ = cl.neckline(spec["neck"])
    for s in (-1, 1):
        x0 = 300 + s * 52
        y0 = 360 if spec["neck"] != "sweetheart" else 356
        d = "M%s %s C%s %s %s %s %s %s" % (f(x0), f(y0), f(x0 - s * 2), f(340), f(300 + s * 40), f(318),
                                           f(300 + s * 40), f(306))
        doc.path(d, None, dark(c, 0.35), w + 2.4)
        doc.path(d, None, c, w)


def offpuffs(doc, c, trim=None, kind="puff"):
    for s in (-1, 1):
        pts = [(222, 366), (196, 356), (170, 362), (156, 384), (158, 410), (172, 426), (196, 428), (214, 418),
               (222, 396)]
        if kind == "ruffle":
            pts = [(216, 362), (188, 356), (162, 366), (152, 392), (160, 418), (170, 426), (182, 420), (194, 428),
                   (206, 420), (218, 404)]
        if s > 0:
            pts = [(600 - x, y) for x, y in pts]
        doc.path(smooth(pts, closed=True, k=0.45), cl.shade_h(doc, c), dark(c, 0.38), 2.2)
        for k in (0.3, 0.55, 0.8):
            a = pts[1][0] + (pts[-1][0] - pts[1][0]) * k
            doc.path("M%s %s Q%s %s %s %s" % (f(a), f(362), f(a + s * 2), f(388), f(a - s * 1), f(410)), None,
                     dark(c, 0.25), 1.3, op=0.6)
    # the band joining the puffs across the back of the neckline
    if trim:
        doc.path("M206 366 Q300 376 394 366", None, trim, 4)


def sleeves(doc, spec, c):
    k = spec.get("sleeves")
    if not k:
        return
    if k in ("offpuff", "offruffle"):
        offpuffs(doc, spec.get("sleeve_color", c), kind="ruffle" if k == "offruffle" else "puff")
        return
    sc = spec.get("sleeve_color", c)
    sheer = spec.get("sheer")
    for s in (-1, 1):
        p = cl.sleeve(k, s)
        doc.path(p.outline(), cl.shade_h(doc, sc), dark(sc, 0.38), 2.2, op=0.6 if sheer else None)
        if k in ("long", "bell", "threequarter"):
            cl.folds(doc, p, sc, (0.45,), 0.55, 0.95, op=0.35)
        if k == "puff":
            cl.folds(doc, p, sc, (0.3, 0.6), 0.1, 0.9, op=0.4)
        if spec.get("print_sleeves") and spec.get("print") and not sheer:
            _print(doc, p, dict(spec, color=sc), seed=11 + s)
        if spec.get("cuff"):
            cl.band(doc, p, 0.9, 1.0, spec["cuff"])


def dress(doc, spec):
    """A dress: skirt, bodice, sleeves and trims. spec keys are read with defaults."""
    c = spec["color"]
    waist = spec.get("waist", fg.WAIST_Y)
    hem = spec["hem"]
    half = spec["half"]
    kind = spec.get("skirt", "aline")
    sk = cl.skirt(waist, hem, half, kind, hem_wave=spec.get("wave", 0), waves=spec.get("waves", 10),
                  front_dip=spec.get("dip", 8))
    # petticoat peeking below the hem
    if spec.get("petticoat"):
        pc = spec["petticoat"]
        pk = cl.skirt(waist + 40, hem + 14, half - 6, kind, hem_wave=5, waves=16, front_dip=spec.get("dip", 8))
        doc.path(pk.outline(), pc, dark(pc, 0.3), 1.8)
    sc = spec.get("skirt_color", c)
    cl.fill(doc, sk, sc, "skirt")
    _print(doc, sk, dict(spec, color=sc), seed=5)
    for t in range(spec.get("tiers", 0)):
        v = (t + 1) / (spec["tiers"] + 1)
        doc.path(sk.hline(v, 0.01, 0.99), None, dark(sc, 0.32), 2.2)
        cl.scallops(doc, sk, v + 0.012, light(sc, 0.2), n=18, r=3.2, op=0.6)
    if spec.get("overskirt"):
        oc, ohalf, ohem = spec["overskirt"]
        ov = cl.skirt(waist, ohem, ohalf, kind, hem_wave=spec.get("wave", 0), waves=spec.get("waves", 10),
                      front_dip=spec.get("dip", 8) + 10)
        doc.path(ov.outline(), cl.shade_skirt(doc, oc), dark(oc, 0.3), 2, op=spec.get("over_op", 0.75))
    if spec.get("split"):
        # a front split showing the underskirt
        uc = spec["split"]
        pts = [sk.at(0.47, 0.0), sk.at(0.4, 0.5), sk.at(0.32, 0.985), sk.at(0.68, 0.985), sk.at(0.6, 0.5),
               sk.at(0.53, 0.0)]
        doc.path(smooth(pts, closed=True, k=0.3), cl.shade_v(doc, uc), dark(uc, 0.35), 1.8)
        _print(doc, sk, {"color": uc, "print": spec.get("split_print")}, key="print", seed=7)
    if spec.get("slit"):
        a, b = sk.at(0.3, 0.45), sk.at(0.27, 1.0)
        doc.path("M%s %s Q%s %s %s %s" % (f(a[0]), f(a[1]), f(a[0] - 4), f((a[1] + b[1]) / 2), f(b[0]), f(b[1])),
                 None, dark(sc, 0.4), 2)
    cl.folds(doc, sk, sc, spec.get("folds", (0.18, 0.36, 0.5, 0.64, 0.82)), 0.12, 0.99)
    cl.highlight(doc, sk, sc, 0.3, 0.1, 0.85, w=8, op=0.22)
    if spec.get("hem_band"):
        cl.band(doc, sk, 0.9, 1.0, spec["hem_band"])
    if spec.get("lace"):
        cl.lace_trim(doc, sk, 1.0, spec["lace"], n=int(half / 9))
    if spec.get("fringe"):
        fc = spec["fringe"]
        for i in range(int(half / 5)):
            x, y = sk.at((i + 0.5) / int(half / 5), 1.0)
            doc.line(x, y - 2, x + 1, y + 16, dark(fc, 0.1), 2.2)
    if spec.get("ruffle"):
        rc = spec["ruffle"]
        cl.scallops(doc, sk, 0.985, rc, n=int(half / 8), r=7.5)
    if spec.get("sequins"):
        cl.pattern(doc, sk, "sparkle", sc, spec["sequins"], n=9, size=3.5, seed=9, v0=0.5)

    # bodice
    bc = spec.get("bodice_color", c)
    bd = cl.bodice(spec["neck"], waist, ease=spec.get("ease", 3), flare=spec.get("peplum", 0))
    cl.fill(doc, bd, bc, "h")
    if spec.get("print_bodice", True):
        _print(doc, bd, dict(spec, color=bc), seed=4)
    if spec.get("corset"):
        for u in (0.3, 0.5, 0.7):
            doc.path(bd.vline(u, 0.05, 1), None, dark(bc, 0.3), 1.5, op=0.7)
    if spec.get("buttons"):
        for i in range(5):
            x, y = bd.at(0.5, 0.15 + i * 0.17)
            doc.circle(x, y, 3, spec["buttons"], dark(spec["buttons"], 0.4), 1)
    if spec.get("neck_trim"):
        doc.path(bd.hline(0.02, 0.02, 0.98), None, spec["neck_trim"], 4)
    straps(doc, spec, spec.get("strap_color", bc))
    sleeves(doc, spec, c)
    if spec.get("collar"):
        cc = spec["collar"]
        for s in (-1, 1):
            pts = [(300, 330), (300 + s * 26, 304), (300 + s * 34, 306), (300 + s * 30, 330), (300 + s * 6, 342)]
            doc.path(smooth(pts, closed=True, k=0.2), cc, dark(cc, 0.35), 1.8)
    if spec.get("sash"):
        sa = spec["sash"]
        doc.path(bd.region(0, 1, 0.86, 1.0), cl.shade_v(doc, sa), dark(sa, 0.35), 1.8)
        doc.path("M%s %s" % (f(bd.at(0, 1)[0]), f(waist + 1)) + " Q300 %s %s %s" % (f(waist + 8), f(bd.at(1, 1)[0]),
                                                                                   f(waist + 1)),
                 None, dark(sa, 0.25), 3, op=0.8)
    if spec.get("belt"):
        be = spec["belt"]
        doc.path(bd.region(0, 1, 0.9, 1.0), be, dark(be, 0.35), 1.6)
        x, y = bd.at(0.5, 0.95)
        doc.rect(x - 8, y - 6, 16, 12, "none", "#d9b44a", 2.4, rx=2)
    if spec.get("bow"):
        x, y = bd.at(spec.get("bow_u", 0.5), 0.94)
        cl.bow(doc, x, y, spec.get("bow_size", 14), spec["bow"])
    if spec.get("rosette"):
        x, y = bd.at(0.2, 0.12)
        cl.rosette(doc, x, y, 11, spec["rosette"])
    if spec.get("gems"):
        gc = spec["gems"]
        for i in range(9):
            x, y = bd.at(0.1 + i * 0.1, 0.93)
            doc.circle(x, y, 3.2, gc, dark(gc, 0.3), 1)
        x, y = bd.at(0.5, 0.5)
        cl._star(doc, x, y - 10, 7, light(gc, 0.4))
    cl.highlight(doc, bd, bc, 0.28, 0.15, 0.85, w=5, op=0.25)


def top(doc, spec):
    """A top over the lower's waistband: bodice to the hip (or a crop), sleeves and details."""
    c = spec["color"]
    hem = spec.get("hem", 560)
    bd = cl.bodice(spec["neck"], hem, ease=spec.get("ease", 4), flare=spec.get("flare", 0))
    if spec.get("peplum"):
        pc = spec.get("peplum_color", c)
        pk = cl.skirt(fg.WAIST_Y, fg.WAIST_Y + 70, 118, "aline", hem_wave=4, waves=8)
        cl.fill(doc, pk, pc, "skirt")
        cl.folds(doc, pk, pc, (0.2, 0.4, 0.6, 0.8), 0.2, 0.98)
    cl.fill(doc, bd, c, "h")
    _print(doc, bd, spec, seed=6)
    if spec.get("hem_band"):
        cl.band(doc, bd, 0.93, 1.0, spec["hem_band"])
    if spec.get("ribs"):
        for u in (0.2, 0.35, 0.5, 0.65, 0.8):
            doc.path(bd.vline(u, 0.9, 1.0), None, dark(c, 0.3), 1.4)
    if spec.get("buttons"):
        for i in range(5):
            x, y = bd.at(0.5, 0.12 + i * 0.18)
            doc.circle(x, y, 3, spec["buttons"], dark(spec["buttons"], 0.4), 1)
        doc.path(bd.vline(0.5, 0.06, 1.0), None, dark(c, 0.3), 1.4)
    if spec.get("pocket"):
        x, y = bd.at(0.3, 0.25)
        doc.rect(x - 12, y, 24, 22, light(c, 0.08), dark(c, 0.35), 1.5, rx=3)
    if spec.get("corset"):
        lc = spec["corset"]
        for i in range(6):
            a, b = bd.at(0.42, 0.12 + i * 0.14), bd.at(0.58, 0.2 + i * 0.14)
            doc.line(a[0], a[1], b[0], b[1], lc, 1.8)
            a, b = bd.at(0.58, 0.12 + i * 0.14), bd.at(0.42, 0.2 + i * 0.14)
            doc.line(a[0], a[1], b[0], b[1], lc, 1.8)
    if spec.get("knot"):
        x, y = bd.at(0.5, 0.97)
        cl.bow(doc, x, y, 10, spec["knot"])
    if spec.get("ruffle_neck"):
        cl.scallops(doc, bd, 0.03, spec["ruffle_neck"], n=12, r=6)
    if spec.get("motif"):
        x, y = bd.at(0.5, 0.42)
        kind, mc = spec["motif"]
        if kind == "heart":
            r = 16
            doc.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
                f(x), f(y + r), f(x - r * 1.6), f(y - r * 0.2), f(x - r * 0.6), f(y - r * 1.4), f(x), f(y - r * 0.4),
                f(x + r * 0.6), f(y - r * 1.4), f(x + r * 1.6), f(y - r * 0.2), f(x), f(y + r)), mc, dark(mc, 0.3), 1.5)
        elif kind == "star":
            cl._star(doc, x, y, 20, mc)
        elif kind == "flower":
            cl._flower(doc, x, y, 16, mc, "#ffd34d")
    sleeves(doc, spec, c)
    if spec.get("collar"):
        cc = spec["collar"]
        for s in (-1, 1):
            pts = [(300, 330), (300 + s * 26, 304), (300 + s * 36, 308), (300 + s * 30, 334), (300 + s * 6, 342)]
            doc.path(smooth(pts, closed=True, k=0.2), cc, dark(cc, 0.35), 1.8)
    if spec.get("bow"):
        x, y = bd.at(0.5, 0.05)
        cl.bow(doc, x, y + 8, 12, spec["bow"])
    cl.highlight(doc, bd, c, 0.28, 0.15, 0.85, w=5, op=0.25)


def lower(doc, spec):
    """Trousers or a skirt from the natural waist."""
    c = spec["color"]
    waist = spec.get("waist", 498)
    kind = spec["kind"]
    if kind in ("skinny", "straight", "wide", "palazzo", "shorts", "culottes"):
        hem = spec["hem"]
        tk = "wide" if kind == "culottes" else kind
        hips, legs = cl.trouser_legs(waist, hem, tk, ease=spec.get("ease", 7))
        d = cl.trousers_outline(hips, legs)
        paint = cl.shade_h(doc, c)
        for p in legs:
            doc.path(p.outline(), paint)
        doc.path(hips.outline(), paint)
        for i, p in enumerate(legs):
            _print(doc, p, spec, seed=20 + i)
            cl.folds(doc, p, c, (0.5,), 0.2, 0.95, op=0.35)
            if spec.get("stripe"):
                doc.path(p.vline(0.04, 0.0, 1.0), None, spec["stripe"], 5)
            if spec.get("cuff"):
                cl.band(doc, p, 0.94, 1.0, spec["cuff"])
        _print(doc, hips, spec, seed=23)
        doc.path(d, None, dark(c, 0.38), 2.4)
        doc.path("M300 %s L300 690" % f(waist + 16), None, dark(c, 0.35), 1.6)
        if spec.get("denim"):
            for s in (-1, 1):
                doc.path("M%s %s Q%s %s %s %s" % (f(300 + s * 70), f(waist + 12), f(300 + s * 62), f(waist + 40),
                                                  f(300 + s * 38), f(waist + 44)), None, spec["denim"], 1.6)
            for p in legs:
                doc.path(p.vline(0.08, 0.05, 0.98), None, spec["denim"], 1.2, op=0.8)
        wb = spec.get("band", dark(c, 0.08))
        doc.path(hips.region(0, 1, 0, 0.1), wb, dark(wb, 0.35), 1.6)
        if spec.get("belt"):
            doc.path(hips.region(0, 1, 0.01, 0.09), spec["belt"], dark(spec["belt"], 0.35), 1.4)
            x, y = hips.at(0.5, 0.05)
            doc.rect(x - 9, y - 7, 18, 14, "none", "#d6b04a", 2.6, rx=2)
        return
    # skirts
    hem, half = spec["hem"], spec["half"]
    sk_kind = {"pencil": "pencil", "aline": "aline", "maxi": "aline", "tutu": "aline", "pleated": "aline",
               "mermaid": "mermaid", "wrap": "aline", "tiered": "aline", "mini": "aline", "circle": "aline"}[kind]
    if kind == "tutu":
        for k in range(3):
            tc = light(c, 0.1 * k)
            tp = cl.skirt(waist, hem - k * 8, half - k * 10, "aline", hem_wave=6, waves=20)
            doc.path(tp.outline(), tc, dark(c, 0.3), 1.6, op=0.8)
        sk = cl.skirt(waist, hem - 20, half - 30, "aline", hem_wave=6, waves=20)
        doc.path(sk.outline(), cl.shade_skirt(doc, c), dark(c, 0.35), 1.8, op=0.9)
        _print(doc, sk, spec, seed=30)
    else:
        sk = cl.skirt(waist, hem, half, sk_kind, hem_wave=spec.get("wave", 0), waves=spec.get("waves", 10),
                      front_dip=spec.get("dip", 6), hip_ease=spec.get("hip_ease", 8))
        cl.fill(doc, sk, c, "skirt")
        _print(doc, sk, spec, seed=31)
        if kind == "pleated":
            cl.folds(doc, sk, c, [i / 12 for i in range(1, 12)], 0.05, 1.0, sw=1.8, op=0.55)
        elif kind == "tiered":
            for t in (1 / 3, 2 / 3):
                doc.path(sk.hline(t, 0.01, 0.99), None, dark(c, 0.32), 2.2)
            cl.folds(doc, sk, c, (0.2, 0.4, 0.6, 0.8), 0.1, 1.0)
        elif kind == "wrap":
            a, b = sk.at(0.72, 0.02), sk.at(0.42, 1.0)
            doc.path("M%s %s Q%s %s %s %s" % (f(a[0]), f(a[1]), f(a[0] - 18), f((a[1] + b[1]) / 2), f(b[0]),
                                              f(b[1])), None, dark(c, 0.38), 2.2)
            x, y = sk.at(0.74, 0.06)
            cl.bow(doc, x, y, 10, spec.get("tie", dark(c, 0.1)))
        else:
            cl.folds(doc, sk, c, (0.25, 0.5, 0.75), 0.3, 0.98, op=0.35)
        if spec.get("hem_band"):
            cl.band(doc, sk, 0.9, 1.0, spec["hem_band"])
        if spec.get("lace"):
            cl.lace_trim(doc, sk, 1.0, spec["lace"], n=int(half / 9))
        cl.highlight(doc, sk, c, 0.3, 0.1, 0.85, w=6, op=0.22)
    wb = spec.get("band", dark(c, 0.08))
    doc.path(sk.region(0, 1, 0, 0.05 if hem - waist > 400 else 0.08), wb, dark(wb, 0.35), 1.6)
    if spec.get("buttons"):
        for i in range(4):
            x, y = sk.at(0.5, 0.15 + i * 0.2)
            doc.circle(x, y, 3, spec["buttons"], dark(spec["buttons"], 0.4), 1)


def shalwar_qameez(doc, spec):
    """A long tunic with side slits over loose trousers gathered at the ankle, and a scarf."""
    c, tc = spec["color"], spec["trousers"]
    hips, legs = cl.trouser_legs(498, 1310, "shalwar" if spec.get("shalwar", True) else "straight", ease=8)
    paint = cl.shade_h(doc, tc)
    for p in legs:
        doc.path(p.outline(), paint, dark(tc, 0.38), 2.2)
        cl.folds(doc, p, tc, (0.3, 0.55, 0.8), 0.45, 0.93, op=0.45)
        cl.band(doc, p, 0.93, 1.0, spec.get("cuff", dark(tc, 0.12)))
    # qameez: bodice to the waist then a straight tunic to the knee, slit at the sides
    hem = spec.get("hem", 940)
    bd = cl.bodice(spec.get("neck", "round"), fg.WAIST_Y, ease=5)
    wl = fg.side_x(fg.WAIST_Y) - 5
    half = spec.get("half", 112)
    left = [(wl, fg.WAIST_Y), (fg.side_x(600) - 10, 600), (300 - half + 6, 760), (300 - half, hem)]
    right = [(600 - x, y) for x, y in left]
    from geom import Patch
    body = Patch([left[0], (300, fg.WAIST_Y + 3), right[0]], [left[-1], (300, hem + 6), right[-1]], left, right)
    cl.fill(doc, body, c, "skirt")
    _print(doc, body, spec, seed=40)
    cl.fill(doc, bd, c, "h")
    _print(doc, bd, spec, seed=41)
    # hide the waist seam: the tunic is one piece
    doc.path(bd.region(0.02, 0.98, 0.92, 1.0), cl.shade_h(doc, c))
    # side slits
    for s in (-1, 1):
        x, y = body.at(0.0 if s < 0 else 1.0, 0.55)
        x2, y2 = body.at(0.0 if s < 0 else 1.0, 1.0)
        doc.path("M%s %s L%s %s" % (f(x - s * 2), f(y), f(x2 - s * 2), f(y2)), None, dark(c, 0.45), 2.4)
    if spec.get("border"):
        bc = spec["border"]
        cl.band(doc, body, 0.93, 1.0, bc)
        for i in range(12):
            x, y = body.at((i + 0.5) / 12, 0.965)
            doc.circle(x, y, 2.6, light(bc, 0.45))
    if spec.get("yoke"):
        yc = spec["yoke"]
        pts = [bd.at(0.35, 0.0), bd.at(0.36, 0.35), bd.at(0.5, 0.42), bd.at(0.64, 0.35), bd.at(0.65, 0.0)]
        doc.path(smooth(pts, closed=False, k=0.3), None, yc, 4)
        for i in range(5):
            x, y = bd.at(0.38 + i * 0.06, 0.3 + (0.08 if i == 2 else 0.04 if i in (1, 3) else 0))
            doc.circle(x, y, 2.5, yc)
    cl.folds(doc, body, c, (0.3, 0.7), 0.3, 0.95, op=0.35)
    sleeves(doc, dict(spec, sleeves=spec.get("sleeves", "threequarter"), cuff=spec.get("border")), c)
    cl.highlight(doc, body, c, 0.3, 0.05, 0.8, w=6, op=0.2)
    # dupatta: over both shoulders, falling down the front on each side
    dc = spec["dupatta"]
    op = spec.get("dupatta_op", 0.82)
    side = spec.get("drape", "both")
    for s in (-1, 1):
        if side == "one" and s > 0:
            continue
        pts = [(300 + s * 22, 292), (300 + s * 70, 306), (300 + s * 108, 326), (300 + s * 124, 420),
               (300 + s * 128, 620), (300 + s * 130, 880), (300 + s * 100, 890), (300 + s * 96, 640),
               (300 + s * 88, 430), (300 + s * 62, 340), (300 + s * 26, 316)]
        doc.path(smooth(pts, closed=True, k=0.3), cl.shade_h(doc, dc), dark(dc, 0.35), 2, op=op)
        a, b = (300 + s * 130, 880), (300 + s * 100, 890)
        doc.path("M%s %s L%s %s" % (f(a[0]), f(a[1] - 8), f(b[0]), f(b[1] - 8)), None,
                 spec.get("dupatta_border", dark(dc, 0.2)), 6, op=0.9)
        for i in range(7):
            x = a[0] + (b[0] - a[0]) * (i + 0.5) / 7
            doc.line(x, a[1] - 4 + (b[1] - a[1]) * (i + 0.5) / 7, x, a[1] + 12 + (b[1] - a[1]) * (i + 0.5) / 7,
                     spec.get("dupatta_border", dark(dc, 0.2)), 1.6)
    # the scarf's curve across the front of the neck
    doc.path("M%s %s Q300 %s %s %s" % (f(300 - 100), f(326), f(400), f(300 + 100), f(326)), None, dc, 9,
             op=op * 0.8)
