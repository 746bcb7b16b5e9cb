"""Small SVG writer for the show art: colours, gradients, smooth paths and documents.

Everything here emits only what nanosvg (SDL2_image's rasteriser) draws: paths, basic shapes,
solid fills, strokes, linear and radial gradients and opacity.
"""

import math


# ---------------------------------------------------------------- colours

def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in t)


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(tuple(ra[i] + (rb[i] - ra[i]) * t for i in range(3)))


def dark(c, t=0.3):
    """A darker tone of the same hue (used for outlines and shadows)."""
    r, g, b = rgb(c)
    # keep the hue: scale towards black but lift saturation a little
    m = max(r, g, b) or 1
    k = 1 - t
    return hexc((r * k * (0.9 + 0.1 * r / m), g * k * (0.9 + 0.1 * g / m), b * k * (0.9 + 0.1 * b / m)))


def light(c, t=0.3):
    return mix(c, "#ffffff", t)


def line_of(c):
    """Outline colour for a fill: a clearly darker tone, never black."""
    return dark(c, 0.38)


# ---------------------------------------------------------------- numbers and paths

def f(v):
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


def lerp(a, b, t):
    return a + (b - a) * t


def lerp2(p, q, t):
    return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)


def smooth(points, closed=True, k=0.5):
    """A smooth path through the points (Catmull-Rom turned into cubic Beziers)."""
    n = len(points)
    if n < 3:
        return "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points) + (" Z" if closed else "")
    d = ["M%s %s" % (f(points[0][0]), f(points[0][1]))]
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = points[(i - 1) % n] if (closed or i > 0) else points[i]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * k / 3, p1[1] + (p2[1] - p0[1]) * k / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * k / 3, p2[1] - (p3[1] - p1[1]) * k / 3)
        d.append("C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1])))
    if closed:
        d.append("Z")
    return " ".join(d)


def poly(points, closed=True):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    return d + (" Z" if closed else "")


def circle_pts(cx, cy, rx, ry, n=24, a0=0.0, a1=2 * math.pi):
    return [(cx + rx * math.cos(a0 + (a1 - a0) * i / n), cy + ry * math.sin(a0 + (a1 - a0) * i / n))
            for i in range(n + 1)]


def rotate_pts(points, cx, cy, deg):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in points]


def mirror_pts(points, axis=300.0):
    return [(2 * axis - x, y) for x, y in points]


def inside(poly_pts, x, y):
    """Even-odd point-in-polygon test."""
    c = False
    n = len(poly_pts)
    j = n - 1
    for i in range(n):
        xi, yi = poly_pts[i]
        xj, yj = poly_pts[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / ((yj - yi) or 1e-9) + xi:
            c = not c
        j = i
    return c


def inside_margin(poly_pts, x, y, r):
    if not inside(poly_pts, x, y):
        return False
    for k in range(8):
        a = k * math.pi / 4
        if not inside(poly_pts, x + r * math.cos(a), y + r * math.sin(a)):
            return False
    return True


# ---------------------------------------------------------------- a document

class Doc:
    """One SVG file. Items are drawn in figure coordinates and shifted into their rect."""

    def __init__(self, w, h, prefix, origin=(0, 0)):
        self.w, self.h = w, h
        self.prefix = prefix
        self.origin = origin
        self.defs = []
        self.items = []
        self.n = 0

    def uid(self):
        self.n += 1
        return "%s%d" % (self.prefix, self.n)

    def add(self, s):
        self.items.append(s)

    # gradients -------------------------------------------------------
    def _stops(self, stops):
        out = []
        for st in stops:
            off, col = st[0], st[1]
            op = st[2] if len(st) > 2 else 1.0
            o = '<stop offset="%s" stop-color="%s"' % (f(off * 100) + "%", col)
            if op < 1:
                o += ' stop-opacity="%s"' % ("%.2f" % op)
            out.append(o + "/>")
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        i = self.uid()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        if user:
            x1, y1, x2, y2 = (f(v) for v in (x1, y1, x2, y2))
            co = 'x1="%s" y1="%s" x2="%s" y2="%s"' % (x1, y1, x2, y2)
        else:
            co = 'x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%"' % tuple(f(v * 100) for v in (x1, y1, x2, y2))
        self.defs.append('<linearGradient id="%s" %s%s>%s</linearGradient>' % (i, co, units, self._stops(stops)))
        return "url(#%s)" % i

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        i = self.uid()
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        if user:
            co = 'cx="%s" cy="%s" r="%s" fx="%s" fy="%s" gradientUnits="userSpaceOnUse"' % tuple(
                f(v) for v in (cx, cy, r, fx, fy))
        else:
            co = 'cx="%s%%" cy="%s%%" r="%s%%" fx="%s%%" fy="%s%%"' % tuple(f(v * 100) for v in (cx, cy, r, fx, fy))
        self.defs.append('<radialGradient id="%s" %s>%s</radialGradient>' % (i, co, self._stops(stops)))
        return "url(#%s)" % i

    # shapes ------------------------------------------------------------
    @staticmethod
    def _paint(fill, stroke, sw, op, extra):
        a = ' fill="%s"' % (fill or "none")
        if stroke:
            a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw))
        if op is not None and op < 1:
            a += ' opacity="%.2f"' % op
        if extra:
            a += " " + extra
        return a

    def path(self, d, fill=None, stroke=None, sw=2, op=None, extra=""):
        self.add('<path d="%s"%s/>' % (d, self._paint(fill, stroke, sw, op, extra)))

    def circle(self, cx, cy, r, fill=None, stroke=None, sw=2, op=None, extra=""):
        self.add('<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), self._paint(fill, stroke, sw, op, extra)))

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, sw=2, op=None, extra=""):
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (
            f(cx), f(cy), f(rx), f(ry), self._paint(fill, stroke, sw, op, extra)))

    def rect(self, x, y, w, h, fill=None, stroke=None, sw=2, op=None, rx=0, extra=""):
        r = ' rx="%s"' % f(rx) if rx else ""
        self.add('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (
            f(x), f(y), f(w), f(h), r, self._paint(fill, stroke, sw, op, extra)))

    def line(self, x1, y1, x2, y2, stroke, sw=2, op=None):
        self.add('<path d="M%s %s L%s %s"%s/>' % (f(x1), f(y1), f(x2), f(y2), self._paint(None, stroke, sw, op, "")))

    def begin(self, transform="", op=None):
        a = ' transform="%s"' % transform if transform else ""
        if op is not None and op < 1:
            a += ' opacity="%.2f"' % op
        self.add("<g%s>" % a)

    def end(self):
        self.add("</g>")

    def text(self):
        ox, oy = self.origin
        body = "".join(self.items)
        if ox or oy:
            body = '<g transform="translate(%s %s)">%s</g>' % (f(-ox), f(-oy), body)
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
                % (self.w, self.h, self.w, self.h, defs, body))
